/*
 * Gives a screen object its placement, state changes, reference points and collision shapes.
 * Points and shapes are stored relative to the object, and TransformShapes carries them to their
 * final places from position, scale, rotation and offsets. One bounding circle, grown as shapes
 * are added, serves as a cheap first test before the shapes are compared pair by pair. The swept
 * move takes its step length from that circle's final radius and places the shapes again at each
 * step before testing, so the shapes need to be added before such a move can detect anything.
 */
#include "framework/JScreenObj.h"

#include <cmath>
#include <limits>
#include <string>

#include "framework/JCollideBox.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"

JScreenObj::JScreenObj(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

JScreenObj::~JScreenObj() = default;

void JScreenObj::Report(std::string_view text) const {
    if (m_sceneManagerRef)
        m_sceneManagerRef->DebugOutput(text);
    else
        JTools::Log(text);
}

float JScreenObj::WrapOutOfRange360(float angle) { return JTools::NormalizeF(angle, 0.0f, 360.0f); }

// ---- Life cycle ----

void JScreenObj::Destroy() {
    ResetRefPointList();
    ResetCollideObjList();
}

void JScreenObj::Transform() { TransformCollideObj(); }

// StateExit still sees the old state in m_state, while StateEnter sees the new one with the old in
// m_statePrev and the time at zero. Going from 2 to 5 runs the exit with 2 and the enter with 5
// and 2. A forced restart of the current state leaves m_statePrev equal to m_state.
void JScreenObj::SetState(int newState, bool bForceRestart) {
    if (!bForceRestart && newState == m_state) return;
    StateExit();
    m_statePrev = m_state;
    m_stateTime = 0.0f;
    m_state = newState;
    StateEnter();
}

// ---- Setters ----

void JScreenObj::SetPosOffset(float posOffsetX, float posOffsetY) {
    m_posOffset = Vector2(posOffsetX, posOffsetY);
    UpdatePlain();
}
void JScreenObj::SetScale(float scaleX, float scaleY) {
    m_scale = Vector2(scaleX, scaleY);
    UpdatePlain();
}
void JScreenObj::SetScaleOffset(float scaleOffsetX, float scaleOffsetY) {
    m_scaleOffset = Vector2(scaleOffsetX, scaleOffsetY);
    UpdatePlain();
}
void JScreenObj::SetRotationOffset(float rotOffset) { m_rotOffset = Wrap360(rotOffset); }

void JScreenObj::Show(bool bShow) {
    // CheckCollision reads this flag on both objects, so a hidden object neither hits nor is hit.
    m_bShown = bShow;
    if (!m_boundingCircle) return;
    m_boundingCircle->Show(bShow);
    for (auto& shape : m_collideObjList) shape->Show(bShow);
    for (auto& refPoint : m_refPointList) refPoint->Show(bShow);
}

// ---- Transform step ----

void JScreenObj::TransformShapes() {
    const Vector3 s(m_scale.x * m_scaleOffset.x, m_scale.y * m_scaleOffset.y, 1.0f);
    const Vector3 angles(0.0f, 0.0f, m_rotFinal);

    // The offset turns with the object: it rotates about m_pos.
    HostTransform& t = JTools::GetTransform();
    t.localScale = s;
    t.SetEulerAngles(angles);
    t.position = Vector3(m_pos);
    m_posFinal = t.TransformPoint(m_posOffset);

    // m_posFinal has to be worked out before these walks, since points, shapes and the bounding
    // circle are all placed from it.
    for (auto& refPoint : m_refPointList) refPoint->ApplyTransform(m_posFinal, s, angles);
    for (auto& shape : m_collideObjList) shape->ApplyTransform(m_posFinal, s, angles);
    if (m_boundingCircle) {
        m_boundingCircle->SetPosFinal(m_posFinal);
        // A circle has a single radius, so the larger axis factor is used to keep stretched shapes
        // covered: radius 20 at scale (2, 0.5) becomes 40.
        m_boundingCircle->SetRadiusFinal(m_boundingCircle->Radius() * (s.x > s.y ? s.x : s.y));
    }
}

// ---- Reference points and shapes ----

int JScreenObj::AddRefPoint(Vector2 pos) {
    auto refPoint = std::make_unique<JCollideCircle>(m_sceneManagerRef, pos, 4.0f);
    refPoint->SetColor(Color::green());
    refPoint->SetAlpha(REFPOINT_ALPHA);
    m_refPointList.push_back(std::move(refPoint));
    UpdatePlain();
    // The list only grows until ResetRefPointList, so an index handed out here stays valid until
    // then.
    return static_cast<int>(m_refPointList.size()) - 1;
}

Vector2 JScreenObj::GetRefPoint(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_refPointList.size()) {
        Report("[ERROR] JScreenObj.GetRefPoint: no reference point " + std::to_string(index) + " (" +
               std::to_string(m_refPointList.size()) + " defined)");
        return Vector2();
    }
    return m_refPointList[static_cast<size_t>(index)]->PosFinal();
}

