// The shark's attack script: the waits and moves by the entry count of WAIT_HIDDEN, the passes,
// the volleys, the spiral, the laser and the lunge.
#include <cmath>

#include "bosses/XBossScript.h"
#include "bosses/XBossShark.h"
#include "bosses/XEffectLaserCharge.h"
#include "bosses/XEffectLaserFlash.h"
#include "framework/JAnimSprite.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XBulletManager.h"
#include "game/XBulletSmall.h"
#include "game/XGameContext.h"
#include "game/XMainChara.h"
#include "game/XParticleManager.h"

namespace {
using S = XBossShark;
using Row = XBossShark::ScriptRow;
// Names for bFromLeft: a LEFT row starts beyond the left edge and faces right, because
// EnterFromSide flips the shark only for the other side.
constexpr bool LEFT = true;
// The gun timers are set anew, not advanced, so each run loses the float rounding of its frames:
// one that ends within a hair of zero has run out, and a 1 s timer takes 60 frames of 1/60 s.
constexpr float TIMER_SLACK = 1e-4f;
constexpr bool RIGHT = false;

// The laser flag has no FIELD_ bit here, so the false at the end is never copied and m_nextLaser
// keeps the value of the last In row.
constexpr Row Across(float wait, bool bFromLeft, float y, float speed) {
    return {wait, S::MOVE_ACROSS, S::FIELD_SIDE | S::FIELD_POSY | S::FIELD_SPEED, bFromLeft, y, speed, false};
}
// MOVE_IN takes a fixed time and needs no speed, so the 0 is not flagged. bLaser decides which
// state follows once the shark has arrived: LASER or SHOOT.
constexpr Row In(float wait, bool bFromLeft, float y, bool bLaser) {
    return {wait, S::MOVE_IN, S::FIELD_SIDE | S::FIELD_POSY | S::FIELD_LASER, bFromLeft, y, 0.0f, bLaser};
}
// The height of a lunge is the constant -360, so a row chooses just the wait and the side.
constexpr Row Charge(float wait, bool bFromLeft) {
    return {wait, S::CHARGE, S::FIELD_SIDE | S::FIELD_POSY, bFromLeft, -360.0f, 0.0f, false};
}
// No speed is flagged: MOVE_SHOOT swims at MOVESHOOT_SPEED and leaves m_nextSpeed alone.
constexpr Row Shoot(float wait, bool bFromLeft, float y) {
    return {wait, S::MOVE_SHOOT, S::FIELD_SIDE | S::FIELD_POSY, bFromLeft, y, 0.0f, false};
}

// By the entry count of WAIT_HIDDEN. Past the end the count goes back to 1 and WAIT_HIDDEN comes
// again at once, so the first row, the slow pass along the top, is played once per fight.
constexpr Row SCRIPT[] = {
    Across(0.0f, LEFT, 320.0f, 100.0f),  // 1
    In(1.5f, RIGHT, 160.0f, false),      // 2: the spiral
    In(1.5f, LEFT, 0.0f, true),          // 3: the laser
    Across(1.5f, RIGHT, -160.0f, 300.0f),
    Charge(6.0f, LEFT),  // 5
    In(1.5f, LEFT, 0.0f, true),
    Charge(1.0f, RIGHT),
    Across(0.0f, RIGHT, -580.0f, 450.0f),
    Charge(0.0f, LEFT),  // 9
    Shoot(1.5f, LEFT, 0.0f),
    Charge(1.0f, RIGHT),
    Charge(6.0f, LEFT),
    Shoot(1.5f, LEFT, 0.0f),  // 13
};
}  // namespace

// The count starts at 1, so 1 to 13 name the rows above and 14 gives null, which the entry to
// WAIT_HIDDEN must handle.
const XBossShark::ScriptRow* XBossShark::ScriptRowFor(int count) {
    return XBossScript::NextByCount(std::span<const Row>(SCRIPT), count, false);
}

void XBossShark::AttackBegin() { SetAttackState(WAIT_HIDDEN); }

