#pragma once
#include "framework/JSprite.h"

// The maker's logo: it snaps out of a flat line into shape with the base sound, holds with the
// voice, fades out and waits a moment, while it slowly zooms and tilts over the whole show.
class XSpriteLogo : public JSprite {
public:
    enum STATE : int { WAIT_0 = 0, FADEIN = 1, WAIT_1 = 2, FADEOUT = 3, WAIT_2 = 4, FINISHED = 5 };

    static constexpr float WAIT0_DURATION = 0.25f;
    static constexpr float FADEIN_DURATION = 0.25f;
    static constexpr float WAIT1_DURATION = 2.5f;
    static constexpr float FADEOUT_DURATION = 0.8f;
    static constexpr float WAIT2_DURATION = 0.2f;
    static constexpr float TOTAL_DURATION = 3.8f;
    static constexpr float SIZE_X = 512.0f;
    static constexpr float SIZE_Y = 256.0f;
    static constexpr const char* AUDIO_BASE = "Sound/VorluLogoBase";
    static constexpr const char* AUDIO_VOICE = "Sound/VorluLogoVoice";

    explicit XSpriteLogo(JSceneManager* sceneManager);

    using JSprite::Create;
    void Create() override;
    void Update(float deltaTime) override;
    bool IsFinished() const { return m_state == FINISHED; }
    float LocalTime() const { return m_localTime; }

    void StateEnter() override;
    void StateExit() override {}
    void StateUpdate(float deltaTime) override;

private:
    float m_localTime = 0.0f;
};
