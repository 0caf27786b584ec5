// The mud crab's attack script: the places, waits and moves by the entry count of IDLE, the
// six-step walks, the claw attacks and the bubble puffs.
#include "bosses/XBossMudCrab.h"
#include "bosses/XMudCrabClaw.h"
#include "framework/JSprite.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"

namespace {
using C = XBossMudCrab;
using Row = XBossMudCrab::ScriptRow;
constexpr float X = XBossMudCrab::POSX_SIDE;

// Places the crab on entry, before the wait runs. A Then row leaves it where the last walk or
// attack ended; bSetPos tells the two apart, so the empty pos of a Then row is never applied.
constexpr Row At(float x, float y, float wait, C::ATTACKSTATE next) { return {true, {x, y}, wait, next}; }
constexpr Row Then(float wait, C::ATTACKSTATE next) { return {false, {}, wait, next}; }

// By the entry count of IDLE. Past the end the count goes back to 12 and IDLE comes again at once,
// as entry 13: the last six rows repeat for the rest of the fight.
constexpr Row SCRIPT[] = {
    At(X, C::POSY_ATTACK_MID, 0.5f, C::MOVE_LEFT),  // 1: in from the right
    Then(1.0f, C::ATTACK_CLAW_SINGLE),
    Then(1.0f, C::MOVE_LEFT),
    At(-X, C::POSY_ATTACK_BOTTOM, 2.0f, C::MOVE_RIGHT),  // 4: in from the left, low
    Then(3.0f, C::ATTACK_BUBBLE),
    Then(3.0f, C::MOVE_RIGHT),
    At(X, C::POSY_ATTACK_MID, 2.0f, C::MOVE_LEFT),  // 7
    Then(1.0f, C::ATTACK_CLAW_SINGLE),
    Then(1.0f, C::MOVE_LEFT),
    At(-X, C::POSY_ATTACK_TOP, 2.0f, C::MOVE_RIGHT),  // 10: in from the left, high
    Then(1.0f, C::ATTACK_CLAW_DOUBLE),
    Then(1.0f, C::MOVE_RIGHT),
    At(X, C::POSY_ATTACK_MID, 2.0f, C::MOVE_LEFT),  // 13: the repeated part begins
    Then(1.0f, C::ATTACK_CLAW_SINGLE),
    Then(1.0f, C::MOVE_LEFT),
    At(-X, C::POSY_ATTACK_BOTTOM, 2.0f, C::MOVE_RIGHT),  // 16
    Then(3.0f, C::ATTACK_BUBBLE),
    Then(3.0f, C::MOVE_RIGHT),
};
// The rows go in threes: walk in, attack, walk out. Adding or removing rows before the repeated
// part also shifts SCRIPT_REPEAT_COUNT, which must stay one less than the entry where that part
// begins.
static_assert(std::size(SCRIPT) == 18);
}  // namespace

// Asks for no held last row: entry 19 has index 18, past the table, and gives null, which
// AttackStateEnter_Idle takes as the signal to wind the count back.
const XBossMudCrab::ScriptRow* XBossMudCrab::ScriptRowFor(int count) {
    return XBossScript::NextByCount(std::span<const Row>(SCRIPT), count, false);
}

void XBossMudCrab::AttackBegin() { SetAttackState(IDLE); }

void XBossMudCrab::AttackEnd() {
    if (Game()) StopSound(Game()->AudioArmRetreat());
    // NONE has no case in the switches below, so nothing of the script runs until AttackBegin
    // enters IDLE again.
    SetAttackState(NONE);
}

void XBossMudCrab::AttackStateEnter() {
    switch (m_attackState) {
        case IDLE: AttackStateEnter_Idle(); break;
        case MOVE_LEFT:
        case MOVE_RIGHT: AttackStateEnter_Move(); break;
        case ATTACK_CLAW_SINGLE:
        case ATTACK_CLAW_DOUBLE: AttackStateEnter_AttackClaw(); break;
        case ATTACK_BUBBLE: AttackStateEnter_AttackBubble(); break;
        default: break;
    }
}

