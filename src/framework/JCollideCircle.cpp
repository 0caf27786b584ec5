/*
 * Tests a circle against circles, boxes and points through the pair tests of JCollideObj, which
 * use the final centre and radius, so ApplyTransform has to run first.
 */
#include "framework/JCollideCircle.h"

#include "framework/JCollideBox.h"
#include "framework/JGlobal.h"
#include "framework/JSprite.h"

JCollideCircle::JCollideCircle(JSceneManager* sceneManager, Vector2 pos, float radius)
    : JCollideObj(sceneManager, pos), m_radius(radius) {
    if constexpr (JGlobal::DISPLAY_COLLIDEOBJ) AttachDebugSprite(JGlobal::SPRITEMANAGER_DEBUGCIRCLE);
}

bool JCollideCircle::CheckCollisionObj(const JCollideObj& checkObj) const {
    if (!m_bEnabled || !checkObj.Enabled()) return false;
    if (const JCollideCircle* circle = checkObj.AsCircle()) return CheckCollision(*this, *circle);
    if (const JCollideBox* box = checkObj.AsBox()) return CheckCollision(*this, *box);
    return false;
}

bool JCollideCircle::CheckCollisionPos(Vector2 checkPos) const {
    return m_bEnabled && CheckCollision(*this, checkPos);
}

void JCollideCircle::ApplyTransform(Vector2 pos, Vector3 transScale, Vector3 transAngles) {
    JCollideObj::ApplyTransform(pos, transScale, transAngles);
    // The larger scale wins, so the shape stays a circle: radius 5 under scale (2, 3) becomes 15.
    SetRadiusFinal(m_radius * (transScale.x > transScale.y ? transScale.x : transScale.y));
}

void JCollideCircle::SetRadiusFinal(float radiusFinal) {
    m_radiusFinal = radiusFinal;
    if (m_spriteDebug) {
        // The sprite takes a full width and height, hence twice the radius.
        m_spriteDebug->SetSize(2.0f * radiusFinal, 2.0f * radiusFinal);
        TransformDebugSprite();
    }
}
