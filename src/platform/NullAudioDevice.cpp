/*
 * Simulates playback without sound. Voices enter themselves in the device's list and add their
 * control calls to its event log; their positions, in seconds of clip, move only when Update
 * passes the frame time on. A voice holds a plain pointer to the device, so the device must
 * outlive it.
 */
#include "platform/NullAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/HostAudioClip.h"
#include "platform/IAudioVoice.h"

class NullAudioDevice::Voice : public IAudioVoice {
public:
    explicit Voice(NullAudioDevice* device) : m_device(device) { m_device->m_voices.push_back(this); }
    // The list holds plain pointers, so a voice must leave it before Update runs again.
    ~Voice() override {
        auto& v = m_device->m_voices;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }

    // Ends playback without recording a Stop; a new Play is needed to hear the new clip.
    void SetClip(std::shared_ptr<HostAudioClip> clip) override {
        m_clip = std::move(clip);
        m_playing = false;
    }
    void SetLoop(bool loop) override { m_loop = loop; }
    void SetVolume(float volume) override { m_volume = volume; }
    void SetPitch(float pitch) override { m_pitch = pitch; }
    // Recorded even without a clip, with an empty path, though the voice then does not count as
    // playing.
    void Play() override {
        m_position = 0.0f;
        m_playing = m_clip != nullptr;
        m_paused = false;
        Record(Event::Kind::Play);
    }
    void Stop() override {
        // A paused voice still has m_playing set, so stopping it is recorded; a second Stop is
        // not.
        if (m_playing) Record(Event::Kind::Stop);
        m_playing = false;
        m_paused = false;
        m_position = 0.0f;
    }
    void Pause() override {
        if (!m_playing || m_paused) return;
        m_paused = true;
        Record(Event::Kind::Pause);
    }
    void Resume() override {
        if (!m_playing || !m_paused) return;
        m_paused = false;
        Record(Event::Kind::Resume);
    }
    bool IsPlaying() const override { return m_playing && !m_paused; }

    void Advance(float dt) {
        if (!m_playing || m_paused || !m_clip) return;
        const float length = m_clip->lengthSeconds();
        // At pitch 2, a clip of 1 second ends after 0.5 seconds of updates.
        m_position += dt * m_pitch;
        if (m_position < length) return;
        if (m_loop && length > 0.0f) {
            // Keeps the overshoot so the loop stays in time: 2.5 in a clip of 2 seconds becomes
            // 0.5.
            m_position = std::fmod(m_position, length);
        } else {
            m_playing = false;
            m_position = 0.0f;
        }
    }

private:
    void Record(Event::Kind kind) {
        m_device->m_events.push_back({kind, m_clip ? m_clip->path : std::string(), m_volume, m_pitch, m_loop});
    }

    NullAudioDevice* m_device;
    std::shared_ptr<HostAudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_position = 0.0f;
    bool m_loop = false;
    bool m_playing = false;
    bool m_paused = false;
};

NullAudioDevice::NullAudioDevice() = default;
NullAudioDevice::~NullAudioDevice() = default;

std::unique_ptr<IAudioVoice> NullAudioDevice::CreateVoice() { return std::make_unique<Voice>(this); }

void NullAudioDevice::Update(float deltaTime) {
    // Freezes positions only: voices still report playing and no Pause is recorded.
    if (m_allPaused) return;
    for (Voice* v : m_voices) v->Advance(deltaTime);
}

int NullAudioDevice::PlayingCount() const {
    return static_cast<int>(
        std::count_if(m_voices.begin(), m_voices.end(), [](const Voice* v) { return v->IsPlaying(); }));
}