// Leaving LASER hides its sprites but touches no sound, so a fight that ends in the middle of a
// beam must silence the charge and the loop here.
void XBossShark::AttackEnd() {
    if (Game()) {
        StopSound(Game()->AudioLaserCharge());
        StopSound(Game()->AudioLaserLoop());
    }
    SetAttackState(NONE);
}

// Picks the handler by m_attackState, which must already hold the new state at this point.
// AttackStateExit relies on the opposite: there it must still hold the state being left.
void XBossShark::AttackStateEnter() {
    switch (m_attackState) {
        case WAIT_HIDDEN: AttackStateEnter_WaitHidden(); break;
        case MOVE_ACROSS: AttackStateEnter_MoveAcross(); break;
        case MOVE_SHOOT: AttackStateEnter_MoveShoot(); break;
        case MOVE_IN: AttackStateEnter_MoveIn(); break;
        case MOVE_OUT: AttackStateEnter_MoveOut(); break;
        case SHOOT: AttackStateEnter_Shoot(); break;
        case LASER: AttackStateEnter_Laser(); break;
        case CHARGE: AttackStateEnter_Charge(); break;
        default: break;
    }
}

// Two states have something to undo: WAIT_HIDDEN hid the boss, and LASER left beams, flashes and
// charges showing.
void XBossShark::AttackStateExit() {
    switch (m_attackState) {
        case WAIT_HIDDEN: AttackStateExit_WaitHidden(); break;
        case LASER: AttackStateExit_Laser(); break;
        default: break;
    }
}

void XBossShark::AttackStateUpdate(float deltaTime) {
    switch (m_attackState) {
        case WAIT_HIDDEN: AttackStateUpdate_WaitHidden(deltaTime); break;
        case MOVE_ACROSS: AttackStateUpdate_MoveAcross(deltaTime); break;
        case MOVE_SHOOT: AttackStateUpdate_MoveShoot(deltaTime); break;
        case MOVE_IN: AttackStateUpdate_MoveIn(deltaTime); break;
        case MOVE_OUT: AttackStateUpdate_MoveOut(deltaTime); break;
        case SHOOT: AttackStateUpdate_Shoot(deltaTime); break;
        case LASER: AttackStateUpdate_Laser(deltaTime); break;
        case CHARGE: AttackStateUpdate_Charge(deltaTime); break;
        default: break;
    }
}

// --- Shared pieces ---

void XBossShark::EnterFromSide(float leftStartX, float leftTargetX, float rightStartX, float rightTargetX) {
    // The flip comes before the placing because it rebuilds the shapes and offsets for the new
    // facing. The shark then faces the way it is about to swim.
    SetFlip(!m_nextFromLeft);
    // Start and target share m_nextPosY, so the path is level. The moves read both points each
    // frame, and the lunge uses them again, swapped, for the way back.
    m_moveStartPos = Vector2(m_nextFromLeft ? leftStartX : rightStartX, m_nextPosY);
    m_moveTargetPos = Vector2(m_nextFromLeft ? leftTargetX : rightTargetX, m_nextPosY);
    SetPos(m_moveStartPos);
}

// The gun index is not clamped here, unlike in the Gun accessor: it must lie between 0 and
// NUM_GUNS - 1. The angle is in degrees and already mirrored for the facing if the caller wants
// that.
void XBossShark::FireSmall(int gun, float angle) {
    if (!Game()) return;
    const Vector2 pos = m_spriteGun[static_cast<size_t>(gun)]->PosFinal();
    // A shot the pool cannot supply is simply missing; the flash and the sound go on.
    if (XBulletManager* bullets = Game()->BulletManager())
        bullets->CreateSmallFront(XBulletSmall::OVAL_RED, pos, angle, BULLET_SPEED);
    if (XParticleManager* particles = Game()->ParticleManager())
        particles->CreateGunShotFlash(pos, GUNSHOT_FLASH_SCALE);
}

