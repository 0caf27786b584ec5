/*
 * Shows one save slot as a framed row with its number, level, experience and rang count, and tells
 * whether a touch falls on it. CreateSaveSlotBox must come first, since the layer, status, update
 * and layout methods use the parts unchecked. Selection is only a flag: Update reads it every
 * frame and sets colours and number scale to match. Transform lays the parts out from the box's
 * final position, which IsTouched also uses.
 */
#include "title/XSaveSlotBox.h"

#include <cmath>
#include <numbers>

#include "AtlasLayout.h"
#include "framework/JInput.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "global/XSpriteLayerNames.h"
#include "title/TitleParts.h"

namespace {
// Offset of the frame from the box position; the x values below are measured from the frame, so
// the number stands at 27 - 276 = -249 from the box.
constexpr Vector2 kFrame{27.0f, 0.0f};
constexpr float kNumberX = -276.0f;
constexpr float kRangsX = 206.0f;
constexpr float kLevelX = -206.0f;
constexpr float kExpGap = 6.0f;
constexpr float kNumberPulsePeriod = 0.75f;
constexpr float kNumberScale = 1.5f;
constexpr float kNumberPulse = 0.12f;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}  // namespace

XSaveSlotBox::XSaveSlotBox(JSceneManager* sceneManager) : JComposite(sceneManager) {
    // In the order made, the reverse of the destroy order.
    m_parts.Add(m_pictureFrame);
    m_parts.Add(m_numDispSlot);
    m_parts.Add(m_hudLevel);
    m_parts.Add(m_hudExp);
    m_parts.Add(m_hudRangCount);
}

void XSaveSlotBox::CreateSaveSlotBox(int slotIndex) {
    JScreenObj::Create();
    const std::string game = XSpriteLayerNames::HUDGAME;
    m_pictureFrame = std::make_unique<XPictureFrame>(m_sceneManagerRef);
    m_pictureFrame->CreatePictureFrame(game, JIntVector2(8, 2), true);
    m_pictureFrame->SetBackColor(COLOR_NORMAL);
    m_pictureFrame->SetBackAlpha(BACKFADE_ALPHA);
    m_numDispSlot = std::make_unique<JNumberDisplay>(m_sceneManagerRef);
    TitleParts::SetUpDigits(*m_numDispSlot, game, Atlas::HUDGame::FontNumberBig, 1, 64.0f, 0.0f);
    m_numDispSlot->SetNumber(slotIndex + 1);
    m_hudLevel = std::make_unique<XHUDStatusLevel>(m_sceneManagerRef);
    m_hudLevel->Create();
    m_hudExp = std::make_unique<XHUDStatusExp>(m_sceneManagerRef);
    m_hudExp->Create();
    m_hudExp->ShowNextExp(false);
    m_hudRangCount = std::make_unique<XHUDStatusRangCount>(m_sceneManagerRef);
    m_hudRangCount->Create();
    m_hudRangCount->SetAlignH(HALIGN::RIGHT);
    // A rebuilt box starts unselected.
    m_bSelected = false;
}

// Contents go above the frame: a base of 100 gives 102 for the number and rang count, 103 for
// level and experience.
void XSaveSlotBox::SetDrawLayer(int drawLayer) {
    m_pictureFrame->SetDrawLayer(drawLayer);
    m_numDispSlot->SetDrawLayerOffset(drawLayer + 2);
    m_hudRangCount->SetDrawLayer(drawLayer + 2);
    m_hudLevel->SetDrawLayer(drawLayer + 3);
    m_hudExp->SetDrawLayer(drawLayer + 3);
}

void XSaveSlotBox::SetStatus(int level, int exp, int numRangs) {
    m_hudLevel->SetLevel(level);
    m_hudExp->SetExp(exp);
    m_hudRangCount->SetNumRangs(numRangs);
}

bool XSaveSlotBox::IsTouched() const {
    const JInput* input = m_sceneManagerRef ? m_sceneManagerRef->Input() : nullptr;
    // A missing manager or input, no first touch, or a hidden box all count as not touched.
    if (!input || !input->Touched(0) || !m_bShown) return false;
    const Vector2 touch = input->TouchPos(0);
    // The touch area has its own centre and size, independent of the frame's offset. It follows
    // the last computed final position, and its edges count as inside.
    const float cx = m_posFinal.x + TOUCH_CENTRE_X, cy = m_posFinal.y;
    return std::fabs(touch.x - cx) <= TOUCH_SIZE_X * 0.5f && std::fabs(touch.y - cy) <= TOUCH_SIZE_Y * 0.5f;
}

void XSaveSlotBox::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    m_parts.Update(deltaTime);
    // Scene time rather than time since selection drives the pulses, so a newly selected box joins
    // them in mid-phase.
    const float t = m_sceneManagerRef->SceneTime();
    if (m_bSelected) {
        // Swings between 1.5 - 0.12 = 1.38 and 1.62 once every 0.75 seconds.
        const float s = kNumberScale + kNumberPulse * std::sin(kTwoPi * t / kNumberPulsePeriod);
        m_numDispSlot->SetScaleOffset(s, s);
        m_numDispSlot->SetColor(1.0f, 1.0f, 1.0f);
        m_pictureFrame->SetFrameColor(1.0f, 1.0f, 1.0f);
        // A half-second pulse between the two reds.
        m_pictureFrame->SetBackColor(JTools::InterpolateColor(COLOR_SELECTED_DARK, COLOR_SELECTED_LIGHT,
                                                              0.5f + 0.5f * std::sin(kTwoPi * 2.0f * t)));
    } else {
        // Written on every unselected frame, so clearing the flag is enough to undo the pulse's
        // scale and colours.
        m_numDispSlot->SetScaleOffset(1.0f, 1.0f);
        m_numDispSlot->SetColor(COLOR_UNSELECTED);
        m_pictureFrame->SetFrameColor(COLOR_UNSELECTED);
        m_pictureFrame->SetBackColor(COLOR_NORMAL);
    }
}

void XSaveSlotBox::Transform() {
    JScreenObj::Transform();
    const Vector2 frame{m_posFinal.x + kFrame.x, m_posFinal.y + kFrame.y};
    m_pictureFrame->SetPos(frame.x, frame.y);
    m_pictureFrame->Transform();
    m_numDispSlot->SetPos(frame.x + kNumberX, frame.y);
    m_numDispSlot->Transform();
    m_hudRangCount->SetPos(frame.x + kRangsX, frame.y);
    m_hudRangCount->Transform();
    // The experience stands right of the level, whose width is known once it is laid out.
    m_hudLevel->SetPos(frame.x + kLevelX, frame.y);
    m_hudLevel->Transform();
    // With the level's final x at -179 and a width of 60, the experience goes to -179 + 60 + 6 =
    // -113. It has to be placed again whenever the level's width changes.
    m_hudExp->SetPos(m_hudLevel->PosFinal().x + m_hudLevel->GetDisplayWidth() + kExpGap, frame.y);
    m_hudExp->Transform();
}

void XSaveSlotBox::Destroy() {
    // Reverse order of making, with the box itself last.
    m_parts.DestroyBackward();
    JScreenObj::Destroy();
}
