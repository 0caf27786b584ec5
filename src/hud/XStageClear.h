#pragma once
#include "framework/JScreenObj.h"

// STAND-IN until the banners are built: the stage-clear banner's states and times without its
// picture and sounds (START 0.5 s, FADE_IN 0.25 s, WAIT 1.5 s, FADE_OUT 0.25 s, then END until
// Reset). The banners' own work replaces this file.
class XStageClear : public JScreenObj {
public:
    enum STATE : int { HIDDEN = 0, START = 1, FADE_IN = 2, WAIT = 3, FADE_OUT = 4, END = 5 };

    explicit XStageClear(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

    void Create() override { SetState(HIDDEN, true); }
    void Start() {
        SetPos(640.0f, 0.0f);
        Show(true);
        Transform();
        SetState(START, true);
    }
    void Reset() { SetState(HIDDEN, true); }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    float Alpha() const { return m_alpha; }
    void StateEnter() override {
        if (m_state == HIDDEN) {
            Show(false);
            Transform();
        }
    }
    void StateUpdate(float /*deltaTime*/) override {
        static constexpr float DURATION[] = {0.0f, 0.5f, 0.25f, 1.5f, 0.25f};
        if (m_state <= HIDDEN || m_state >= END || m_stateTime < DURATION[m_state]) return;
        SetState(m_state + 1, true);
    }

private:
    float m_alpha = 1.0f;
};
