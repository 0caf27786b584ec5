#pragma once
#include <memory>

struct HostAudioClip;

// One playing channel of an audio device (a device source). Two-dimensional playback: no
// position, no attenuation.
class IAudioVoice {
public:
    virtual ~IAudioVoice() = default;
    virtual void SetClip(std::shared_ptr<HostAudioClip> clip) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
    // Plays from the start.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // True right after Play, false once a one-shot clip has ended or after Stop.
    virtual bool IsPlaying() const = 0;
};
