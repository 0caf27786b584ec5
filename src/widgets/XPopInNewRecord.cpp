/*
 * Runs the base pop-in and lays over it a colour flash with its own clock, which advances only
 * while the label is shown.
 */
#include "widgets/XPopInNewRecord.h"

#include <cmath>

#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"

XPopInNewRecord::XPopInNewRecord(JSceneManager* sceneManager) : XPopInSprite(sceneManager) {
    m_spriteManagerName = XSpriteLayerNames::HUDGAME;
}

void XPopInNewRecord::Create() {
    XPopInSprite::Create();
    SetDrawLayer(POPIN_DRAW_LAYER);
    WidgetParts::SetLook(*this, SIZE_X, SIZE_Y, Atlas::HUDGame::NewRecord);
    SetColor(XGlobal::COLOR_YELLOW);
}

void XPopInNewRecord::Update(float deltaTime) {
    XPopInSprite::Update(deltaTime);
    if (!m_bShown) return;
    m_localTime += deltaTime;
    // Whole flash steps counted in double, so that a long-running label cannot overflow an int.
    const double step = std::floor(static_cast<double>(m_localTime) / FLASH_DURATION);
    // Even steps are bright and odd ones dark: 0.6 s is step 2 and bright, 0.8 s is step 3 and
    // dark.
    const bool bDark = std::fmod(step, 2.0) != 0.0;
    SetColor(bDark ? XGlobal::COLOR_YELLOW_DARK : XGlobal::COLOR_YELLOW);
}
