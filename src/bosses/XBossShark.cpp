/*
 * Builds a shark boss from separate sprites and keeps them together as one body that can face
 * either way. Create fills the slots that the constructor has already entered in m_parts, but most
 * collision circles, drawn offsets and the cannons' rest angles come from SetFlip, which therefore
 * has to run after Create and before the shark is used. On each frame Update sets swings and lamp
 * colours, and Transform places the pieces around m_posFinal, mirrored by m_bFlipped. Collisions
 * try the hit parts first and then the parts that only bounce a boomerang. A null m_spriteFace
 * means the shark is not built, and the per-frame methods then leave the pieces alone.
 */
#include "bosses/XBossShark.h"

#include <cmath>
#include <numbers>

#include "AtlasLayout.h"
#include "bosses/XBossPiece.h"
#include "bosses/XEffectLaserCharge.h"
#include "bosses/XEffectLaserFlash.h"
#include "framework/JAnimSprite.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XGameContext.h"
#include "game/XParticleManager.h"

namespace {
using PART = XBossShark::PART;
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr int D = XBossBase::DRAWLAYER_BASE;

// A part with its own picture. Place and drawn offset are those of the shark facing right; facing
// left their x is negated.
struct PartRow {
    PART part;
    const AtlasRegion* region;
    int drawLayer;
    Vector2 place;
    Vector2 drawnOffset;
};
// RowOf indexes this table by the value of PART, so the rows must stand in the order of that enum;
// the assert below checks only their number. Facing left, the face's place {148, -4} becomes
// {-148, -4}.
const PartRow PARTS[] = {
    {PART::FACE, &Atlas::GameChara::SharkFace, D + 6, {148, -4}, {0, 0}},
    {PART::BODY, &Atlas::GameChara::SharkBody, D + 5, {0, 0}, {-64, 0}},
    {PART::FIN0, &Atlas::GameChara::SharkFin0, D + 4, {18, 68}, {-24, 44}},
    {PART::FIN1, &Atlas::GameChara::SharkFin1, D + 3, {-138, 28}, {-18, 8}},
    {PART::TAIL, &Atlas::GameChara::SharkTail, D + 2, {-228, -2}, {-60, 2}},
    {PART::ARM, &Atlas::GameChara::SharkArm, D + 7, {42, -27}, {-36, -38}},
    {PART::LEG, &Atlas::GameChara::SharkLeg, D + 7, {-134, -19}, {-20, -12}},
};
static_assert(std::size(PARTS) == XBossShark::NUM_PARTS);

constexpr std::array<Vector2, XBossShark::NUM_GUNS> GUN_PLACE{Vector2{-27, 8}, Vector2{-79, 7}, Vector2{-127, 6}};
constexpr std::array<Vector2, XBossShark::NUM_CANNONS> CANNON_PLACE{Vector2{79, -56}, Vector2{-78, -42}};
constexpr std::array<Vector2, XBossShark::NUM_CANNONS> CANNON_BASE_PLACE{Vector2{80, -54}, Vector2{-79, -41}};
constexpr Vector2 CANNON_DRAWN_OFFSET{0, 32};
constexpr Vector2 CANNON_BOX{9, 62};
constexpr float CANNON_BASE_RADIUS = 25.0f;
constexpr Vector2 BEAM_DRAWN_OFFSET{0, 16};
constexpr Vector2 BEAM_BOX{10, 32};
constexpr float FIN1_RADIUS = 16.0f;
constexpr float TAIL_SWING = 10.0f;
// Negative, so the leg swings against the tail and the arm, which share TAIL_SWING.
constexpr float LEG_SWING = -9.0f;
constexpr float FIN_SWING = 9.0f;
// Each gun's lamp runs this many seconds behind the one before it: 0, 0.12 and 0.24.
constexpr float LAMP_DELAY = 0.12f;
constexpr Color LAMP_COLOR{0.6f, 0.15f, 0.1f, 1.0f};

// Circles of the shark facing right, relative to the part's drawn centre.
struct CircleRow {
    // Rows are picked by part, so their order within one part matters: it becomes the order of the
    // sprite's shapes. BuildShapes moves existing shapes by it, and OnFrameChanged_Face picks the
    // mouth circles by index.
    PART part;
    Vector2 pos;
    float radius;
};
// The face: circle 0 is the head; circles 3k + 1 .. 3k + 3 are the mouth of face frame k.
const CircleRow CIRCLES[] = {
    {PART::FACE, {-40, 0}, 51},  {PART::FACE, {55, -11}, 9},  {PART::FACE, {26, -12}, 25}, {PART::FACE, {11, -37}, 15},
    {PART::FACE, {55, 1}, 9},    {PART::FACE, {26, -3}, 25},  {PART::FACE, {8, -39}, 15},  {PART::FACE, {52, 14}, 9},
    {PART::FACE, {23, 5}, 26},   {PART::FACE, {4, -42}, 15},  {PART::FACE, {43, 37}, 9},   {PART::FACE, {20, 18}, 26},
    {PART::FACE, {-2, -44}, 15}, {PART::FACE, {29, 53}, 9},   {PART::FACE, {12, 27}, 25},  {PART::FACE, {-10, -47}, 15},
    {PART::BODY, {76, 4}, 76},   {PART::BODY, {-24, 0}, 48},  {PART::BODY, {-92, 0}, 28},  {PART::BODY, {-140, -1}, 21},
    {PART::FIN0, {2, -14}, 28},  {PART::FIN0, {-7, 24}, 16},  {PART::TAIL, {36, -6}, 32},  {PART::TAIL, {2, 33}, 20},
    {PART::TAIL, {-26, 58}, 17}, {PART::TAIL, {-54, 76}, 14}, {PART::TAIL, {24, -42}, 20}, {PART::TAIL, {12, -67}, 14},
    {PART::ARM, {8, 10}, 30},    {PART::ARM, {-20, -18}, 20}, {PART::LEG, {6, 4}, 18},     {PART::LEG, {-10, -5}, 12},
};

struct AreaRow {
    Vector2 pos;
    float radius;
};
constexpr AreaRow EXPLOSION_AREAS[] = {{{140, -10}, 60}, {{-10, 4}, 120}, {{-160, 0}, 60}, {{-270, 0}, 80}};

constexpr Vector2 Facing(Vector2 v, float a) { return {v.x * a, v.y}; }

// Not for COUNT, which would read past the end of the table.
const PartRow& RowOf(PART part) { return PARTS[static_cast<size_t>(part)]; }
}  // namespace

