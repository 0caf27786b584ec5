/*
 * Shows a count as a row of icons. Create builds all eight of them transparent, and Transform
 * spaces them out and sets their alpha from m_numRangs, so a new count appears at the next
 * Transform while the widget is shown.
 */
#include "widgets/XHUDStatusRangCount.h"

#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"

XHUDStatusRangCount::XHUDStatusRangCount(JSceneManager* sceneManager) : JComposite(sceneManager) {
    m_parts.Add(m_spriteRangs);
}

void XHUDStatusRangCount::Create() {
    JScreenObj::Create();
    for (auto& icon : m_spriteRangs) {
        // Each icon is released just before its successor is made, so that the successor takes
        // its quad.
        if (icon) icon->Destroy();
        icon = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDGAME, ICON_SIZE_X, ICON_SIZE_Y,
                                       Atlas::HUDGame::StatusRang);
        icon->SetAlignH(HALIGN::CENTER);
        icon->SetRotation(ICON_ROTATION);
        icon->SetAlpha(0.0f);
        icon->Show(m_bShown);
    }
}

const JSprite* XHUDStatusRangCount::Icon(int index) const {
    if (index < 0 || index >= MAX_RANGS) return nullptr;
    return m_spriteRangs[static_cast<size_t>(index)].get();
}

void XHUDStatusRangCount::SetDrawLayer(int drawLayer) {
    for (auto& icon : m_spriteRangs)
        if (icon) icon->SetDrawLayer(drawLayer);
}

void XHUDStatusRangCount::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    m_parts.Update(deltaTime);
}

void XHUDStatusRangCount::Transform() {
    JScreenObj::Transform();
    if (!m_bShown) return;
    // Half a width is added before and after each icon, which puts the centres 7, 21, 35 and so on
    // from the position, or -7, -21, -35 when right-aligned.
    const float step = m_alignH == HALIGN::RIGHT ? -RANG_WIDTH_HALF : RANG_WIDTH_HALF;
    float x = m_posFinal.x;
    for (int i = 0; i < MAX_RANGS; ++i) {
        x += step;
        if (JSprite* icon = m_spriteRangs[static_cast<size_t>(i)].get()) {
            icon->SetPos(x, m_posFinal.y);
            // The count is not clamped: 0 or less lights no icon, and more than 8 lights all
            // eight.
            icon->SetAlpha(i < m_numRangs ? 1.0f : 0.0f);
            icon->Transform();
        }
        x += step;
    }
}
