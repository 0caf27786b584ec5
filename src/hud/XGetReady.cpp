/*
 * Adds three parts to the shared banner sequence: two captions and a number that move with the
 * banner's position. Start sets the number and hands over to XStageBanner, whose states move the
 * banner. Update then steps the parts and calls Transform, which copies the banner's position to
 * them. With the durations passed to the base, a run takes 0.25 + 0.25 + 1.5 + 0.25 + 1.0 = 3.25
 * s.
 */
#include "hud/XGetReady.h"

#include <string_view>

#include "AtlasLayout.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "global/XGlobal.h"
#include "widgets/WidgetParts.h"

namespace {
constexpr float CAPTION_SIZE_Y = 80.0f;
constexpr float GETREADY_SIZE_X = 360.0f;
constexpr float STAGE_SIZE_X = 206.0f;
// The stage caption and the number share one position; these two offsets set them side by side,
// 106 - (-32) = 138 apart. Change them together with the caption width.
constexpr float STAGE_OFFSET_X = -32.0f;
constexpr float NUMBER_OFFSET_X = 106.0f;
constexpr float STAGE_LINE_Y = 200.0f;
constexpr float GETREADY_LINE_Y = 80.0f;
constexpr int NUMBER_DIGITS = 2;
constexpr float NUMBER_CHAR_WIDTH = 48.0f;
constexpr float NUMBER_GAP_WIDTH = -12.0f;
constexpr std::string_view NUMBER_MAP = "0123456789";
}  // namespace

XGetReady::XGetReady(JSceneManager* sceneManager) : XStageBanner(sceneManager, START_DURATION, END_DURATION) {
    m_parts.Add(m_spriteGetReady);
    m_parts.Add(m_spriteStage);
    m_parts.Add(m_numDispStage);
}

void XGetReady::Create() {
    JScreenObj::Create();
    m_spriteGetReady = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteGetReady, XGameLayers::HUDGAME, GETREADY_SIZE_X, CAPTION_SIZE_Y,
                             Atlas::HUDGame::BannerGetReady);
    m_spriteGetReady->SetDrawLayer(XGameLayers::HUD_BANNER_MIN);
    m_spriteStage = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteStage, XGameLayers::HUDGAME, STAGE_SIZE_X, CAPTION_SIZE_Y,
                             Atlas::HUDGame::BannerStage);
    m_spriteStage->SetDrawLayer(XGameLayers::HUD_BANNER_MIN + 1);
    m_spriteStage->SetPosOffset(STAGE_OFFSET_X, 0.0f);

    const AtlasGlyphs& g = Atlas::HUDGame::FontNumberBig;
    // The glyphs are picked by their place in this map, so an atlas whose digits run in another
    // order must fail to compile rather than show wrong numbers.
    static_assert(std::string_view(Atlas::HUDGame::FontNumberBig.characterMap) == NUMBER_MAP);
    m_numDispStage = std::make_unique<XBubbleNumber>(m_sceneManagerRef);
    m_numDispStage->Create(XGameLayers::HUDGAME, NUMBER_MAP, JIntVector2(g.x, g.y), JIntVector2(g.width, g.height),
                           JIntVector2(g.gridX, g.gridY));
    m_numDispStage->SetNumDigits(NUMBER_DIGITS);
    m_numDispStage->SetShowZero(false);
    m_numDispStage->SetCharWidth(NUMBER_CHAR_WIDTH);
    m_numDispStage->SetGapWidth(NUMBER_GAP_WIDTH);
    m_numDispStage->SetDrawLayerOffset(XGameLayers::HUD_BANNER_MIN + 2);
    m_numDispStage->SetAlignH(HALIGN::CENTER);
    m_numDispStage->SetPosOffset(NUMBER_OFFSET_X, 0.0f);
    // Comes last, so that the parts already exist when entering HIDDEN hides and places them.
    SetState(HIDDEN, true);
}

void XGetReady::Destroy() {
    m_parts.Destroy();
    JScreenObj::Destroy();
}

void XGetReady::Show(bool bShow) {
    // The base's Start and StateEnter reach this override, which is how the parts appear and
    // vanish with the banner.
    JScreenObj::Show(bShow);
    m_parts.Show(bShow);
}

void XGetReady::SetAlpha(float alpha) {
    // Kept even when the parts are not built yet, though it is not applied to them later by
    // Create.
    m_alpha = alpha;
    if (!Built()) return;
    m_parts.SetAlpha(alpha);
    m_numDispStage->Transform();
}

void XGetReady::Start() {
    // The stage index counts from zero, so index 0 is shown as 1. The number is set before the
    // base start, whose Transform then places it.
    if (m_numDispStage) m_numDispStage->SetNumber(XGlobal::m_stage + 1);
    XStageBanner::Start();
}

void XGetReady::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    // The base update may just have ended the banner; entering HIDDEN has already hidden and
    // placed the parts, so nothing is left to do.
    if (m_state == HIDDEN || !Built()) return;
    m_parts.Update(deltaTime);
    // The slide states move only the banner, so the parts must be placed again each frame to
    // follow it.
    Transform();
}

void XGetReady::Transform() {
    JScreenObj::Transform();
    if (!Built()) return;
    m_spriteStage->SetPos(m_posFinal.x, m_posFinal.y + STAGE_LINE_Y);
    m_numDispStage->SetPos(m_posFinal.x, m_posFinal.y + STAGE_LINE_Y);
    m_spriteGetReady->SetPos(m_posFinal.x, m_posFinal.y + GETREADY_LINE_Y);
    m_parts.Transform();
}

void XGetReady::StateEnter() {
    XStageBanner::StateEnter();
    // The base plays its swoosh on the two slides and nothing on WAIT, so the voice starts alone,
    // 0.5 s after Start.
    if (m_state == WAIT)
        if (XGameContext* game = XGameContext::Of(m_sceneManagerRef)) PlaySound(game->AudioVoiceGetReady());
}
