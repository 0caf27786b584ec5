/*
 * Builds the level caption and number and lays them out leftward from one right-hand anchor.
 * Create makes both parts, SetLevel passes the number on, and Transform places them again on each
 * call, because the caption's place depends on how wide the number is.
 */
#include "hud/XGameHUDLevel.h"

#include "game/XGameLayers.h"
#include "global/XGlobal.h"
#include "hud/HUDFonts.h"
#include "widgets/WidgetParts.h"

namespace {
constexpr float LABEL_OFFSET_Y = -3.0f;
}  // namespace

XGameHUDLevel::XGameHUDLevel(JSceneManager* sceneManager) : JComposite(sceneManager) {
    // Both pointers are still empty here; the list is given the members themselves, which Create
    // fills later.
    m_parts.Add(m_spriteLabel);
    m_parts.Add(m_numDispLevel);
}

void XGameHUDLevel::Create() {
    JScreenObj::Create();
    m_spriteLabel = WidgetParts::MakeSprite(m_sceneManagerRef, XGameLayers::HUDGAME, LABEL_SIZE_X, LABEL_SIZE_Y,
                                            Atlas::HUDGame::HUDLevelLabel);
    m_spriteLabel->SetDrawLayer(DRAW_LAYER);
    m_spriteLabel->SetAlignH(HALIGN::RIGHT);
    m_spriteLabel->SetColor(XGlobal::COLOR_HUD);
    m_numDispLevel = std::make_unique<JNumberDisplay>(m_sceneManagerRef);
    HUDFonts::SetUp(*m_numDispLevel, HUDFonts::NUMBER);
    m_numDispLevel->SetNumDigits(HUDFonts::CountDigits(XGlobal::MAX_LEVEL));
    m_numDispLevel->SetShowZero(false);
    m_numDispLevel->SetDrawLayerOffset(DRAW_LAYER);
    m_numDispLevel->SetAlignH(HALIGN::RIGHT);
}

void XGameHUDLevel::SetLevel(int level) {
    // No copy of the level is kept, so a call before Create has no effect.
    if (m_numDispLevel) m_numDispLevel->SetNumber(level);
}

void XGameHUDLevel::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    m_parts.Update(deltaTime);
}

void XGameHUDLevel::Transform() {
    JScreenObj::Transform();
    if (!m_spriteLabel) return;
    if (m_bShown) {
        const float x = m_posFinal.x, y = m_posFinal.y;
        // The number goes first because the caption starts where it ends: with x at 300 and a
        // number 40 wide, the caption's right edge lies at 260.
        m_numDispLevel->SetPos(x, y);
        m_numDispLevel->Transform();
        m_spriteLabel->SetPos(x - m_numDispLevel->GetDisplayWidth(), y + LABEL_OFFSET_Y);
        m_spriteLabel->Transform();
        return;
    }
    m_parts.Transform();
}
