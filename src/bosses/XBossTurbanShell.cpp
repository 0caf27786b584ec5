/*
 * Builds the turban-shell boss from a shell in several sprites, a cannon, a soft body and two
 * fixed pools, one of fireballs and one of babies, and keeps them together frame by frame. Create
 * must run first; until then Update, Transform and SetAlpha do nothing. Transform hangs the shell
 * pieces on the front sprite, while the pool members move by themselves. CheckCollision notes the
 * piece that was touched in m_lastCollidedChildObj, and ProcessHit reads it to choose between
 * damage, a baby's own reaction and a harmless knock on the shell. Attacks take free members from
 * the pools, and an empty pool just means fewer shots.
 */
#include "bosses/XBossTurbanShell.h"

#include <cmath>
#include <numbers>

#include "AtlasLayout.h"
#include "bosses/XBossPiece.h"
#include "bosses/XTurbanShellBaby.h"
#include "bosses/XTurbanShellBody.h"
#include "bosses/XTurbanShellCannon.h"
#include "bosses/XTurbanShellFireball.h"
#include "framework/JSprite.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XGameContext.h"
#include "game/XParticleManager.h"

namespace {
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// The column left empty by each rain row; the three shooting phases of a cycle use six rows each.
constexpr std::array<int, XBossTurbanShell::NUM_GAP_POS> GAP_POS{2, 4, 6, 1, 5, 3, 5, 1, 3,
                                                                 6, 4, 2, 1, 4, 6, 0, 7, 2};

// Placed from the shell front's final position.
constexpr Vector2 SHELLFRONT_OFFSET{36, 0};
// Added to the front's place. With the front at (36, 0) from the boss, the back stands at (117,
// -91) and the cannon at (0, 213).
constexpr Vector2 SHELLBACK_OFFSET{81, -91};
constexpr Vector2 SHADE_OFFSET{54, -74};
constexpr Vector2 CANNON_OFFSET{-36, 213};
// Relative to the cannon, not to the boss: it is registered with the cannon as a reference point.
constexpr Vector2 REFPOINT_MUZZLE{0, 22};

// A centre as an offset from the boss, and a radius in the same units.
struct Circle {
    Vector2 pos;
    float radius;
};
// The shell's outline, relative to the boss: the spiral, then the spikes around it.
constexpr Circle SHELL_CIRCLES[] = {
    {{20, 0}, 145},     {{-89, -55}, 63},   {{11, 98}, 90},     {{3, 170}, 50},     {{0, 240}, 18},
    {{38, -206}, 12},   {{58, -165}, 30},   {{70, -40}, 122},   {{185, -105}, 14},  {{249, 4}, 15},
    {{229, -6}, 16},    {{181, -16}, 40},   {{-197, -86}, 8},   {{-179, -78}, 12},  {{-159, -68}, 16},
    {{-122, -131}, 10}, {{-107, -117}, 14}, {{-120, 98}, 8},    {{-109, 84}, 12},   {{-183, 67}, 10},
    {{-167, 52}, 13},   {{-140, 37}, 20},   {{206, 125}, 9},    {{194, 110}, 12},   {{174, 93}, 17},
    {{145, 79}, 25},    {{128, 134}, 7},    {{119, 120}, 11},
};
// Stops the build when an edit of the table drops or adds a circle by accident.
static_assert(std::size(SHELL_CIRCLES) == 28);
constexpr Circle EXPLOSION_AREA{{20, 20}, 210};

// The caller owns the sprite. Its place is left to Transform, so only the layer is set here.
std::unique_ptr<JSprite> MakeSprite(JSceneManager* manager, const AtlasRegion& region, int drawLayer) {
    auto sprite = XBossPiece::Make<JSprite>(manager, XBossBase::SPRITE_MANAGER, XBossBase::SPRITE_MANAGER_HIT, region);
    sprite->SetDrawLayer(drawLayer);
    return sprite;
}
}  // namespace

XBossTurbanShell::XBossTurbanShell(JSceneManager* sceneManager) : XBossBase(sceneManager) {
    // The list is filled once, while the pieces are still null; Create makes the pieces later. A
    // new piece needs an entry here as well, or the list will not update it.
    FIREBALLRAIN_GAP_POS = GAP_POS;
    // The shell's own sprites show and flash with it; the pools show, fade and flash by their own
    // rules. The fade has its own rule for each sprite (SetAlpha).
    constexpr unsigned SHELL = JPartList::SHOW | JPartList::UPDATE | JPartList::HIT;
    m_parts.Add(m_spriteShellFront, SHELL);
    m_parts.Add(m_spriteShellBack, SHELL);
    m_parts.Add(m_spriteShade, SHELL);
    m_parts.Add(m_spriteCannon, SHELL);
    m_parts.Add(m_spriteBody, SHELL);
    m_parts.Add(m_spriteFireballs, JPartList::UPDATE);
    m_parts.Add(m_spriteShellBabies, JPartList::UPDATE);
}

