/*
 * Builds a jointed arm and pincer and moves it through idling, charging, shooting out at the hero,
 * waving while extended and pulling back. The state code places the wrist and the arm segments
 * directly and sets target angles; Update turns the wrist and the pincer halves smoothly toward
 * those targets, and Transform hangs the halves on the wrist. StartAttack opens the cycle, the
 * charge and the shot end by their own time, and the extended arm stays out until StartRetract
 * asks for it back. m_pos is the shoulder throughout.
 */
#include "bosses/XMudCrabClaw.h"

#include <array>
#include <cmath>
#include <numbers>

#include "AtlasLayout.h"
#include "bosses/XBossScript.h"
#include "bosses/XEffectLaserCharge.h"
#include "enemies/XEnemyMotion.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JSprite.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "game/XMainChara.h"
#include "game/XParticleManager.h"

namespace {
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

struct Circle {
    Vector2 pos;
    float radius;
};
// The left claw's pieces; the right one mirrors them.
struct PieceRow {
    // BuildPiece indexes this with the side, so the entries must stand in the order of LEFT and
    // RIGHT.
    std::array<const AtlasRegion*, XBossScript::NUM_SIDES> regions;
    Vector2 size;
    Vector2 posOffset;
    std::vector<Circle> circles;
    Vector2 joint;  // the next piece's joint; unused on the small half
};
const PieceRow WRIST{
    {&Atlas::GameChara::MudCrabWristL, &Atlas::GameChara::MudCrabWristR}, {64, 80}, {2, 8}, {{{-1, -2}, 26}}, {8, 12}};
const PieceRow CLAW_MAIN{{&Atlas::GameChara::MudCrabClawMainL, &Atlas::GameChara::MudCrabClawMainR},
                         {112, 176},
                         {-4, 60},
                         {{{2, -38}, 38}, {{24, 4}, 22}, {{21, 30}, 19}, {{17, 56}, 14}},
                         {-22, -18}};
const PieceRow CLAW_SUB{{&Atlas::GameChara::MudCrabClawSubL, &Atlas::GameChara::MudCrabClawSubR},
                        {48, 112},
                        {-3, 38},
                        {{{1, -28}, 15}, {{-2, -2}, 14}, {{2, 22}, 12}},
                        {}};
constexpr float SEGMENT_SIZE = 64.0f;
constexpr float SEGMENT_RADIUS = 19.0f;

// Builds one piece from its row, mirrored for the side. The index of its joint goes to *joint, for
// Transform to look the point up later; a null pointer means that nothing hangs on this piece.
std::unique_ptr<JSprite> BuildPiece(JSceneManager* manager, const PieceRow& row, int side, const std::string& layer,
                                    const std::string& hitLayer, int* joint) {
    auto sprite = std::make_unique<JSprite>(manager);
    sprite->Create(layer, hitLayer);
    sprite->SetSize(row.size);
    XBullet::SetupFrames(*sprite, *row.regions[static_cast<size_t>(side)]);
    sprite->SetUVFrameIndex(0, true);
    sprite->SetPosOffset(XBossScript::Mirror(row.posOffset, side));
    for (const Circle& c : row.circles) sprite->AddCollideCircle(XBossScript::Mirror(c.pos, side), c.radius);
    if (joint) *joint = sprite->AddRefPoint(XBossScript::Mirror(row.joint, side));
    return sprite;
}
}  // namespace

XMudCrabClaw::XMudCrabClaw(XBossMudCrab* boss, JSceneManager* sceneManager, bool bLeft)
    : JComposite(sceneManager), m_bossRef(boss), m_gameRef(XGameContext::Of(sceneManager)), m_bLeft(bLeft) {
    m_parts.Add(m_spriteWrist);
    m_parts.Add(m_spriteClawMain);
    m_parts.Add(m_spriteClawSub);
    // The charge glow shows and fades by the attack's own rules.
    m_parts.Add(m_spriteCharge, JPartList::UPDATE);
    m_parts.Add(m_spriteSegments);
}

XMudCrabClaw::~XMudCrabClaw() = default;

float XMudCrabClaw::ArmLength(float distance) {
    // The arm stops REACH_SHORT before the hero, but a very near or very far hero still gets an
    // arm within the two limits.
    return JTools::ClampF(distance - REACH_SHORT, MIN_ARMLENGTH, MAX_ARMLENGTH);
}

