/*
 * Runs the number display's own update, then, while shown and with a scene manager, sets the scale
 * offset from the scene time.
 */
#include "widgets/XBubbleNumber.h"

#include "framework/JSceneManager.h"
#include "widgets/XBubbleSprite.h"

XBubbleNumber::XBubbleNumber(JSceneManager* sceneManager) : JNumberDisplay(sceneManager) {}

void XBubbleNumber::Update(float deltaTime) {
    JNumberDisplay::Update(deltaTime);
    if (!m_bShown || !m_sceneManagerRef) return;
    SetScaleOffset(XBubbleSprite::WobbleScaleOffset(m_sceneManagerRef->SceneTime()));
}