// Turns both cannons toward the hero, each from its own position, by at most speed * deltaTime
// degrees a call. At AIM_SPEED_FIRING, 6.5 degrees a second, a beam can swing about 36 degrees in
// the 5.5 s it fires. Without a hero the cannons keep their rotation.
void XBossShark::AimCannons(float speed, float deltaTime) {
    const XMainChara* hero = Game() ? Game()->MainChara() : nullptr;
    if (!hero) return;
    for (auto& cannon : m_spriteCannon) {
        const float toHero = JTools::ConvertDirToRot(hero->PosFinal() - cannon->PosFinal());
        // The angle is brought into 0 to 360 before the clamp. A direction of -170 becomes 190 and
        // is kept; clamped as it stood it would end at 135, on the wrong side. A direction of 250
        // is held at 225.
        const float target = JTools::ClampF(JTools::NormalizeF(toHero, 0.0f, 360.0f), AIM_MIN, AIM_MAX);
        cannon->SetRotation(JTools::TranslateLinear(cannon->RotFinal(), target, speed, deltaTime));
    }
}

// Scale and alpha run from 0 to 1. The beams are also shown here, so they stay out of sight until
// the sub-state that first calls this.
void XBossShark::SetBeams(float scaleX, float alpha) {
    for (auto& beam : m_spriteLaser) {
        beam->SetScaleOffsetX(scaleX);
        beam->SetAlpha(alpha);
        beam->Show(true);
    }
}

// Just stores the value. AttackStateUpdate_Laser hands it to the sprites at the start of its next
// call, so a new scale is applied one update later.
void XBossShark::SetFlashScale(float scale) { m_flashScale = scale; }

// Each pointer is checked, so this also works while the effects are not built.
void XBossShark::HideLaserEffects() {
    for (size_t i = 0; i < NUM_CANNONS; ++i) {
        if (m_spriteLaser[i]) m_spriteLaser[i]->Show(false);
        if (m_spriteFlash[i]) m_spriteFlash[i]->Show(false);
        if (m_spriteCharge[i]) m_spriteCharge[i]->Show(false);
    }
}

// --- WAIT_HIDDEN ---

void XBossShark::AttackStateEnter_WaitHidden() {
    if (const ScriptRow* row = ScriptRowFor(StateCounter())) {
        m_nextWait = row->wait;
        m_nextAttackState = row->attackState;
        // A field without its bit keeps what an earlier row wrote, so a move must not read a field
        // its own row does not flag.
        if (row->fields & FIELD_SIDE) m_nextFromLeft = row->bFromLeft;
        if (row->fields & FIELD_POSY) m_nextPosY = row->posY;
        if (row->fields & FIELD_SPEED) m_nextSpeed = row->speed;
        if (row->fields & FIELD_LASER) m_nextLaser = row->bLaser;
    } else {
        // Taken at the 14th entry. With the count put back to 1 the next entry is number 2, the
        // spiral from the right, and the zero wait lets that happen at the next update.
        m_nextWait = 0.0f;
        m_nextAttackState = WAIT_HIDDEN;
        SetAttackStateCount(WAIT_HIDDEN, 1);
    }
    // The shark stays where the last move left it while hidden. The moves that can follow all
    // place it anew through EnterFromSide.
    Show(false);
}

void XBossShark::AttackStateUpdate_WaitHidden(float /*deltaTime*/) {
    // A wait of 0 is over at the first update.
    if (m_attackStateTime >= m_nextWait) SetAttackState(m_nextAttackState);
}

void XBossShark::AttackStateExit_WaitHidden() { Show(true); }

// --- MOVE_ACROSS: a pass from edge to edge ---

void XBossShark::AttackStateEnter_MoveAcross() {
    const float left = XGameContext::SCREEN_LIMIT_LEFT;
    const float right = XGameContext::SCREEN_LIMIT_RIGHT;
    // The shift moves both ends along the swimming direction. From the left the pass starts at 270
    // - 80 = 190 units outside the edge and ends 270 + 80 = 350 beyond the other one; from the
    // right it is the mirror image. The path is therefore the screen width plus 540 units.
    EnterFromSide(left - ACROSS_MARGIN + ACROSS_SHIFT, right + ACROSS_MARGIN + ACROSS_SHIFT,
                  right + ACROSS_MARGIN - ACROSS_SHIFT, left - ACROSS_MARGIN - ACROSS_SHIFT);
    m_spriteFace->PlayAnim(FACE_SEQ_IDLE, true, false, 0.0f);
}

