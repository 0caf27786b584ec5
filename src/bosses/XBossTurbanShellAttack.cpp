// The turban shell's attack script: the rise to the firing height, the volleys and the rain, the
// trip home with its babies and the fall back to the bottom.
#include <cmath>
#include <numbers>
#include <span>

#include "bosses/XBossScript.h"
#include "bosses/XBossTurbanShell.h"
#include "bosses/XTurbanShellBody.h"
#include "bosses/XTurbanShellFireball.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"
#include "game/XParticleManager.h"

namespace {
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
using A = XBossTurbanShell::ATTACKSTATE;

// What IDLE waits for and where it goes, by its entry count: shoot, home, shoot, fast shoot,
// home; past the table's end the count starts again.
struct IdleRow {
    enum class Speed { KEEP, SLOW, FAST };
    float wait;
    A next;
    Speed speed;
};
// KEEP on the home rows is harmless to the pace, since only MOVE_TO_SHOOT reads the speed. The
// fourth row's FAST lasts until the first row sets SLOW again in the next round.
constexpr IdleRow IDLE_SCRIPT[] = {
    {1.0f, A::MOVE_TO_SHOOT, IdleRow::Speed::SLOW}, {1.0f, A::RISE_TO_HOME, IdleRow::Speed::KEEP},
    {3.5f, A::MOVE_TO_SHOOT, IdleRow::Speed::SLOW}, {1.0f, A::MOVE_TO_SHOOT, IdleRow::Speed::FAST},
    {1.0f, A::RISE_TO_HOME, IdleRow::Speed::KEEP},
};

// The bob in HOME is a cosine, which starts at its peak, so the rise must end at 200 + 12 = 212.
// Ending at HOME_POSY would make the shell jump 12 units on arrival.
constexpr Vector2 HOME_END{XBossTurbanShell::HOME_POSX,
                           XBossTurbanShell::HOME_POSY + XBossTurbanShell::HOME_UPDOWN_OFFSET};
}  // namespace

// A new attack starts the gap table from its first entry and drops a shake still running, before
// IDLE is entered.
void XBossTurbanShell::AttackBegin() {
    m_fireballRainGapPosIndex = 0;
    m_shakeTimer = 0.0f;
    SetAttackState(IDLE);
}

void XBossTurbanShell::AttackEnd() { SetAttackState(NONE); }

// MOVE_TO_SHOOT needs no setup: its update works from the current position and the speed flag
// alone.
void XBossTurbanShell::AttackStateEnter() {
    switch (m_attackState) {
        case IDLE: AttackStateEnter_Idle(); break;
        case SHOOT: AttackStateEnter_Shoot(); break;
        case RISE_TO_HOME: AttackStateEnter_RiseToHome(); break;
        case HOME: AttackStateEnter_Home(); break;
        case FALL: AttackStateEnter_Fall(); break;
        default: break;
    }
}

// HOME is the one state that leaves something behind, a body that may be out.
void XBossTurbanShell::AttackStateExit() {
    if (m_attackState == HOME) AttackStateExit_Home();
}

void XBossTurbanShell::AttackStateUpdate(float deltaTime) {
    switch (m_attackState) {
        case IDLE: AttackStateUpdate_Idle(deltaTime); break;
        case MOVE_TO_SHOOT: AttackStateUpdate_MoveToShoot(deltaTime); break;
        case SHOOT: AttackStateUpdate_Shoot(deltaTime); break;
        case RISE_TO_HOME: AttackStateUpdate_RiseToHome(deltaTime); break;
        case HOME: AttackStateUpdate_Home(deltaTime); break;
        case FALL: AttackStateUpdate_Fall(deltaTime); break;
        default: break;
    }
}

// --- IDLE: a wait at the bottom, then the script's next step ---

void XBossTurbanShell::AttackStateEnter_Idle() {
    const IdleRow* row = XBossScript::NextByCount(std::span<const IdleRow>(IDLE_SCRIPT), StateCounter(), false);
    if (!row) {
        // The script starts over within this frame.
        m_nextWait = 0.0f;
        m_nextAttackState = IDLE;
        // The count must be cleared before IDLE is entered again; otherwise the lookup would run
        // past the table's end once more and find no row.
        SetAttackStateCount(IDLE, 0);
        SetAttackState(IDLE);
        return;
    }
    m_nextWait = row->wait;
    m_nextAttackState = row->next;
    if (row->speed != IdleRow::Speed::KEEP) m_bMoveFaster = row->speed == IdleRow::Speed::FAST;
}

