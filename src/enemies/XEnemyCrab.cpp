/*
 * Builds a four-part enemy from a look defined in code and walks it once along a fixed path.
 * CreateCrab has to run first, as it fills the path, the parts and the claws' reference points
 * that the other methods use. The attack then alternates MOVE, one leg of the path, with WAIT,
 * until the last leg hides the enemy. WAIT only writes a target angle for the claws; Update eases
 * them toward it and Transform pins them to the body.
 */
#include "enemies/XEnemyCrab.h"

#include <cmath>

#include "AtlasLayout.h"
#include "database/XDatabase.h"
#include "database/XEpisodeInfo.h"
#include "framework/JTools.h"

namespace {
using Seq = XEnemyKind::Sequence;
using Shape = XEnemyKind::Shape;
namespace GC = Atlas::GameChara;

Seq Still(int frame) { return {1.0f, {frame}}; }
Shape Circle(float x, float y, float radius) { return {Shape::CIRCLE, {x, y}, radius, {}, 0.0f, -1, -1, -1}; }

// The crab's look; the gold crab differs only in its atlas frames. Life, score and gems come from
// the episode, not from here.
XEnemyKind BuildRow(bool bGold) {
    XEnemyKind k;
    k.name = bGold ? "gold crab" : "crab";
    k.region = bGold ? &GC::CrabGold : &GC::Crab;
    k.size = {64, 64}, k.numFrames = 2, k.bodyDrawLayerOffset = 1;
    k.sequences = {Still(0), Still(1), Still(1), Still(0)};
    // The two legs run the same loop half a cycle apart, {1, 2, 1, 0} against {1, 0, 1, 2}, so one
    // shows frame 2 while the other shows 0. The claws do the same. The legs move only in the
    // first sequence, the claws only in the last.
    const float leg = XEnemyCrab::LEG_ANIM_DURATION;
    const float claw = XEnemyCrab::CLAW_ANIM_DURATION;
    const AtlasRegion* legs = bGold ? &GC::CrabGoldLegs : &GC::CrabLegs;
    // The claws are placed at the body's reference points by the crab itself.
    k.parts = {
        {legs, {64, 64}, 3, {-46, 6}, 0, {{leg, {1, 2, 1, 0}}, Still(2), Still(2), Still(1)}},
        {legs, {64, 64}, 3, {46, 6}, 0, {{leg, {1, 0, 1, 2}}, Still(2), Still(2), Still(1)}},
        {bGold ? &GC::CrabGoldClaw0 : &GC::CrabClaw0, {48, 48}, 3, {11, -8}, 2,
         {Still(1), Still(1), Still(1), {claw, {1, 2, 1, 0}}}},
        {bGold ? &GC::CrabGoldClaw1 : &GC::CrabClaw1, {64, 48}, 3, {-15, -12}, 3,
         {Still(1), Still(1), Still(1), {claw, {1, 0, 1, 2}}}},
    };
    // One circle for the body and one on each side; together they reach from x = -58 to x = 58.
    k.shapes = {Circle(0, 0, 28), Circle(-38, 4, 20), Circle(38, 4, 20)};
    k.life = 1, k.score = 0;
    return k;
}

// Both rows are built on the first call and live until the program ends, so a reference to one
// stays valid for any crab.
const XEnemyKind& RowOf(bool bGold) {
    static const XEnemyKind normal = BuildRow(false);
    static const XEnemyKind gold = BuildRow(true);
    return bGold ? gold : normal;
}

constexpr Vector2 kRefPointClaws[2] = {{-26.0f, -6.0f}, {30.0f, -2.0f}};
}  // namespace

// The crab has no row in the kind table: CreateCrab builds it from its own.
XEnemyCrab::XEnemyCrab(JSceneManager* sceneManager) : XEnemyBase(sceneManager, ENEMYTYPE::NONE) {}

void XEnemyCrab::CreatePath() {
    // Map points, not screen positions: five points make four legs with three stops between them.
    m_path = {{-10, 0}, {-5, 0}, {0, 0}, {5, 0}, {10, 0}};
}

void XEnemyCrab::CreateCrab(bool bGold) {
    m_bGold = bGold;
    // Named with its class because Create is overridden here to do nothing.
    XEnemyBase::Create();
    CreatePath();
    ApplyKind(RowOf(bGold));
    for (size_t i = 0; i < 2; ++i) m_refPointClaws[i] = AddRefPoint(kRefPointClaws[i]);
    m_clawTargetRot = {0.0f, 0.0f};
    const XEpisodeInfo* ep = EpisodeInfo();
    // Set after ApplyKind so that these values, not the row's life of 1 and score of 0, are the
    // ones that stay. Without an episode the life is 1 and no stones are generated.
    m_life = m_iniLife = ep ? ep->m_crabLife : 1;
    m_score = bGold ? SCORE_GOLD : SCORE_NORMAL;
    if (ep) GenerateDropStoneList(bGold ? ep->m_crabStonesGold : ep->m_crabStones);
    m_bDropHeart = true;
    Transform();
    SetState(HIDDEN, true);
}

