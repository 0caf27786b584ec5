/*
 * Builds the moth from constant tables, keeps it moving between attack decisions, places its
 * pieces and handles hits and the start of its death. Create walks the rig, shape and hit tables
 * to fill the sprite slots that the constructor has already registered in the part list. In each
 * frame Update sets rotations and offsets first and then hands over to the base class, while
 * Transform turns them into final positions, parents before children and the beam effects last.
 * The reference points found during building link the two halves: the mouth and the antenna tips
 * are read through them, with the boss's own position as the fallback.
 */
#include "bosses/XBossMoth.h"

#include <cmath>
#include <numbers>

#include "AtlasLayout.h"
#include "bosses/XEffectLaserCharge.h"
#include "bosses/XEffectLaserFlash.h"
#include "framework/JSceneManager.h"
#include "framework/JSprite.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XBulletLightning.h"
#include "game/XGameContext.h"
#include "game/XParticle.h"
#include "game/XParticleManager.h"

namespace {
using PIECE = XBossMoth::PIECE;
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr int L = XBossScript::LEFT;
constexpr int R = XBossScript::RIGHT;
constexpr int D = XBossBase::DRAWLAYER_BASE;

// How a piece is built and where its pivot goes: at the parent's final position plus the pivot
// (the boss's own final position for the body). Values are the left piece's; the right one
// mirrors them. A corona sits at its antenna's position with the antenna's rotation.
struct RigRow {
    PIECE piece;
    const AtlasRegion* region;
    bool bPair;
    bool bHitLayer;
    // Left piece first, then right. In the rig a right piece lies one layer below its left twin,
    // so where the two overlap their order is fixed.
    std::array<int, 2> drawLayer;  // -1: the layer's default
    Vector2 posOffset;
    // COUNT stands for no parent: the piece hangs on the boss itself.
    PIECE parent;
    Vector2 pivot;
};

// RigOf indexes this table by the enum value, so row n must describe piece n; the assertion below
// checks the number of rows, not their order. A parent must also stand above its children, because
// PlacePiece reads the parent's final position of the same frame. The layers run from D + 5 for
// the right WING_B to D + 21 for the left antenna, with the body at D + 10 covering the wings and
// tail but not the legs.
const RigRow RIG[] = {
    {PIECE::BODY, &Atlas::GameChara::MothBody, false, true, {D + 10, -1}, {}, PIECE::COUNT, {}},
    {PIECE::FACE, &Atlas::GameChara::MothFace, false, true, {D + 13, -1}, {}, PIECE::BODY, {0, -10}},
    {PIECE::TAIL, &Atlas::GameChara::MothTail, false, true, {D + 9, -1}, {}, PIECE::BODY, {0, -94}},
    {PIECE::TUSK, &Atlas::GameChara::MothTusk, true, true, {D + 12, D + 11}, {0, -12}, PIECE::FACE, {-8, -34}},
    {PIECE::ANTENNA, &Atlas::GameChara::MothAntenna, true, true, {D + 21, D + 20}, {-68, 30}, PIECE::FACE, {-11, 30}},
    {PIECE::CORONA, &Atlas::Particle::MothCorona, true, false, {-1, -1}, {-68, 30}, PIECE::ANTENNA, {}},
    {PIECE::LEG_A, &Atlas::GameChara::MothLegA, true, true, {D + 19, D + 18}, {-58, 6}, PIECE::BODY, {-64, -21}},
    {PIECE::LEG_B, &Atlas::GameChara::MothLegB, true, true, {D + 17, D + 16}, {-24, -48}, PIECE::BODY, {-60, -32}},
    {PIECE::LEG_C, &Atlas::GameChara::MothLegC, true, true, {D + 15, D + 14}, {-11, -55}, PIECE::BODY, {-56, -44}},
    {PIECE::WING_A, &Atlas::GameChara::MothWingA, true, true, {D + 8, D + 7}, {-126, 46}, PIECE::BODY, {-40, 28}},
    {PIECE::WING_B, &Atlas::GameChara::MothWingB, true, true, {D + 6, D + 5}, {-80, -50}, PIECE::BODY, {-61, 6}},
};
static_assert(std::size(RIG) == XBossMoth::NUM_PIECES);

constexpr Color CORONA_COLOR{0.1f, 0.3f, 0.8f};

// Collision shapes of a piece, local to it: circles (size zero) or boxes.
struct ShapeRow {
    Vector2 pos;
    float radius;
    Vector2 size;
    float rot;
};
// CreateShapes tells the two kinds apart by the radius alone, so a circle needs one above zero and
// a box must leave it at zero.
constexpr ShapeRow C(float x, float y, float r) { return {{x, y}, r, {}, 0.0f}; }
constexpr ShapeRow B(float x, float y, float w, float h, float rot) { return {{x, y}, 0.0f, {w, h}, rot}; }

struct PieceShapes {
    PIECE piece;
    std::array<ShapeRow, 4> left;
    // Only the first count entries are used; the rest of the array is zero filler and must not
    // become shapes.
    int count;
    // The right piece's own shapes where they are not the left ones mirrored; count 0 otherwise.
    std::array<ShapeRow, 3> right;
    int rightCount;
};

// Searched by piece, so the order is free. A piece with no row, such as the face or an antenna,
// gets no collision shape.
const PieceShapes SHAPES[] = {
    {PIECE::BODY, {C(0, -5, 75)}, 1, {}, 0},
    {PIECE::TAIL, {C(0, 8, 55), C(0, -17, 40)}, 2, {}, 0},
    {PIECE::LEG_A, {C(30, 16, 15), B(0, 0, 12, 60, -37.5f), B(-38, -25, 9, 40, -80)}, 3, {}, 0},
    // The right middle leg is a little slimmer than the left one mirrored.
    {PIECE::LEG_B,
     {C(-1, 40, 15), B(-22, 10, 12, 60, -8), B(-25, -34, 9, 40, 6)},
     3,
     {C(1, 40, 14), B(22, 10, 11, 54, 8), B(25, -34, 8, 36, -6)},
     3},
    {PIECE::LEG_C, {C(-3, 36, 12), B(-13, -1, 10, 49, -0.5f), B(-10, -40, 7, 33, 16)}, 3, {}, 0},
    {PIECE::WING_A, {C(52, -32, 41), C(-13, -18, 54), C(-62, 14, 40), C(-106, 46, 24)}, 4, {}, 0},
    {PIECE::WING_B, {C(40, 16, 30), C(-1, -16, 42), C(-39, -32, 28), C(-69, -44, 15)}, 4, {}, 0},
};

constexpr Vector2 REFPOINT_MOUTH{0, -44};
// Given for the left antenna; the right one gets it mirrored, at (54, 22).
constexpr Vector2 REFPOINT_LASER{-54, 22};

// The order a boomerang or the hero is tested in: the first part touched counts.
struct HitRow {
    PIECE piece;
    bool bPair;
    XBossBase::PART_ROLE role;
};
// The tail comes first, so it is hurt even where a wing or leg overlaps it. The body comes last,
// so a boomerang that touches both a wing and the body counts as a hit on armour. Moving a row
// changes how hard the boss is to hurt.
const HitRow HIT_ORDER[] = {
    {PIECE::TAIL, false, XBossBase::PART_ROLE::WEAK},    {PIECE::WING_B, true, XBossBase::PART_ROLE::ARMOUR},
    {PIECE::WING_A, true, XBossBase::PART_ROLE::ARMOUR}, {PIECE::LEG_C, true, XBossBase::PART_ROLE::ARMOUR},
    {PIECE::LEG_B, true, XBossBase::PART_ROLE::ARMOUR},  {PIECE::LEG_A, true, XBossBase::PART_ROLE::ARMOUR},
    {PIECE::BODY, false, XBossBase::PART_ROLE::WEAK},
};

const RigRow& RigOf(PIECE piece) { return RIG[static_cast<size_t>(piece)]; }
}  // namespace