XBossShark::XBossShark(JSceneManager* sceneManager) : XBossBase(sceneManager) {
    // Listed in the order they are destroyed, which decides the quad slots a next fight reuses.
    // Shows, fades and flashes reach each piece alone, so their order does not matter; of the
    // updates only the flashes draw random numbers, and they keep their order.
    constexpr unsigned BODY = JPartList::SHOW | JPartList::UPDATE | JPartList::ALPHA;
    // The slots are still empty here. The list is given the members themselves, so Create can fill
    // them later without adding them again.
    m_parts.Add(m_spriteFace, BODY | JPartList::HIT);
    for (PART part : {PART::BODY, PART::FIN0, PART::FIN1, PART::TAIL, PART::ARM, PART::LEG})
        m_parts.Add(PartSlot(part), BODY | JPartList::HIT);
    for (size_t i = 0; i < NUM_GUNS; ++i) {
        m_parts.Add(m_spriteGun[i], BODY);
        m_parts.Add(m_spriteGunLamp[i], BODY);
    }
    // The beams and the muzzle effects show and fade by the laser's own rules.
    for (size_t i = 0; i < NUM_CANNONS; ++i) {
        m_parts.Add(m_spriteCannon[i], BODY | JPartList::HIT);
        // Has no picture, only a collision circle, so there is nothing to fade or flash.
        m_parts.Add(m_objCannonBase[i], JPartList::SHOW);
        m_parts.Add(m_spriteLaser[i], JPartList::UPDATE);
        m_parts.Add(m_spriteFlash[i], JPartList::UPDATE);
        m_parts.Add(m_spriteCharge[i], JPartList::UPDATE);
    }
}

XBossShark::~XBossShark() = default;

// Returns the slot itself, so that Create can move a sprite into it and the constructor can
// register it while empty. The face has another pointer type and cannot be returned here: FACE and
// COUNT end up at the leg's slot, so callers must deal with them first, as Part and Create do.
std::unique_ptr<JSprite>& XBossShark::PartSlot(PART part) {
    switch (part) {
        case PART::BODY: return m_spriteBody;
        case PART::FIN0: return m_spriteFin0;
        case PART::FIN1: return m_spriteFin1;
        case PART::TAIL: return m_spriteTail;
        case PART::ARM: return m_spriteArm;
        case PART::LEG:
        case PART::FACE:
        case PART::COUNT: break;
    }
    return m_spriteLeg;
}

