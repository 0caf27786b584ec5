/*
 * Binds the shared experience readout to the HUD's label images, draw layer and rolling speed, and
 * adds a rolling target and the switch to MAX.
 */
#include "hud/XGameHUDExp.h"

namespace {
constexpr XHUDExpReadout::Settings SETTINGS{JScreenObj::HALIGN::RIGHT,
                                            Atlas::HUDGame::HUDExpLabel,
                                            Atlas::HUDGame::HUDExpSlash,
                                            Atlas::HUDGame::HUDExpMax,
                                            false,
                                            true,
                                            XGameHUDExp::DRAW_LAYER,
                                            XGameHUDExp::ROLLING_SPEED,
                                            XGameHUDExp::ROLLING_MIN_DELTA};
}  // namespace

XGameHUDExp::XGameHUDExp(JSceneManager* sceneManager) : XHUDExpReadout(sceneManager, SETTINGS) {}

void XGameHUDExp::RollExp(int64_t exp) {
    // Without a number display the value is dropped; no copy is kept here.
    if (m_numDispExp) m_numDispExp->SetTargetNumber(exp);
}

void XGameHUDExp::SetNextExpMax(bool bNextExpMax) {
    m_bNextExpMax = bNextExpMax;
    // Reapplies the current visibility, not a new one; the flag must be stored first so that Show
    // runs with it.
    Show(m_bShown);
}
