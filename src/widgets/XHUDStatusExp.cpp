/*
 * Gives XHUDExpReadout one fixed set of settings and adds a draw layer that can be changed after
 * Create.
 */
#include "widgets/XHUDStatusExp.h"

namespace {
// The values follow the field order of Settings. The true tints the slash and the MAX image like
// the caption; the false makes Create skip the draw layer, so the 0 after it is not used.
constexpr XHUDExpReadout::Settings SETTINGS{JScreenObj::HALIGN::LEFT,
                                            Atlas::HUDGame::StatusExpLabel,
                                            Atlas::HUDGame::StatusSlash,
                                            Atlas::HUDGame::StatusMax,
                                            true,
                                            false,
                                            0,
                                            XHUDStatusExp::ROLLING_SPEED,
                                            XHUDStatusExp::ROLLING_MIN_DELTA};
}  // namespace

XHUDStatusExp::XHUDStatusExp(JSceneManager* sceneManager) : XHUDExpReadout(sceneManager, SETTINGS) {}

void XHUDStatusExp::SetDrawLayer(int drawLayer) {
    // A call before Create is dropped, and the layer is not remembered for parts built later.
    if (!Built()) return;
    m_spriteLabel->SetDrawLayer(drawLayer);
    m_spriteSlash->SetDrawLayer(drawLayer);
    m_spriteMax->SetDrawLayer(drawLayer);
    m_numDispExp->SetDrawLayerOffset(drawLayer);
    m_numDispExpNext->SetDrawLayerOffset(drawLayer);
}
