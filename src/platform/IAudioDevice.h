#pragma once
#include <memory>
#include <string>

class IAudioVoice;
struct HostAudioClip;

// The sound output of a backend.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual std::unique_ptr<IAudioVoice> CreateVoice() = 0;
    // Advances devices that are driven by the frame clock (loopback, null); real devices ignore it.
    virtual void Update(float deltaTime) = 0;
    // While the app is in the background every voice is held.
    virtual void SetAllPaused(bool paused) = 0;
    virtual std::string Name() const = 0;
};
