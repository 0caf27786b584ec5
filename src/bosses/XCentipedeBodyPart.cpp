/*
 * Gives the parts of a segmented boss their shared life, damage and staged death. A hit lowers the
 * life in ProcessHit; the next Update finds it at 0 and calls Break, which starts the effects and
 * enters BROKEN. State changes go through three dispatchers to one hook per state, which derived
 * parts override. In DEATH the segments run the same stages, delayed by their index, and empty one
 * list of stones held by the boss.
 */
#include "bosses/XCentipedeBodyPart.h"

#include <cmath>
#include <numbers>

#include "bosses/XBossCentipede.h"
#include "bosses/XBossPiece.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"
#include "game/XParticle.h"
#include "game/XParticleManager.h"
#include "game/XRangManager.h"
#include "game/XStoneManager.h"

XCentipedeBodyPart::XCentipedeBodyPart(XBossCentipede* boss, JSceneManager* sceneManager, int segmentIndex, bool bLarge,
                                       bool bImmortal)
    : JComposite(sceneManager),
      m_bossRef(boss),
      m_segmentIndex(segmentIndex),
      m_bLarge(bLarge),
      m_bImmortal(bImmortal),
      m_gameRef(XGameContext::Of(sceneManager)) {}

void XCentipedeBodyPart::Destroy() {
    // The attached parts go first. The explosion and flash are merely forgotten here, not
    // destroyed, and clearing the boss pointer makes later death steps treat the stone list as
    // empty.
    m_parts.Destroy();
    m_explosionRef = nullptr;
    m_expFlashRef = nullptr;
    m_bossRef = nullptr;
    JAnimSprite::Destroy();
}

void XCentipedeBodyPart::Update(float deltaTime) {
    m_parts.Update(deltaTime);
    // Passes the current position to the effects from Break, so they move along with the segment.
    XBossPiece::Carry(m_explosionRef, m_posFinal);
    XBossPiece::Carry(m_expFlashRef, m_posFinal);
    JAnimSprite::Update(deltaTime);
    // BROKEN and DEATH are left out, so a part whose life stays at 0 breaks once and not on each
    // update. An immortal part can reach 0 without breaking.
    const bool bAlive = m_state == NORMAL || m_state == FLAME_CHARGE || m_state == FLAME_ON;
    if (bAlive && !m_bImmortal && m_life <= 0) Break();
}

void XCentipedeBodyPart::SetAlpha(float alpha) {
    JAnimSprite::SetAlpha(alpha);
    m_parts.SetAlpha(alpha);
}

void XCentipedeBodyPart::StartHitEffect(float effectDuration) {
    JAnimSprite::StartHitEffect(effectDuration);
    m_parts.StartHitEffect(effectDuration);
}

// Without a game context or particle manager the effects are skipped, but the state still changes.
void XCentipedeBodyPart::Break() {
    if (m_gameRef) {
        PlaySound(m_gameRef->AudioEnemyExplode());
        if (XParticleManager* particles = m_gameRef->ParticleManager()) {
            m_explosionRef = particles->CreateExplosion(m_posFinal, BREAK_EXPLOSION_SCALE * ExplosionFactor(), false);
            m_expFlashRef = particles->CreateExpFlash(m_posFinal, BREAK_EXPFLASH_SCALE * ExplosionFactor());
        }
    }
    SetState(BROKEN, true);
}

bool XCentipedeBodyPart::ProcessHit(XBoomerang& /*boomerang*/) {
    // A part with no life left still reports the hit as handled, but without sound, flash or
    // damage.
    if (m_life <= 0) return true;
    if (m_gameRef) PlaySound(m_gameRef->AudioEnemyDamage());
    const XRangManager* rangs = m_gameRef ? m_gameRef->RangManager() : nullptr;
    // Clamped at 0: with life 30 and power 8 the hits leave 22, 14, 6 and 0. Without a manager the
    // power is 0, so the part flashes but loses nothing.
    m_life = JTools::MaxI(0, m_life - (rangs ? rangs->Power() : 0));
    StartHitEffect(XBossBase::DAMAGE_EFFECT_DURATION);
    return true;
}

// --- States ---

void XCentipedeBodyPart::StateEnter() {
    switch (m_state) {
        case NORMAL: StateEnter_Normal(); break;
        case FLAME_CHARGE: StateEnter_FlameCharge(); break;
        case FLAME_ON: StateEnter_FlameOn(); break;
        case BROKEN: StateEnter_Broken(); break;
        case DEATH: StateEnter_Death(); break;
        default: break;
    }
}

void XCentipedeBodyPart::StateExit() {
    switch (m_state) {
        case NORMAL: StateExit_Normal(); break;
        case FLAME_CHARGE: StateExit_FlameCharge(); break;
        case FLAME_ON: StateExit_FlameOn(); break;
        case BROKEN: StateExit_Broken(); break;
        case DEATH: StateExit_Death(); break;
        default: break;
    }
}

