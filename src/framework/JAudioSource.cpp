/*
 * Drives one host sound source through the states stopped, waiting, playing, fading and paused.
 * State changes go through SetStateTo, which also sets the time spent in the state, and Update
 * adds to that time to end waits and fades. m_volume holds the volume asked for, apart from the
 * host's own, which a fade lowers. The playback methods look up the host source on each call and
 * return early when it is gone.
 */
#include "framework/JAudioSource.h"

#include <algorithm>

#include "framework/JAudioManager.h"
#include "framework/JTools.h"
#include "platform/Host.h"
#include "platform/HostSoundSource.h"

HostSoundSource* JAudioSource::HostSource() const {
    HostObject* obj = Host::Current().scene().Get(m_audioObject);
    return obj ? obj->soundSource.get() : nullptr;
}

void JAudioSource::SetStateTo(STATE state, float stateTime) {
    m_state = state;
    m_stateTime = stateTime;
}

bool JAudioSource::Create(TYPE type, const std::string& audioFile, bool bLoop) {
    Host& host = Host::Current();
    auto clip = host.resources().LoadClip(audioFile);
    if (!clip) return false;
    // A clone stands where its template stands, at the main camera.
    const ObjectHandle templ = m_audioManagerRef->GetAudioSourceTemplate();
    const HostObject* templObj = host.scene().Get(templ);
    m_audioObject = host.scene().Clone(templ, templObj ? templObj->transform.position : Vector3(), 0.0f);
    HostSoundSource* src = HostSource();
    if (!src) return false;
    src->SetClip(std::move(clip));
    src->SetLoop(bLoop);
    m_volume = src->volume();
    m_type = type;
    SetStateTo(STATE::STOP);
    return true;
}

void JAudioSource::Destroy() {
    Host::Current().scene().Destroy(m_audioObject);
    m_audioObject = {};
}

void JAudioSource::Play(bool bForceRestart, float waitDuration) {
    HostSoundSource* src = HostSource();
    if (!src) return;
    // A source waiting to start counts as playing, but a fading one does not, so Play restarts it
    // even without force.
    if (!bForceRestart && IsPlaying()) return;
    if (waitDuration <= 0.0f) {
        DoPlay();
        return;
    }
    src->Stop();
    m_waitDuration = waitDuration;
    SetStateTo(STATE::PLAY_WAIT);
}

void JAudioSource::DoPlay() {
    HostSoundSource* src = HostSource();
    if (!src) return;
    src->Stop();
    // A fade may have left the host volume lowered, so the wanted one is put back before playing.
    src->SetVolume(m_volume);
    src->Play();
    SetStateTo(STATE::PLAY);
}

void JAudioSource::Stop() {
    HostSoundSource* src = HostSource();
    if (!src) return;
    src->Stop();
    SetStateTo(STATE::STOP);
}

void JAudioSource::StartFadeOut(float duration) {
    if (!HostSource()) return;
    // Nothing is audible yet during a wait, so the start is simply cancelled.
    if (m_state == STATE::PLAY_WAIT) {
        Stop();
    } else if (m_state == STATE::PLAY) {
        m_fadeOutDuration = duration;
        SetStateTo(STATE::FADEOUT);
    }
}

void JAudioSource::SetVolume(float volume) {
    HostSoundSource* src = HostSource();
    if (!src) return;
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    src->SetVolume(m_volume);
}

void JAudioSource::SetPitch(float pitch) {
    if (HostSoundSource* src = HostSource()) src->SetPitch(pitch);
}

void JAudioSource::Pause(bool bPause) {
    HostSoundSource* src = HostSource();
    if (!src) return;
    if (bPause) {
        if (m_state != STATE::PLAY_WAIT && m_state != STATE::PLAY && m_state != STATE::FADEOUT) return;
        // The host was stopped when the wait began, so there is nothing to pause.
        if (m_state != STATE::PLAY_WAIT) src->Pause();
        m_stateBeforePause = m_state;
        // SetStateTo resets the time, so it is saved first: a wait of 0.5 paused at 0.2 resumes
        // with 0.3 left.
        m_stateTimeBeforePause = m_stateTime;
        SetStateTo(STATE::PAUSE);
        return;
    }
    if (m_state != STATE::PAUSE) return;
    if (m_stateBeforePause != STATE::PLAY_WAIT) src->UnPause();
    SetStateTo(m_stateBeforePause, m_stateTimeBeforePause);
}

void JAudioSource::Update(float deltaTime) {
    m_stateTime += deltaTime;
    HostSoundSource* src = HostSource();
    if (!src) return;
    switch (m_state) {
        case STATE::FADEOUT: {
            // A fade of no length is over at once rather than a division by zero.
            const float ratio = m_fadeOutDuration > 0.0f ? m_stateTime / m_fadeOutDuration : 1.0f;
            // Worked from m_volume, not from the last faded value: at 0.25 into a fade of 0.5 the
            // ratio is 0.5.
            src->SetVolume(JTools::InterpolateLinear(m_volume, 0.0f, ratio));
            if (ratio >= 1.0f) Stop();
            break;
        }
        case STATE::PLAY:
            // A clip that has run to its end is noticed here.
            if (!src->isPlaying()) SetStateTo(STATE::STOP);
            break;
        case STATE::PLAY_WAIT:
            if (m_stateTime >= m_waitDuration) DoPlay();
            break;
        case STATE::STOP:
        case STATE::PAUSE:
            break;
    }
}