void JScreenObj::AddToBoundingCircle(float reach) {
    if (!m_boundingCircle) {
        m_boundingCircle = std::make_unique<JCollideCircle>(m_sceneManagerRef, Vector2(), 0.0f);
        m_boundingCircle->SetColor(Color::blue());
        m_boundingCircle->SetAlpha(BOUNDING_ALPHA);
    }
    // It never shrinks until the list is reset.
    if (m_boundingCircle->Radius() < reach) m_boundingCircle->SetRadius(reach);
    UpdatePlain();
}

int JScreenObj::AddCollideCircle(Vector2 pos, float radius) {
    // The bounding circle comes first so that its debug sprite lies under the shapes'.
    AddToBoundingCircle(0.0f);
    auto circle = std::make_unique<JCollideCircle>(m_sceneManagerRef, pos, radius);
    circle->SetColor(Color::red());
    circle->SetAlpha(COLLISION_ALPHA);
    m_collideObjList.push_back(std::move(circle));
    // The reach is the shape's farthest point from the object's own origin: a circle at (30, 40)
    // with radius 10 gives 50 + 10 = 60.
    AddToBoundingCircle(pos.Magnitude() + radius);
    return static_cast<int>(m_collideObjList.size()) - 1;
}

int JScreenObj::AddCollideBox(Vector2 pos, Vector2 size, float rot) {
    AddToBoundingCircle(0.0f);
    auto box = std::make_unique<JCollideBox>(m_sceneManagerRef, pos, size, rot);
    box->SetColor(Color::red());
    box->SetAlpha(COLLISION_ALPHA);
    // Half the diagonal covers the box at any rotation, so rot plays no part here. The reach is
    // taken before the push because box is null once it has been moved into the list.
    const float reach = pos.Magnitude() + box->Diagonal() * 0.5f;
    m_collideObjList.push_back(std::move(box));
    AddToBoundingCircle(reach);
    return static_cast<int>(m_collideObjList.size()) - 1;
}

void JScreenObj::ResetRefPointList() {
    for (auto& refPoint : m_refPointList) refPoint->Destroy();
    m_refPointList.clear();
    UpdatePlain();
}

void JScreenObj::ResetCollideObjList() {
    // The circle goes together with the shapes; the next shape added builds a new one from radius
    // 0, so old reaches do not linger.
    if (m_boundingCircle) {
        m_boundingCircle->Destroy();
        m_boundingCircle.reset();
    }
    for (auto& shape : m_collideObjList) shape->Destroy();
    m_collideObjList.clear();
    UpdatePlain();
}

void JScreenObj::SetEnableCollision(bool bEnable) {
    // Only the shapes present now are switched; one added later is not touched by this call.
    if (m_boundingCircle) m_boundingCircle->SetEnabled(bEnable);
    for (auto& shape : m_collideObjList) shape->SetEnabled(bEnable);
}

// ---- Collision tests ----

