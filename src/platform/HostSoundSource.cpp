/*
 * Stores a clip with its playback settings and passes each accepted change on to a voice made by
 * the audio device. Without a device or a voice the settings are still kept, the playback calls do
 * nothing and isPlaying is false.
 */
#include "platform/HostSoundSource.h"

#include <algorithm>
#include <string>

#include "platform/HostAudioClip.h"
#include "platform/HostLog.h"
#include "platform/IAudioDevice.h"
#include "platform/IAudioVoice.h"

HostSoundSource::HostSoundSource(IAudioDevice* device) : m_device(device) {
    if (m_device) m_voice = m_device->CreateVoice();
}

HostSoundSource::~HostSoundSource() = default;

void HostSoundSource::SetClip(std::shared_ptr<HostAudioClip> clip) {
    m_clip = std::move(clip);
    if (m_voice) m_voice->SetClip(m_clip);
}

void HostSoundSource::SetLoop(bool loop) {
    m_loop = loop;
    if (m_voice) m_voice->SetLoop(loop);
}

void HostSoundSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice) m_voice->SetVolume(m_volume);
}

void HostSoundSource::SetPitch(float pitch) {
    // The negated comparison also refuses NaN, which pitch <= 0 would let through.
    if (!(pitch > 0.0f)) {
        HostLog::Write("[host] sound source: pitch " + std::to_string(pitch) + " refused, it must be above 0");
        return;
    }
    m_pitch = pitch;
    if (m_voice) m_voice->SetPitch(pitch);
}

void HostSoundSource::Play() {
    if (m_voice) m_voice->Play();
}
void HostSoundSource::Stop() {
    if (m_voice) m_voice->Stop();
}
void HostSoundSource::Pause() {
    if (m_voice) m_voice->Pause();
}
void HostSoundSource::UnPause() {
    if (m_voice) m_voice->Resume();
}
bool HostSoundSource::isPlaying() const { return m_voice && m_voice->IsPlaying(); }

std::unique_ptr<HostSoundSource> HostSoundSource::CloneSettings() const {
    // The copy gets its own voice from the same device, and going through the setters brings that
    // voice up to date. The clip itself is shared.
    auto copy = std::make_unique<HostSoundSource>(m_device);
    copy->playOnAwake = playOnAwake;
    copy->SetClip(m_clip);
    copy->SetLoop(m_loop);
    copy->SetVolume(m_volume);
    copy->SetPitch(m_pitch);
    return copy;
}
