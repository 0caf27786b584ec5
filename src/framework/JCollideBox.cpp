/*
 * Tests an oriented box against circles, boxes and points. ApplyTransform turns the local centre,
 * size and rotation into final values and four final corners, and the tests read only those, so a
 * change through SetSize takes effect at the next ApplyTransform. Circles are tested against the
 * final centre, size and angle, while boxes and points are tested against the corners.
 */
#include "framework/JCollideBox.h"

#include <cmath>

#include "framework/JCollideCircle.h"
#include "framework/JGlobal.h"
#include "framework/JSprite.h"
#include "framework/JTools.h"

JCollideBox::JCollideBox(JSceneManager* sceneManager, Vector2 pos, Vector2 size, float rot)
    : JCollideObj(sceneManager, pos), m_rot(rot) {
    SetSize(size);
    // Degrees to radians, worked in double and rounded to float only at the end.
    const double r = static_cast<double>(rot) * 0.017453292519943295;
    m_cosRot = static_cast<float>(std::cos(r));
    m_sinRot = static_cast<float>(std::sin(r));
    if constexpr (JGlobal::DISPLAY_COLLIDEOBJ) AttachDebugSprite(JGlobal::SPRITEMANAGER_DEBUGBOX);
}

bool JCollideBox::CheckCollisionObj(const JCollideObj& checkObj) const {
    if (!m_bEnabled || !checkObj.Enabled()) return false;
    if (const JCollideCircle* circle = checkObj.AsCircle()) return CheckCollision(*circle, *this);
    if (const JCollideBox* box = checkObj.AsBox()) return CheckCollision(m_vertexFinal, box->m_vertexFinal);
    return false;
}

bool JCollideBox::CheckCollisionPos(Vector2 checkPos) const {
    return m_bEnabled && CheckCollision(m_vertexFinal, checkPos);
}

void JCollideBox::ApplyTransform(Vector2 pos, Vector3 transScale, Vector3 transAngles) {
    // Everything that goes through the scratch transform first: the setters below may move the
    // debug sprite, which transforms through it too.
    const HostTransform& t = PrepareTransform(pos, transScale, transAngles);
    const Vector2 posFinal = t.TransformPoint(m_pos);
    // Each corner turns by the box's own (unscaled) rotation about its local position first.
    const float hw = m_size.x * 0.5f;
    const float hh = m_size.y * 0.5f;
    // Clockwise from the lower left with y up; the point test relies on the corners going round in
    // order.
    const Vector2 corners[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 c = corners[i];
        // With size (4, 2) and a rotation of 90, corner (-2, -1) becomes the offset (1, -2) from
        // m_pos.
        const Vector2 q(m_pos.x + c.x * m_cosRot - c.y * m_sinRot, m_pos.y + c.x * m_sinRot + c.y * m_cosRot);
        m_vertexFinal.SetPos(i, t.TransformPoint(q));
    }
    SetPosFinal(posFinal);
    SetSizeFinal(Vector2(transScale.x * m_size.x, transScale.y * m_size.y));
    // Only the owner's z angle adds to the box's own turn in the plane.
    SetRotFinal(JTools::NormalizeF(transAngles.z + m_rot, 0.0f, 360.0f));
}

void JCollideBox::SetSize(Vector2 size) {
    m_size = size;
    m_diagonal = size.Magnitude();
}

void JCollideBox::SetSizeFinal(Vector2 sizeFinal) {
    m_sizeFinal = sizeFinal;
    m_diagonalFinal = sizeFinal.Magnitude();
    if (m_spriteDebug) {
        m_spriteDebug->SetSize(sizeFinal);
        TransformDebugSprite();
    }
}

void JCollideBox::SetRotFinal(float rotFinal) {
    m_rotFinal = rotFinal;
    if (m_spriteDebug) {
        m_spriteDebug->SetRotation(rotFinal);
        TransformDebugSprite();
    }
}