JSprite* XBossShark::Part(PART part) const {
    if (part == PART::FACE) return m_spriteFace.get();
    if (part == PART::COUNT) return nullptr;
    // The cast only lets a const method reuse PartSlot; the slot is read and not changed.
    return const_cast<XBossShark*>(this)->PartSlot(part).get();
}

// --- Building ---

void XBossShark::Create() {
    // Lets Create run again on a shark that is already built: the old face's handler is
    // unsubscribed before the sprite is replaced.
    Destroy();
    XBossBase::Create();
    for (const PartRow& row : PARTS) {
        std::unique_ptr<JSprite> sprite;
        if (row.part == PART::FACE) {
            m_spriteFace =
                XBossPiece::Make<JAnimSprite>(m_sceneManagerRef, SPRITE_MANAGER, SPRITE_MANAGER_HIT, *row.region);
        } else {
            sprite = XBossPiece::Make<JSprite>(m_sceneManagerRef, SPRITE_MANAGER, SPRITE_MANAGER_HIT, *row.region);
        }
        JSprite& s = row.part == PART::FACE ? *m_spriteFace : *sprite;
        s.SetDrawLayer(row.drawLayer);
        if (row.part == PART::FACE) {
            // Sequences are played by number, so the order of these three calls has to match the
            // FACE_SEQ constants. The first runs 0, 1, 2, 1 and so loops back and forth without
            // showing an end frame twice.
            m_spriteFace->AddAnimSequence(FACEANIM_DURATION, {0, 1, 2, 1});
            // The jaws open, stay wide for twelve entries and shut: 19 entries in all.
            m_spriteFace->AddAnimSequence(CHARGEANIM_DURATION,
                                          {1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1, 0});
            m_spriteFace->AddAnimSequence(FACEDEATHANIM_DURATION, {2, 3});
            // The handler captures this, and the token is kept so that Destroy can take it off
            // again.
            m_faceFrameToken = m_spriteFace->eventFrameChanged.Subscribe([this](JSprite&) { OnFrameChanged_Face(); });
        } else {
            // This circle sits at the centre, where mirroring changes nothing, so it is added once
            // here. FIN1 has no rows in CIRCLES and SetFlip does not rebuild it.
            if (row.part == PART::FIN1) sprite->AddCollideCircle(Vector2(), FIN1_RADIUS);
            PartSlot(row.part) = std::move(sprite);
        }
    }
    for (int i = 0; i < NUM_GUNS; ++i) {
        auto lamp = XBossPiece::Make<JSprite>(m_sceneManagerRef, SPRITE_MANAGER, SPRITE_MANAGER_HIT,
                                              Atlas::GameChara::SharkGunLamp);
        lamp->SetDrawLayer(D + 8);
        // Starts black; Update gives the lamp its colour on every frame.
        lamp->SetColor(0.0f, 0.0f, 0.0f);
        m_spriteGunLamp[static_cast<size_t>(i)] = std::move(lamp);
        auto gun = XBossPiece::Make<JSprite>(m_sceneManagerRef, SPRITE_MANAGER, SPRITE_MANAGER_HIT,
                                             Atlas::GameChara::SharkGun);
        // The three guns share one region, and gun i shows frame i of it.
        gun->SetUVFrameIndex(i, true);
        gun->SetDrawLayer(D + 9);
        m_spriteGun[static_cast<size_t>(i)] = std::move(gun);
    }
    for (size_t i = 0; i < NUM_CANNONS; ++i) {
        auto cannon = XBossPiece::Make<JSprite>(m_sceneManagerRef, SPRITE_MANAGER, SPRITE_MANAGER_HIT,
                                                Atlas::GameChara::SharkCannon);
        cannon->SetDrawLayer(D + 1);
        cannon->SetPosOffset(CANNON_DRAWN_OFFSET);
        // Centred like the fin's circle, so a turn needs no new box.
        cannon->AddCollideBox(Vector2(), CANNON_BOX, 0.0f);
        m_spriteCannon[i] = std::move(cannon);

        m_objCannonBase[i] = std::make_unique<JScreenObj>(m_sceneManagerRef);
        m_objCannonBase[i]->AddCollideCircle(Vector2(), CANNON_BASE_RADIUS);

        auto beam = std::make_unique<XBullet>(m_sceneManagerRef);
        beam->Create(XGameLayers::PARTICLE_BACK);
        beam->SetSize(32.0f, 32.0f);
        XBullet::SetupFrames(*beam, Atlas::Particle::SharkBeam);
        beam->AddAnimSequence_FullFrames(BEAM_ANIM_DURATION, 0);
        beam->PlayAnim(0, true, true, 0.0f);
        beam->SetScale(BEAM_SCALE_X, BEAM_SCALE_Y);
        beam->SetPosOffset(BEAM_DRAWN_OFFSET);
        beam->AddCollideBox(Vector2(), BEAM_BOX, 0.0f);
        beam->Show(false);
        // The list only refers to the beam; m_spriteLaser owns it. The pointer stays good after
        // the move below, because the object itself does not move.
        m_bulletRefList.push_back(beam.get());
        m_spriteLaser[i] = std::move(beam);

        m_spriteFlash[i] = std::make_unique<XEffectLaserFlash>(m_sceneManagerRef);
        m_spriteFlash[i]->Create(XGameLayers::PARTICLE_FRONT);
        // At scale 0 the flash shows nothing until the laser gives it a size.
        m_spriteFlash[i]->SetScale(0.0f);
        m_spriteCharge[i] = std::make_unique<XEffectLaserCharge>(m_sceneManagerRef);
        m_spriteCharge[i]->Create(XGameLayers::PARTICLE_FRONT);
        m_spriteCharge[i]->SetScale(CHARGE_SCALE);
    }
    // The collision test's order: the face takes damage, the rest below only sound.
    AddHitPart(m_spriteFace.get(), PART_ROLE::WEAK);
    AddHitPart(m_spriteArm.get(), PART_ROLE::ARMOUR);
    AddHitPart(m_spriteLeg.get(), PART_ROLE::ARMOUR);
    for (size_t i = 0; i < NUM_CANNONS; ++i) {
        AddHitPart(m_objCannonBase[i].get(), PART_ROLE::ARMOUR);
        AddHitPart(m_spriteCannon[i].get(), PART_ROLE::ARMOUR);
    }
    m_numAttackStates = MAX;
    m_iniLife = LIFE;
    m_life = m_iniLife;
    GenerateDropStoneList(DROP_STONES);
    // In this state CheckCollision answers false, so the shark cannot be hit before the fight
    // brings it out.
    SetState(HIDDEN, true);
}

