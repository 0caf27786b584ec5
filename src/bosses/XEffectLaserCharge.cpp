/*
 * Builds and drives three tinted animation sprites that follow a sizeless parent sprite. The
 * constructor registers the still empty child list in m_parts and Create fills it; after that,
 * updates and alpha reach the children through m_parts, while Transform places them by hand.
 */
#include "bosses/XEffectLaserCharge.h"

#include <cmath>

#include "AtlasLayout.h"
#include "game/XBullet.h"

XEffectLaserCharge::XEffectLaserCharge(JSceneManager* sceneManager) : JComposite(sceneManager) {
    m_parts.Add(m_spriteCharge);
}

void XEffectLaserCharge::Create(const std::string& spriteManagerName) {
    Destroy();
    JSprite::Create(spriteManagerName);
    SetSize(0.0f, 0.0f);
    m_spriteCharge.reserve(NUM_CHILDREN);
    for (int k = 0; k < NUM_CHILDREN; ++k) {
        auto child = std::make_unique<JAnimSprite>(m_sceneManagerRef);
        child->Create(spriteManagerName);
        child->SetSize(CHILD_SIZE, CHILD_SIZE);
        XBullet::SetupFrames(*child, Atlas::Particle::LaserCharge);
        child->SetColor(CHILD_COLOR[static_cast<size_t>(k)]);
        // The loop time shrinks by CHILD_DURATION_RATIO from child to child: 0.5 s, 0.4 s, then
        // 0.32 s, so the three run out of step.
        const float duration = DURATION * std::pow(CHILD_DURATION_RATIO, static_cast<float>(k));
        child->AddAnimSequence_FullFrames(duration, 0);
        child->PlayAnim(0, true, true, 0.0f);
        m_spriteCharge.push_back(std::move(child));
    }
    Show(false);
}

void XEffectLaserCharge::Update(float deltaTime) {
    JSprite::Update(deltaTime);
    if (!Shown()) return;
    m_parts.Update(deltaTime);
}

void XEffectLaserCharge::Transform() {
    JSprite::Transform();
    for (size_t k = 0; k < m_spriteCharge.size(); ++k) {
        JAnimSprite& child = *m_spriteCharge[k];
        child.SetPos(m_posFinal);
        child.SetScale(m_scale.x, m_scale.x);
        // The children stand at 0, 120 and 240 degrees from the effect's final rotation and turn
        // with it.
        child.SetRotation(m_rotFinal + CHILD_ROT_STEP * static_cast<float>(k));
        child.Transform();
    }
}

void XEffectLaserCharge::SetAlpha(float alpha) {
    JSprite::SetAlpha(alpha);
    m_parts.SetAlpha(alpha);
}