// Only the claw and bubble attacks have something to put back, the claws and the shell. Doing it
// here covers every point at which such a state can be left, not just its last substate.
void XBossMudCrab::AttackStateExit() {
    switch (m_attackState) {
        case ATTACK_CLAW_SINGLE:
        case ATTACK_CLAW_DOUBLE: AttackStateExit_AttackClaw(); break;
        case ATTACK_BUBBLE: AttackStateExit_AttackBubble(); break;
        default: break;
    }
}

// Both walks run the same code and differ only in the side that leads. The claw attacks share
// enter and exit, but each has its own order of substates.
void XBossMudCrab::AttackStateUpdate(float deltaTime) {
    switch (m_attackState) {
        case IDLE: AttackStateUpdate_Idle(deltaTime); break;
        case MOVE_LEFT: AttackStateUpdate_Move(XBossScript::LEFT); break;
        case MOVE_RIGHT: AttackStateUpdate_Move(XBossScript::RIGHT); break;
        case ATTACK_CLAW_SINGLE: AttackStateUpdate_AttackClawSingle(deltaTime); break;
        case ATTACK_CLAW_DOUBLE: AttackStateUpdate_AttackClawDouble(deltaTime); break;
        case ATTACK_BUBBLE: AttackStateUpdate_AttackBubble(deltaTime); break;
        default: break;
    }
}

// --- IDLE ---

void XBossMudCrab::AttackStateEnter_Idle() {
    if (const ScriptRow* row = ScriptRowFor(StateCounter())) {
        m_nextWait = row->wait;
        m_nextAttackState = row->next;
        if (row->bSetPos) {
            SetPos(row->pos);
            ResetClaws();
        }
    } else {
        // With no wait, the next update enters IDLE again and raises the count from 12 to 13,
        // which reads index 12 of the table. The crab is not moved in this pass; row 13 does that.
        SetAttackStateCount(IDLE, SCRIPT_REPEAT_COUNT);
        m_nextWait = 0.0f;
        m_nextAttackState = IDLE;
    }
    // The reach of a walk interpolates from LEGROT_MIN, so a leg still raised by an attack would
    // jump at the first step.
    for (auto& side : m_spriteLegs)
        for (auto& leg : side) leg->SetTargetLegRot(LEGROT_MIN);
}

void XBossMudCrab::AttackStateUpdate_Idle(float /*deltaTime*/) {
    if (m_attackStateTime >= m_nextWait) SetAttackState(m_nextAttackState);
}

// --- MOVE_LEFT, MOVE_RIGHT: six steps toward the leading side ---

void XBossMudCrab::SetLegRotByIndex(int side, int size, float angle) { Leg(side, size)->SetLegRot(angle); }

void XBossMudCrab::SetSideLegRot(int side, float angle) {
    for (int size = 0; size < NUM_LEG_SIZES; ++size) SetLegRotByIndex(side, size, angle);
}

// Moves the whole crab so that the largest leading leg's toe stays at the x noted when the reach
// ended. With the toe noted at 100 and now at 90, the crab shifts by +10. The leg's rotation for
// this frame has to be set first, since the toe's place depends on it.
void XBossMudCrab::PlantToe(int leadSide) { ShiftPosX(m_fixedToePosX - Leg(leadSide, 0)->GetToePos().x); }

void XBossMudCrab::AttackStateEnter_Move() {
    if (Game()) PlaySound(Game()->AudioRobotWalk0());
    SetSubState(0);
}

