#include <gtest/gtest.h>

#include <cmath>

#include "bosses/MudCrabTestSupport.h"
#include "framework/JSprite.h"

using namespace boss_test;
using C = XBossMudCrab;

// Built hidden at the origin with the sum of its antennas as its life and 95 gems; every piece in
// its draw layer, the legs at rest.
TEST_F(MudCrabTest, BuiltHiddenWithItsRig) {
    EXPECT_EQ(crab.State(), XBossBase::HIDDEN);
    EXPECT_EQ(crab.Pos(), Vector2());
    EXPECT_EQ(crab.Life(), 180);
    EXPECT_EQ(crab.IniLife(), 180);
    EXPECT_EQ(crab.NumStones(), 95);
    EXPECT_EQ(crab.ExplosionAreas().size(), 3u);
    EXPECT_FALSE(crab.Body()->Shown());
    EXPECT_FALSE(crab.Claw(1)->Segment(3)->Shown());
    struct Layer {
        const JSprite* sprite;
        int drawLayer;
    };
    const Layer layers[] = {
        {crab.Body(), 310},
        {crab.LowerShell(), 311},
        {crab.UpperShell(), 312},
        {crab.Antenna(0), 313},
        {crab.Antenna(1), 313},
        {crab.Claw(0)->Segment(0), 315},
        {crab.Claw(0)->Segment(19), 334},
        {crab.Claw(0)->Wrist(), 335},
        {crab.Claw(0)->ClawSub(), 336},
        {crab.Claw(0)->ClawMain(), 337},
        {crab.Claw(1)->Segment(0), 340},
        {crab.Claw(1)->ClawMain(), 362},
        {crab.Leg(0, 0)->Foot(), 306},
        {crab.Leg(1, 0), 308},
        {crab.Leg(0, 1)->Shin(), 304},
        {crab.Leg(1, 2)->Foot(), 300},
        {crab.Bubble(0), 365},
        {crab.Bubble(49), 414},
    };
    for (const Layer& l : layers) EXPECT_EQ(l.sprite->GetDrawLayer(), l.drawLayer);
    EXPECT_EQ(crab.Bubble(50), nullptr);
    for (int side = 0; side < 2; ++side)
        for (int size = 0; size < 3; ++size)
            EXPECT_FLOAT_EQ(crab.Leg(side, size)->TargetLegRot(), (side == 0 ? 1 : -1) * (-4.0f - 5.0f * size));
    // The shoulders hang the claws at the lower shell's sides.
    crab.Transform();
    EXPECT_EQ(crab.Claw(0)->Pos(), Vector2(-124.0f, -10.0f));
    EXPECT_EQ(crab.Claw(1)->Pos(), Vector2(124.0f, -10.0f));
}

// Six steps from just off the right edge end in the middle, and six more beyond the left edge. The
// crab's x changes only while the leading legs pull; each step is 1.25 s, the walk 7.5 s, and the
// walk's count starts again for the next walk.
TEST_F(MudCrabTest, SixStepsWalkFromTheSideToTheMiddle) {
    EnterRow(1);
    EXPECT_FLOAT_EQ(crab.Pos().x, C::POSX_SIDE);
    EXPECT_FLOAT_EQ(crab.Pos().y, C::POSY_ATTACK_MID);
    ASSERT_GT(RunTo(C::MOVE_LEFT), 0);
    for (const float endX : {0.0f, -C::POSX_SIDE}) {
        SCOPED_TRACE(endX);
        int frames = 0;
        int pulls = 0;
        float lastX = crab.Pos().x;
        while (crab.AttackState() == C::MOVE_LEFT && frames < 60 * 10) {
            const int subState = crab.SubState();
            lastX = crab.Pos().x;
            crab.Update(FRAME);
            ++frames;
            // The walk's last frame enters IDLE, whose row may put the crab elsewhere.
            if (crab.AttackState() != C::MOVE_LEFT) break;
            const float dx = crab.Pos().x - lastX;
            if (subState == 1) {
                EXPECT_LE(dx, 0.0f) << frames;
                pulls += dx < -1e-3f ? 1 : 0;
            } else {
                EXPECT_NEAR(dx, 0.0f, 1e-3f) << "sub-state " << subState << ", frame " << frames;
            }
        }
        EXPECT_EQ(crab.AttackState(), C::IDLE);
        EXPECT_NEAR(lastX, endX, 0.02f);
        EXPECT_NEAR(static_cast<float>(frames) * FRAME, 7.5f, 6.5f * FRAME);
        EXPECT_NEAR(pulls, 6 * 15, 6);
        EXPECT_EQ(crab.AttackStateCount(C::MOVE_LEFT), 0);
        if (endX == 0.0f) {
            EXPECT_FLOAT_EQ(crab.Pos().y, C::POSY_ATTACK_MID);
            // Past the single claw attack to the next walk.
            ASSERT_GT(RunTo(C::MOVE_LEFT, 60 * 30), 0);
        }
    }
}

