#pragma once
#include "framework/JScreenObj.h"

// STAND-IN until the tutorial is built: Start shows it, and it closes by itself after
// STANDIN_DURATION seconds. The tutorial's own work replaces this file.
class XTutorial : public JScreenObj {
public:
    enum STATE : int { HIDDEN = 0, START = 1, FADE_IN = 2, INPUT = 3, FADE_OUT = 4 };
    static constexpr float STANDIN_DURATION = 1.0f;

    explicit XTutorial(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

    void Create() override {
        SetPos(0.0f, 200.0f);
        SetState(HIDDEN, true);
    }
    void Start() {
        Show(true);
        Transform();
        SetState(START, true);
    }
    void StateEnter() override {
        if (m_state == HIDDEN) Show(false);
    }
    void StateUpdate(float /*deltaTime*/) override {
        if (m_state == START && m_stateTime >= STANDIN_DURATION) SetState(HIDDEN, true);
    }
};