bool JScreenObj::CheckCollision(JScreenObj* screenObj) {
    if (!screenObj || !m_bShown || !screenObj->m_bShown) return false;
    if (!m_boundingCircle || !screenObj->m_boundingCircle) return false;
    // If the bounding circles do not meet, the shape pairs, whose number is the product of both
    // list sizes, are never visited.
    if (!m_boundingCircle->CheckCollisionObj(*screenObj->m_boundingCircle)) return false;
    for (const auto& mine : m_collideObjList)
        for (const auto& theirs : screenObj->m_collideObjList)
            if (mine->CheckCollisionObj(*theirs)) return true;
    return false;
}

bool JScreenObj::CheckCollision(Vector2 checkPos) {
    if (!m_bShown || !m_boundingCircle || !m_boundingCircle->CheckCollisionPos(checkPos)) return false;
    for (const auto& shape : m_collideObjList)
        if (shape->CheckCollisionPos(checkPos)) return true;
    return false;
}

// ---- Swept moves ----

JScreenObj::SweepKind JScreenObj::BeginSweep(Vector2 moveTargetPos, Sweep& sweep) {
    // Without a positive radius there is no step length to derive, and the division below would
    // have no usable divisor. The object goes straight to the target, and MoveWithCollisionCheck
    // returns false without a test.
    if (!m_boundingCircle || m_boundingCircle->RadiusFinal() <= 0.0f) {
        SetPos(moveTargetPos);
        TransformCollideObj();
        return SweepKind::MovedDirectly;
    }
    sweep.start = m_pos;
    sweep.delta = moveTargetPos - sweep.start;
    const float dist = sweep.delta.Magnitude();
    const float rF = m_boundingCircle->RadiusFinal();
    // A NaN distance would fail the comparison below and pass for a move of no length, so it is
    // caught first.
    if (std::isnan(dist)) {
        Report("[ERROR] JScreenObj.MoveWithCollisionCheck: the move is not finite; the object stays");
        return SweepKind::Refused;
    }
    if (!(dist > 0.0f)) {
        // With n at 0 the loop in MoveWithCollisionCheck runs once and tests the object where it
        // stands; step is not needed, as SweepTo is not called.
        sweep.n = 0;
        return SweepKind::Stepped;
    }
    // Every step shorter than the bounding circle's diameter. A count that is not finite or does
    // not fit an int would make the loop below meaningless, so the object stays where it is.
    const float steps = std::floor(dist / (2.0f * rF));
    if (!std::isfinite(steps) ||
        static_cast<double>(steps) + 1.0 > static_cast<double>(std::numeric_limits<int>::max())) {
        Report("[ERROR] JScreenObj.MoveWithCollisionCheck: step count out of range; the object stays");
        return SweepKind::Refused;
    }
    // The extra step keeps each one below the diameter even when the distance divides evenly:
    // radius 10 and distance 40 give floor(40 / 20) + 1 = 3 steps of about 13.3.
    sweep.n = static_cast<int64_t>(steps) + 1;
    sweep.step = 1.0f / static_cast<float>(sweep.n);
    return SweepKind::Stepped;
}

void JScreenObj::SweepTo(const Sweep& sweep, int64_t i) {
    // The last step uses exactly 1, so rounding in step * n cannot leave the object short of the
    // target.
    const float ratio = i == sweep.n ? 1.0f : sweep.step * static_cast<float>(i);
    SetPos(sweep.start + sweep.delta * ratio);
    TransformCollideObj();
}

bool JScreenObj::MoveWithCollisionCheck(Vector2 moveTargetPos, JScreenObj* screenObj, bool bForceMove) {
    Sweep sweep;
    if (BeginSweep(moveTargetPos, sweep) != SweepKind::Stepped) return false;
    bool bHit = false;
    for (int64_t i = 0; i <= sweep.n; ++i) {
        // Step 0 tests the starting place without moving, so an object that already overlaps
        // reports a hit and, unless forced, does not move at all.
        if (i > 0) SweepTo(sweep, i);
        if (!bHit) bHit = CheckCollision(screenObj);
        // An unforced move ends at the step where the hit was found, with the shapes still
        // overlapping. A forced one goes on to the target, and the remaining steps skip the test
        // because the hit is already known.
        if (bHit && !bForceMove) break;
    }
    return bHit;
}
