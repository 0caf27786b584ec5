/*
 * Keeps a list of shapes with their frames and, whenever the key sprite changes frame, enables the
 * matching ones and disables the rest.
 */
#include "enemies/XEnemyCollideGroups.h"

#include "framework/JSprite.h"

void XEnemyCollideGroups::Add(JScreenObj& owner, int shapeIndex, int frame) {
    m_entries.push_back({&owner, shapeIndex, frame});
}

void XEnemyCollideGroups::Apply(int frame) {
    for (const Entry& e : m_entries) {
        const auto& shapes = e.owner->CollideObjList();
        if (e.shapeIndex < 0 || e.shapeIndex >= static_cast<int>(shapes.size())) continue;
        // A shape added for two frames ends up as its later entry says.
        shapes[static_cast<size_t>(e.shapeIndex)]->SetEnabled(e.frame == frame);
    }
}

void XEnemyCollideGroups::Attach(JSprite& keySprite) {
    Detach();
    m_keySprite = &keySprite;
    m_token = keySprite.eventFrameChanged.Subscribe([this](JSprite& sprite) { Apply(sprite.UVFrameIndex()); });
    // The event reports only later changes, so the current frame is applied by hand.
    Apply(keySprite.UVFrameIndex());
}

void XEnemyCollideGroups::Detach() {
    if (m_keySprite) m_keySprite->eventFrameChanged.Unsubscribe(m_token);
    m_keySprite = nullptr;
    m_token = 0;
}

void XEnemyCollideGroups::Clear() {
    Detach();
    m_entries.clear();
}