void XBossShark::Destroy() {
    // The handler comes off while the face is surely still there, so this goes before the base
    // class's clean-up. With no face, as on the first Create, there is nothing to take off.
    if (m_spriteFace) {
        m_spriteFace->eventFrameChanged.Unsubscribe(m_faceFrameToken);
        m_faceFrameToken = JSprite::FrameChangedEvent::kNoToken;
    }
    XBossBase::Destroy();
}

// Gives a sprite its circles from CIRCLES, mirrored by m_bFlipped, which must already hold the new
// facing. All circles are on afterwards, even those of the face that a frame change had switched
// off.
void XBossShark::BuildShapes(PART part, JSprite& sprite) {
    const float a = m_bFlipped ? -1.0f : 1.0f;
    size_t count = 0;
    for (const CircleRow& c : CIRCLES) count += c.part == part ? 1 : 0;
    // Every move turns the shark: after the first build the circles are only moved and switched
    // on again, so a fight allocates nothing. Mirroring keeps each circle's reach.
    const auto& shapes = sprite.CollideObjList();
    // Shape i belongs to the i-th row of this part, as the first build added them in table order.
    // The radius is not set again, since it is the same for both facings.
    if (shapes.size() == count) {
        size_t i = 0;
        for (const CircleRow& c : CIRCLES) {
            if (c.part != part) continue;
            shapes[i]->SetPos(Facing(c.pos, a));
            shapes[i]->SetEnabled(true);
            ++i;
        }
        return;
    }
    sprite.ResetCollideObjList();
    for (const CircleRow& c : CIRCLES)
        if (c.part == part) sprite.AddCollideCircle(Facing(c.pos, a), c.radius);
}