XBossMoth::XBossMoth(JSceneManager* sceneManager) : XBossBase(sceneManager) {
    // The rig's pieces in its order, each pair left then right, then the effects side by side: the
    // order they are destroyed in, which decides the quad slots a next fight reuses. Of the
    // updates only the flashes draw random numbers, and they keep their order.
    constexpr unsigned SPRITE = JPartList::SHOW | JPartList::UPDATE | JPartList::ALPHA;
    for (const RigRow& row : RIG) {
        // The face and the coronas do not flash.
        const bool bFlashes = row.piece != PIECE::FACE && row.piece != PIECE::CORONA;
        const unsigned reach = SPRITE | (bFlashes ? JPartList::HIT : JPartList::NONE);
        if (row.bPair)
            for (int side = L; side <= R; ++side) m_parts.Add(PieceSlot(row.piece, side), reach);
        else
            m_parts.Add(PieceSlot(row.piece, L), reach);
    }
    // The effects get only updates through the list; showing them and setting their alpha is left
    // to the moth's own code.
    for (size_t s = 0; s < 2; ++s) {
        m_parts.Add(m_spriteFlash[s], JPartList::UPDATE);
        m_parts.Add(m_spriteCharge[s], JPartList::UPDATE);
        m_parts.Add(m_spriteLightning[s], JPartList::UPDATE);
    }
}

