/*
 * Lays out a caption sprite and a text display as one group read from the left, the text starting
 * where the caption ends. Create builds both parts, SetStage fills the text, and Transform
 * positions them and records their combined width. GetDisplayWidth therefore gives the result of
 * the last Transform made while shown, and 0 before the first one.
 */
#include "hud/XGameHUDStage.h"

#include <cstdio>

#include "game/XGameLayers.h"
#include "global/XGlobal.h"
#include "hud/HUDFonts.h"
#include "widgets/WidgetParts.h"

namespace {
constexpr float LABEL_OFFSET_Y = -3.0f;
constexpr float LABEL_GAP = 1.0f;
}  // namespace

XGameHUDStage::XGameHUDStage(JSceneManager* sceneManager) : JComposite(sceneManager) {
    // Both pointers are still empty here, so the list is tied to the members, which Create fills
    // later.
    m_parts.Add(m_spriteLabel);
    m_parts.Add(m_textStage);
}

void XGameHUDStage::Create() {
    JScreenObj::Create();
    m_spriteLabel = WidgetParts::MakeSprite(m_sceneManagerRef, XGameLayers::HUDGAME, LABEL_SIZE_X, LABEL_SIZE_Y,
                                            Atlas::HUDGame::HUDStageLabel);
    m_spriteLabel->SetDrawLayer(DRAW_LAYER);
    m_spriteLabel->SetAlignH(HALIGN::LEFT);
    m_spriteLabel->SetColor(XGlobal::COLOR_HUD);
    m_textStage = std::make_unique<JTextDisplay>(m_sceneManagerRef);
    HUDFonts::SetUp(*m_textStage, HUDFonts::NUMBER);
    m_textStage->SetMaxTextLength(MAX_TEXT_LENGTH);
    m_textStage->SetDrawLayerOffset(DRAW_LAYER);
    m_textStage->SetAlignH(HALIGN::LEFT);
}

void XGameHUDStage::SetStage(int episode, int stage) {
    if (!m_textStage) return;
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%d-%d", episode, stage);
    // snprintf returns a negative count on failure, which gives an empty text. Two 32-bit numbers
    // and the dash need at most 23 characters, so n stays inside the buffer.
    m_textStage->SetText(std::string_view(text, n > 0 ? static_cast<size_t>(n) : 0));
}

void XGameHUDStage::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    m_parts.Update(deltaTime);
}

void XGameHUDStage::Transform() {
    JScreenObj::Transform();
    if (!m_spriteLabel) return;
    if (m_bShown) {
        const float x = m_posFinal.x, y = m_posFinal.y;
        m_spriteLabel->SetPos(x, y + LABEL_OFFSET_Y);
        const float labelWidth = m_spriteLabel->GetScaledSizeX();
        // A caption 77 wide puts the text at x + 78.
        m_textStage->SetPos(x + labelWidth + LABEL_GAP, y);
        m_spriteLabel->Transform();
        m_textStage->Transform();
        m_displayWidth = labelWidth + LABEL_GAP + m_textStage->GetDisplayWidth();
        return;
    }
    // While hidden, the parts get no new position and the stored width stays as it was.
    m_parts.Transform();
}