// Applies a facing to everything that depends on it except the places, which Transform mirrors on
// each frame from m_bFlipped.
void XBossShark::SetFlip(bool bFlipped) {
    if (!m_spriteFace) return;
    m_bFlipped = bFlipped;
    const float a = bFlipped ? -1.0f : 1.0f;
    // Without the reset, every turn would add the four areas once more.
    ResetExplosionAreas();
    for (const AreaRow& area : EXPLOSION_AREAS) AddExplosionArea(Facing(area.pos, a), area.radius);
    // The flip raises the frame-changed handler while the old circles are still there; the new
    // ones are all on until the next frame change.
    m_spriteFace->SetUVFlipH(bFlipped);
    BuildShapes(PART::FACE, *m_spriteFace);
    // FIN1 is left out because BuildShapes would find no rows for it and remove the circle it got
    // in Create; its flip and offset are set below.
    for (PART part : {PART::BODY, PART::FIN0, PART::TAIL, PART::ARM, PART::LEG}) {
        JSprite& sprite = *PartSlot(part);
        sprite.SetUVFlipH(bFlipped);
        sprite.SetPosOffset(Facing(RowOf(part).drawnOffset, a));
        BuildShapes(part, sprite);
    }
    m_spriteFin1->SetUVFlipH(bFlipped);
    m_spriteFin1->SetPosOffset(Facing(RowOf(PART::FIN1).drawnOffset, a));
    m_spriteCannon[0]->SetUVFlipH(bFlipped);
    // Turning puts both cannons back to rest, whatever angle they had. The two lean opposite ways,
    // and the facing swaps their signs.
    m_spriteCannon[0]->SetRotation(CANNON_REST_ROT * a);
    m_spriteCannon[1]->SetUVFlipH(bFlipped);
    m_spriteCannon[1]->SetRotation(-CANNON_REST_ROT * a);
    for (auto& gun : m_spriteGun) gun->SetUVFlipH(bFlipped);
}

// Keeps the head circle and the three mouth circles of the current frame on, and the rest off.
// Frame 2 gives k = 2 and so circles 7, 8 and 9; frame 4 gives 13, 14 and 15, the last of the
// table.
void XBossShark::OnFrameChanged_Face() {
    const auto& circles = m_spriteFace->CollideObjList();
    // The frame can change before SetFlip has built the circles, and then there is nothing to
    // switch.
    if (circles.size() < static_cast<size_t>(NUM_FACE_CIRCLES)) return;
    const int k = JTools::ClampI(m_spriteFace->UVFrameIndex(), 0, NUM_FACE_FRAMES - 1);
    for (size_t i = 0; i < circles.size(); ++i) {
        const int index = static_cast<int>(i);
        circles[i]->SetEnabled(index == 0 || (index >= 3 * k + 1 && index <= 3 * k + 3));
    }
}

// --- Per frame ---

void XBossShark::Update(float deltaTime) {
    if (!m_spriteFace) return;
    // The swings come from the scene's time and not from a sum of frame times, so the pieces keep
    // their phase to each other whatever state the boss is in.
    const float t = m_sceneManagerRef ? m_sceneManagerRef->SceneTime() : 0.0f;
    const float s = std::sin(TWO_PI * t / TAILMOVE_DURATION);
    m_spriteTail->SetRotation(TAIL_SWING * s);
    m_spriteArm->SetRotation(TAIL_SWING * s);
    m_spriteLeg->SetRotation(LEG_SWING * s);
    // Shifted to run from 0 to FIN_SWING, so the fins swing to one side only: a sine of -1 gives
    // 0, 0 gives 4.5 and 1 gives 9.
    const float fin = (0.5f + 0.5f * std::sin(TWO_PI * t / FINMOVE_DURATION)) * FIN_SWING;
    m_spriteFin0->SetRotation(fin);
    m_spriteFin1->SetRotation(fin);
    for (size_t i = 0; i < NUM_GUNS; ++i) {
        // b runs from 0 to 1, so a lamp goes from black to LAMP_COLOR and back, never brighter.
        const float b = 0.5f + 0.5f * std::sin(TWO_PI * (t - LAMP_DELAY * static_cast<float>(i)) / LAMP_DURATION);
        m_spriteGunLamp[i]->SetColor(LAMP_COLOR.r * b, LAMP_COLOR.g * b, LAMP_COLOR.b * b);
    }
    m_parts.Update(deltaTime);
    XBossBase::Update(deltaTime);
}