// The script by the entry count of IDLE: where the crab is put, how long it waits, what follows.
TEST_F(MudCrabTest, TheIdleScriptRows) {
    struct Case {
        int count;
        bool bSetPos;
        Vector2 pos;
        float wait;
        int next;
    };
    const float X = C::POSX_SIDE;
    const Case cases[] = {
        {1, true, {X, 12}, 0.5f, C::MOVE_LEFT},    {2, false, {}, 1, C::ATTACK_CLAW_SINGLE},
        {3, false, {}, 1, C::MOVE_LEFT},           {4, true, {-X, -174}, 2, C::MOVE_RIGHT},
        {5, false, {}, 3, C::ATTACK_BUBBLE},       {6, false, {}, 3, C::MOVE_RIGHT},
        {7, true, {X, 12}, 2, C::MOVE_LEFT},       {8, false, {}, 1, C::ATTACK_CLAW_SINGLE},
        {9, false, {}, 1, C::MOVE_LEFT},           {10, true, {-X, 198}, 2, C::MOVE_RIGHT},
        {11, false, {}, 1, C::ATTACK_CLAW_DOUBLE}, {12, false, {}, 1, C::MOVE_RIGHT},
        {13, true, {X, 12}, 2, C::MOVE_LEFT},      {14, false, {}, 1, C::ATTACK_CLAW_SINGLE},
        {15, false, {}, 1, C::MOVE_LEFT},          {16, true, {-X, -174}, 2, C::MOVE_RIGHT},
        {17, false, {}, 3, C::ATTACK_BUBBLE},      {18, false, {}, 3, C::MOVE_RIGHT},
    };
    StartAttack(crab);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const Vector2 elsewhere(33.0f, -44.0f);
        crab.SetPos(elsewhere);
        crab.Leg(0, 1)->SetTargetLegRot(22.0f);
        crab.SetAttackStateCount(C::IDLE, c.count - 1);
        crab.SetAttackState(C::IDLE);
        EXPECT_EQ(crab.StateCounter(), c.count);
        EXPECT_EQ(crab.Pos(), c.bSetPos ? c.pos : elsewhere);
        EXPECT_FLOAT_EQ(crab.NextWait(), c.wait);
        EXPECT_EQ(crab.NextAttackState(), c.next);
        EXPECT_FLOAT_EQ(crab.Leg(0, 1)->TargetLegRot(), -9.0f) << "every entry sets the legs to rest";
    }
}

// The nineteenth entry sets the count back to 12 and comes again in the next frame as entry 13;
// the crab never shows the first twelve entries again.
TEST_F(MudCrabTest, EntryNineteenContinuesAsEntryThirteen) {
    StartAttack(crab);
    crab.SetAttackStateCount(C::IDLE, 18);
    crab.SetPos(0.0f, 0.0f);
    crab.SetAttackState(C::IDLE);
    EXPECT_EQ(crab.StateCounter(), C::SCRIPT_REPEAT_COUNT);
    EXPECT_FLOAT_EQ(crab.NextWait(), 0.0f);
    EXPECT_EQ(crab.NextAttackState(), C::IDLE);
    EXPECT_EQ(crab.Pos(), Vector2()) << "no place of its own";
    crab.Update(FRAME);
    EXPECT_EQ(crab.AttackState(), C::IDLE);
    EXPECT_EQ(crab.StateCounter(), 13);
    EXPECT_EQ(crab.Pos(), Vector2(C::POSX_SIDE, C::POSY_ATTACK_MID));
    EXPECT_EQ(crab.NextAttackState(), C::MOVE_LEFT);
}

// A row that puts the crab somewhere brings both claws back to rest at their new shoulders, even
// from the middle of an attack.
TEST_F(MudCrabTest, ARowThatPlacesTheCrabResetsTheClaws) {
    EnterRow(2);
    ASSERT_GT(RunTo(C::ATTACK_CLAW_SINGLE), 0);
    ASSERT_GT(RunUntil(crab, [&] { return crab.Claw(crab.FirstClawToAttack())->State() == XMudCrabClaw::POST_ATTACK; }),
              0);
    crab.SetAttackStateCount(C::IDLE, 3);
    crab.SetAttackState(C::IDLE);
    for (int side = 0; side < 2; ++side) {
        EXPECT_TRUE(crab.Claw(side)->IsIdle()) << side;
        EXPECT_EQ(crab.Claw(side)->Wrist()->Pos(), crab.ShoulderPoint(side));
        EXPECT_EQ(crab.Claw(side)->Segment(19)->Pos(), crab.ShoulderPoint(side));
    }
    EXPECT_FLOAT_EQ(crab.ShoulderPoint(0).x, -C::POSX_SIDE - 124.0f);
}

