/*
 * Adds to the base pop-in a rocking motion with its own clock, which stands still while the trophy
 * is hidden.
 */
#include "widgets/XPopInTrophy.h"

#include <cmath>
#include <numbers>

#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"

XPopInTrophy::XPopInTrophy(JSceneManager* sceneManager) : XPopInSprite(sceneManager) {
    m_spriteManagerName = XSpriteLayerNames::HUDGAME;
}

void XPopInTrophy::Create() {
    XPopInSprite::Create();
    SetDrawLayer(POPIN_DRAW_LAYER);
    WidgetParts::SetLook(*this, SIZE_X, SIZE_Y, Atlas::HUDGame::Trophy);
    SetRotation(0.0f);
}

void XPopInTrophy::Update(float deltaTime) {
    XPopInSprite::Update(deltaTime);
    if (!m_bShown) return;
    m_localTime += deltaTime;
    // The angle is 0 at the start, WOBBLE_ANGLE at 0.375 s, 0 again at 0.75 s and -WOBBLE_ANGLE at
    // 1.125 s. Taking the remainder first keeps the argument of the sine within one turn.
    const double phase = std::fmod(static_cast<double>(m_localTime), static_cast<double>(WOBBLE_DURATION));
    SetRotation(WOBBLE_ANGLE * static_cast<float>(std::sin(2.0 * std::numbers::pi * phase / WOBBLE_DURATION)));
}
