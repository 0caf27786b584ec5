/*
 * Adds a stop sign to a round button, visible while m_bToggleOn is false. Transform reads the flag
 * at each layout and sets the sign's alpha from it, so a change shows at the next layout. The sign
 * sits in a list of its own, and Update, Show and Destroy forward to both the base class and that
 * list.
 */
#include "widgets/XToggleButton.h"

#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"

XToggleButton::XToggleButton(JSceneManager* sceneManager) : XRoundButton(sceneManager, TYPE::ROUND) {
    // Placed over the button in Transform.
    m_overParts.Add(m_spriteStopSign, JPartList::SHOW | JPartList::UPDATE);
}

void XToggleButton::Create(const std::string& spriteManagerName) {
    XRoundButton::Create(spriteManagerName);
    // A switch may be flipped again soon after a click.
    SetInputDisableDurationAfterClick(INPUT_DISABLE_DURATION_AFTER_CLICK);
    // Clears out the sign of an earlier Create before a new one takes its place.
    m_overParts.Destroy();
    m_spriteStopSign = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDTITLE, STOPSIGN_SIZE,
                                               STOPSIGN_SIZE, Atlas::HUDTitle::StopSign);
    // Invisible until the first Transform has read the toggle and placed the sign.
    m_spriteStopSign->SetAlpha(0.0f);
    m_spriteStopSign->Show(m_bShown);
}

void XToggleButton::Update(float deltaTime) {
    XRoundButton::Update(deltaTime);
    m_overParts.Update(deltaTime);
}

void XToggleButton::Transform() {
    XRoundButton::Transform();
    // Comes after the base Transform, whose final position the sign takes. Before Create there is
    // no sign and this step is skipped.
    if (m_spriteStopSign) PlaceOverButton(*m_spriteStopSign, m_bToggleOn ? 0.0f : STOPSIGN_ALPHA);
}

void XToggleButton::SetDrawLayer(int drawLayer) {
    XRoundButton::SetDrawLayer(drawLayer);
    if (m_spriteStopSign)
        m_spriteStopSign->SetDrawLayer(WidgetParts::DrawLayerAt(drawLayer, STOPSIGN_DRAW_LAYER_STEP));
}

void XToggleButton::Show(bool bShow) {
    XRoundButton::Show(bShow);
    m_overParts.Show(bShow);
}

void XToggleButton::Destroy() {
    m_overParts.Destroy();
    XRoundButton::Destroy();
}