// Defined here because the header only forward-declares the sprite and effect classes, and the
// owning pointers need the complete types to delete them.
XBossMoth::~XBossMoth() = default;

// The return type is deduced from the body, so this must stay above its callers. For a single
// piece the side is ignored. COUNT would fall through to WING_B, which is why Piece turns it away
// first.
template <class Self>
auto& XBossMoth::SlotOf(Self& self, PIECE piece, int side) {
    const size_t s = Side(side);
    switch (piece) {
        case PIECE::BODY: return self.m_spriteBody;
        case PIECE::FACE: return self.m_spriteFace;
        case PIECE::TAIL: return self.m_spriteTail;
        case PIECE::TUSK: return self.m_spriteTusks[s];
        case PIECE::ANTENNA: return self.m_spriteAntennas[s];
        case PIECE::CORONA: return self.m_spriteCoronas[s];
        case PIECE::LEG_A: return self.m_spriteLegsA[s];
        case PIECE::LEG_B: return self.m_spriteLegsB[s];
        case PIECE::LEG_C: return self.m_spriteLegsC[s];
        case PIECE::WING_A: return self.m_spriteWingsA[s];
        case PIECE::WING_B:
        case PIECE::COUNT: break;
    }
    return self.m_spriteWingsB[s];
}

std::unique_ptr<JSprite>& XBossMoth::PieceSlot(PIECE piece, int side) { return SlotOf(*this, piece, side); }

JSprite* XBossMoth::Piece(PIECE piece, int side) const {
    // COUNT must be caught before RigOf, which would read past the end of the table. The right
    // side of a single piece gives null rather than the left sprite again.
    if (piece == PIECE::COUNT || (!RigOf(piece).bPair && side != L)) return nullptr;
    return SlotOf(*this, piece, side).get();
}

// --- Building ---

void XBossMoth::CreatePiece(PIECE piece, int side) {
    const RigRow& row = RigOf(piece);
    auto sprite = std::make_unique<JSprite>(m_sceneManagerRef);
    if (row.bHitLayer)
        sprite->Create(SPRITE_MANAGER, SPRITE_MANAGER_HIT);
    else
        sprite->Create(XGameLayers::PARTICLE_FRONT);
    sprite->SetSize(static_cast<float>(row.region->width), static_cast<float>(row.region->height));
    XBullet::SetupFrames(*sprite, *row.region);
    sprite->SetUVFrameIndex(0, true);
    // Both sides share one picture, so the right piece is flipped to match its mirrored offset,
    // shapes and reference point.
    if (side == R) sprite->SetUVFlipH(true);
    if (const int layer = row.drawLayer[Side(side)]; layer >= 0) sprite->SetDrawLayer(layer);
    if (piece == PIECE::CORONA) sprite->SetColor(CORONA_COLOR);
    sprite->SetPosOffset(XBossScript::Mirror(row.posOffset, side));
    CreateShapes(piece, side, *sprite);
    // The returned index is kept, as the point itself moves with the sprite and has to be asked
    // for anew each time.
    if (piece == PIECE::FACE) m_refPointMouth = sprite->AddRefPoint(REFPOINT_MOUTH);
    if (piece == PIECE::ANTENNA)
        m_refPointLaser[Side(side)] = sprite->AddRefPoint(XBossScript::Mirror(REFPOINT_LASER, side));
    PieceSlot(piece, side) = std::move(sprite);
}

