/*
 * Assembles a leg from one table of left-side measurements, scaled by size and mirrored for the
 * right side, and poses it from a single angle. Create must run first, since it makes the shin and
 * foot and records the joints. An angle passed in is converted by LegRotFor and kept as a target,
 * which Update approaches through TurnTo. TurnTo only writes rotations; Transform then places each
 * piece on the joint of the one before it.
 */
#include "bosses/XMudCrabLeg.h"

#include <array>

#include "AtlasLayout.h"
#include "bosses/XBossScript.h"
#include "framework/JTools.h"
#include "game/XBullet.h"

namespace {
// The left leg of size factor 1; x, box rotations and the right leg's mirror go through Piece.
using Regions = std::array<std::array<const AtlasRegion*, XMudCrabLeg::NUM_SIZES>, XBossScript::NUM_SIDES>;
namespace A = Atlas::GameChara;
// Indexed by side, then by size index; each size has its own picture, so the sprite itself needs
// no scaling.
const Regions UPPER_REGIONS{{{&A::MudCrabUpperLegL0, &A::MudCrabUpperLegL1, &A::MudCrabUpperLegL2},
                             {&A::MudCrabUpperLegR0, &A::MudCrabUpperLegR1, &A::MudCrabUpperLegR2}}};
const Regions SHIN_REGIONS{{{&A::MudCrabShinL0, &A::MudCrabShinL1, &A::MudCrabShinL2},
                            {&A::MudCrabShinR0, &A::MudCrabShinR1, &A::MudCrabShinR2}}};
const Regions FOOT_REGIONS{{{&A::MudCrabFootL0, &A::MudCrabFootL1, &A::MudCrabFootL2},
                            {&A::MudCrabFootR0, &A::MudCrabFootR1, &A::MudCrabFootR2}}};

struct PieceRow {
    const Regions* regions;
    Vector2 size;
    Vector2 posOffset;
    Vector2 boxPos;
    Vector2 boxSize;
    float boxRot;
    Vector2 joint;  // the next piece's joint, or the toe on the foot
};
const PieceRow UPPER{&UPPER_REGIONS, {112, 144}, {-36, 50}, {-6, 0}, {24, 134}, 37.0f, {-47, 61}};
const PieceRow SHIN{&SHIN_REGIONS, {64, 96}, {-24, -41}, {2, 0}, {14, 76}, -22.0f, {-17, -38}};
const PieceRow FOOT{&FOOT_REGIONS, {32, 64}, {4, -24}, {3, 0}, {10, 46}, 10.0f, {10, -25}};

// Offsets, boxes and joints scale with the leg's size; the sprite and the toe do not.
void BuildPiece(JSprite& sprite, const PieceRow& row, int side, int sizeIndex, float s, bool bScaleJoint, int& joint) {
    sprite.SetSize(row.size);
    XBullet::SetupFrames(sprite, *(*row.regions)[static_cast<size_t>(side)][static_cast<size_t>(sizeIndex)]);
    sprite.SetUVFrameIndex(0, true);
    sprite.SetPosOffset(XBossScript::Mirror(row.posOffset * s, side));
    sprite.AddCollideBox(XBossScript::Mirror(row.boxPos * s, side), row.boxSize * s,
                         XBossScript::MirrorRot(row.boxRot, side));
    // For the 0.9 leg the upper joint (-47, 61) becomes (-42.3, 54.9) before mirroring. Transform
    // and GetToePos look the joint up by the index stored here.
    joint = sprite.AddRefPoint(XBossScript::Mirror(bScaleJoint ? row.joint * s : row.joint, side));
}
}  // namespace

// Both part pointers are still empty when registered; Create fills them. The clamp keeps the size
// index inside the region tables.
XMudCrabLeg::XMudCrabLeg(XBossMudCrab* /*boss*/, JSceneManager* sceneManager, bool bLeft, int sizeIndex)
    : JComposite(sceneManager), m_bLeft(bLeft), m_sizeIndex(JTools::ClampI(sizeIndex, 0, NUM_SIZES - 1)) {
    m_parts.Add(m_spriteShin);
    m_parts.Add(m_spriteFoot);
}

XMudCrabLeg::~XMudCrabLeg() = default;