// The single attack sends out the claws one after the other: the first for 4 s, a 2 s pause, the
// second for 4 s, then back to IDLE once both are home. The double attack starts the second 2 s
// after the first and retracts both together. The attacking side's front leg steps back.
TEST_F(MudCrabTest, ClawAttacksTakeTheClawsInTurn) {
    for (const int state : {C::ATTACK_CLAW_SINGLE, C::ATTACK_CLAW_DOUBLE}) {
        SCOPED_TRACE(state);
        crab.Destroy();
        crab.Create();
        EnterRow(state == C::ATTACK_CLAW_SINGLE ? 2 : 11);
        crab.SetPos(0.0f, C::POSY_ATTACK_MID);
        ASSERT_GT(RunTo(state), 0);
        const int first = crab.FirstClawToAttack();
        const int second = 1 - first;
        XMudCrabClaw& a = *crab.Claw(first);
        XMudCrabClaw& b = *crab.Claw(second);
        EXPECT_EQ(a.State(), XMudCrabClaw::PRE_ATTACK);
        EXPECT_TRUE(b.IsIdle());
        EXPECT_FLOAT_EQ(Signed(crab.Leg(first, 0)->TargetLegRot()), first == 0 ? -6.0f : 6.0f);
        RunFor(crab, 1.1f);
        EXPECT_FLOAT_EQ(Signed(crab.Leg(first, 0)->TargetLegRot()), first == 0 ? -4.0f : 4.0f) << "back after 1 s";
        const int secondStart = RunUntil(crab, [&] { return !b.IsIdle(); });
        const int total = Frames(1.1f) + secondStart;
        if (state == C::ATTACK_CLAW_SINGLE) {
            EXPECT_NEAR(total, Frames(6.0f), 2);
            EXPECT_TRUE(a.IsIdle()) << "home before the second goes";
        } else {
            EXPECT_NEAR(total, Frames(2.0f), 2);
            EXPECT_EQ(a.State(), XMudCrabClaw::ATTACK) << "the first still on its way out";
        }
        const int retracted = RunUntil(crab, [&] { return b.SubState() == 1; });
        // Each sub-state may end a frame late on the float sums of 1/60 s.
        const float retractAt = static_cast<float>(total + retracted) * FRAME;
        EXPECT_NEAR(retractAt, state == C::ATTACK_CLAW_SINGLE ? 10.0f : 6.0f, 5.0f * FRAME);
        if (state == C::ATTACK_CLAW_DOUBLE) {
            EXPECT_EQ(a.SubState(), 1) << "both together";
        }
        ASSERT_GT(RunTo(C::IDLE), 0);
        EXPECT_TRUE(a.IsIdle());
        EXPECT_TRUE(b.IsIdle());
    }
}

// Twelve puffs of three bubbles, one a second, from the body's bubble point and 50 px either side;
// the shell opens before each puff and snaps shut at it. With the pool used up a puff blows what is
// left, and nothing breaks.
TEST_F(MudCrabTest, TheBubbleAttackPuffsTwelveTimesThree) {
    EnterRow(5);
    crab.SetPos(0.0f, C::POSY_ATTACK_BOTTOM);
    ASSERT_GT(RunTo(C::ATTACK_BUBBLE), 0);
    EXPECT_FLOAT_EQ(crab.TargetShellOffset(), 8.0f);
    EXPECT_EQ(crab.BubbleCounter(), 12);
    ASSERT_GT(RunUntil(crab, [&] { return crab.NumBubblesInUse() > 0; }), 0);
    EXPECT_EQ(crab.NumBubblesInUse(), 3);
    EXPECT_FLOAT_EQ(crab.TargetShellOffset(), -18.0f);
    // Blown from the bubble point of the frame before; the shell has moved a little since.
    const Vector2 p = crab.BubblePoint();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(crab.Bubble(i)->Pos().x, p.x + 50.0f * static_cast<float>(i == 1 ? -1 : i == 2 ? 1 : 0));
        EXPECT_NEAR(crab.Bubble(i)->Pos().y, p.y, 0.5f);
    }
    EXPECT_FLOAT_EQ(crab.Bubble(2)->Delay(), 0.2f);
    const int frames = RunTo(C::IDLE);
    EXPECT_NEAR(static_cast<float>(frames) * FRAME, 11.0f + 0.5f, 3.0f * FRAME);
    EXPECT_EQ(crab.NumBubblesInUse(), 36);
    EXPECT_FLOAT_EQ(crab.TargetShellOffset(), 0.0f) << "until the breathing sets it again";
    crab.SetAttackStateCount(C::IDLE, 4);
    crab.SetAttackState(C::IDLE);
    ASSERT_GT(RunTo(C::ATTACK_BUBBLE), 0);
    ASSERT_GT(RunTo(C::IDLE), 0);
    EXPECT_EQ(crab.NumBubblesInUse(), C::NUM_BUBBLES);
}