void XBossMoth::CreateShapes(PIECE piece, int side, JSprite& sprite) {
    for (const PieceShapes& shapes : SHAPES) {
        if (shapes.piece != piece) continue;
        // A right piece with its own shapes uses them exactly as written, already on the right
        // side. Otherwise the left ones are mirrored: the box of LEG_A turned by -37.5 becomes one
        // turned by 37.5.
        const bool bOwnRight = side == R && shapes.rightCount > 0;
        const int count = bOwnRight ? shapes.rightCount : shapes.count;
        for (int i = 0; i < count; ++i) {
            const ShapeRow& s = bOwnRight ? shapes.right[static_cast<size_t>(i)] : shapes.left[static_cast<size_t>(i)];
            const Vector2 pos = bOwnRight ? s.pos : XBossScript::Mirror(s.pos, side);
            const float rot = bOwnRight ? s.rot : XBossScript::MirrorRot(s.rot, side);
            if (s.radius > 0.0f)
                sprite.AddCollideCircle(pos, s.radius);
            else
                sprite.AddCollideBox(pos, s.size, rot);
        }
    }
}

void XBossMoth::Create() {
    // Allows a second Create on the same boss: old pieces, indices and borrowed pointers are
    // dropped before new ones are made.
    Destroy();
    for (const RigRow& row : RIG) {
        CreatePiece(row.piece, L);
        if (row.bPair) CreatePiece(row.piece, R);
    }
    for (int side = L; side <= R; ++side) {
        const size_t s = Side(side);
        m_spriteFlash[s] = std::make_unique<XEffectLaserFlash>(m_sceneManagerRef);
        m_spriteFlash[s]->Create(XGameLayers::PARTICLE_FRONT);
        m_spriteFlash[s]->SetAlpha(FLASH_ALPHA);
        m_spriteCharge[s] = std::make_unique<XEffectLaserCharge>(m_sceneManagerRef);
        m_spriteCharge[s]->Create(XGameLayers::PARTICLE_FRONT);
        m_spriteCharge[s]->SetScale(CHARGE_SCALE);
        m_spriteLightning[s] = std::make_unique<XBulletLightning>(m_sceneManagerRef);
        m_spriteLightning[s]->Create(XGameLayers::PARTICLE_FRONT, LIGHTNING_SEGMENTS);
        m_spriteLightning[s]->SetRotation(LIGHTNING_ROT);
        m_spriteLightning[s]->SetEffectSpeed(LIGHTNING_EFFECT_SPEED);
        // The list only borrows the beam; the slot above owns it, so the pointer is good no longer
        // than the slot's content.
        m_bulletRefList.push_back(m_spriteLightning[s].get());
    }
    // Has to follow the building of the pieces, since it hands over the sprites themselves and not
    // their slots.
    for (const HitRow& row : HIT_ORDER) {
        AddHitPart(Piece(row.piece, L), row.role);
        if (row.bPair) AddHitPart(Piece(row.piece, R), row.role);
    }
    ResetExplosionAreas();
    AddExplosionArea({0, 0}, 75);
    AddExplosionArea({0, -90}, 60);
    AddExplosionArea({-140, 0}, 110);
    AddExplosionArea({140, 0}, 110);
    m_numAttackStates = MAX;
    m_iniLife = LIFE;
    m_life = m_iniLife;
    GenerateDropStoneList(DROP_STONES);
    // Comes last, so the state is entered with pieces, hit parts and life in place.
    SetState(HIDDEN, true);
}

void XBossMoth::Destroy() {
    // With -1 the position getters return the boss's own position instead of asking a new sprite
    // for an old index.
    m_refPointLaser = {-1, -1};
    m_refPointMouth = -1;
    m_fireFlashRef = nullptr;
    m_moveActionList = {};
    // The clip keeps its pitch: a new fight must not start at the last one.
    if (Game()) SetSoundPitch(Game()->AudioWing(), 1.0f);
    XBossBase::Destroy();
}

// --- Per frame ---

void XBossMoth::Update(float deltaTime) {
    // Create builds all pieces in one go, so the body stands for the whole set: without it there
    // is nothing to move.
    if (!m_spriteBody) return;
    m_parts.Update(deltaTime);
    UpdateIdleMotion(deltaTime);
    UpdateWingBeat(deltaTime);
    if (m_fireFlashRef) {
        if (m_fireFlashRef->Shown()) {
            m_fireFlashRef->SetPos(MouthPos());
            m_fireFlashRef->Transform();
        } else {
            // Once hidden, the particle may be handed out again by its pool; keeping the pointer
            // would drag someone else's particle to the mouth.
            m_fireFlashRef = nullptr;
        }
    }
    XBossBase::Update(deltaTime);
}