// One entry of the state is one step: substate 0 reaches out with the leading legs, 1 pulls the
// body over the planted toe while the trailing legs stretch, and 2 draws the trailing legs in. The
// state then enters itself again for the next step.
void XBossMudCrab::AttackStateUpdate_Move(int leadSide) {
    const int trailSide = XBossScript::NUM_SIDES - 1 - leadSide;
    const float t = m_subStateTime;
    switch (m_subState) {
        // Leg i starts STEP_GAP * i after the first, so its fraction is below 0 until its turn and
        // above 1 once it is done.
        case 0:
            // The leading legs reach out one after the other, the largest first.
            for (int i = 0; i < NUM_LEG_SIZES; ++i)
                SetLegRotByIndex(leadSide, i,
                                 JTools::InterpolateLinear(LEGROT_MIN, LEGROT_MAX,
                                                           (t - STEP_GAP * static_cast<float>(i)) / STEP_DURATION));
            SetSideLegRot(trailSide, LEGROT_MIN);
            if (t >= REACH_DURATION) {
                if (Game()) PlaySound(Game()->AudioRobotWalk1());
                // Noted only now, with the leading leg fully out; substates 1 and 2 hold the toe
                // to this x.
                m_fixedToePosX = Leg(leadSide, 0)->GetToePos().x;
                SetSubState(1);
            }
            break;
        case 1:
            SetSideLegRot(leadSide, JTools::InterpolateLinear(LEGROT_MAX, LEGROT_MIN, t / STEP_DURATION));
            SetSideLegRot(trailSide, JTools::InterpolateLinear(LEGROT_MIN, LEGROT_MAX, t / STEP_DURATION));
            PlantToe(leadSide);
            if (t >= PULL_DURATION) {
                if (Game()) PlaySound(Game()->AudioRobotWalk0());
                SetSubState(2);
            }
            break;
        case 2:
            // The trailing legs come back, the smallest first.
            SetSideLegRot(leadSide, LEGROT_MIN);
            // The delay is turned round: the last index starts at once and index 0 waits STEP_GAP
            // * (NUM_LEG_SIZES - 1).
            for (int i = 0; i < NUM_LEG_SIZES; ++i)
                SetLegRotByIndex(trailSide, i,
                                 JTools::InterpolateLinear(
                                     LEGROT_MAX, LEGROT_MIN,
                                     (t - STEP_GAP * static_cast<float>(NUM_LEG_SIZES - 1 - i)) / STEP_DURATION));
            PlantToe(leadSide);
            if (t >= TRAIL_DURATION) {
                // The entry count of the walk serves as the step counter. With six steps, entries
                // 1 to 5 start another step and the sixth ends the walk.
                if (StateCounter() < NUM_STEPS) {
                    SetAttackState(m_attackState);
                } else {
                    // Cleared so that the next walk in this direction counts from its first step
                    // again. It must come before the switch: once m_attackState is IDLE, the same
                    // call would clear the count that picks the script row.
                    SetAttackStateCount(m_attackState, 0);
                    SetAttackState(IDLE);
                }
            }
            break;
        default: break;
    }
}

// --- ATTACK_CLAW_SINGLE, ATTACK_CLAW_DOUBLE ---

void XBossMudCrab::StartClawAttack(int side) {
    Claw(side)->StartAttack();
    Leg(side, 0)->SetTargetLegRot(LEGROT_ATTACK);
}

void XBossMudCrab::RetractClaws() {
    for (auto& claw : m_spriteClaws)
        if (claw) claw->StartRetract();
}

bool XBossMudCrab::ClawsIdle() const { return m_spriteClaws[0]->IsIdle() && m_spriteClaws[1]->IsIdle(); }

// Called on every frame of an attacking substate. Its time runs from the start of that substate,
// and both sides are lowered because setting LEGROT_MIN again on a resting leg changes nothing.
void XBossMudCrab::BringLegsBack() {
    if (m_subStateTime < LEGS_BACK_TIME) return;
    for (int side = 0; side < NUM_SIDES; ++side) Leg(side, 0)->SetTargetLegRot(LEGROT_MIN);
}

void XBossMudCrab::AttackStateEnter_AttackClaw() {
    // The other claw is found as (first + 1) % 2, so 0 gives 1 and 1 gives 0.
    m_firstClawToAttack = JTools::RandomI(0, NUM_SIDES);
    StartClawAttack(m_firstClawToAttack);
    SetSubState(0);
}

