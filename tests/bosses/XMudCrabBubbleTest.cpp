#include <gtest/gtest.h>

#include <memory>

#include "bosses/MudCrabTestSupport.h"

using namespace boss_test;
using BUBBLE = XMudCrabBubble;

namespace {
constexpr Vector2 START{40.0f, -20.0f};

class MudCrabBubbleTest : public ::testing::Test {
protected:
    MudCrabBubbleTest() : game(play.Game()), bubble(nullptr, &game), rang(&game) {
        bubble.Create(XBossBase::SPRITE_MANAGER, XBossBase::SPRITE_MANAGER_HIT);
        // Power 3, the lowest.
        XGlobal::m_statusRang[static_cast<size_t>(XGlobal::RANGSTATUS::POWER)] = 0;
    }
    ~MudCrabBubbleTest() override { bubble.Destroy(); }

    void Run(float seconds) {
        for (int i = Frames(seconds); i > 0; --i) bubble.Update(FRAME);
    }
    int RunUntilState(int state, int maxFrames = 60 * 10) {
        for (int i = 1; i <= maxFrames; ++i) {
            bubble.Update(FRAME);
            if (bubble.State() == state) return i;
        }
        return -1;
    }
    // A boomerang at the bubble's centre: its collision test, then its hit when it found one.
    bool Hit() {
        XBoomerang& b = rang.rang();
        b.SetPos(bubble.PosFinal());
        b.Transform();
        if (!bubble.CheckCollision(&b)) return false;
        EXPECT_TRUE(bubble.ProcessHit(b));
        return true;
    }

    PlayFixture play;
    XGameManager& game;
    XMudCrabBubble bubble;
    Rang rang;
};
}  // namespace

// A bubble waits out its delay, swells in 0.6 s and drifts; a Start while it is out is ignored.
TEST_F(MudCrabBubbleTest, ABubbleSwellsAfterItsDelayAndIgnoresASecondStart) {
    EXPECT_EQ(bubble.State(), BUBBLE::HIDDEN);
    EXPECT_FALSE(bubble.Shown());
    bubble.Start(START, 0.2f);
    EXPECT_EQ(bubble.State(), BUBBLE::FADE_IN);
    EXPECT_TRUE(bubble.Shown());
    EXPECT_EQ(bubble.Life(), BUBBLE::BUBBLE_LIFE);
    Run(0.15f);
    EXPECT_FLOAT_EQ(bubble.Scale().x, 0.0f) << "still waiting";
    bubble.Start(Vector2(-200.0f, 300.0f), 0.0f);
    EXPECT_EQ(bubble.Pos(), START) << "ignored while out";
    EXPECT_FLOAT_EQ(bubble.Delay(), 0.2f);
    const int frames = RunUntilState(BUBBLE::NORMAL);
    EXPECT_NEAR(static_cast<float>(frames) * FRAME + 0.15f, 0.8f, 1.5f * FRAME);
    EXPECT_NEAR(bubble.GetAlpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(bubble.Scale().x, 1.0f, 1e-4f);
    bubble.Start(Vector2(-200.0f, 300.0f), 0.0f);
    EXPECT_EQ(bubble.State(), BUBBLE::NORMAL);
}

// A boomerang that meets a swelling bubble, even at no size yet, is stopped but does no damage;
// a drifting one loses the power, shows a flash while it has life left and bursts at none; every
// hit answers true. Power 5 bursts it at once.
TEST_F(MudCrabBubbleTest, DamageCountsOnlyWhileDrifting) {
    bubble.Start(START, 0.5f);
    bubble.Update(FRAME);
    ASSERT_FLOAT_EQ(bubble.Scale().x, 0.0f);
    EXPECT_TRUE(Hit()) << "stopped at no size";
    EXPECT_EQ(bubble.Life(), 5);
    ASSERT_GT(RunUntilState(BUBBLE::NORMAL), 0);
    EXPECT_TRUE(Hit());
    EXPECT_EQ(bubble.Life(), 2);
    EXPECT_GT(bubble.HitEffectDuration(), 0.0f);
    EXPECT_EQ(bubble.State(), BUBBLE::NORMAL);
    play.ClearSounds();
    EXPECT_TRUE(Hit());
    EXPECT_EQ(bubble.Life(), 0);
    EXPECT_EQ(bubble.State(), BUBBLE::EXPLODE);
    EXPECT_EQ(play.CountPlayed("Sound/BubblePop"), 1);
    EXPECT_FALSE(Hit()) << "a burst bubble lets boomerangs pass";
    EXPECT_EQ(bubble.UVFrameIndex(), BUBBLE::FRAME_BURST);
    const int frames = RunUntilState(BUBBLE::HIDDEN);
    EXPECT_NEAR(static_cast<float>(frames) * FRAME, 0.4f, 1.5f * FRAME);
    EXPECT_FALSE(bubble.Shown());
    EXPECT_FALSE(bubble.Splash()->Shown());

    XGlobal::m_statusRang[static_cast<size_t>(XGlobal::RANGSTATUS::POWER)] = 2;
    bubble.Start(START, 0.0f);
    ASSERT_GT(RunUntilState(BUBBLE::NORMAL), 0);
    EXPECT_TRUE(Hit());
    EXPECT_EQ(bubble.State(), BUBBLE::EXPLODE);
    // Explode does nothing outside the swelling and drifting states.
    ASSERT_GT(RunUntilState(BUBBLE::HIDDEN), 0);
    bubble.Explode();
    EXPECT_EQ(bubble.State(), BUBBLE::HIDDEN);
}

// The wanderer's target: the distance is drawn before the angle, on a ring 60 to 240 px around
// (0, -160).
TEST_F(MudCrabBubbleTest, TheDriftTargetDrawsItsDistanceBeforeItsAngle) {
    for (int i = 0; i < 20; ++i) {
        const std::uint64_t state = JTools::GetRandomState();
        const float d = JTools::RandomF(60.0f, 240.0f);
        const float a = JTools::RandomF(0.0f, 360.0f);
        JTools::SetRandomState(state);
        const Vector2 target = BUBBLE::GetRandomPos();
        const Vector2 expected = Vector2(0.0f, -160.0f) + JTools::ConvertRotToDir(a) * d;
        EXPECT_NEAR(target.x, expected.x, 1e-3f);
        EXPECT_NEAR(target.y, expected.y, 1e-3f);
        const float r = Vector2::Distance(target, Vector2(0.0f, -160.0f));
        EXPECT_GE(r, 60.0f - 1e-3f);
        EXPECT_LT(r, 240.0f + 1e-3f);
    }
}

// A new bubble sets off straight up and curves toward its target at 30°/s, at 60 px/s.
TEST_F(MudCrabBubbleTest, ADriftingBubbleStartsUpwardAndTurnsSlowly) {
    bubble.Start(START, 0.0f);
    ASSERT_GT(RunUntilState(BUBBLE::NORMAL), 0);
    EXPECT_FLOAT_EQ(bubble.MoveRot(), 0.0f);
    const Vector2 before = bubble.Pos();
    bubble.Update(FRAME);
    const Vector2 step = bubble.Pos() - before;
    EXPECT_NEAR(step.Magnitude(), 1.0f, 1e-3f) << "60 px/s";
    EXPECT_GT(step.y, 0.99f) << "upward";
    EXPECT_LE(std::abs(Signed(bubble.MoveRot())), 0.5f + 1e-4f) << "30°/s";
    Run(1.0f);
    EXPECT_LE(std::abs(Signed(bubble.MoveRot())), 30.5f + 1e-3f);
}
