/*
 * Adds a padlock sprite to the round button and ties its visibility to the locked flag. Create
 * builds the sprite at alpha 0, SetLocked records the flag and switches input, and the next
 * Transform turns the flag into alpha 1 or 0. The padlock sits in a list of its own, so Update,
 * Show and Destroy forward to both the base class and that list.
 */
#include "widgets/XLockButton.h"

#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"

XLockButton::XLockButton(JSceneManager* sceneManager, TYPE type) : XRoundButton(sceneManager, type) {
    // Placed over the button in Transform.
    m_overParts.Add(m_spriteLock, JPartList::SHOW | JPartList::UPDATE);
}

void XLockButton::Create(const std::string& spriteManagerName) {
    XRoundButton::Create(spriteManagerName);
    // The tint belongs to the disabled state, so SetLocked gets it through SetEnable and sets no
    // colour itself.
    SetDisabledColor(LOCKED_COLOR);
    // Clears out the padlock of an earlier Create before a new one takes its place.
    m_overParts.Destroy();
    m_spriteLock = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDTITLE, PADLOCK_SIZE, PADLOCK_SIZE,
                                           Atlas::HUDTitle::LockPadlock);
    m_spriteLock->SetAlpha(0.0f);
    m_spriteLock->Show(m_bShown);
}

void XLockButton::SetLocked(bool bLocked) {
    m_bLocked = bLocked;
    SetEnable(!bLocked);
}

void XLockButton::Update(float deltaTime) {
    XRoundButton::Update(deltaTime);
    m_overParts.Update(deltaTime);
}

void XLockButton::Transform() {
    XRoundButton::Transform();
    if (m_spriteLock) PlaceOverButton(*m_spriteLock, m_bLocked ? 1.0f : 0.0f);
}

void XLockButton::SetDrawLayer(int drawLayer) {
    XRoundButton::SetDrawLayer(drawLayer);
    if (m_spriteLock) m_spriteLock->SetDrawLayer(WidgetParts::DrawLayerAt(drawLayer, PADLOCK_DRAW_LAYER_STEP));
}

void XLockButton::Show(bool bShow) {
    XRoundButton::Show(bShow);
    m_overParts.Show(bShow);
}

void XLockButton::Destroy() {
    m_overParts.Destroy();
    XRoundButton::Destroy();
}
