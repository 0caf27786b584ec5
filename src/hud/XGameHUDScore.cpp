/*
 * Keeps the score as a clamped integer and shows it through a rolling number with a caption to its
 * left. AddScore moves the rolling target, while SetScore sets the number directly. The size flag
 * given at construction selects one of two fixed forms, which both Create and Transform read.
 */
#include "hud/XGameHUDScore.h"

#include <algorithm>
#include <cstdint>

#include "game/XGameLayers.h"
#include "hud/HUDFonts.h"
#include "widgets/WidgetParts.h"

namespace {
// The two forms: caption size, draw layer, font and the caption's place beside the number.
struct Form {
    float labelSizeX;
    float labelSizeY;
    int drawLayer;
    // A reference, not a copy, so a Form may name just regions that outlive it.
    const AtlasRegion& label;
    HUDFonts::Font font;
    float labelGap;
    float labelOffsetY;
};
const Form SMALL{80.0f, 32.0f, XGameLayers::HUD_READOUT_MIN, Atlas::HUDGame::HUDScoreLabel, HUDFonts::NUMBER, 0.0f,
                 -3.0f};
const Form LARGE{128.0f, 48.0f, XGameLayers::HUD_OVERLAY_READOUT_MIN, Atlas::HUDGame::HUDScoreLabelLarge,
                 HUDFonts::NUMBER_LARGE, 3.0f, -5.0f};

// Takes 64 bits so that a sum can be clamped before it is narrowed to int; negative totals become
// 0.
int ClampScore(int64_t score) { return static_cast<int>(std::clamp<int64_t>(score, 0, XGameHUDScore::MAX_SCORE)); }
}  // namespace

XGameHUDScore::XGameHUDScore(JSceneManager* sceneManager, bool bLarge) : JComposite(sceneManager), m_bLarge(bLarge) {
    m_parts.Add(m_spriteLabel);
    m_parts.Add(m_numDispScore);
}

void XGameHUDScore::Create() {
    JScreenObj::Create();
    const Form& form = m_bLarge ? LARGE : SMALL;
    m_spriteLabel = WidgetParts::MakeSprite(m_sceneManagerRef, XGameLayers::HUDGAME, form.labelSizeX,
                                            form.labelSizeY, form.label);
    m_spriteLabel->SetDrawLayer(form.drawLayer);
    m_spriteLabel->SetAlignH(HALIGN::RIGHT);
    m_spriteLabel->SetColor(XGlobal::COLOR_HUD);
    m_numDispScore = std::make_unique<JRollNumberDisplay>(m_sceneManagerRef);
    HUDFonts::SetUp(*m_numDispScore, form.font);
    m_numDispScore->SetNumDigits(HUDFonts::CountDigits(MAX_SCORE));
    m_numDispScore->SetShowZero(false);
    m_numDispScore->SetDrawLayerOffset(form.drawLayer);
    m_numDispScore->SetAlignH(HALIGN::RIGHT);
    m_numDispScore->SetRollingParams(ROLLING_SPEED, ROLLING_MIN_DELTA);
    // Carries over a score that was set or added before the display existed.
    m_numDispScore->SetNumber(m_score);
}

void XGameHUDScore::AddScore(int score) {
    // Widened before the addition, since an int sum could overflow ahead of the clamp. At
    // MAX_SCORE, adding 500 leaves the score unchanged, and a negative amount stops at 0.
    m_score = ClampScore(static_cast<int64_t>(m_score) + score);
    if (m_numDispScore) m_numDispScore->SetTargetNumber(m_score);
}

void XGameHUDScore::SetScore(int score) {
    m_score = ClampScore(score);
    if (m_numDispScore) m_numDispScore->SetNumber(m_score);
}

void XGameHUDScore::SetAlpha(float alpha) {
    m_parts.SetAlpha(alpha);
}

void XGameHUDScore::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    m_parts.Update(deltaTime);
}

void XGameHUDScore::Transform() {
    JScreenObj::Transform();
    if (!m_spriteLabel) return;
    if (m_bShown) {
        const Form& form = m_bLarge ? LARGE : SMALL;
        // The width is renewed just while shown; a hidden readout keeps reporting its last one.
        // The early return skips the list's Transform, so this path relies on the helper for both
        // parts.
        m_displayWidth = HUDFonts::PlaceLabelBeforeValue(*m_numDispScore, *m_spriteLabel, m_posFinal, form.labelGap,
                                                         form.labelOffsetY);
        return;
    }
    m_parts.Transform();
}