XBossTurbanShell::~XBossTurbanShell() = default;

// Null for an index out of range. The -1 of _FindAvailableFireball can therefore be passed
// straight in, and callers test just the pointer.
XTurbanShellFireball* XBossTurbanShell::Fireball(int index) const {
    if (index < 0 || index >= NumFireballs()) return nullptr;
    return m_spriteFireballs[static_cast<size_t>(index)].get();
}

XTurbanShellBaby* XBossTurbanShell::ShellBaby(int index) const {
    if (index < 0 || index >= NumShellBabies()) return nullptr;
    return m_spriteShellBabies[static_cast<size_t>(index)].get();
}

// Falls back to the boss's own position while there is no cannon or its reference point is not
// registered.
Vector2 XBossTurbanShell::MuzzlePos() const {
    return m_spriteCannon && m_refPointMuzzle >= 0 ? m_spriteCannon->GetRefPoint(m_refPointMuzzle) : m_posFinal;
}

// --- Building ---

void XBossTurbanShell::Create() {
    // The pools below grow by push_back, so a second Create relies on the old pieces having been
    // dropped first.
    Destroy();
    XBossBase::Create();
    m_spriteShellFront = MakeSprite(m_sceneManagerRef, Atlas::GameChara::TurbanShellFront, DRAWLAYER_SHELLFRONT);
    m_spriteShellBack = MakeSprite(m_sceneManagerRef, Atlas::GameChara::TurbanShellBack, DRAWLAYER_SHELLBACK);
    m_spriteShade = MakeSprite(m_sceneManagerRef, Atlas::GameChara::TurbanShade, DRAWLAYER_SHADE);
    m_spriteShade->SetAlpha(SHADE_ALPHA);
    m_spriteCannon = std::make_unique<XTurbanShellCannon>(m_sceneManagerRef);
    m_spriteCannon->Create(SPRITE_MANAGER, SPRITE_MANAGER_HIT);
    m_spriteCannon->SetDrawLayer(DRAWLAYER_CANNON);
    m_refPointMuzzle = m_spriteCannon->AddRefPoint(REFPOINT_MUZZLE);
    m_spriteBody = std::make_unique<XTurbanShellBody>(m_sceneManagerRef);
    m_spriteBody->Create(SPRITE_MANAGER, SPRITE_MANAGER_HIT);
    m_spriteBody->SetDrawLayer(DRAWLAYER_BODY);
    m_spriteFireballs.reserve(NUM_FIREBALLS);
    for (int i = 0; i < NUM_FIREBALLS; ++i) {
        auto fireball = std::make_unique<XTurbanShellFireball>(m_sceneManagerRef);
        fireball->Create(SPRITE_MANAGER, SPRITE_MANAGER_HIT);
        // Each fireball has a layer of its own, so two that overlap keep a fixed order.
        fireball->SetDrawLayer(DRAWLAYER_FIREBALL + i);
        m_spriteFireballs.push_back(std::move(fireball));
    }
    m_spriteShellBabies.reserve(NUM_SHELLBABIES);
    for (int i = 0; i < NUM_SHELLBABIES; ++i) {
        auto baby = std::make_unique<XTurbanShellBaby>(this, m_sceneManagerRef);
        baby->Create(SPRITE_MANAGER, SPRITE_MANAGER_HIT);
        // The inside layer is shared by the babies, while the other goes up by two: baby 0 gets
        // DRAWLAYER_BABY, baby 3 gets DRAWLAYER_BABY + 6. The layer between two babies is left
        // free.
        baby->SetDrawLayer(DRAWLAYER_BABY_INSIDE, DRAWLAYER_BABY + 2 * i);
        m_spriteShellBabies.push_back(std::move(baby));
    }
    // These circles belong to the boss object itself and make up the hard shell; the body, the
    // babies and the fireballs are tested through their own objects.
    for (const Circle& c : SHELL_CIRCLES) AddCollideCircle(c.pos, c.radius);
    ResetExplosionAreas();
    AddExplosionArea(EXPLOSION_AREA.pos, EXPLOSION_AREA.radius);
    m_numAttackStates = MAX;
    m_iniLife = LIFE;
    m_life = m_iniLife;
    GenerateDropStoneList(DROP_STONES);
    // Starts below the lower edge of the screen.
    SetPos(0.0f, XGameContext::SCREEN_LIMIT_BOTTOM - BELOW_BOTTOM);
    // Comes last, when the pieces that a change of state may touch have been built.
    SetState(HIDDEN, true);
}

