/*
 * Builds the crab out of separate sprites, hangs them on one another each frame and decides which
 * of them a hit belongs to. Create makes every piece, including a fixed pool of bubbles, and the
 * per-frame update moves the pieces, eases the gap between the shells and takes the boss's life
 * from the antennas. Transform then places the pieces from the lower shell outwards, parents
 * before children. CheckCollision records the piece it found, and ProcessHit relies on that
 * record, so the test has to come before the hit is handled.
 */
#include "bosses/XBossMudCrab.h"

#include <cmath>
#include <numbers>

#include "AtlasLayout.h"
#include "bosses/XBossPiece.h"
#include "bosses/XMudCrabAntenna.h"
#include "bosses/XMudCrabBubble.h"
#include "bosses/XMudCrabClaw.h"
#include "framework/JSprite.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XGameContext.h"
#include "game/XParticleManager.h"

namespace {
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr int D = XBossBase::DRAWLAYER_BASE;
constexpr int L = XBossScript::LEFT;

constexpr int DRAWLAYER_LOWER_SHELL = D + 11;
constexpr int DRAWLAYER_BODY = D + 10;
constexpr int DRAWLAYER_UPPER_SHELL = D + 12;
constexpr int DRAWLAYER_ANTENNA = D + 13;
constexpr std::array<int, 2> DRAWLAYER_CLAW{D + 15, D + 40};
// By leg size, largest first.
constexpr std::array<int, 3> DRAWLAYER_LEG{D + 6, D + 3, D + 0};
// The first of a run of layers, one per bubble: 50 bubbles take D + 65 to D + 114.
constexpr int DRAWLAYER_BUBBLE = D + 65;

// Where each piece hangs from its parent's final position; the left piece's, the right mirrors.
constexpr Vector2 BODY_ON_LOWER_SHELL{0, 49};
constexpr Vector2 UPPER_SHELL_ON_BODY{0, 40};
constexpr Vector2 ANTENNA_ON_UPPER_SHELL{-53, 8};
constexpr std::array<Vector2, 3> LEG_ON_LOWER_SHELL{Vector2{-86, -1}, Vector2{-75, 18}, Vector2{-66, 36}};
// Reference points, not pieces: the first lies on the body, the second is the left shoulder on the
// lower shell, mirrored for the right one in Create.
constexpr Vector2 REFPOINT_BUBBLE{0, -25};
constexpr Vector2 REFPOINT_ARM{-124, -10};

// Serves both as a collision circle, relative to its shell, and as an explosion area of the whole
// boss.
struct Circle {
    Vector2 pos;
    float radius;
};
constexpr Circle UPPER_SHELL_CIRCLES[] = {
    {{0, 0}, 55}, {{50, -3}, 40}, {{-50, -3}, 40}, {{90, -25}, 25}, {{-90, -25}, 25}};
constexpr Circle LOWER_SHELL_CIRCLES[] = {{{0, 14}, 50},   {{97, -5}, 30}, {{-97, -5}, 30}, {{50, 17}, 40},
                                          {{-50, 17}, 40}, {{85, 28}, 25}, {{-85, 28}, 25}};
constexpr Circle EXPLOSION_AREAS[] = {{{0, 20}, 140}, {{-135, 50}, 80}, {{135, 50}, 80}};

// The body passes no circles, and CheckCollision does not test it either; the two shells take the
// hits around it.
std::unique_ptr<JSprite> BuildShellPiece(JSceneManager* manager, const AtlasRegion& region, int drawLayer,
                                         std::span<const Circle> circles) {
    auto sprite = XBossPiece::Make<JSprite>(manager, XBossBase::SPRITE_MANAGER, XBossBase::SPRITE_MANAGER_HIT, region);
    sprite->SetDrawLayer(drawLayer);
    for (const Circle& c : circles) sprite->AddCollideCircle(c.pos, c.radius);
    return sprite;
}
}  // namespace

// Registers the owning pointers while they are still empty; Create fills them later, so the list
// needs no change when the pieces are built.
XBossMudCrab::XBossMudCrab(JSceneManager* sceneManager) : XBossBase(sceneManager) {
    m_parts.Add(m_spriteBody);
    m_parts.Add(m_spriteUpperShell);
    m_parts.Add(m_spriteLoweShell);
    for (size_t side = 0; side < NUM_SIDES; ++side) {
        m_parts.Add(m_spriteAntennas[side]);
        m_parts.Add(m_spriteClaws[side]);
        m_parts.Add(m_spriteLegs[side]);
    }
    // The bubbles show, fade and flash by their own rules.
    m_parts.Add(m_spriteBubbles, JPartList::UPDATE);
}

