/*
 * Puts a single caption on the shared banner sequence and keeps it in step with the banner's
 * position. The base's Start sets it going, and Update and Transform carry the caption along.
 * Since END_KEPT is passed, the sequence never hides itself: END stays readable until Reset or a
 * new Start.
 */
#include "hud/XStageClear.h"

#include "AtlasLayout.h"
#include "framework/JSceneManager.h"
#include "game/XGameLayers.h"
#include "widgets/WidgetParts.h"

namespace {
constexpr float CAPTION_SIZE_X = 433.0f;
constexpr float CAPTION_SIZE_Y = 80.0f;
constexpr float CAPTION_LINE_Y = 140.0f;
}  // namespace

XStageClear::XStageClear(JSceneManager* sceneManager) : XStageBanner(sceneManager, START_DURATION, END_KEPT) {
    m_parts.Add(m_spriteStageClear);
}

void XStageClear::Create() {
    JScreenObj::Create();
    m_spriteStageClear = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteStageClear, XGameLayers::HUDGAME, CAPTION_SIZE_X, CAPTION_SIZE_Y,
                             Atlas::HUDGame::BannerStageClear);
    m_spriteStageClear->SetDrawLayer(XGameLayers::HUD_BANNER_MIN);
    // The caption must exist by now, since entering HIDDEN hides it through Show.
    SetState(HIDDEN, true);
}

void XStageClear::Destroy() {
    m_parts.Destroy();
    JScreenObj::Destroy();
}

void XStageClear::Show(bool bShow) {
    JScreenObj::Show(bShow);
    // Start and StateEnter in the base call this override, so the caption follows the banner's
    // visibility.
    m_parts.Show(bShow);
}

void XStageClear::SetAlpha(float alpha) {
    m_alpha = alpha;
    m_parts.SetAlpha(alpha);
}

void XStageClear::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    if (m_state == HIDDEN || !m_spriteStageClear) return;
    m_parts.Update(deltaTime);
    // Places the caption again after the base update may have moved the banner.
    Transform();
}

void XStageClear::Transform() {
    JScreenObj::Transform();
    if (!m_spriteStageClear) return;
    m_spriteStageClear->SetPos(m_posFinal.x, m_posFinal.y + CAPTION_LINE_Y);
    m_spriteStageClear->Transform();
}
