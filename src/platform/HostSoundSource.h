#pragma once
#include <memory>

struct HostAudioClip;
class IAudioDevice;
class IAudioVoice;

// A sound source component: a clip with its playback settings, played on a voice of the
// host's audio device.
class HostSoundSource {
public:
    explicit HostSoundSource(IAudioDevice* device);
    ~HostSoundSource();

    void SetClip(std::shared_ptr<HostAudioClip> clip);
    const std::shared_ptr<HostAudioClip>& clip() const { return m_clip; }

    bool playOnAwake = true;
    void SetLoop(bool loop);
    bool loop() const { return m_loop; }
    void SetVolume(float volume);
    float volume() const { return m_volume; }
    // A pitch of 0 or less is refused (logged) and the old one kept.
    void SetPitch(float pitch);
    float pitch() const { return m_pitch; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

    // A fresh source with the same clip and settings, not playing.
    std::unique_ptr<HostSoundSource> CloneSettings() const;

private:
    IAudioDevice* m_device;
    std::unique_ptr<IAudioVoice> m_voice;
    std::shared_ptr<HostAudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
};