void XBossTurbanShell::Destroy() {
    // The index belongs to the cannon that goes away. At -1, MuzzlePos no longer asks for it.
    m_refPointMuzzle = -1;
    XBossBase::Destroy();
}

// --- Per frame ---

void XBossTurbanShell::Update(float deltaTime) {
    // Create makes the front sprite first, so it stands for the whole set: without it there is
    // nothing to update.
    if (!m_spriteShellFront) return;
    // The shake moves the boss only, which no piece's update reads, so it may come first.
    UpdateShake(deltaTime);
    m_parts.Update(deltaTime);
    XBossBase::Update(deltaTime);
}

void XBossTurbanShell::UpdateShake(float deltaTime) {
    if (!(m_shakeTimer > 0.0f)) return;
    m_shakeTimer -= deltaTime;
    // Ends on an offset of exactly 0, so that the boss does not stay a little out of place after
    // the last frame.
    if (m_shakeTimer <= 0.0f) {
        m_shakeTimer = 0.0f;
        SetPosOffsetY(0.0f);
        return;
    }
    // The time since the hit, from 0 to SHAKE_DURATION. The strength falls from SHAKE_OFFSET to 0
    // over that time while the sine makes one full swing per SHAKE_SIN_DURATION. At e = 0 the sine
    // is 0, so the shake starts without a jump.
    const float e = JTools::MaxF(0.0f, SHAKE_DURATION - m_shakeTimer);
    SetPosOffsetY(JTools::InterpolateSin(SHAKE_OFFSET, 0.0f, e / SHAKE_DURATION) *
                  std::sin(TWO_PI * e / SHAKE_SIN_DURATION));
}

void XBossTurbanShell::Transform() {
    // The order matters: this gives the boss its final position, the front is placed from that,
    // and the other shell pieces are placed from the front's final position. Moved earlier, a
    // piece would follow the position of the frame before.
    JScreenObj::Transform();
    if (!m_spriteShellFront) return;
    m_spriteShellFront->SetPos(m_posFinal + SHELLFRONT_OFFSET);
    m_spriteShellFront->Transform();
    const Vector2 front = m_spriteShellFront->PosFinal();
    m_spriteShellBack->SetPos(front + SHELLBACK_OFFSET);
    m_spriteShellBack->Transform();
    m_spriteShade->SetPos(front + SHADE_OFFSET);
    m_spriteShade->Transform();
    m_spriteCannon->SetPos(front + CANNON_OFFSET);
    m_spriteCannon->Transform();
    // The body follows the boss directly and not the front sprite.
    m_spriteBody->SetPos(m_posFinal);
    m_spriteBody->Transform();
}

// --- Showing and hits ---

void XBossTurbanShell::SetAlpha(float alpha) {
    if (!m_spriteShellFront) return;
    m_spriteShellFront->SetAlpha(alpha);
    m_spriteCannon->SetAlpha(alpha);
    // The shade is half transparent or more by its own constant, so the fade multiplies it: at
    // alpha 1 it is back at SHADE_ALPHA, not at full strength.
    m_spriteShade->SetAlpha(alpha * SHADE_ALPHA);
    // The body and the back fade out sooner than the front, which hides them.
    const float inner = JTools::InterpolateSinInv(0.0f, 1.0f, alpha);
    m_spriteBody->SetAlpha(inner);
    m_spriteShellBack->SetAlpha(inner);
}

bool XBossTurbanShell::CheckCollision(JScreenObj* screenObj) {
    // The pools are tested before the boss's own state is looked at, so fireballs in flight and
    // living babies can still touch things while the boss is hidden or dying.
    for (auto& fireball : m_spriteFireballs) {
        if (!fireball->CheckCollision(screenObj)) continue;
        m_lastCollidedChildObj = fireball.get();
        return true;
    }
    for (auto& baby : m_spriteShellBabies) {
        if (baby->State() == XTurbanShellBaby::HIDDEN || baby->State() == XTurbanShellBaby::DEATH) continue;
        if (!baby->CheckCollision(screenObj)) continue;
        m_lastCollidedChildObj = baby.get();
        return true;
    }
    if (m_state == HIDDEN || m_state == DEATH || !m_spriteBody) return false;
    // The body goes before the shell. An object that touches both counts as a hit on the body,
    // which does damage, and not as a knock on the shell.
    if (m_spriteBody->CheckCollision(screenObj)) {
        m_lastCollidedChildObj = m_spriteBody.get();
        return true;
    }
    if (JScreenObj::CheckCollision(screenObj)) {
        m_lastCollidedChildObj = this;
        return true;
    }
    m_lastCollidedChildObj = nullptr;
    return false;
}

