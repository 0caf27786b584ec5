#pragma once
#include <string>

#include "platform/ObjectHandle.h"

class JAudioManager;
class HostSoundSource;

// One registered clip on a host sound source of its own, with a small state machine for delayed
// starts, fade-outs and pauses.
class JAudioSource {
public:
    enum class TYPE { NONE = 0, SOUND = 1, MUSIC = 2 };
    enum class STATE { STOP = 0, PLAY_WAIT = 1, PLAY = 2, FADEOUT = 3, PAUSE = 4 };

    explicit JAudioSource(JAudioManager* audioManager) : m_audioManagerRef(audioManager) {}

    bool Create(TYPE type, const std::string& audioFile, bool bLoop);
    void Destroy();
    void Update(float deltaTime);

    void Play(bool bForceRestart, float waitDuration);
    void DoPlay();
    void Stop();
    void StartFadeOut(float duration);
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void Pause(bool bPause);

    bool IsPlaying() const { return m_state == STATE::PLAY_WAIT || m_state == STATE::PLAY; }
    bool IsStopped() const { return m_state == STATE::STOP; }
    TYPE Type() const { return m_type; }
    STATE State() const { return m_state; }
    float Volume() const { return m_volume; }
    // The host source, or null once its object is gone.
    HostSoundSource* HostSource() const;

private:
    void SetStateTo(STATE state, float stateTime = 0.0f);

    JAudioManager* m_audioManagerRef;
    ObjectHandle m_audioObject;
    TYPE m_type = TYPE::NONE;
    STATE m_state = STATE::STOP;
    float m_stateTime = 0.0f;
    float m_volume = 1.0f;
    float m_waitDuration = 0.0f;
    float m_fadeOutDuration = 0.0f;
    STATE m_stateBeforePause = STATE::STOP;
    float m_stateTimeBeforePause = 0.0f;
};
