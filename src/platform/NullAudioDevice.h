#pragma once
#include <string>
#include <vector>

#include "platform/IAudioDevice.h"

// An audio device without output, driven by the frame clock: a voice plays for its clip's length
// divided by its pitch. It records what was played so that tests can check the sounds of a scene.
class NullAudioDevice : public IAudioDevice {
public:
    struct Event {
        enum class Kind { Play, Stop, Pause, Resume };
        Kind kind;
        std::string path;
        float volume;
        float pitch;
        bool loop;
    };

    NullAudioDevice();
    ~NullAudioDevice() override;

    std::unique_ptr<IAudioVoice> CreateVoice() override;
    void Update(float deltaTime) override;
    void SetAllPaused(bool paused) override { m_allPaused = paused; }
    std::string Name() const override { return "null"; }

    const std::vector<Event>& Events() const { return m_events; }
    void ClearEvents() { m_events.clear(); }
    int PlayingCount() const;

private:
    class Voice;
    friend class Voice;
    std::vector<Voice*> m_voices;
    std::vector<Event> m_events;
    bool m_allPaused = false;
};