// Defined here and not in the header, where the piece classes are only declared: destroying a
// unique_ptr needs the complete type.
XBossMudCrab::~XBossMudCrab() = default;

// An odd size is clamped, not refused: -1 gives the leg of size 0, and 5 that of size 2. The
// result is null until Create has run.
XMudCrabLeg* XBossMudCrab::Leg(int side, int size) const {
    return m_spriteLegs[Side(side)][static_cast<size_t>(JTools::ClampI(size, 0, NUM_LEG_SIZES - 1))].get();
}

XMudCrabBubble* XBossMudCrab::Bubble(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_spriteBubbles.size()) return nullptr;
    return m_spriteBubbles[static_cast<size_t>(i)].get();
}

// HIDDEN marks a bubble as free, the same test by which _CreateBubble picks one.
int XBossMudCrab::NumBubblesInUse() const {
    int n = 0;
    for (const auto& bubble : m_spriteBubbles) n += bubble->State() != XMudCrabBubble::HIDDEN ? 1 : 0;
    return n;
}

Vector2 XBossMudCrab::BubblePoint() const {
    return m_spriteBody ? m_spriteBody->GetRefPoint(m_refPointBubble) : m_posFinal;
}

Vector2 XBossMudCrab::ShoulderPoint(int side) const {
    return m_spriteLoweShell ? m_spriteLoweShell->GetRefPoint(m_refPointArms[Side(side)]) : m_posFinal;
}

// Skips missing antennas, so the sum is 0 before they are built.
int XBossMudCrab::TotalLife() const {
    int life = 0;
    for (const auto& antenna : m_spriteAntennas)
        if (antenna) life += antenna->Life();
    return life;
}

// --- Building ---

void XBossMudCrab::Create() {
    // Drops the hit records and reference point indices of an earlier build before new pieces
    // replace the old ones.
    Destroy();
    XBossBase::Create();
    m_spriteBody = BuildShellPiece(m_sceneManagerRef, Atlas::GameChara::MudCrabBody, DRAWLAYER_BODY, {});
    m_refPointBubble = m_spriteBody->AddRefPoint(REFPOINT_BUBBLE);
    m_spriteUpperShell = BuildShellPiece(m_sceneManagerRef, Atlas::GameChara::MudCrabUpperShell, DRAWLAYER_UPPER_SHELL,
                                         UPPER_SHELL_CIRCLES);
    m_spriteLoweShell = BuildShellPiece(m_sceneManagerRef, Atlas::GameChara::MudCrabLowerShell, DRAWLAYER_LOWER_SHELL,
                                        LOWER_SHELL_CIRCLES);
    // The indices are kept because Transform and ShoulderPoint ask the lower shell for the
    // shoulders by index.
    for (int side = 0; side < NUM_SIDES; ++side)
        m_refPointArms[Side(side)] = m_spriteLoweShell->AddRefPoint(XBossScript::Mirror(REFPOINT_ARM, side));
    for (int side = 0; side < NUM_SIDES; ++side) {
        auto antenna = std::make_unique<XMudCrabAntenna>(this, m_sceneManagerRef, side == L);
        antenna->Create(SPRITE_MANAGER, SPRITE_MANAGER_HIT);
        antenna->SetDrawLayer(DRAWLAYER_ANTENNA);
        m_spriteAntennas[Side(side)] = std::move(antenna);
    }
    for (int side = 0; side < NUM_SIDES; ++side) {
        auto claw = std::make_unique<XMudCrabClaw>(this, m_sceneManagerRef, side == L);
        claw->Create(SPRITE_MANAGER, SPRITE_MANAGER_HIT);
        claw->SetDrawLayer(DRAWLAYER_CLAW[Side(side)]);
        m_spriteClaws[Side(side)] = std::move(claw);
    }
    for (int size = 0; size < NUM_LEG_SIZES; ++size) {
        for (int side = 0; side < NUM_SIDES; ++side) {
            auto leg = std::make_unique<XMudCrabLeg>(this, m_sceneManagerRef, side == L, size);
            leg->Create(SPRITE_MANAGER, SPRITE_MANAGER_HIT);
            leg->SetDrawLayer(DRAWLAYER_LEG[static_cast<size_t>(size)]);
            m_spriteLegs[Side(side)][static_cast<size_t>(size)] = std::move(leg);
        }
    }
    m_spriteBubbles.reserve(NUM_BUBBLES);
    for (int i = 0; i < NUM_BUBBLES; ++i) {
        auto bubble = std::make_unique<XMudCrabBubble>(this, m_sceneManagerRef);
        bubble->Create(SPRITE_MANAGER, SPRITE_MANAGER_HIT);
        bubble->SetDrawLayer(DRAWLAYER_BUBBLE + i);
        m_spriteBubbles.push_back(std::move(bubble));
    }
    // Clears the list first, since the loop below adds to it and a second Create would otherwise
    // double the areas.
    ResetExplosionAreas();
    for (const Circle& area : EXPLOSION_AREAS) AddExplosionArea(area.pos, area.radius);
    ResetLegs();
    // Must come after all pieces are built: it calls Transform, which checks the body alone and
    // then uses shells, antennas, claws and legs without a test.
    ResetClaws();
    m_numAttackStates = MAX;
    // Taken from the finished antennas, so the starting life follows whatever life they were
    // created with.
    m_iniLife = TotalLife();
    m_life = m_iniLife;
    GenerateDropStoneList(DROP_STONES);
    SetState(HIDDEN, true);
}