// An index outside the arm gives null, as does any index before Create.
JSprite* XMudCrabClaw::Segment(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_spriteSegments.size()) return nullptr;
    return m_spriteSegments[static_cast<size_t>(i)].get();
}

// --- Building ---

void XMudCrabClaw::Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) {
    // Pieces of an earlier Create go first, so that the new segments are not added to old ones.
    Destroy();
    JScreenObj::Create();
    const int side = m_bLeft ? XBossScript::LEFT : XBossScript::RIGHT;
    // Each joint index belongs to the piece that carries the joint: m_refPointClawMain lies on the
    // wrist, m_refPointClawSub on the main half.
    m_spriteWrist =
        BuildPiece(m_sceneManagerRef, WRIST, side, spriteManagerName, spriteManagerHitName, &m_refPointClawMain);
    m_spriteClawMain =
        BuildPiece(m_sceneManagerRef, CLAW_MAIN, side, spriteManagerName, spriteManagerHitName, &m_refPointClawSub);
    m_spriteClawSub = BuildPiece(m_sceneManagerRef, CLAW_SUB, side, spriteManagerName, spriteManagerHitName, nullptr);
    m_spriteCharge = std::make_unique<XEffectLaserCharge>(m_sceneManagerRef);
    m_spriteCharge->Create(XGameLayers::PARTICLE_FRONT);
    m_spriteCharge->SetScale(CHARGE_SCALE);
    const AtlasRegion& segment = Atlas::GameChara::MudCrabSegment;
    m_spriteSegments.reserve(NUM_SEGMENTS);
    for (int i = 0; i < NUM_SEGMENTS; ++i) {
        auto sprite = std::make_unique<JSprite>(m_sceneManagerRef);
        sprite->Create(spriteManagerName, spriteManagerHitName);
        sprite->SetSize(SEGMENT_SIZE, SEGMENT_SIZE);
        sprite->SetUVSize(segment.width, segment.height);
        sprite->SetUVFrame(0, segment.x, segment.y);
        sprite->SetUVFrameIndex(0, true);
        // Every segment has its own circle, so the stretched arm collides along its length and not
        // just at the pincer.
        sprite->AddCollideCircle(Vector2(), SEGMENT_RADIUS);
        m_spriteSegments.push_back(std::move(sprite));
    }
    // Matches the four nodes that BendArm adds.
    m_pathSpline.Create(4);
}

void XMudCrabClaw::Destroy() {
    // Left before the parts are destroyed, because the exit code still hides the glow and ends the
    // charge or retreat sound.
    if (m_state != NONE) SetState(NONE, true);
    m_bossRef = nullptr;
    m_parts.Destroy();
    m_pathSpline.Destroy();
    JScreenObj::Destroy();
}

// --- Per frame ---

void XMudCrabClaw::Update(float deltaTime) {
    if (!m_spriteWrist) return;
    m_parts.Update(deltaTime);
    // The states mostly set m_targetWristRot and leave the turning to this step, so a new target
    // gives a smooth swing instead of a jump.
    m_spriteWrist->SetRotation(
        JTools::TranslateSmoothRot(m_spriteWrist->Rot(), m_targetWristRot, ROT_SPEED, ROT_MIN_DELTA, deltaTime));
    // The halves open symmetrically about the wrist's direction.
    const float r = JTools::NormalizeF(
        JTools::TranslateSmoothRot(m_spriteClawMain->RotOffset(), m_targetClawRot, ROT_SPEED, ROT_MIN_DELTA, deltaTime),
        -180.0f, 180.0f);
    m_spriteClawMain->SetRotationOffset(r);
    // The small half takes over the main half's final rotation in Transform, so twice the angle
    // back brings it to the mirrored side. With r = 20 the main half stands at the wrist's angle +
    // 20 and the small one at + 20 - 40 = -20.
    m_spriteClawSub->SetRotationOffset(-2.0f * r);
    JScreenObj::Update(deltaTime);
}

void XMudCrabClaw::Transform() {
    JScreenObj::Transform();
    if (!m_spriteWrist) return;
    // The order follows the chain: each piece needs its final pose before the next one reads its
    // joint and rotation. Transforming the main half before the wrist would make the pincer trail
    // the arm by a frame.
    m_spriteWrist->Transform();
    for (auto& segment : m_spriteSegments) segment->Transform();
    m_spriteClawMain->SetPos(m_spriteWrist->GetRefPoint(m_refPointClawMain));
    m_spriteClawMain->SetRotation(m_spriteWrist->RotFinal());
    m_spriteClawMain->Transform();
    m_spriteClawSub->SetPos(m_spriteClawMain->GetRefPoint(m_refPointClawSub));
    m_spriteClawSub->SetRotation(m_spriteClawMain->RotFinal());
    m_spriteClawSub->Transform();
    m_spriteCharge->SetPos(m_spriteClawMain->PosFinal());
    m_spriteCharge->Transform();
}

