/*
 * Holds what the colliders share: the step from local to final position, an optional debug sprite,
 * and the pair tests for circles, boxes, segments and points. The shape classes pick a pair test,
 * and the larger tests are built from the smaller: box against box tries segments against a box,
 * which tries segment against segment. The tests use final values, so ApplyTransform has to have
 * run on the colliders involved. They ignore the enabled flag, which the shapes check before
 * calling them.
 */
#include "framework/JCollideObj.h"

#include <cmath>

#include "framework/JCollideBox.h"
#include "framework/JCollideCircle.h"
#include "framework/JSprite.h"
#include "framework/JTools.h"
#include "platform/Host.h"

JCollideObj::JCollideObj(JSceneManager* sceneManager, Vector2 pos) : m_sceneManagerRef(sceneManager), m_pos(pos) {}

JCollideObj::~JCollideObj() = default;

bool JCollideObj::CheckCollisionObj(const JCollideObj& /*checkObj*/) const { return false; }
bool JCollideObj::CheckCollisionPos(Vector2 /*checkPos*/) const { return false; }

// Fills the shared scratch transform and returns a reference to it, so the result holds only until
// the next user overwrites it.
const HostTransform& JCollideObj::PrepareTransform(Vector2 pos, Vector3 transScale, Vector3 transAngles) {
    HostTransform& t = JTools::GetTransform();
    t.localScale = transScale;
    t.SetEulerAngles(transAngles);
    t.position = Vector3(pos);
    return t;
}

void JCollideObj::ApplyTransform(Vector2 pos, Vector3 transScale, Vector3 transAngles) {
    SetPosFinal(PrepareTransform(pos, transScale, transAngles).TransformPoint(m_pos));
}

void JCollideObj::SetPosFinal(Vector2 posFinal) {
    m_posFinal = posFinal;
    if (m_spriteDebug) {
        m_spriteDebug->SetPos(posFinal);
        m_spriteDebug->Transform();
    }
}

void JCollideObj::SetEnabled(bool bEnabled) {
    m_bEnabled = bEnabled;
    // A disabled object hides its sprite through alpha 0, while m_alpha keeps the value for when
    // it is enabled again.
    if (m_spriteDebug) m_spriteDebug->SetAlpha(m_bEnabled ? m_alpha : 0.0f);
}

void JCollideObj::SetAlpha(float alpha) {
    m_alpha = alpha;
    if (m_spriteDebug) m_spriteDebug->SetAlpha(m_bEnabled ? m_alpha : 0.0f);
}

void JCollideObj::SetColor(float R, float G, float B) {
    m_color = Color(R, G, B, 1.0f);
    if (m_spriteDebug) m_spriteDebug->SetColor(R, G, B);
}

void JCollideObj::Show(bool bShow) {
    if (m_spriteDebug) m_spriteDebug->Show(bShow);
}

void JCollideObj::Destroy() {
    if (!m_spriteDebug) return;
    m_spriteDebug->Destroy();
    m_spriteDebug.reset();
}

void JCollideObj::AttachDebugSprite(const char* layerName) {
    // A sprite already attached is kept, and without a scene manager, a host or the named layer
    // the object goes without one.
    if (m_spriteDebug || !m_sceneManagerRef || !Host::Exists()) return;
    if (!Host::Current().scene().FindSpriteLayer(layerName)) return;
    m_spriteDebug = std::make_unique<JSprite>(m_sceneManagerRef);
    m_spriteDebug->Create(layerName);
    m_spriteDebug->SetPos(0.0f, 0.0f);
    m_spriteDebug->SetSize(0.0f, 0.0f);
    m_spriteDebug->SetColor(m_color.r, m_color.g, m_color.b);
    m_spriteDebug->SetAlpha(m_bEnabled ? m_alpha : 0.0f);
    m_spriteDebug->Transform();
}

void JCollideObj::TransformDebugSprite() {
    if (m_spriteDebug) m_spriteDebug->Transform();
}

// ---- Pairwise tests ----

namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