void XBossMoth::UpdateIdleMotion(float deltaTime) {
    const float sceneTime = m_sceneManagerRef ? m_sceneManagerRef->SceneTime() : 0.0f;
    // All idle waves are computed from the scene time, so they need no stored phase and do not
    // depend on the frame rate. At 0.4 s, a quarter of the 1.6 s period, the face is offset by 3
    // and the tail by -3. Setting the offset's y outright works because the rig gives both pieces
    // a zero offset.
    const float bob = 3.0f * std::sin(TWO_PI * sceneTime / BODYMOVE_DURATION);
    m_spriteFace->SetPosOffsetY(bob);
    m_spriteTail->SetPosOffsetY(-bob);

    // The legs swing against each other: at 0.2 s the left ones stand at 12, -9 and 6 degrees, the
    // right ones at the opposite angles.
    const float a = 12.0f * std::sin(TWO_PI * sceneTime / LEGMOVE_DURATION);
    for (int side = L; side <= R; ++side) {
        m_spriteLegsA[Side(side)]->SetRotation(XBossScript::MirrorRot(a, side));
        m_spriteLegsB[Side(side)]->SetRotation(XBossScript::MirrorRot(-0.75f * a, side));
        m_spriteLegsC[Side(side)]->SetRotation(XBossScript::MirrorRot(0.5f * a, side));
    }

    // The right tusk and antenna carry the plain value and the left ones its negative, so the
    // right one is read back as the current angle to ease from.
    const float tusk = JTools::TranslateSmoothRot(m_spriteTusks[1]->Rot(), m_tuskTargetRot, 6.0f, 0.01f, deltaTime);
    // Relies on the laser states being consecutive in the enum. During them the wiggle leaves the
    // antenna target alone, so a target set by a state holds; the easing below still runs.
    const bool bCharging = m_state == ATTACK && m_attackState >= LASER_FAKE && m_attackState <= LASER_END;
    if (!bCharging) m_antennaTargetRot = 7.0f * std::sin(TWO_PI * sceneTime / ANTENNAMOVE_DURATION);
    const float antenna =
        JTools::TranslateSmoothRot(m_spriteAntennas[1]->Rot(), m_antennaTargetRot, 8.0f, 0.01f, deltaTime);
    for (int side = L; side <= R; ++side) {
        m_spriteTusks[Side(side)]->SetRotation(XBossScript::MirrorRot(-tusk, side));
        m_spriteAntennas[Side(side)]->SetRotation(XBossScript::MirrorRot(-antenna, side));
    }
}

void XBossMoth::UpdateWingBeat(float deltaTime) {
    // The event lasts for one Update: it is cleared here even when the beat is paused.
    m_bWingCycleEvent = false;
    // Stops the beat outside ATTACK and in WAIT_HIDDEN, JUMP and DASH. NONE is -1 and would pass
    // for an early state too, so it is let through explicitly.
    if (m_state != ATTACK || (m_attackState != NONE && m_attackState < WAIT_ACCEL)) return;
    // No beat before the wing acceleration has set a period.
    if (!(m_wingMoveDuration > 0.0f)) return;
    m_wingRotTime += deltaTime;
    if (m_wingRotTime >= m_wingMoveDuration) {
        // Subtracting keeps the surplus, so beats do not drift: with a period of 0.2 s, a time of
        // 0.206 goes on at 0.006. At most one beat is counted per Update.
        m_wingRotTime -= m_wingMoveDuration;
        m_bWingCycleEvent = true;
    }
    // Runs smoothly from 0 to 1 at half the period and back to 0, so the wing goes from -18 to 36
    // degrees and returns, passing 9 at a quarter.
    const float ratio = 0.5f - 0.5f * std::cos(TWO_PI * m_wingRotTime / m_wingMoveDuration);
    SetWings(JTools::InterpolateLinear(WINGANGLE_MIN, WINGANGLE_MAX, ratio));
}