bool XMudCrabClaw::CheckCollision(JScreenObj* screenObj) {
    if (!m_spriteWrist) return false;
    // The glow is left out, so it does not collide.
    if (m_spriteWrist->CheckCollision(screenObj) || m_spriteClawMain->CheckCollision(screenObj) ||
        m_spriteClawSub->CheckCollision(screenObj))
        return true;
    for (auto& segment : m_spriteSegments)
        if (segment->CheckCollision(screenObj)) return true;
    return false;
}

void XMudCrabClaw::SetAlpha(float alpha) {
    m_parts.SetAlpha(alpha);
}

void XMudCrabClaw::StartHitEffect(float effectDuration) {
    m_parts.StartHitEffect(effectDuration);
}

void XMudCrabClaw::SetDrawLayer(int drawLayer) {
    if (!m_spriteWrist) return;
    // Segments take consecutive layers from the shoulder outward; the DRAWLAYER offsets of the
    // pincer pieces count from the same base and have to be chosen with the number of segments in
    // mind.
    for (size_t i = 0; i < m_spriteSegments.size(); ++i)
        m_spriteSegments[i]->SetDrawLayer(drawLayer + static_cast<int>(i));
    m_spriteWrist->SetDrawLayer(drawLayer + DRAWLAYER_WRIST);
    m_spriteClawSub->SetDrawLayer(drawLayer + DRAWLAYER_CLAWSUB);
    m_spriteClawMain->SetDrawLayer(drawLayer + DRAWLAYER_CLAWMAIN);
}

// --- What the crab calls ---

void XMudCrabClaw::Reset() {
    if (m_spriteCharge) m_spriteCharge->Show(false);
    SetState(IDLE, true);
}

void XMudCrabClaw::StartAttack() {
    // Ignored while an attack is under way. The flag is cleared because StartRetract sets it in
    // any state, and a leftover request would cancel the new charge on its first update.
    if (m_state != IDLE) return;
    m_bStartRetract = false;
    SetState(PRE_ATTACK, true);
}

// Just a request, answered by the state code: a charge is broken off, a shot first runs to its
// end, and an extended arm starts back.
void XMudCrabClaw::StartRetract() { m_bStartRetract = true; }

// --- States ---

void XMudCrabClaw::StateEnter() {
    switch (m_state) {
        case IDLE: StateEnter_Idle(); break;
        case PRE_ATTACK: StateEnter_PreAttack(); break;
        case ATTACK: StateEnter_Attack(); break;
        case POST_ATTACK: StateEnter_PostAttack(); break;
        default: break;
    }
}

void XMudCrabClaw::StateExit() {
    switch (m_state) {
        case PRE_ATTACK: StateExit_PreAttack(); break;
        case POST_ATTACK: StateExit_PostAttack(); break;
        default: break;
    }
}

void XMudCrabClaw::StateUpdate(float deltaTime) {
    switch (m_state) {
        case IDLE: StateUpdate_Idle(); break;
        case PRE_ATTACK: StateUpdate_PreAttack(); break;
        case ATTACK: StateUpdate_Attack(); break;
        case POST_ATTACK: StateUpdate_PostAttack(deltaTime); break;
        default: break;
    }
}

void XMudCrabClaw::PlaceArmAtShoulder() {
    if (!m_spriteWrist) return;
    // Positions are absolute, not relative to the claw, so idling repeats this every frame to keep
    // the folded arm on a moving shoulder.
    m_spriteWrist->SetPos(m_pos);
    for (auto& segment : m_spriteSegments) segment->SetPos(m_pos);
}

void XMudCrabClaw::StateEnter_Idle() {
    PlaceArmAtShoulder();
    m_targetClawRot = 0.0f;
    m_targetWristRot = Sign() * WRIST_IDLE_ROT;
}

