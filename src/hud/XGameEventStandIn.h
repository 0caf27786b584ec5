#pragma once
#include "framework/JScreenObj.h"

// STAND-IN base of the five event overlays until they are built: Start shows the overlay, which
// waits STANDIN_DURATION seconds in INPUT and then hides with the result tests chose
// (StandInSetResult), so that the Game scene's states can be run through. Each overlay's own
// work replaces its file; this one goes with the last of them.
class XGameEventStandIn : public JScreenObj {
public:
    static constexpr float STANDIN_DURATION = 0.5f;
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };

    XGameEventStandIn(JSceneManager* sceneManager, int defaultResult)
        : JScreenObj(sceneManager), m_result(0), m_standInResult(defaultResult) {}

    void Create() override { SetState(HIDDEN, true); }
    void StateEnter() override {
        if (m_state == HIDDEN) Show(false);
    }
    void StateUpdate(float /*deltaTime*/) override {
        if (m_state == INPUT && m_stateTime >= STANDIN_DURATION) {
            m_result = m_standInResult;
            OnStandInFinish(m_result);
            SetState(HIDDEN, true);
        }
    }
    bool IsHidden() const { return m_state == HIDDEN; }
    int StartCount() const { return m_startCount; }
    void StandInSetResult(int result) { m_standInResult = result; }

protected:
    void StartStandIn() {
        ++m_startCount;
        m_result = 0;
        Show(true);
        SetState(INPUT, true);
    }
    virtual void OnStandInFinish(int /*result*/) {}

    int m_result;

private:
    int m_standInResult;
    int m_startCount = 0;
};