void XBossShark::AttackStateUpdate_MoveAcross(float deltaTime) {
    SetPos(JTools::TranslateLinearV2(m_pos, m_moveTargetPos, m_nextSpeed, deltaTime));
    // The exact comparison needs the step above to land on the target itself and not pass it;
    // otherwise the move would never end.
    if (m_pos == m_moveTargetPos) SetAttackState(WAIT_HIDDEN);
}

// --- MOVE_SHOOT: a pass firing volleys from the three guns ---

void XBossShark::AttackStateEnter_MoveShoot() {
    // Takes the path and the face animation of a plain pass; the update then uses its own fixed
    // speed.
    AttackStateEnter_MoveAcross();
    // At 150 units a second the first volley comes after 285 units. The shark started 190 outside
    // the edge, so it is then 95 inside it.
    m_shootTimer = MOVESHOOT_FIRST_SHOT;
}

void XBossShark::AttackStateUpdate_MoveShoot(float deltaTime) {
    m_shootTimer -= deltaTime;
    if (m_shootTimer <= TIMER_SLACK) {
        if (Game()) PlaySound(Game()->AudioGunSmall());
        // Mirrors the fan with the facing: 210 becomes -210, the same direction as 150, while the
        // middle gun's 180 stays as it is.
        const float a = m_bFlipped ? -1.0f : 1.0f;
        for (int i = 0; i < NUM_GUNS; ++i) FireSmall(i, VOLLEY_ANGLES[static_cast<size_t>(i)] * a);
        m_shootTimer = MOVESHOOT_INTERVAL;
    }
    SetPos(JTools::TranslateLinearV2(m_pos, m_moveTargetPos, MOVESHOOT_SPEED, deltaTime));
    if (m_pos == m_moveTargetPos) SetAttackState(WAIT_HIDDEN);
}

// --- MOVE_IN: to the middle, for the spiral or the laser ---

void XBossShark::AttackStateEnter_MoveIn() {
    const float left = XGameContext::SCREEN_LIMIT_LEFT;
    const float right = XGameContext::SCREEN_LIMIT_RIGHT;
    // Coming from the left it stops at x = 80, from the right at x = -80, so in both cases it
    // swims 80 units past x = 0.
    EnterFromSide(left - IN_MARGIN, IN_TARGET_X, right + IN_MARGIN, -IN_TARGET_X);
    m_spriteFace->PlayAnim(FACE_SEQ_IDLE, true, false, 0.0f);
}

void XBossShark::AttackStateUpdate_MoveIn(float /*deltaTime*/) {
    // The move is timed, not driven by a speed: it takes 3.5 s whatever the distance.
    const float r = m_attackStateTime / MOVEIN_DURATION;
    SetPos(JTools::InterpolateSinV2(m_moveStartPos, m_moveTargetPos, r));
    if (r >= 1.0f) SetAttackState(m_nextLaser ? LASER : SHOOT);
}

// --- MOVE_OUT: on the way it faces, off the screen ---

void XBossShark::AttackStateEnter_MoveOut() {
    // Starts from wherever the shark stands and does not flip it, so it leaves on the side
    // opposite to the one it came from.
    m_moveStartPos = m_pos;
    const float x =
        m_bFlipped ? XGameContext::SCREEN_LIMIT_LEFT - OUT_MARGIN : XGameContext::SCREEN_LIMIT_RIGHT + OUT_MARGIN;
    m_moveTargetPos = Vector2(x, m_moveStartPos.y);
    // SHOOT and LASER froze the face on frame 0, so the idle animation has to be started again.
    m_spriteFace->PlayAnim(FACE_SEQ_IDLE, true, false, 0.0f);
}