void XMudCrabClaw::StateUpdate_Idle() {
    const float t = m_stateTime;
    // Both sines start at 0, which continues the targets set on entry. The pincer's swing is
    // mirrored by Sign(), whereas the wrist's sway is not, so both wrists sway the same way around
    // mirrored rest angles.
    m_targetClawRot = Sign() * CLAWROT_OFFSET * std::sin(TWO_PI * t / CLAWROT_DURATION);
    m_targetWristRot = Sign() * WRIST_IDLE_ROT + WRISTROT_OFFSET * std::sin(TWO_PI * t / WRISTROT_DURATION);
    PlaceArmAtShoulder();
}

void XMudCrabClaw::StateEnter_PreAttack() {
    if (m_gameRef) {
        if (JAudioManager* audio = m_sceneManagerRef->AudioManager())
            audio->PlaySound(m_gameRef->AudioLaserCharge(), true, 0.0f);
    }
    m_targetClawRot = -Sign() * CLAW_OPEN_ROT;
    m_targetWristRot = Sign() * WRIST_CHARGE_ROT;
    if (m_spriteCharge) {
        // Cleared before it is shown, so the glow does not appear with the alpha of the last
        // charge.
        m_spriteCharge->SetAlpha(0.0f);
        m_spriteCharge->Show(true);
    }
}

void XMudCrabClaw::StateUpdate_PreAttack() {
    const float t = m_stateTime;
    if (m_spriteCharge) m_spriteCharge->SetAlpha(JTools::InterpolateSin(0.0f, CHARGE_ALPHA, t / CHARGE_FADE_DURATION));
    // Checked before the charge time, so a request wins even on the frame when the charge is
    // complete; the return keeps that frame from going on to ATTACK.
    if (m_bStartRetract) {
        SetState(IDLE, true);
        return;
    }
    if (t >= CHARGE_DURATION) SetState(ATTACK, true);
}

void XMudCrabClaw::StateExit_PreAttack() {
    // Runs whether the charge ends in a shot, is called off or is cut short by Reset or Destroy,
    // so neither sound nor glow outlasts it.
    if (m_gameRef) {
        if (JAudioManager* audio = m_sceneManagerRef->AudioManager())
            audio->FadeOutSound(m_gameRef->AudioLaserCharge(), CHARGE_SOUND_FADE);
    }
    if (m_spriteCharge) m_spriteCharge->Show(false);
}

void XMudCrabClaw::Aim() {
    // Called once, as the shot starts: the end point is then fixed and a hero who moves on is not
    // followed. Without a hero the direction is zero, which gives the shortest reach, straight up.
    const XMainChara* hero = m_gameRef ? m_gameRef->MainChara() : nullptr;
    const Vector2 d = hero ? hero->PosFinal() - m_pos : Vector2();
    m_distToEnd = ArmLength(d.Magnitude());
    // A hero right on the shoulder gives no direction: the arm shoots straight up, never along NaN.
    m_targetWristRot = JTools::ConvertDirToRot(XEnemyMotion::DirOrUp(d));
    const Vector2 u = JTools::ConvertRotToDir(m_targetWristRot);
    m_endPos = m_pos + u * m_distToEnd;
    // The direction turned a quarter clockwise: (0, 1) becomes (1, 0). BendArm shifts the arm's
    // middle points along it.
    m_perpendicular = Vector2(u.y, -u.x);
    Report("WristRot Desired=" + std::to_string(JTools::ConvertDirToRot(d)) +
           ", Actual=" + std::to_string(m_targetWristRot));
}

void XMudCrabClaw::StateEnter_Attack() {
    if (m_gameRef) {
        if (JAudioManager* audio = m_sceneManagerRef->AudioManager())
            audio->PlaySound(m_gameRef->AudioArmAttack(), true, 0.0f);
    }
    Aim();
    m_targetClawRot = Sign() * CLAW_WIDE_ROT;
    if (XParticleManager* particles = m_gameRef ? m_gameRef->ParticleManager() : nullptr)
        particles->CreateGunShotFlash(m_pos, GUNFLASH_SCALE);
}

void XMudCrabClaw::StateUpdate_Attack() {
    // Capped at 1 so that a long frame cannot carry the wrist past m_endPos.
    const float r = JTools::MinF(m_stateTime / ATTACK_DURATION, 1.0f);
    if (m_spriteWrist) {
        m_spriteWrist->SetPos(JTools::InterpolateLinearV2(m_pos, m_endPos, r));
        const Vector2 wrist = m_spriteWrist->Pos();
        // Segment 0 stays on the shoulder and the others follow at equal steps toward the wrist.
        for (size_t i = 0; i < m_spriteSegments.size(); ++i)
            m_spriteSegments[i]->SetPos(
                JTools::InterpolateLinearV2(m_pos, wrist, NUM_SEGMENTS_INV * static_cast<float>(i)));
    }
    if (r >= 1.0f) SetState(POST_ATTACK, true);
}