// The hit records are plain pointers to pieces this object owns, so they are cleared before the
// base tears down the rest.
void XBossMudCrab::Destroy() {
    m_hitBubbleRef = nullptr;
    m_hitAntennaRef = nullptr;
    m_refPointBubble = -1;
    m_refPointArms = {-1, -1};
    XBossBase::Destroy();
}

// Transforms each leg as well, so the new angle takes effect at once and not at the next frame's
// transform.
void XBossMudCrab::ResetLegs() {
    for (auto& side : m_spriteLegs)
        for (auto& leg : side) {
            if (!leg) continue;
            leg->SetLegRot(LEGROT_MIN);
            leg->Transform();
        }
}

void XBossMudCrab::ResetClaws() {
    // Puts the claws at their current shoulders before they are reset; the transform after each
    // reset applies the rest pose.
    Transform();
    for (auto& claw : m_spriteClaws) {
        if (!claw) continue;
        claw->Reset();
        claw->Transform();
    }
}

// Takes the first free bubble in pool order. Nothing is allocated during play, and the pool size
// caps how many can be out together.
void XBossMudCrab::_CreateBubble(Vector2 pos, float delay) {
    // With every bubble out, this one is simply not blown.
    for (auto& bubble : m_spriteBubbles) {
        if (bubble->State() != XMudCrabBubble::HIDDEN) continue;
        bubble->Start(pos, delay);
        return;
    }
}

// --- Per frame ---

void XBossMudCrab::Update(float deltaTime) {
    if (!m_spriteBody) return;
    // The bubble attack sets its own target. Otherwise the shell breathes: the sine is shifted to
    // 0 to 1 and spread over -6 to 4 in a cycle of 1.2 seconds, so the target is -1 at 0 seconds,
    // 4 at 0.3 and -6 at 0.9.
    if (m_attackState != ATTACK_BUBBLE) {
        const float breath = 0.5f + 0.5f * std::sin(TWO_PI * m_stateTime / SHELLOFFSET_DURATION);
        m_targetShellOffset = JTools::InterpolateLinear(SHELLOFFSET_MIN, SHELLOFFSET_MAX, breath);
    }
    // Follows the target smoothly, so a switch between breathing and the bubble attack's far wider
    // offsets does not make the shell jump.
    m_currentShellOffset =
        JTools::TranslateSmooth(m_currentShellOffset, m_targetShellOffset, SHELL_SPEED, SHELL_MIN_DELTA, deltaTime);
    m_parts.Update(deltaTime);
    // Read after the antennas have updated and before the base update, which therefore works with
    // this frame's life.
    m_life = TotalLife();
    XBossBase::Update(deltaTime);
}

// The order matters: a child is placed from its parent's final position, which is current only
// once the parent has been transformed. The chain runs from lower shell to body to upper shell to
// antennas, while claws and legs hang on the lower shell.
void XBossMudCrab::Transform() {
    JScreenObj::Transform();
    if (!m_spriteBody) return;
    m_spriteLoweShell->SetPos(m_posFinal);
    m_spriteLoweShell->Transform();
    // Half the offset goes below the body and half above it, so the body stays midway. With an
    // offset of 8 the body sits 49 + 4 = 53 from the lower shell and the upper shell another 40 +
    // 4 = 44 on, 97 in all instead of 89.
    const float open = 0.5f * m_currentShellOffset;
    m_spriteBody->SetPos(m_spriteLoweShell->PosFinal() + BODY_ON_LOWER_SHELL + Vector2(0.0f, open));
    m_spriteBody->Transform();
    m_spriteUpperShell->SetPos(m_spriteBody->PosFinal() + UPPER_SHELL_ON_BODY + Vector2(0.0f, open));
    m_spriteUpperShell->Transform();
    const Vector2 lower = m_spriteLoweShell->PosFinal();
    for (int side = 0; side < NUM_SIDES; ++side) {
        const size_t s = Side(side);
        m_spriteAntennas[s]->SetPos(m_spriteUpperShell->PosFinal() + XBossScript::Mirror(ANTENNA_ON_UPPER_SHELL, side));
        m_spriteAntennas[s]->Transform();
        m_spriteClaws[s]->SetPos(m_spriteLoweShell->GetRefPoint(m_refPointArms[s]));
        m_spriteClaws[s]->Transform();
        for (size_t size = 0; size < NUM_LEG_SIZES; ++size) {
            m_spriteLegs[s][size]->SetPos(lower + XBossScript::Mirror(LEG_ON_LOWER_SHELL[size], side));
            m_spriteLegs[s][size]->Transform();
        }
    }
}