void XBossTurbanShell::AttackStateUpdate_Idle(float /*deltaTime*/) {
    if (m_attackStateTime >= m_nextWait) SetAttackState(m_nextAttackState);
}

// --- MOVE_TO_SHOOT: straight up to the firing height ---

void XBossTurbanShell::AttackStateUpdate_MoveToShoot(float deltaTime) {
    const float speed = m_bMoveFaster ? MOVE_SPEED_FAST : MOVE_SPEED_SLOW;
    // Clamping to the firing height keeps a long frame from overshooting, and it lets the
    // comparison below succeed on the frame that arrives. X is left as it is.
    SetPosY(JTools::MinF(SHOOT_POSY_HIGH, m_pos.y + speed * deltaTime));
    if (m_pos.y >= SHOOT_POSY_HIGH) SetAttackState(SHOOT);
}

// --- SHOOT: the volleys upward, then the rain rows ---

void XBossTurbanShell::AttackStateEnter_Shoot() {
    // The climb ended at this height, so the easing in the update holds the shell still until the
    // volley is over and the target changes.
    m_desiredPosY = SHOOT_POSY_HIGH;
    m_fireballCounter = NUM_FIREBALLSHOOT;
    SetSubState(0);
}

void XBossTurbanShell::AttackStateUpdate_Shoot(float deltaTime) {
    // Both easings run in every step of SHOOT: the first sinks the shell during the rain, the
    // second brings the recoil offset back to 0 between shots.
    SetPosY(JTools::TranslateSmooth(m_pos.y, m_desiredPosY, 6.0f, 0.05f, deltaTime));
    SetPosOffsetY(JTools::TranslateSmooth(m_posOffset.y, 0.0f, 12.0f, 0.05f, deltaTime));
    switch (m_subState) {
        case 0:
            // The first shot also waits one interval, so 14 shots take 14 * 0.2 = 2.8 seconds.
            if (m_subStateTime < SHOOT_INTERVAL) break;
            // Sound and flash need the game context; the fireball is launched without it too.
            if (Game()) PlaySound(Game()->AudioGunLarge());
            _CreateFireballUpwards(MuzzlePos() + MUZZLE_SHOT_OFFSET);
            if (XParticleManager* particles = Game() ? Game()->ParticleManager() : nullptr)
                particles->CreateGunShotFlash(MuzzlePos(), GUNSHOT_FLASH_SCALE);
            SetPosOffsetY(RECOIL_OFFSET);
            // Subtracting the interval instead of zeroing the clock keeps the remainder. At 0.21
            // the next shot starts from 0.01, so the rhythm doesn't drift with the frame rate.
            m_subStateTime -= SHOOT_INTERVAL;
            if (--m_fireballCounter <= 0) {
                m_desiredPosY = SHOOT_POSY_LOW;
                SetSubState(1);
            }
            break;
        case 1:
            // The rain takes its fireballs from the same pool as the volley, so it waits until all
            // of them are available again.
            if (!_AllFireballsAvailable()) break;
            m_fireballCounter = NUM_FIREBALLRAIN;
            SetSubState(2);
            break;
        case 2:
            if (m_subStateTime < RAIN_INTERVAL) break;
            if (Game()) PlaySound(Game()->AudioFallLong());
            _CreateFireballRain(FIREBALLRAIN_GAP_POS[static_cast<size_t>(m_fireballRainGapPosIndex)]);
            // The first SHOOT uses entries 0 to 5, the second 6 to 11, the third 12 to 17, and
            // then the index wraps to 0.
            m_fireballRainGapPosIndex = (m_fireballRainGapPosIndex + 1) % NUM_GAP_POS;
            m_subStateTime -= RAIN_INTERVAL;
            if (--m_fireballCounter <= 0) SetSubState(3);
            break;
        case 3:
            // IDLE is held back until the last fireball is available, so its wait begins on a
            // clear field and the next volley finds a full pool.
            if (_AllFireballsAvailable()) SetAttackState(IDLE);
            break;
        default: break;
    }
}