void XMudCrabClaw::StateEnter_PostAttack() {
    // The points at one and two thirds of the straight arm, the rest positions that the wave moves
    // aside.
    m_midPos0 = JTools::InterpolateLinearV2(m_pos, m_endPos, 0.33333f);
    m_midPos1 = JTools::InterpolateLinearV2(m_pos, m_endPos, 0.66666f);
    // Substate 0 holds the arm out and waves it, substate 1 pulls it back.
    m_subState = 0;
    m_subStateTime = 0.0f;
    m_targetClawRot = -Sign() * CLAW_OPEN_ROT;
}

void XMudCrabClaw::BendArm() {
    // One S-wave a second, the left arm's the mirror of the right one's.
    const float a = Sign() * WAVE_AMPLITUDE * std::sin(TWO_PI * m_stateTime);
    m_pathSpline.Reset();
    m_pathSpline.AddNode(Vector3(m_pos));
    m_pathSpline.AddNode(Vector3(m_midPos0 + m_perpendicular * a));
    m_pathSpline.AddNode(Vector3(m_midPos1 - m_perpendicular * a));
    m_pathSpline.AddNode(Vector3(m_endPos));
}

void XMudCrabClaw::StateUpdate_PostAttack(float deltaTime) {
    m_subStateTime += deltaTime;
    BendArm();
    if (!m_spriteWrist) return;
    // Point of the bent arm, from the shoulder at 0 to m_endPos at 1.
    auto along = [this](float ratio) {
        const Vector3 p = m_pathSpline.GetPosition(ratio);
        return Vector2(p.x, p.y);
    };
    if (m_subState == 0) {
        for (size_t i = 0; i < m_spriteSegments.size(); ++i)
            m_spriteSegments[i]->SetPos(along(NUM_SEGMENTS_INV * static_cast<float>(i)));
        m_spriteWrist->SetPos(m_endPos);
        // A request made during the shot has waited in the flag and is taken up on the first
        // update here.
        if (m_bStartRetract) {
            if (m_gameRef) {
                if (JAudioManager* audio = m_sceneManagerRef->AudioManager())
                    audio->PlaySound(m_gameRef->AudioArmRetreat(), true, 0.0f);
            }
            m_subState = 1;
            m_subStateTime = 0.0f;
        }
    } else {
        // Share of the retreat done. An arm of 300 pulled in at a speed of 600 would need 0.5 s;
        // after 0.125 s b is 0.25 and the wrist sits at 0.75 of the curve.
        const float b = m_subStateTime / (m_distToEnd / RETRACT_SPEED);
        const float reach = JTools::MaxF(0.0f, 1.0f - b);
        m_spriteWrist->SetPos(along(reach));
        // Scaling by the same reach draws the segments together as the arm shortens, until at 0
        // they all lie on the shoulder.
        for (size_t i = 0; i < m_spriteSegments.size(); ++i)
            m_spriteSegments[i]->SetPos(along(reach * NUM_SEGMENTS_INV * static_cast<float>(i)));
        if (b >= 1.0f) {
            SetState(IDLE, true);
            return;
        }
    }
    // The pincer points along the end of the arm.
    const Vector2 end = m_spriteWrist->Pos() - m_spriteSegments.back()->Pos();
    // Wrist and last segment on one spot give no direction, so the wrist keeps its angle.
    if (end.x != 0.0f || end.y != 0.0f) {
        m_targetWristRot = JTools::ConvertDirToRot(end);
        // Set at once as well as stored as the target: the pincer follows the wave without lag,
        // and Update finds nothing left to turn.
        m_spriteWrist->SetRotation(m_targetWristRot);
    }
}

void XMudCrabClaw::StateExit_PostAttack() {
    if (m_gameRef) {
        // Also covers a retreat cut short by Reset or Destroy, whose sound would otherwise play
        // on.
        if (JAudioManager* audio = m_sceneManagerRef->AudioManager()) audio->StopSound(m_gameRef->AudioArmRetreat());
    }
}