void XBossShark::Transform() {
    // Goes first, because every place below is taken from m_posFinal.
    JScreenObj::Transform();
    if (!m_spriteFace) return;
    const float a = m_bFlipped ? -1.0f : 1.0f;
    for (const PartRow& row : PARTS) {
        JSprite& sprite = *Part(row.part);
        // With the shark at x = 400 the face stands at 548 facing right and at 252 facing left; y
        // does not change with the facing.
        sprite.SetPos(m_posFinal + Facing(row.place, a));
        sprite.Transform();
    }
    for (size_t i = 0; i < NUM_GUNS; ++i) {
        m_spriteGun[i]->SetPos(m_posFinal + Facing(GUN_PLACE[i], a));
        m_spriteGun[i]->Transform();
    }
    for (size_t i = 0; i < NUM_CANNONS; ++i) {
        m_spriteCannon[i]->SetPos(m_posFinal + Facing(CANNON_PLACE[i], a));
        m_spriteCannon[i]->Transform();
    }
    for (size_t i = 0; i < NUM_CANNONS; ++i) {
        m_objCannonBase[i]->SetPos(m_posFinal + Facing(CANNON_BASE_PLACE[i], a));
        m_objCannonBase[i]->Transform();
    }
    for (size_t i = 0; i < NUM_GUNS; ++i) {
        // Reads the gun's final position, so the guns have to be transformed before this loop.
        m_spriteGunLamp[i]->SetPos(m_spriteGun[i]->PosFinal());
        m_spriteGunLamp[i]->Transform();
    }
    for (size_t i = 0; i < NUM_CANNONS; ++i) {
        const JSprite& cannon = *m_spriteCannon[i];
        // The muzzle lies BEAM_FROM_CANNON along the cannon's direction. It uses the cannon's
        // final position and rotation, which the cannon loop above has just brought up to date;
        // run earlier, beam and effects would trail a frame behind.
        const Vector2 muzzle = cannon.PosFinal() + JTools::ConvertRotToDir(cannon.RotFinal()) * BEAM_FROM_CANNON;
        m_spriteLaser[i]->SetPos(muzzle);
        m_spriteLaser[i]->SetRotation(cannon.RotFinal());
        m_spriteLaser[i]->Transform();
        m_spriteFlash[i]->SetPos(muzzle);
        m_spriteFlash[i]->Transform();
        m_spriteCharge[i]->SetPos(muzzle);
        m_spriteCharge[i]->Transform();
    }
}

// --- Hits ---

bool XBossShark::CheckCollision(JScreenObj* screenObj) {
    if (m_state == HIDDEN || m_state == DEATH || !m_spriteFace) return false;
    // Hit parts go first: a boomerang that touches both the face and the body must count for the
    // face, and the test below would only bounce it.
    if (CheckHitParts(screenObj)) return true;
    // Parts that only ever bounce a boomerang off, remembered as none.
    return JScreenObj::CheckCollision(screenObj) || m_spriteBody->CheckCollision(screenObj) ||
           m_spriteTail->CheckCollision(screenObj) || m_spriteFin0->CheckCollision(screenObj) ||
           m_spriteFin1->CheckCollision(screenObj);
}

bool XBossShark::ProcessHit(XBoomerang& boomerang) { return RouteHit(boomerang); }

// --- Death ---

void XBossShark::DeathBegin() {
    XBossBase::DeathBegin();
    // Without a game context or a particle manager the blast is skipped, while the death itself
    // goes on.
    if (XParticleManager* particles = Game() ? Game()->ParticleManager() : nullptr) {
        particles->CreateExplosion(m_posFinal, DEATH_EXPLOSION_SCALE_BIG, true);
        particles->CreateExpFlash(m_posFinal, DEATH_EXPFLASH_SCALE);
    }
    // The face still changes frames here and so switches its circles, but CheckCollision gives
    // false in DEATH before it looks at them.
    if (m_spriteFace) m_spriteFace->PlayAnim(FACE_SEQ_DEATH, true, false, 0.0f);
}

void XBossShark::DeathEnd() { XBossBase::DeathEnd(); }

void XBossShark::DeathUpdate(float deltaTime) { XBossBase::DeathUpdate(deltaTime); }