void XEnemyCrab::Destroy() {
    m_path.clear();
    XEnemyBase::Destroy();
}

void XEnemyCrab::Update(float deltaTime) {
    // The claws ease toward their swing, so a wait that ends lets them swing back, not snap.
    for (int i = 0; i < 2 && m_parts.Count() == NUM_PARTS; ++i) {
        JAnimSprite& claw = Claw(i);
        claw.SetRotationOffset(JTools::TranslateSmoothRot(claw.RotOffset(), m_clawTargetRot[static_cast<size_t>(i)],
                                                          12.0f, 0.01f, deltaTime));
    }
    XEnemyBase::Update(deltaTime);
}

void XEnemyCrab::Transform() {
    XEnemyBase::Transform();
    // Claw indexes the part list directly, so it must not be called before the kind has supplied
    // all four parts.
    if (m_parts.Count() != NUM_PARTS) return;
    for (int i = 0; i < 2; ++i) {
        JAnimSprite& claw = Claw(i);
        claw.SetPos(GetRefPoint(m_refPointClaws[static_cast<size_t>(i)]));
        // The body's rotation goes in here, while the swing from Update is kept apart as a
        // rotation offset.
        claw.SetRotation(RotFinal());
        claw.Transform();
    }
}

void XEnemyCrab::StateEnter_StandBy() {
    if (!m_path.empty()) SetPos(XDatabase::ConvertMapPoint(m_path.front()));
    Transform();
}

void XEnemyCrab::AttackBegin() {
    // Reset before the base begins the attack, because entering MOVE picks its leg by this index.
    m_pathNodeIndex = 0;
    XEnemyBase::AttackBegin();
    m_clawTargetRot = {0.0f, 0.0f};
}

void XEnemyCrab::DoAttackStateEnter(int attackState) {
    if (attackState == MOVE) {
        const int last = static_cast<int>(m_path.size()) - 1;
        // With five points, index 1 gives the leg from point 1 to point 2. The clamps keep both
        // ends inside the path: index 4 would give 4 to 4, a leg of no length. An empty path makes
        // last -1, and the crab then stays at m_pos.
        const int from = JTools::ClampI(m_pathNodeIndex, 0, JTools::MaxI(last, 0));
        const int to = JTools::MinI(from + 1, JTools::MaxI(last, 0));
        m_startPos = m_path.empty() ? m_pos : XDatabase::ConvertMapPoint(m_path[static_cast<size_t>(from)]);
        m_endPos = m_path.empty() ? m_pos : XDatabase::ConvertMapPoint(m_path[static_cast<size_t>(to)]);
        // The speed is fixed, so the time follows the length: a leg of 500 units takes 2.5 s.
        m_moveDuration = Vector2::Distance(m_startPos, m_endPos) / MOVE_SPEED;
        PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
    } else if (attackState == WAIT) {
        PlayAnim(XEnemyKind::SEQ_ATTACK, true, false, 0.0f);
    }
}

void XEnemyCrab::DoAttackStateExit(int attackState) {
    if (attackState == WAIT) m_clawTargetRot = {0.0f, 0.0f};
}

void XEnemyCrab::DoAttackStateUpdate(int attackState, float /*deltaTime*/) {
    if (attackState == MOVE) {
        const float ratio = m_moveDuration > 0.0f ? m_attackStateTime / m_moveDuration : 1.0f;
        SetPos(JTools::InterpolateLinearV2(m_startPos, m_endPos, ratio));
        if (ratio < 1.0f) return;
        ++m_pathNodeIndex;
        // Past the last stop it has left the screen on the right.
        if (m_pathNodeIndex >= static_cast<int>(m_path.size()) - 1) {
            SetState(HIDDEN, true);
        } else {
            SetAttackState(WAIT);
        }
    } else if (attackState == WAIT) {
        // Both claws get the same target, at most 20 degrees either way. The drawn angle trails
        // it, since Update only eases toward it.
        const float swing = CLAW_SWING * std::sin(JTools::PI_2 * m_attackStateTime / CLAW_MOVE_DURATION);
        m_clawTargetRot = {swing, swing};
        if (m_attackStateTime >= WAIT_DURATION) SetAttackState(MOVE);
    }
}
