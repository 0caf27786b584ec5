#include "widgets/XBubbleSprite.h"

#include <cmath>
#include <numbers>

#include "framework/JSceneManager.h"

XBubbleSprite::XBubbleSprite(JSceneManager* sceneManager) : JSprite(sceneManager) {}

Vector2 XBubbleSprite::WobbleScaleOffset(float sceneTime) {
    // In double: the scene time grows without bound, and the phase is taken within one period.
    const double phase = std::fmod(static_cast<double>(sceneTime), static_cast<double>(WOBBLE_PERIOD));
    const float s = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase / WOBBLE_PERIOD));
    return {1.0f + WOBBLE_X * s, 1.0f - WOBBLE_Y * s};
}

void XBubbleSprite::Update(float deltaTime) {
    JSprite::Update(deltaTime);
    if (!m_bShown || !m_sceneManagerRef) return;
    SetScaleOffset(WobbleScaleOffset(m_sceneManagerRef->SceneTime()));
}