// Relies on a CheckCollision that has just returned true, since it works on the piece noted there.
// The body alone passes the hit on to the boss's damage; a knock on the shell shakes it, sends the
// body inside and, outside the baby stream, releases a baby away from the body's direction with a
// random spread.
bool XBossTurbanShell::ProcessHit(XBoomerang& boomerang) {
    const JScreenObj* part = m_lastCollidedChildObj;
    if (!part) return true;
    if (part == m_spriteBody.get()) return XBossBase::ProcessHit(boomerang);
    for (auto& baby : m_spriteShellBabies)
        if (part == baby.get()) return baby->ProcessHit(boomerang);
    if (Game()) PlaySound(Game()->AudioEnemyNoDamage());
    if (part != this) return true;  // a fireball: it flies on
    // A knock during a shake starts it again at full strength.
    m_shakeTimer = SHAKE_DURATION;
    m_spriteBody->GoInside();
    // During the stream of babies the shell gives none of its own.
    if (m_attackState == HOME && m_subState != 0)
        _SpawnShellBaby(m_spriteBody->GetSpawnPos(),
                        m_spriteBody->RotFinal() + 180.0f + JTools::RandomF(-EXTRA_BABY_SPREAD, EXTRA_BABY_SPREAD));
    return true;
}

// --- Pools ---

int XBossTurbanShell::_FindAvailableFireball() const {
    // The lowest free index wins, and -1 means that the whole pool is in use.
    for (int i = 0; i < NumFireballs(); ++i)
        if (m_spriteFireballs[static_cast<size_t>(i)]->IsAvailable()) return i;
    return -1;
}

bool XBossTurbanShell::_AllFireballsAvailable() const {
    for (const auto& fireball : m_spriteFireballs)
        if (!fireball->IsAvailable()) return false;
    return true;
}

int XBossTurbanShell::_FindAvailableShellBaby() const {
    for (int i = 0; i < NumShellBabies(); ++i)
        if (m_spriteShellBabies[static_cast<size_t>(i)]->IsAvailable()) return i;
    return -1;
}

void XBossTurbanShell::_SpawnShellBaby(Vector2 spawnPos, float dirRot) {
    // A full pool releases nothing.
    if (XTurbanShellBaby* baby = ShellBaby(_FindAvailableShellBaby())) baby->Spawn(spawnPos, dirRot);
}

void XBossTurbanShell::_CreateFireballUpwards(Vector2 pos) {
    // Sends three at -VOLLEY_SPREAD, 0 and +VOLLEY_SPREAD. Each start must make its fireball
    // unavailable, or the next search would return the same one. With a single one free, just the
    // first angle is fired.
    for (int k = 0; k < 3; ++k) {
        XTurbanShellFireball* fireball = Fireball(_FindAvailableFireball());
        if (!fireball) return;
        fireball->StartUpwards(pos, VOLLEY_SPREAD * static_cast<float>(k - 1));
    }
}

void XBossTurbanShell::_CreateFireballRain(int gapSpot) {
    for (int i = 0; i < NUM_RAIN_COLUMNS; ++i) {
        XTurbanShellFireball* fireball = Fireball(_FindAvailableFireball());
        if (i == gapSpot || !fireball) continue;
        // The gap's neighbours stand a little further off, so that the gap is wide enough to pass.
        const float push = i < gapSpot ? -RAIN_GAP_PUSH : RAIN_GAP_PUSH;
        // The push applies to the whole side, not to one column: with the gap at 3, columns 0 to 2
        // move left and those from 4 on move right. The space between columns 2 and 4 becomes two
        // steps plus twice RAIN_GAP_PUSH.
        fireball->StartDownwards(RAIN_COLUMN_STEP * static_cast<float>(i) + RAIN_COLUMN_LEFT + push);
    }
}

// --- Death ---

void XBossTurbanShell::DeathBegin() {
    XBossBase::DeathBegin();
    // The pieces are checked because death may begin with no body built; the babies go with the
    // boss at once.
    if (m_spriteBody) m_spriteBody->GoInside();
    // The fireballs in flight finish their flight.
    for (auto& baby : m_spriteShellBabies) baby->Explode();
    if (XParticleManager* particles = Game() ? Game()->ParticleManager() : nullptr) {
        particles->CreateExplosion(m_posFinal, DEATH_EXPLOSION_SCALE_BIG, true);
        particles->CreateExpFlash(m_posFinal, DEATH_EXPFLASH_SCALE);
    }
}

void XBossTurbanShell::DeathEnd() { XBossBase::DeathEnd(); }

void XBossTurbanShell::DeathUpdate(float deltaTime) { XBossBase::DeathUpdate(deltaTime); }