bool JCollideObj::CheckCollision(const JCollideCircle& circle, Vector2 pos) {
    const float r = circle.RadiusFinal();
    // Squared lengths avoid a root; the strict comparison puts a point exactly on the rim outside.
    return (circle.PosFinal() - pos).SqrMagnitude() < r * r;
}

bool JCollideObj::CheckCollision(const JCollideCircle& circle0, const JCollideCircle& circle1) {
    const float r = circle0.RadiusFinal() + circle1.RadiusFinal();
    return (circle0.PosFinal() - circle1.PosFinal()).SqrMagnitude() < r * r;
}

bool JCollideObj::CheckCollision(const JCollideCircle& circle, const JCollideBox& box) {
    const float theta = box.RotFinal() * 0.017453292f;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    const Vector2 b = box.PosFinal();
    const Vector2 d = circle.PosFinal() - b;
    // The circle's centre turned into the frame of the unrotated box.
    const Vector2 l(b.x + d.x * c + d.y * s, b.y - d.x * s + d.y * c);
    const Vector2 half = box.SizeFinal() * 0.5f;
    const auto nearest = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    // The point of the box nearest to the circle's centre, which is the centre itself when that
    // lies inside. For a box at the origin with size (4, 2) and rotation 90, and a circle at (0,
    // 3) with radius 1.5, the centre turns to (3, 0), the nearest point is (2, 0), and 1 < 2.25 is
    // a hit.
    const Vector2 n(nearest(l.x, b.x - half.x, b.x + half.x), nearest(l.y, b.y - half.y, b.y + half.y));
    const float r = circle.RadiusFinal();
    return (l - n).SqrMagnitude() < r * r;
}

bool JCollideObj::CheckCollision(const JBox2& box, Vector2 pos) {
    // Inside when the point lies on the same side of all four edges; a product of exactly 0 sides
    // with the negative ones, so for clockwise corners a point on an edge is inside.
    bool bPositive0 = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 from = box.GetPos(i);
        const Vector2 to = box.GetPos((i + 1) & 3);
        const bool bPositive = Cross(to - from, pos - from) > 0.0f;
        if (i == 0)
            bPositive0 = bPositive;
        else if (bPositive != bPositive0)
            return false;
    }
    return true;
}

bool JCollideObj::CheckCollision(const JSegment2& seg0, const JSegment2& seg1) {
    constexpr float kEpsilon = 0.00001f;
    const Vector2 r = seg0.pos1 - seg0.pos0;
    const Vector2 s = seg1.pos1 - seg1.pos0;
    const Vector2 w = seg1.pos0 - seg0.pos0;
    const float den = Cross(r, s);
    if (den == 0.0f) return false;  // parallel, collinear included
    // Solves seg0.pos0 + t * r = seg1.pos0 + u * s. For (0, 0)-(2, 0) and (1, -1)-(1, 1), den is 4
    // and both u and t are 0.5, so they cross midway.
    const float u = Cross(w, r) / den;
    const float t = Cross(w, s) / den;
    // The slack applies to the fractions along the segments, not to distances, and lets end points
    // that just touch count despite rounding.
    if (u + kEpsilon < 0.0f || t + kEpsilon < 0.0f || t - kEpsilon > 1.0f || u - kEpsilon > 1.0f) return false;
    return true;
}

bool JCollideObj::CheckCollision(const JBox2& box, const JSegment2& seg, bool bBorderOnly) {
    if (CheckCollision(box.Seg0(), seg) || CheckCollision(box.Seg1(), seg) || CheckCollision(box.Seg2(), seg) ||
        CheckCollision(box.Seg3(), seg))
        return true;
    // A segment that crosses no edge lies wholly inside or outside, so one end decides.
    return !bBorderOnly && CheckCollision(box, seg.pos0);
}

bool JCollideObj::CheckCollision(const JBox2& box0, const JBox2& box1) {
    // Crossing edges only: a box wholly inside the other does not count.
    return CheckCollision(box0, box1.Seg0(), true) || CheckCollision(box0, box1.Seg1(), true) ||
           CheckCollision(box0, box1.Seg2(), true) || CheckCollision(box0, box1.Seg3(), true);
}
