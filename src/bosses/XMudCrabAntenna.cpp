/*
 * Runs one antenna from whole to broken. ProcessHit takes life and starts the shake timer; Update
 * plays the shake and, on finding no life left, does the break once. Between the fatal hit and
 * that Update the antenna still collides, but further hits change nothing. Hits and the break's
 * sounds and particles go through the game context and are skipped without one.
 */
#include "bosses/XMudCrabAntenna.h"

#include <cmath>
#include <numbers>

#include "AtlasLayout.h"
#include "bosses/XBossMudCrab.h"
#include "bosses/XBossScript.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XGameContext.h"
#include "game/XParticleManager.h"
#include "game/XRangManager.h"

namespace {
constexpr Vector2 SIZE{64, 112};
// Offsets of the left antenna; Mirror adapts them for the right one.
constexpr Vector2 POS_OFFSET{-24, 43};
constexpr Vector2 CIRCLE_POS{-9, 28};
constexpr float CIRCLE_RADIUS = 24.0f;
}  // namespace

XMudCrabAntenna::XMudCrabAntenna(XBossMudCrab* boss, JSceneManager* sceneManager, bool bLeft)
    : JSprite(sceneManager), m_bossRef(boss), m_gameRef(XGameContext::Of(sceneManager)), m_bLeft(bLeft) {}

XMudCrabAntenna::~XMudCrabAntenna() = default;

void XMudCrabAntenna::Create() {
    JSprite::Create();
    // Drops the circles of an earlier Create, so that m_collideIndex refers to the one added
    // below.
    ResetCollideObjList();
    const int side = m_bLeft ? XBossScript::LEFT : XBossScript::RIGHT;
    SetSize(SIZE);
    XBullet::SetupFrames(
        *this, side == XBossScript::LEFT ? Atlas::GameChara::MudCrabAntennaL : Atlas::GameChara::MudCrabAntennaR);
    SetUVFrameIndex(FRAME_WHOLE, true);
    SetPosOffset(XBossScript::Mirror(POS_OFFSET, side));
    m_collideIndex = AddCollideCircle(XBossScript::Mirror(CIRCLE_POS, side), CIRCLE_RADIUS);
    m_bBroken = false;
    m_life = LIFE;
    m_shakeTimer = 0.0f;
}

void XMudCrabAntenna::Destroy() {
    m_bossRef = nullptr;
    JSprite::Destroy();
}

void XMudCrabAntenna::Update(float deltaTime) {
    if (m_shakeTimer > 0.0f) m_shakeTimer -= deltaTime;
    if (m_shakeTimer <= 0.0f) {
        m_shakeTimer = 0.0f;
        SetRotationOffset(0.0f);
    } else {
        const float e = JTools::MaxF(0.0f, SHAKE_DURATION - m_shakeTimer);
        // The wave makes six swings a second, 18 in a full shake, while its amplitude falls from
        // 10 degrees to 0. At e = 1/24 s, a quarter of a swing, the sine reaches its first peak.
        const float wave = std::sin(2.0f * std::numbers::pi_v<float> * e / SHAKE_SIN_DURATION);
        SetRotationOffset(JTools::InterpolateSin(SHAKE_OFFSET, 0.0f, e / SHAKE_DURATION) * wave);
    }
    JSprite::Update(deltaTime);
    // m_bBroken keeps the explosion from repeating, since the life stays at 0 afterwards.
    if (m_bBroken || m_life > 0) return;
    if (m_gameRef) {
        if (JAudioManager* audio = m_sceneManagerRef->AudioManager())
            audio->PlaySound(m_gameRef->AudioEnemyExplode(), true, 0.0f);
        if (XParticleManager* particles = m_gameRef->ParticleManager()) {
            particles->CreateExplosion(GetCollidePos(), BREAK_EXPLOSION_SCALE, false);
            particles->CreateExpFlash(GetCollidePos(), BREAK_EXPFLASH_SCALE);
        }
    }
    SetUVFrameIndex(FRAME_BROKEN, false);
    m_bBroken = true;
}

bool XMudCrabAntenna::CheckCollision(JScreenObj* screenObj) { return !m_bBroken && JSprite::CheckCollision(screenObj); }

bool XMudCrabAntenna::ProcessHit(XBoomerang& /*boomerang*/) {
    if (m_life <= 0) return true;
    const XRangManager* rangs = m_gameRef ? m_gameRef->RangManager() : nullptr;
    if (m_gameRef)
        if (JAudioManager* audio = m_sceneManagerRef->AudioManager())
            audio->PlaySound(m_gameRef->AudioEnemyDamage(), true, 0.0f);
    // Without a rang manager the power counts as 0: the hit still flashes and shakes but costs no
    // life.
    m_life = JTools::MaxI(0, m_life - (rangs ? rangs->Power() : 0));
    if (m_bossRef) m_bossRef->StartHitEffect(HIT_EFFECT_DURATION);
    // A hit during a shake starts it over at full amplitude.
    m_shakeTimer = SHAKE_DURATION;
    return true;
}

Vector2 XMudCrabAntenna::GetCollidePos() const {
    // Before Create there is no circle, so the sprite's own final position stands in.
    if (m_collideIndex < 0 || static_cast<size_t>(m_collideIndex) >= m_collideObjList.size()) return m_posFinal;
    return m_collideObjList[static_cast<size_t>(m_collideIndex)]->PosFinal();
}