void XBossShark::AttackStateUpdate_MoveOut(float /*deltaTime*/) {
    const float r = m_attackStateTime / MOVEOUT_DURATION;
    SetPos(JTools::InterpolateSinInvV2(m_moveStartPos, m_moveTargetPos, r));
    if (r >= 1.0f) SetAttackState(WAIT_HIDDEN);
}

// --- SHOOT: the spiral, counter-clockwise whatever the facing, the guns taking turns ---

void XBossShark::AttackStateEnter_Shoot() {
    // After this first second a shot follows every 0.05 s. Up to the end at 15 s that makes about
    // 280 shots, nearly eight turns of 36 shots each.
    m_shootTimer = SPIRAL_FIRST_SHOT;
    m_shootAngle = 0.0f;
    m_shootCounter = 0;
    m_spriteFace->StopAnimAt(0);
}

void XBossShark::AttackStateUpdate_Shoot(float deltaTime) {
    m_shootTimer -= deltaTime;
    if (m_shootTimer <= TIMER_SLACK) {
        const int k = m_shootCounter % NUM_GUNS;
        // The sound goes with gun 0 alone, so it is heard once for every three shots, about 0.15 s
        // apart.
        if (k == 0 && Game()) PlaySound(Game()->AudioGunSmall());
        // Each full turn starts a little further round.
        const float turns = std::trunc(m_shootAngle / 360.0f);
        // The first turn starts at 120 degrees. Shot 36 has m_shootAngle = 360 and turns = 1,
        // which gives 484, the same as 124, so its bullets fly between those of the turn before.
        // Steps of 10 are exact in a float, so the turn changes exactly at 360.
        FireSmall(k, m_shootAngle + SPIRAL_BASE + SPIRAL_TURN_SHIFT * turns);
        m_shootAngle += SPIRAL_STEP;
        ++m_shootCounter;
        m_shootTimer = SPIRAL_INTERVAL;
    }
    if (m_attackStateTime >= SPIRAL_DURATION) SetAttackState(MOVE_OUT);
}

// --- LASER: charge, flash-up, beams on, then the beams follow the hero slowly and fade ---

void XBossShark::AttackStateEnter_Laser() {
    if (Game()) PlaySound(Game()->AudioLaserCharge());
    m_flashScale = 0.0f;
    m_chargeAlpha = 0.0f;
    m_spriteFace->StopAnimAt(0);
    // The script fires the laser more than once. Left set from the last time, the flag would keep
    // the loop sound from fading.
    m_bLaserFadeOutStarted = false;
    SetSubState(0);
}