// The claws strike one after the other: out, back, a pause, then the other one out and back. Each
// retract call goes to both claws, though only one was sent out.
void XBossMudCrab::AttackStateUpdate_AttackClawSingle(float /*deltaTime*/) {
    const int other = (m_firstClawToAttack + 1) % NUM_SIDES;
    const float t = m_subStateTime;
    switch (m_subState) {
        case 0:
            BringLegsBack();
            if (t >= CLAW_ATTACK_TIME) {
                RetractClaws();
                SetSubState(1);
            }
            break;
        case 1:
            if (t >= CLAW_PAUSE_TIME) {
                StartClawAttack(other);
                SetSubState(2);
            }
            break;
        case 2:
            BringLegsBack();
            if (t >= CLAW_ATTACK_TIME) {
                RetractClaws();
                SetSubState(3);
            }
            break;
        case 3:
            // Ends on the state of the claws and not on a time, so the walk that follows never
            // starts with a claw still out.
            if (ClawsIdle()) SetAttackState(IDLE);
            break;
        default: break;
    }
}

// The second claw starts while the first is still out, and one call retracts both. The first
// therefore stays out for CLAW_SECOND_TIME + CLAW_ATTACK_TIME.
void XBossMudCrab::AttackStateUpdate_AttackClawDouble(float /*deltaTime*/) {
    const int other = (m_firstClawToAttack + 1) % NUM_SIDES;
    const float t = m_subStateTime;
    switch (m_subState) {
        case 0:
            BringLegsBack();
            if (t >= CLAW_SECOND_TIME) {
                // Comes after BringLegsBack, so the leg raised here is not lowered in the same
                // frame; the new substate then restarts the time that BringLegsBack checks.
                StartClawAttack(other);
                SetSubState(1);
            }
            break;
        case 1:
            BringLegsBack();
            if (t >= CLAW_ATTACK_TIME) {
                RetractClaws();
                SetSubState(2);
            }
            break;
        case 2:
            if (ClawsIdle()) SetAttackState(IDLE);
            break;
        default: break;
    }
}

void XBossMudCrab::AttackStateExit_AttackClaw() { RetractClaws(); }

// --- ATTACK_BUBBLE: twelve puffs of three, one a second ---

void XBossMudCrab::AttackStateEnter_AttackBubble() {
    m_targetShellOffset = SHELLOFFSET_BUBBLE_OPEN;
    m_bubbleCounter = NUM_BUBBLE_ATTACK;
    SetSubState(0);
}

// A puff takes two substates: the shell stands open for BUBBLE_PUFF_TIME, then closes as the
// bubbles leave and stays so for BUBBLE_REOPEN_TIME.
void XBossMudCrab::AttackStateUpdate_AttackBubble(float /*deltaTime*/) {
    const float t = m_subStateTime;
    switch (m_subState) {
        case 0:
            if (t >= BUBBLE_PUFF_TIME) {
                if (Game()) PlaySound(Game()->AudioBubble());
                m_targetShellOffset = SHELLOFFSET_BUBBLE_CLOSE;
                const Vector2 p = BubblePoint();
                // The middle bubble has no delay, the left one a single step and the right one
                // two, so the three do not come at once.
                _CreateBubble(p, 0.0f);
                _CreateBubble(p + Vector2(-BUBBLE_SPREAD, 0.0f), BUBBLE_DELAY_STEP);
                _CreateBubble(p + Vector2(BUBBLE_SPREAD, 0.0f), 2.0f * BUBBLE_DELAY_STEP);
                --m_bubbleCounter;
                SetSubState(1);
            }
            break;
        case 1:
            if (t >= BUBBLE_REOPEN_TIME) {
                // Tested after the closing time and not at the puff itself, so the last puff also
                // gets its full pause before IDLE.
                if (m_bubbleCounter <= 0) {
                    SetAttackState(IDLE);
                } else {
                    m_targetShellOffset = SHELLOFFSET_BUBBLE_OPEN;
                    SetSubState(0);
                }
            }
            break;
        default: break;
    }
}

// The attack can be left with the shell open or closed, so the offset is set to rest here and not
// in a substate.
void XBossMudCrab::AttackStateExit_AttackBubble() { m_targetShellOffset = 0.0f; }
