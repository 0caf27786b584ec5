/*
 * Runs a timed sequence that slides an object across the screen by changing its x alone. Start
 * puts it at the right and enters START; StateUpdate then moves from state to state by elapsed
 * state time, while StateEnter does the one-off work of hiding and sounds. Derived banners supply
 * the first and last durations and make their parts follow the position.
 */
#include "hud/XStageBanner.h"

#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"

namespace {
// The state time is summed in single precision, and 90 frames of 1/60 s fall just short of
// 1.5 s; a step ends once it is within this of its length, so that it lasts its whole frames.
constexpr float TIME_EPSILON = 1e-4f;
}  // namespace

XStageBanner::XStageBanner(JSceneManager* sceneManager, float startDuration, float endDuration)
    : JScreenObj(sceneManager), m_startDuration(startDuration), m_endDuration(endDuration) {}

void XStageBanner::Start() {
    // Placed before it is shown, so that a restart from mid-screen does not show the old position.
    SetPos(SLIDE_DISTANCE, 0.0f);
    Show(true);
    Transform();
    SetState(START, true);
}

void XStageBanner::PlaySound(int index) const {
    // Without a scene manager or audio manager the banner runs on silently.
    if (JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr)
        audio->PlaySound(index, true, 0.0f);
}

void XStageBanner::StateEnter() {
    switch (m_state) {
        case HIDDEN:
            Show(false);
            Transform();
            break;
        case FADE_IN:
        case FADE_OUT:
            if (XGameContext* game = XGameContext::Of(m_sceneManagerRef)) PlaySound(game->AudioSwooshSmall());
            break;
        default: break;
    }
}

void XStageBanner::StateUpdate(float /*deltaTime*/) {
    // Reaches exactly 1 at the end of a slide, so the banner stops on its end position and not a
    // fraction before it. Only the two slides use it.
    const float ratio = m_stateTime >= FADE_DURATION - TIME_EPSILON ? 1.0f : m_stateTime / FADE_DURATION;
    switch (m_state) {
        case START:
            if (m_stateTime >= m_startDuration - TIME_EPSILON) SetState(FADE_IN, true);
            break;
        case FADE_IN:
            // The position is written before the state changes, so WAIT begins with the banner at
            // 0.
            SetPosX(JTools::InterpolatePowerInv(SLIDE_DISTANCE, 0.0f, 2, ratio));
            if (ratio >= 1.0f) SetState(WAIT, true);
            break;
        case WAIT:
            if (m_stateTime >= WAIT_DURATION - TIME_EPSILON) SetState(FADE_OUT, true);
            break;
        case FADE_OUT:
            SetPosX(JTools::InterpolatePower(0.0f, -SLIDE_DISTANCE, 2, ratio));
            if (ratio >= 1.0f) SetState(END, true);
            break;
        case END:
            // A negative end duration, as END_KEPT is, never passes this test, so END lasts until
            // Start or another state change.
            if (m_endDuration >= 0.0f && m_stateTime >= m_endDuration - TIME_EPSILON) SetState(HIDDEN, true);
            break;
        default: break;
    }
}