// --- Hits ---

bool XBossMudCrab::CheckCollision(JScreenObj* screenObj) {
    // The first piece that matches takes the hit, so the order of the tests is a rule of the
    // fight. A bubble shields whatever is behind it, and something that touches a shell and an
    // antenna together counts as a shell hit and does no damage.
    for (auto& bubble : m_spriteBubbles) {
        if (!bubble->CheckCollision(screenObj)) continue;
        m_lastCollidedChildObj = bubble.get();
        m_hitBubbleRef = bubble.get();
        m_hitAntennaRef = nullptr;
        return true;
    }
    // Returns without touching the records, which may still hold an earlier hit; they mean
    // something only after a true result.
    if (m_state == HIDDEN || m_state == DEATH || m_state < 0 || !m_spriteBody) return false;
    JScreenObj* found = nullptr;
    XMudCrabAntenna* antenna = nullptr;
    if (m_spriteLoweShell->CheckCollision(screenObj)) {
        found = m_spriteLoweShell.get();
    } else if (m_spriteUpperShell->CheckCollision(screenObj)) {
        found = m_spriteUpperShell.get();
    } else {
        // Side 0 is finished before side 1, and within a side the claw comes before the antenna
        // and the legs. A leg on the first side therefore wins over an antenna on the second.
        for (size_t side = 0; side < NUM_SIDES && !found; ++side) {
            if (m_spriteClaws[side]->CheckCollision(screenObj)) {
                found = m_spriteClaws[side].get();
            } else if (m_spriteAntennas[side]->CheckCollision(screenObj)) {
                found = m_spriteAntennas[side].get();
                antenna = m_spriteAntennas[side].get();
            } else {
                for (auto& leg : m_spriteLegs[side]) {
                    if (!leg->CheckCollision(screenObj)) continue;
                    found = leg.get();
                    break;
                }
            }
        }
    }
    // Written on a miss too, where all three become null.
    m_lastCollidedChildObj = found;
    m_hitBubbleRef = nullptr;
    m_hitAntennaRef = antenna;
    return found != nullptr;
}

bool XBossMudCrab::ProcessHit(XBoomerang& boomerang) {
    if (m_lastCollidedChildObj) {
        // The typed pointer must agree with the general record before it is used; if the two
        // differ, the hit falls through to the plain sound below.
        if (m_hitBubbleRef && m_lastCollidedChildObj == m_hitBubbleRef) return m_hitBubbleRef->ProcessHit(boomerang);
        if (m_hitAntennaRef && m_lastCollidedChildObj == m_hitAntennaRef) return m_hitAntennaRef->ProcessHit(boomerang);
    }
    if (Game()) PlaySound(Game()->AudioEnemyNoDamage());
    return true;
}

// --- Death ---

void XBossMudCrab::DeathBegin() {
    XBossBase::DeathBegin();
    // Goes through the whole pool, so bubbles still in flight do not outlive the crab.
    for (auto& bubble : m_spriteBubbles) bubble->Explode();
    if (XParticleManager* particles = Game() ? Game()->ParticleManager() : nullptr) {
        // Centred on the body, which sits above the boss's own position, with that position as the
        // fallback when there is no body.
        const Vector2 pos = m_spriteBody ? m_spriteBody->PosFinal() : m_posFinal;
        particles->CreateExplosion(pos, DEATH_EXPLOSION_SCALE_BIG, true);
        particles->CreateExpFlash(pos, DEATH_EXPFLASH_SCALE);
    }
}

void XBossMudCrab::DeathEnd() { XBossBase::DeathEnd(); }

void XBossMudCrab::DeathUpdate(float deltaTime) { XBossBase::DeathUpdate(deltaTime); }