// --- RISE_TO_HOME: up to the top of the bobbing at home ---

void XBossTurbanShell::AttackStateEnter_RiseToHome() {
    // The start is read from the current position, so the glide begins without a jump wherever the
    // shell has settled.
    m_moveStartPos = m_pos;
    m_moveEndPos = HOME_END;
}

void XBossTurbanShell::AttackStateUpdate_RiseToHome(float /*deltaTime*/) {
    const float ratio = m_attackStateTime / RISE_DURATION;
    SetPos(JTools::InterpolateEaseInOutV2(m_moveStartPos, m_moveEndPos, ratio));
    if (ratio >= 1.0f) SetAttackState(HOME);
}

// --- HOME: the stream of babies, a second's pause, then the body may come out ---

void XBossTurbanShell::AttackStateEnter_Home() {
    m_shellBabyCounter = NUM_SPAWNBABIES;
    SetSubState(0);
}

void XBossTurbanShell::AttackStateUpdate_Home(float /*deltaTime*/) {
    // One bob takes 2 seconds: y is 212 at time 0, 188 after 1 second and 212 again after 2. It
    // follows the state's clock, so changing the step doesn't break the motion.
    const float bob = HOME_UPDOWN_OFFSET * std::cos(TWO_PI * m_attackStateTime / HOME_UPDOWN_DURATION);
    SetPos(HOME_POSX, HOME_POSY + bob);
    switch (m_subState) {
        case 0: {
            if (m_subStateTime < SPAWN_INTERVAL) break;
            // The stream fans a little: +5, 0, -5, 0, ... degrees by the babies still to come.
            const int c = m_shellBabyCounter;
            // The counter runs down from 15: 15 % 4 = 3 gives +5, 14 gives 0, 13 gives -5 and 12
            // gives 0.
            const float d = c % 4 == 3 ? 5.0f : (c % 4 == 1 ? -5.0f : 0.0f);
            _SpawnShellBaby(m_spriteBody->GetSpawnPos(), m_spriteBody->RotFinal() + 180.0f + d);
            m_subStateTime -= SPAWN_INTERVAL;
            if (--m_shellBabyCounter <= 0) SetSubState(1);
            break;
        }
        case 1:
            if (m_subStateTime < COMEOUT_DELAY) break;
            m_spriteBody->SetComeOut(true);
            SetSubState(2);
            break;
        case 2:
            if (m_subStateTime >= COMEOUT_DURATION) SetAttackState(FALL);
            break;
        default: break;
    }
}

// Sends the body in on leaving HOME, whatever the next state is; the null check covers a boss that
// has no body at that moment.
void XBossTurbanShell::AttackStateExit_Home() {
    if (m_spriteBody) m_spriteBody->SetComeOut(false);
}

// --- FALL: a hop, then the drop back to the bottom ---

void XBossTurbanShell::AttackStateEnter_Fall() {
    SetSubState(0);
    m_moveStartPos = m_pos;
    // The hop starts from wherever the bob happens to be, so its top is 160 above that point and
    // not at a fixed height.
    m_moveEndPos = m_pos + Vector2(0.0f, JUMP_HEIGHT);
}

void XBossTurbanShell::AttackStateUpdate_Fall(float /*deltaTime*/) {
    if (m_subState == 0) {
        const float ratio = m_subStateTime / JUMP_DURATION;
        SetPos(JTools::InterpolateSinV2(m_moveStartPos, m_moveEndPos, ratio));
        if (ratio < 1.0f) return;
        if (Game()) PlaySound(Game()->AudioSwooshBig());
        // The drop starts from the position the hop really reached and also brings x from the home
        // side back to 0, where the next climb goes straight up.
        m_moveStartPos = m_pos;
        m_moveEndPos = Vector2(0.0f, SHOOT_POSY_LOW);
        SetSubState(1);
        return;
    }
    const float ratio = m_subStateTime / FALL_DURATION;
    SetPos(JTools::InterpolatePowerInvV2(m_moveStartPos, m_moveEndPos, 3, ratio));
    if (ratio >= 1.0f) SetAttackState(IDLE);
}