void XCentipedeBodyPart::StateUpdate(float deltaTime) {
    switch (m_state) {
        case NORMAL: StateUpdate_Normal(deltaTime); break;
        case FLAME_CHARGE: StateUpdate_FlameCharge(deltaTime); break;
        case FLAME_ON: StateUpdate_FlameOn(deltaTime); break;
        case BROKEN: StateUpdate_Broken(deltaTime); break;
        case DEATH: StateUpdate_Death(deltaTime); break;
        default: break;
    }
}

// --- Staged death ---

void XCentipedeBodyPart::StateEnter_Death() {
    // The death stages keep their own clock, advanced in StateUpdate_Death, so it has to be zeroed
    // here and at each change of stage.
    m_subState = 0;
    m_subStateTime = 0.0f;
}

void XCentipedeBodyPart::StateUpdate_Death(float deltaTime) {
    m_subStateTime += deltaTime;
    const float t = m_subStateTime;
    const float i = static_cast<float>(m_segmentIndex);
    XParticleManager* particles = m_gameRef ? m_gameRef->ParticleManager() : nullptr;
    switch (m_subState) {
        case 0:
            // The delay grows with the index, so the rings run along the body from segment 0
            // onwards.
            if (t < DEATH_RING_DELAY * i) return;
            if (m_segmentIndex > 0) {
                // Just the even segments sound, which halves the number of overlapping explosions;
                // segment 0 gets neither ring nor sound here.
                if (m_segmentIndex % 2 == 0 && m_gameRef) PlaySound(m_gameRef->AudioEnemyExplode());
                if (particles) particles->CreateFireRingExp(m_posFinal, DeathExplosionScale());
            }
            m_subState = 1;
            m_subStateTime = 0.0f;
            return;
        case 1:
            // The clock restarted, so the index delay counts a second time: segment 4 waits 4 ring
            // delays for its ring, then 4 more plus the fade delay before it fades.
            if (t < DEATH_RING_DELAY * i + DEATH_FADE_DELAY) return;
            // A timer at 0 makes the even segments explode on the first update of the fade.
            m_deathExpTimer = 0.0f;
            // Tied to segment 0 so that the big explosion plays once for the whole boss.
            if (m_segmentIndex == 0 && m_gameRef) {
                PlaySound(m_gameRef->AudioBossExplodeA());
                PlaySound(m_gameRef->AudioBossExplodeB());
            }
            m_subState = 2;
            m_subStateTime = 0.0f;
            return;
        case 2: {
            SetPosOffset(m_posOffset.x,
                         DEATH_SHAKE_DISTANCE * std::sin(2.0f * std::numbers::pi_v<float> * t / DEATH_SHAKE_DURATION));
            if (m_segmentIndex % 2 == 0) {
                m_deathExpTimer -= deltaTime;
                if (m_deathExpTimer <= 0.0f) DeathExplode();
            }
            // Capped at 1 because this stage can outlast the fade while stones are left; the alpha
            // then stays at 0.
            SetAlpha(JTools::InterpolateLinear(1.0f, 0.0f, JTools::MinF(1.0f, t / DEATH_FADE_DURATION)));
            const bool bStonesLeft = m_bossRef && !m_bossRef->DropStoneList().empty();
            // No segment finishes while the shared list has entries. The even ones go on
            // exploding, already invisible, until it is empty; without a boss the fade time alone
            // decides.
            if (t >= DEATH_FADE_DURATION && !bStonesLeft) SetState(NONE, true);
            return;
        }
        default: return;
    }
}

void XCentipedeBodyPart::DeathExplode() {
    XParticleManager* particles = m_gameRef ? m_gameRef->ParticleManager() : nullptr;
    if (particles) particles->CreateExplosion(m_posFinal, DeathExplosionScale(), false);
    // Every mode drops the gems, time attack included; a full pool loses the gem, the entry
    // is used up all the same.
    if (m_bossRef && !m_bossRef->DropStoneList().empty()) {
        // Taken by reference, so the erase shortens the boss's own list and no two segments drop
        // the same entry.
        std::vector<int>& stones = m_bossRef->DropStoneList();
        // Copied before the erase, which moves the following entries forward.
        const int type = stones.front();
        stones.erase(stones.begin());
        const Vector2 dir = JTools::ConvertRotToDir(JTools::RandomF(-MAX_DROPSTONEANGLE, MAX_DROPSTONEANGLE));
        if (XStoneManager* stoneManager = m_gameRef ? m_gameRef->StoneManager() : nullptr)
            stoneManager->CreateStone(type, m_posFinal, dir, 0.0f);
    }
    // Set anew rather than added to, so a long frame doesn't cause a burst of explosions. It also
    // runs when no stone was left to drop.
    m_deathExpTimer = DEATH_EXPLOSION_INTERVAL;
}

// --- Sounds ---

void XCentipedeBodyPart::PlaySound(int audioIndex) const {
    // A missing scene or audio manager just means silence, so callers need no check of their own.
    if (JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr)
        audio->PlaySound(audioIndex, true, 0.0f);
}

void XCentipedeBodyPart::FadeOutSound(int audioIndex, float duration) const {
    if (JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr)
        audio->FadeOutSound(audioIndex, duration);
}