// The front and back wings of a side turn in opposite directions, and the right side mirrors the
// left.
void XBossMoth::SetWings(float w) {
    for (int side = L; side <= R; ++side) {
        m_spriteWingsA[Side(side)]->SetRotation(XBossScript::MirrorRot(-w, side));
        m_spriteWingsB[Side(side)]->SetRotation(XBossScript::MirrorRot(w, side));
    }
}

void XBossMoth::PlacePiece(PIECE piece, int side) {
    const RigRow& row = RigOf(piece);
    JSprite& sprite = *PieceSlot(piece, side);
    if (piece == PIECE::CORONA) {
        // The corona has the same offset in the rig as its antenna, so copying the antenna's
        // position and rotation before offsets makes the two coincide.
        const JSprite& antenna = *PieceSlot(PIECE::ANTENNA, side);
        sprite.SetPos(antenna.Pos());
        sprite.SetRotation(antenna.Rot());
    } else {
        // Only the parent's position is passed on, not its rotation. The left slot is always right
        // here, because the parents that reach this line, body and face, are single pieces.
        const Vector2 base = row.parent == PIECE::COUNT ? m_posFinal : PieceSlot(row.parent, L)->PosFinal();
        sprite.SetPos(base + XBossScript::Mirror(row.pivot, side));
    }
    sprite.Transform();
}

void XBossMoth::Transform() {
    // Must come first: it brings m_posFinal up to date, from which the body and then everything
    // else is placed.
    JScreenObj::Transform();
    if (!m_spriteBody) return;
    for (const RigRow& row : RIG) {
        PlacePiece(row.piece, L);
        if (row.bPair) PlacePiece(row.piece, R);
    }
    // Needs the antennas in place, as the flash sits at the antenna's reference point. The charge
    // glow and the beam then take the flash's final position, which keeps the three together.
    for (int side = L; side <= R; ++side) {
        const size_t s = Side(side);
        m_spriteFlash[s]->SetPos(LaserPos(side));
        m_spriteFlash[s]->Transform();
        m_spriteCharge[s]->SetPos(m_spriteFlash[s]->PosFinal());
        m_spriteCharge[s]->Transform();
        m_spriteLightning[s]->SetPos(m_spriteFlash[s]->PosFinal());
        m_spriteLightning[s]->Transform();
    }
}

Vector2 XBossMoth::MouthPos() const {
    return m_spriteFace && m_refPointMouth >= 0 ? m_spriteFace->GetRefPoint(m_refPointMouth) : m_posFinal;
}

Vector2 XBossMoth::LaserPos(int side) const {
    const JSprite* antenna = m_spriteAntennas[Side(side)].get();
    const int index = m_refPointLaser[Side(side)];
    return antenna && index >= 0 ? antenna->GetRefPoint(index) : m_posFinal;
}

// --- Hits ---

bool XBossMoth::CheckCollision(JScreenObj* screenObj) {
    // While hidden or dying the moth can neither be hit nor touch the hero; in the other states
    // its parts are tested in the order Create added them.
    if (m_state == HIDDEN || m_state == DEATH) return false;
    return CheckHitParts(screenObj);
}

bool XBossMoth::ProcessHit(XBoomerang& boomerang) { return RouteHit(boomerang); }

// --- Death ---

void XBossMoth::DeathBegin() {
    XBossBase::DeathBegin();
    // Without a game context or particle manager the big blast is skipped and the death still goes
    // on.
    if (XParticleManager* particles = Game() ? Game()->ParticleManager() : nullptr) {
        particles->CreateExplosion(m_posFinal, DEATH_EXPLOSION_SCALE_BIG, true);
        particles->CreateExpFlash(m_posFinal, DEATH_EXPFLASH_SCALE);
    }
}

void XBossMoth::DeathEnd() { XBossBase::DeathEnd(); }

void XBossMoth::DeathUpdate(float deltaTime) {
    // The wings ease to rest from wherever the last beat left them. UpdateWingBeat does nothing
    // outside ATTACK, so the two do not compete, and the right WING_A is read because SetWings
    // gives it the plain angle.
    if (m_spriteWingsA[1])
        SetWings(JTools::TranslateSmoothRot(m_spriteWingsA[1]->Rot(), 0.0f, 12.0f, 0.01f, deltaTime));
    XBossBase::DeathUpdate(deltaTime);
}