void XMudCrabLeg::Create() {
    JSprite::Create();
    // BuildPiece adds a box and a reference point on each call, so the lists are emptied first;
    // otherwise a second Create would add to those of the first.
    ResetCollideObjList();
    ResetRefPointList();
    const int side = m_bLeft ? XBossScript::LEFT : XBossScript::RIGHT;
    const float s = SizeFactor(m_sizeIndex);
    BuildPiece(*this, UPPER, side, m_sizeIndex, s, true, m_refPointShin);
    m_spriteShin = std::make_unique<JSprite>(m_sceneManagerRef);
    m_spriteShin->Create(m_spriteManagerName, m_spriteManagerHitName);
    BuildPiece(*m_spriteShin, SHIN, side, m_sizeIndex, s, true, m_refPointFoot);
    m_spriteFoot = std::make_unique<JSprite>(m_sceneManagerRef);
    m_spriteFoot->Create(m_spriteManagerName, m_spriteManagerHitName);
    BuildPiece(*m_spriteFoot, FOOT, side, m_sizeIndex, s, false, m_refPointToe);
}

float XMudCrabLeg::LegRotFor(float angle) const {
    // With angle 30 and size index 2 the left leg gets 30 - 10 = 20 and the right leg -20.
    const float r = angle - SIZE_ROT_STEP * static_cast<float>(m_sizeIndex);
    return m_bLeft ? r : -r;
}

void XMudCrabLeg::TurnTo(float rot) {
    // The shin takes a multiple of the signed angle: 1.6 times a wrapped 343° is not 1.6 times −17°.
    const float r = JTools::NormalizeF(rot, -180.0f, 180.0f);
    // A rot of 343 arrives here as -17, so the shin gets 27.2; unwrapped it would get -548.8,
    // which is 171.2 on the circle.
    SetRotation(r);
    if (m_spriteShin) m_spriteShin->SetRotation(SHIN_FACTOR * r);
}

void XMudCrabLeg::SetLegRot(float angle) {
    // The target is set too, or the next Update would start turning the leg back toward the old
    // one.
    m_targetLegRot = LegRotFor(angle);
    TurnTo(m_targetLegRot);
}

void XMudCrabLeg::SetTargetLegRot(float angle) { m_targetLegRot = LegRotFor(angle); }

void XMudCrabLeg::Update(float deltaTime) {
    m_parts.Update(deltaTime);
    TurnTo(JTools::TranslateSmoothRot(m_rot, m_targetLegRot, ROT_SPEED, ROT_MIN_DELTA, deltaTime));
    JSprite::Update(deltaTime);
}

void XMudCrabLeg::Transform() {
    // Each joint is read from a piece that is already transformed, so the order upper leg, shin,
    // foot must stay; read earlier, a joint would still belong to the last pose.
    JSprite::Transform();
    if (!m_spriteShin || !m_spriteFoot) return;
    m_spriteShin->SetPos(GetRefPoint(m_refPointShin));
    m_spriteShin->Transform();
    m_spriteFoot->SetPos(m_spriteShin->GetRefPoint(m_refPointFoot));
    m_spriteFoot->Transform();
}

Vector2 XMudCrabLeg::GetToePos() {
    // Without this, an angle set since the last Transform would not show in the toe. Before Create
    // there is no foot, and the leg's own final position is returned.
    Transform();
    return m_spriteFoot ? m_spriteFoot->GetRefPoint(m_refPointToe) : m_posFinal;
}

bool XMudCrabLeg::CheckCollision(JScreenObj* screenObj) {
    if (JSprite::CheckCollision(screenObj)) return true;
    return m_spriteShin && (m_spriteShin->CheckCollision(screenObj) || m_spriteFoot->CheckCollision(screenObj));
}

void XMudCrabLeg::StartHitEffect(float effectDuration) {
    JSprite::StartHitEffect(effectDuration);
    m_parts.StartHitEffect(effectDuration);
}

void XMudCrabLeg::SetAlpha(float alpha) {
    JSprite::SetAlpha(alpha);
    m_parts.SetAlpha(alpha);
}

void XMudCrabLeg::SetDrawLayer(int drawLayer) {
    if (m_spriteFoot) m_spriteFoot->SetDrawLayer(drawLayer);
    if (m_spriteShin) m_spriteShin->SetDrawLayer(drawLayer + 1);
    JSprite::SetDrawLayer(drawLayer + 2);
}