// Runs four sub-states of 2.5, 1, 0.5 and 5.5 s, so 9.5 s in all. The effects are set first from
// the stored scale and alpha, and the sub-state then works out the values for the next update.
void XBossShark::AttackStateUpdate_Laser(float deltaTime) {
    for (size_t i = 0; i < NUM_CANNONS; ++i) {
        m_spriteFlash[i]->SetScale(m_flashScale);
        m_spriteFlash[i]->Show(true);
        m_spriteCharge[i]->SetAlpha(m_chargeAlpha);
        m_spriteCharge[i]->Show(true);
    }
    const float t = m_subStateTime;
    switch (m_subState) {
        case 0:
            AimCannons(AIM_SPEED_CHARGING, deltaTime);
            m_chargeAlpha = JTools::TranslateSmooth(m_chargeAlpha, 1.0f, 6.0f, 0.01f, deltaTime);
            if (t >= LASER_CHARGE_TIME) SetSubState(1);
            break;
        case 1:
            m_chargeAlpha = JTools::TranslateSmooth(m_chargeAlpha, 0.0f, 6.0f, 0.01f, deltaTime);
            SetFlashScale(JTools::TranslateSmooth(m_flashScale, 1.2f, 12.0f, 0.01f, deltaTime));
            // The cannons are not aimed in this sub-state or the next, so the hero has 1.5 s to
            // leave the line they point along before they turn again.
            if (t >= LASER_FLASHUP_TIME) {
                if (Game()) {
                    FadeOutSound(Game()->AudioLaserCharge(), LASER_CHARGE_SOUND_FADE);
                    PlaySound(Game()->AudioLaserLoop());
                }
                SetSubState(2);
            }
            break;
        case 2: {
            // The factor 2 belongs to LASER_BEAMSON_TIME: r is 0.5 at 0.25 s and reaches 1 at 0.5
            // s, when the sub-state ends. Change one and the other must follow.
            const float r = JTools::MinF(2.0f * t, 1.0f);
            SetBeams(JTools::InterpolateLinear(0.0f, 1.0f, r), JTools::InterpolateSin(0.0f, 1.0f, r));
            // Grows toward 2, the value the next sub-state holds until its fade.
            SetFlashScale(JTools::TranslateSmooth(m_flashScale, 2.0f, 12.0f, 0.01f, deltaTime));
            if (t >= LASER_BEAMSON_TIME) SetSubState(3);
            break;
        }
        case 3: {
            AimCannons(AIM_SPEED_FIRING, deltaTime);
            // Stays 0, full beams, until 5.1 s. At 5.3 s it is 0.5 and at 5.5 s it is 1, just as
            // the state ends, so LASER_FADE_START plus LASER_FADE_DURATION must equal
            // LASER_FIRE_TIME.
            float r2 = 0.0f;
            if (t > LASER_FADE_START) {
                r2 = (t - LASER_FADE_START) / LASER_FADE_DURATION;
                // The flag lets the fade-out start once, not again on each frame of the fade.
                if (!m_bLaserFadeOutStarted && Game()) FadeOutSound(Game()->AudioLaserLoop(), LASER_FADE_DURATION);
                m_bLaserFadeOutStarted = true;
            }
            SetBeams(JTools::InterpolateLinear(1.0f, 0.0f, r2), JTools::InterpolateSinInv(1.0f, 0.0f, r2));
            SetFlashScale(JTools::InterpolateSinInv(2.0f, 0.0f, r2));
            if (t >= LASER_FIRE_TIME) SetAttackState(MOVE_OUT);
            break;
        }
        default: break;
    }
}

void XBossShark::AttackStateExit_Laser() { HideLaserEffects(); }

// --- CHARGE: the lunge at the hero's height and back ---

void XBossShark::AttackStateEnter_Charge() {
    if (Game()) PlaySound(Game()->AudioRoar());
    const float left = XGameContext::SCREEN_LIMIT_LEFT;
    const float right = XGameContext::SCREEN_LIMIT_RIGHT;
    EnterFromSide(left - IN_MARGIN, CHARGE_TARGET_X, right + IN_MARGIN, -CHARGE_TARGET_X);
    m_spriteFace->PlayAnim(FACE_SEQ_CHARGE, false, true, 0.0f);
    SetSubState(0);
}

// Lunges for 1 s, holds for 2 s and goes back in 6 s, each timed by its own sub-state clock.
void XBossShark::AttackStateUpdate_Charge(float /*deltaTime*/) {
    const float t = m_subStateTime;
    switch (m_subState) {
        case 0:
            SetPos(JTools::InterpolatePowerInvV2(m_moveStartPos, m_moveTargetPos, 3, t / CHARGE_LUNGE_TIME));
            if (t >= CHARGE_LUNGE_TIME) SetSubState(1);
            break;
        case 1:
            if (t >= CHARGE_HOLD_TIME) {
                m_spriteFace->PlayAnim(FACE_SEQ_IDLE, true, false, 0.0f);
                SetSubState(2);
            }
            break;
        case 2: {
            const float r = t / CHARGE_BACK_DURATION;
            // Start and target are swapped, and nothing flips the shark, so it backs out still
            // facing the way it lunged until it is outside the edge again.
            SetPos(JTools::InterpolateSinInvV2(m_moveTargetPos, m_moveStartPos, r));
            if (r >= 1.0f) SetAttackState(WAIT_HIDDEN);
            break;
        }
        default: break;
    }
}
