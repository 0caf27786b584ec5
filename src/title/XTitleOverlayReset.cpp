/*
 * Runs the reset screen, where holding a button for the full time confirms. The button's hold time
 * is the one value behind it all: UpdateParts turns it into the bar's fill and the flashing label,
 * and ReadButtons compares it with the limit. No separate timer is kept, so letting go needs no
 * clean-up here. After a confirmed reset the button stays disabled until PrepareStart enables it
 * again.
 */
#include "title/XTitleOverlayReset.h"

#include <cmath>

#include "AtlasLayout.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "title/TitleParts.h"
#include "widgets/WidgetParts.h"

namespace {
// The parts form a chain of offsets. With the screen at (0, 0) and no other offsets, the caption
// stands at (0, 150), the description at (0, 20), the button at (120, -123), the bar at (-100,
// -123) and the label at (-100, -165).
constexpr Vector2 kCaption{0.0f, 150.0f};
constexpr float kDescriptionBelowCaption = -130.0f;
constexpr Vector2 kButtonFromDescription{120.0f, -143.0f};
constexpr Vector2 kBarFromDescription{-100.0f, -143.0f};
constexpr float kDeletingBelowBar = -42.0f;

template <class T>
void Place(T& part, Vector2 base, Vector2 offset) {
    part.SetPos(base.x + offset.x, base.y + offset.y);
    part.Transform();
}
}  // namespace

XTitleOverlayReset::XTitleOverlayReset(JSceneManager* sceneManager) : XTitleOverlay(sceneManager, SLIDE::HORIZONTAL) {
    m_parts.Add(m_spriteReset);
    m_parts.Add(m_spriteDescription);
    m_parts.Add(m_spriteDeleting);
    m_parts.Add(m_buttonReset);
    m_parts.Add(m_hudProgressBar);
}

void XTitleOverlayReset::CreateParts() {
    const std::string title = XSpriteLayerNames::HUDTITLE;
    AddBand(Vector2(0.0f, 0.0f), BAND_SCALE_Y);
    m_spriteReset = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteReset, XSpriteLayerNames::HUDGAME, 407, 80, Atlas::HUDGame::CaptionReset);
    m_spriteReset->SetDrawLayer(100);
    AddBackButton(title, 100);
    m_spriteDescription = TitleParts::MakeLanguageSprite(
        m_sceneManagerRef, title, 608, 112, Atlas::HUDTitle::ResetDescription, TitleParts::LANGUAGE_STEP::DOWN);
    m_spriteDescription->SetDrawLayer(100);
    m_spriteDeleting = WidgetParts::MakeSprite(m_sceneManagerRef, title, 144, 32, Atlas::HUDTitle::ResetDeleting);
    m_spriteDeleting->SetDrawLayer(100);
    m_buttonReset = std::make_unique<XRoundButton>(m_sceneManagerRef, XRoundButton::TYPE::ROUND);
    TitleParts::SetUpButton(*m_buttonReset, title, 100);
    // Disabled after a confirmed reset, it keeps its look; a hold is read every frame, so no lockout.
    m_buttonReset->SetDisabledColor(1.0f, 1.0f, 1.0f);
    m_buttonReset->SetInputDisableDurationAfterClick(0.0f);
    m_hudProgressBar = std::make_unique<XHUDProgressBar>(m_sceneManagerRef);
    m_hudProgressBar->Create();
    m_hudProgressBar->SetDrawLayer(100);
}

// Undoes what the last visit may have left: a button disabled by a confirmed reset, or a label
// still showing.
void XTitleOverlayReset::PrepareStart() {
    m_buttonReset->SetEnable(true);
    m_spriteDeleting->SetAlpha(0.0f);
}

void XTitleOverlayReset::UpdateParts(float /*deltaTime*/) {
    const float held = m_buttonReset->GetButtonDownDuration();
    // The share of the five seconds held so far: 1.25 s gives 0.25.
    m_hudProgressBar->SetProgressRate(held / RESET_HOLDDOWN_DURATION);
    if (held <= 0.0f) {
        m_spriteDeleting->SetAlpha(0.0f);
        return;
    }
    m_spriteDeleting->SetAlpha(1.0f);
    // Counts whole quarter seconds, so the label starts yellow and changes with each one. A hold
    // of 0.3 s gives 1, the dark colour; 0.6 s gives 2, yellow again.
    const bool bEven = static_cast<long long>(std::floor(held / FLASH_DURATION)) % 2 == 0;
    m_spriteDeleting->SetColor(bEven ? XGlobal::COLOR_YELLOW : XGlobal::COLOR_YELLOW_DARK);
}

void XTitleOverlayReset::TransformParts() {
    const Vector2 pos = PosFinal();
    Place(*m_spriteReset, pos, kCaption);
    // Each part has to be placed before the next one reads its PosFinal, so this order follows the
    // chain.
    Place(*m_spriteDescription, m_spriteReset->PosFinal(), Vector2(0.0f, kDescriptionBelowCaption));
    const Vector2 description = m_spriteDescription->PosFinal();
    Place(*m_buttonReset, description, kButtonFromDescription);
    Place(*m_hudProgressBar, description, kBarFromDescription);
    Place(*m_spriteDeleting, m_hudProgressBar->PosFinal(), Vector2(0.0f, kDeletingBelowBar));
}

int XTitleOverlayReset::ReadButtons() {
    // Never a click: only a hold of the full time confirms, without waiting for the release.
    if (m_buttonReset->GetButtonDownDuration() < RESET_HOLDDOWN_DURATION) return static_cast<int>(RESULT::NONE);
    // The button is still held down at this moment; disabling it ends its use for this visit.
    m_buttonReset->SetEnable(false);
    return static_cast<int>(RESULT::RESET);
}