// A boomerang that meets a shell, a claw or a leg only sounds; one that meets an antenna costs it
// the power. Bubbles are tested first, in every state; while HIDDEN or dying nothing else is.
TEST_F(MudCrabTest, BubblesAreTestedFirstAndOnlyAntennasTakeDamage) {
    SetPowerLevel(0);
    Rang rang(&game);
    EXPECT_FALSE(rang.HitAt(crab, crab.Antenna(0)->GetCollidePos())) << "hidden";
    StartAttack(crab);
    crab.SetPos(0.0f, 0.0f);
    crab.Update(FRAME);
    struct Case {
        const char* what;
        const JScreenObj* part;
        Vector2 at;
    };
    const Case cases[] = {
        {"lower shell", crab.LowerShell(), crab.LowerShell()->CollideObjList()[0]->PosFinal()},
        {"upper shell", crab.UpperShell(), crab.UpperShell()->CollideObjList()[0]->PosFinal()},
        {"claw", crab.Claw(1), crab.Claw(1)->ClawMain()->CollideObjList()[0]->PosFinal()},
        {"leg", crab.Leg(0, 0), crab.Leg(0, 0)->Foot()->CollideObjList()[0]->PosFinal()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play.ClearSounds();
        EXPECT_TRUE(rang.HitAt(crab, c.at));
        EXPECT_EQ(crab.LastCollidedChildObj(), c.part);
        EXPECT_EQ(play.CountPlayed("Sound/EnemyNoDamage"), 1);
        EXPECT_EQ(crab.TotalLife(), 180);
    }
    EXPECT_TRUE(rang.HitAt(crab, crab.Antenna(1)->GetCollidePos()));
    EXPECT_EQ(crab.Antenna(1)->Life(), 87);

    // A bubble over the lower shell is what the boomerang meets; while HIDDEN or dying a bubble
    // still is, and nothing else.
    crab.SetAttackState(C::ATTACK_BUBBLE);
    ASSERT_GT(RunUntil(crab, [&] { return crab.Bubble(0)->State() == XMudCrabBubble::NORMAL; }), 0);
    XMudCrabBubble& bubble = *crab.Bubble(0);
    EXPECT_TRUE(rang.HitAt(crab, bubble.PosFinal()));
    EXPECT_EQ(crab.LastCollidedChildObj(), &bubble);
    EXPECT_EQ(bubble.Life(), 2);
    EXPECT_EQ(crab.TotalLife(), 177);
    const Vector2 foot = crab.Leg(0, 0)->Foot()->CollideObjList()[0]->PosFinal();
    for (int state : {XBossBase::HIDDEN, XBossBase::DEATH}) {
        SCOPED_TRACE(state);
        crab.SetState(state, true);
        XMudCrabBubble& fresh = *crab.Bubble(state == XBossBase::HIDDEN ? 40 : 41);
        fresh.Start(Vector2(200.0f, -300.0f), 0.0f);
        EXPECT_TRUE(rang.HitAt(crab, fresh.PosFinal()));
        EXPECT_EQ(crab.LastCollidedChildObj(), &fresh);
        EXPECT_FALSE(rang.HitAt(crab, foot));
        EXPECT_EQ(crab.LastCollidedChildObj(), &fresh) << "left as it was";
    }
}

// Death pops every bubble out, and the legs, claws and antennas go on moving during the show.
TEST_F(MudCrabTest, DeathPopsEveryBubble) {
    EnterRow(5);
    crab.SetPos(0.0f, C::POSY_ATTACK_BOTTOM);
    ASSERT_GT(RunTo(C::ATTACK_BUBBLE), 0);
    RunFor(crab, 3.0f);
    ASSERT_GT(crab.NumBubblesInUse(), 6);
    crab.SetState(XBossBase::DEATH, true);
    for (int i = 0; i < C::NUM_BUBBLES; ++i) {
        const int s = crab.Bubble(i)->State();
        EXPECT_TRUE(s == XMudCrabBubble::HIDDEN || s == XMudCrabBubble::EXPLODE) << i;
    }
    const float wristRot = crab.Claw(0)->Wrist()->Rot();
    RunFor(crab, 0.5f);
    EXPECT_EQ(crab.NumBubblesInUse(), 0);
    EXPECT_NE(crab.Claw(0)->Wrist()->Rot(), wristRot) << "the claw still swings";
}
