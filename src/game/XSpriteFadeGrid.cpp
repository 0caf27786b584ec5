/*
 * Runs a fade as a small state machine: a start call sets the durations and the opening alpha,
 * Update waits out the delay, then ramps the alpha by elapsed state time and ends in DONE.
 * Starting again at any point abandons the current fade.
 */
#include "game/XSpriteFadeGrid.h"

#include "framework/JTools.h"
#include "game/XGameLayers.h"

XSpriteFadeGrid::XSpriteFadeGrid(JSceneManager* sceneManager) : JSprite(sceneManager) {
    m_spriteManagerName = XGameLayers::SCREENFADE;
}

void XSpriteFadeGrid::Create() {
    JSprite::Create();
    // Set directly: the cover has no state to leave yet.
    m_state = NONE;
    m_stateTime = 0.0f;
}

void XSpriteFadeGrid::StartFadeIn(float fadeDuration, float delayDuration) {
    m_fadeDuration = fadeDuration;
    m_delayDuration = delayDuration;
    // Set before the delay begins, so the screen stays fully covered while waiting.
    SetAlpha(1.0f);
    SetState(FADEIN_DELAY, true);
}

void XSpriteFadeGrid::StartFadeOut(float fadeDuration, float delayDuration) {
    m_fadeDuration = fadeDuration;
    m_delayDuration = delayDuration;
    SetAlpha(0.0f);
    SetState(FADEOUT_DELAY, true);
}

void XSpriteFadeGrid::Update(float deltaTime) {
    JSprite::Update(deltaTime);
    switch (m_state) {
        case FADEIN_DELAY:
            if (m_stateTime >= m_delayDuration) SetState(FADEIN, true);
            break;
        case FADEOUT_DELAY:
            if (m_stateTime >= m_delayDuration) SetState(FADEOUT, true);
            break;
        case FADEIN:
        case FADEOUT: {
            // A zero duration counts as already over rather than dividing by it.
            const float r = m_fadeDuration > 0.0f ? m_stateTime / m_fadeDuration : 1.0f;
            SetAlpha(m_state == FADEIN ? JTools::InterpolateLinear(1.0f, 0.0f, r)
                                       : JTools::InterpolateLinear(0.0f, 1.0f, r));
            if (r >= 1.0f) SetState(DONE, true);
            break;
        }
        default:
            break;
    }
}
