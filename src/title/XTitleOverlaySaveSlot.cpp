/*
 * Holds a pending slot choice apart from the game-wide one. PrepareStart copies
 * XGlobal::m_saveSlot into m_selectedSlot and fills the boxes from the stored summaries,
 * UpdateParts moves the choice when another box is touched, and Update writes it back as the
 * slide-out ends. The layout starts from PosFinal, so caption, text and boxes travel with the
 * overlay.
 */
#include "title/XTitleOverlaySaveSlot.h"

#include "AtlasLayout.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "global/XSpriteLayerNames.h"
#include "title/TitleParts.h"
#include "title/XTitleManager.h"
#include "widgets/WidgetParts.h"

namespace {
constexpr Vector2 kCaption{0.0f, 327.0f};
// Counted from the caption, not from the overlay: 327 - 74 puts the text at 253 if the caption
// adds no offset of its own.
constexpr float kTextBelowCaption = -74.0f;
}  // namespace

XTitleOverlaySaveSlot::XTitleOverlaySaveSlot(JSceneManager* sceneManager)
    : XTitleOverlay(sceneManager, SLIDE::HORIZONTAL) {
    m_parts.Add(m_spriteSaveSlot);
    m_parts.Add(m_spriteText);
    // Each box is updated right after its touch is read (UpdateParts): a pick marks the boxes
    // selected or not before the later ones take their colours from it.
    m_parts.Add(m_slotFrames, JPartList::ALL & ~JPartList::UPDATE);
}

void XTitleOverlaySaveSlot::CreateParts() {
    AddBand(Vector2(0.0f, 65.0f), BAND_SCALE_Y);
    m_spriteSaveSlot = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteSaveSlot, XSpriteLayerNames::HUDGAME, 349, 80, Atlas::HUDGame::CaptionSaveSlot);
    m_spriteSaveSlot->SetDrawLayer(100);
    m_spriteText = TitleParts::MakeLanguageSprite(m_sceneManagerRef, XSpriteLayerNames::HUDTITLE, 512, 40,
                                                  Atlas::HUDTitle::SaveSlotText, TitleParts::LANGUAGE_STEP::DOWN);
    m_spriteText->SetDrawLayer(100);
    AddBackButton(XSpriteLayerNames::HUDTITLE, 100);
    for (int i = 0; i < XGlobal::NUM_SAVESLOTS; ++i) {
        m_slotFrames[i] = std::make_unique<XSaveSlotBox>(m_sceneManagerRef);
        m_slotFrames[i]->CreateSaveSlotBox(i);
        // The boxes start at layers 101, 111, 121 and so on, which leaves nine layers above each
        // base before the next box begins.
        m_slotFrames[i]->SetDrawLayer(BOX_DRAW_LAYER + BOX_DRAW_LAYER_STEP * i);
    }
}

const XSaveSlotBox* XTitleOverlaySaveSlot::Box(int slot) const {
    return slot >= 0 && slot < XGlobal::NUM_SAVESLOTS ? m_slotFrames[slot].get() : nullptr;
}

void XTitleOverlaySaveSlot::OnSelectionChanged() {
    for (int i = 0; i < XGlobal::NUM_SAVESLOTS; ++i) m_slotFrames[i]->SetSelected(i == m_selectedSlot);
}

void XTitleOverlaySaveSlot::PrepareStart() {
    // Starting from the committed slot means that a visit without a pick ends with both values
    // equal, and Update then stores and loads nothing.
    m_selectedSlot = XGlobal::m_saveSlot;
    OnSelectionChanged();
    // Read from the store every time, so a reset of this visit shows the next time.
    for (int slot = 0; slot < XGlobal::NUM_SAVESLOTS; ++slot) {
        int level = 1, exp = 0, numRangs = 0;
        XGlobal::LoadProgressSummary(slot, level, exp, numRangs);
        m_slotFrames[slot]->SetStatus(level, exp, numRangs);
    }
}

void XTitleOverlaySaveSlot::Update(float deltaTime) {
    // Sampled before the base update, because that call is where the state can go from FADE_OUT to
    // HIDDEN.
    const bool bWasSlidingOut = m_state == FADE_OUT;
    XTitleOverlay::Update(deltaTime);
    // The last frame of the slide-out commits the choice, once per visit.
    if (!bWasSlidingOut || m_state != HIDDEN || m_selectedSlot == XGlobal::m_saveSlot) return;
    // Set before the two calls below: neither is given a slot.
    XGlobal::m_saveSlot = m_selectedSlot;
    XGlobal::SaveSettings();
    XGlobal::LoadProgress();
}

void XTitleOverlaySaveSlot::UpdateParts(float deltaTime) {
    for (int i = 0; i < XGlobal::NUM_SAVESLOTS; ++i) {
        XSaveSlotBox& box = *m_slotFrames[i];
        // Skipping the box already chosen keeps a lasting touch from replaying the sound. If two
        // boxes are touched in one frame, the higher index wins.
        if (i != m_selectedSlot && box.IsTouched()) {
            m_selectedSlot = i;
            OnSelectionChanged();
            m_sceneManagerRef->AudioManager()->PlaySound(XTitleManager::SOUND_SLOT_SELECT, true, 0.0f);
        }
        box.Update(deltaTime);
    }
}

void XTitleOverlaySaveSlot::TransformParts() {
    const Vector2 pos = PosFinal();
    m_spriteSaveSlot->SetPos(pos.x + kCaption.x, pos.y + kCaption.y);
    m_spriteSaveSlot->Transform();
    const Vector2 caption = m_spriteSaveSlot->PosFinal();
    m_spriteText->SetPos(caption.x, caption.y + kTextBelowCaption);
    m_spriteText->Transform();
    for (int i = 0; i < XGlobal::NUM_SAVESLOTS; ++i) {
        // Boxes run downwards from the overlay's y: 152, 40, -72 and so on.
        m_slotFrames[i]->SetPos(pos.x, pos.y + BOX_TOP_Y - BOX_STEP_Y * static_cast<float>(i));
        m_slotFrames[i]->Transform();
    }
}
