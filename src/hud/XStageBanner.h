#pragma once
#include "framework/JScreenObj.h"

// What the stage banners share: a wait after Start, a slide in from the right with a swoosh, a
// wait in the middle, a slide out to the left with a swoosh, then the END state, which either
// hides the banner after its own time or keeps it off-screen until it is reset.
class XStageBanner : public JScreenObj {
public:
    enum STATE : int { HIDDEN = 0, START = 1, FADE_IN = 2, WAIT = 3, FADE_OUT = 4, END = 5 };

    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float WAIT_DURATION = 1.5f;
    static constexpr float SLIDE_DISTANCE = 640.0f;
    // An END that lasts this long is kept until the next reset.
    static constexpr float END_KEPT = -1.0f;

    XStageBanner(JSceneManager* sceneManager, float startDuration, float endDuration);

    void StateEnter() override;
    void StateUpdate(float deltaTime) override;

    // Restarts from any state, at the right edge.
    void Start();

protected:
    void PlaySound(int index) const;

private:
    float m_startDuration;
    float m_endDuration;
};
