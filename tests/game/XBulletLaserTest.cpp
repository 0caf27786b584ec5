/*
 * Flies a laser beam in frames of 1/60 s and compares its length, position, caps and collision
 * with numbers worked out by hand. Start takes a hidden beam to EXTEND, where it grows down from
 * the muzzle. At full length, or when Drop is called, it changes to DROP and falls at the same
 * speed until it is outside the play area, which makes it HIDDEN. The fixture's tests drive one
 * beam directly; the last test goes through the pool manager, whose Reset must leave a beam ready
 * to fire again.
 */
#include <gtest/gtest.h>

#include <string>

#include "BulletScene.h"
#include "game/XBulletLaser.h"
#include "game/XBulletManager.h"
#include "support/LogCapture.h"

namespace {
constexpr float FRAME = BulletScene::FRAME;
constexpr const char* kDropLine = "Laser dropping before fully extended!";

class XBulletLaserTest : public ::testing::Test {
protected:
    XBulletLaserTest() { laser.Create(XGameLayers::GAMECHARA); }

    // Frames until the beam is in that state (checked after each frame), or -1.
    int FramesUntil(int state, int maxFrames = 600) {
        // The first check comes after one update, so the result is the number of frames flown and
        // at least 1, even if the beam was in that state already.
        for (int i = 1; i <= maxFrames; ++i) {
            laser.Update(FRAME);
            if (laser.State() == state) return i;
        }
        // No frame count equals -1, so a beam that gets stuck fails the test instead of hanging
        // it.
        return -1;
    }

    // The scene is declared first because the target and the beam are built from its manager, and
    // members are built in this order.
    BulletScene scene;
    BulletTarget target{scene.manager()};
    XBulletLaser laser{scene.manager()};
};
}  // namespace

TEST_F(XBulletLaserTest, GrowsToFullLengthThenFallsOutOfThePlayArea) {
    EXPECT_EQ(laser.State(), XBulletLaser::HIDDEN);
    EXPECT_FALSE(laser.Shown());
    EXPECT_FALSE(laser.CapTop().Shown());
    laser.Start(Vector2(0, 200), 360.0f, 380.0f, 1.0f);
    EXPECT_EQ(laser.State(), XBulletLaser::EXTEND);
    EXPECT_TRUE(laser.Shown());
    EXPECT_TRUE(laser.CapBottom().Shown());

    // 380 px at 6 px a frame: 63.3 frames, so full length in the 64th (1.067 s)...
    EXPECT_EQ(FramesUntil(XBulletLaser::DROP), 64);
    EXPECT_FLOAT_EQ(laser.LengthCurrent(), 380.0f);
    // The frame that completes the length does not fall yet: the upper end is still at the muzzle.
    EXPECT_FLOAT_EQ(laser.Pos().y, 200.0f);
    // ...then the upper end falls 818 px to below -618: 136.3 frames, hidden in the 137th (2.283 s).
    EXPECT_EQ(FramesUntil(XBulletLaser::HIDDEN), 137);
    // Pos is the upper end, so the beam is hidden only once its whole length is below the limit.
    EXPECT_LT(laser.Pos().y, XGameContext::SCREEN_LIMIT_BOTTOM);
    EXPECT_FALSE(laser.Shown());
    EXPECT_FALSE(laser.CapTop().Shown());
    EXPECT_FALSE(laser.CapBottom().Shown());
    EXPECT_FLOAT_EQ(laser.LengthCurrent(), 380.0f);
}

TEST_F(XBulletLaserTest, TheBodyHangsFromTheMuzzleAndTheCapsStaySixteenPixelsHigh) {
    struct Case {
        float length;
        float scaleX;
    };
    // Scales on both sides of 1 show that the width follows scale x while the caps keep their
    // height.
    const Case cases[] = {{380.0f, 1.0f}, {240.0f, 1.0f}, {120.0f, 2.0f}, {30.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + ", scale x " + std::to_string(c.scaleX));
        const Vector2 muzzle(50, 300);
        laser.Start(muzzle, 6000.0f, c.length, c.scaleX);
        laser.Update(FRAME);  // 100 px a frame: full length within four frames
        while (laser.State() == XBulletLaser::EXTEND) laser.Update(FRAME);
        ASSERT_FLOAT_EQ(laser.LengthCurrent(), c.length);

        EXPECT_NEAR(laser.GetScaledSizeY(), c.length, 1e-3f);
        EXPECT_NEAR(laser.GetScaledSizeX(), 32.0f * c.scaleX, 1e-4f);
        // The sprite's centre is half a length below the muzzle: 300 - 190 = 110 for the 380 px
        // beam.
        EXPECT_NEAR(laser.PosFinal().y, muzzle.y - c.length / 2, 1e-3f);
        for (const JAnimSprite* cap : {&laser.CapTop(), &laser.CapBottom()}) {
            EXPECT_NEAR(cap->GetScaledSizeY(), 16.0f, 1e-4f);
            EXPECT_NEAR(cap->GetScaledSizeX(), 32.0f * c.scaleX, 1e-4f);
        }
        // The caps sit outside the body, their centres half a cap beyond its ends: 308 and 300 -
        // 380 - 8 = -88 for the first case.
        EXPECT_NEAR(laser.CapTop().PosFinal().y, muzzle.y + 8.0f, 1e-3f);
        EXPECT_NEAR(laser.CapBottom().PosFinal().y, muzzle.y - c.length - 8.0f, 1e-3f);

        // The collision covers the body: 14 x scaleX wide, the length high.
        const float halfWidth = 7.0f * c.scaleX;
        struct Probe {
            Vector2 at;
            bool bHit;
        };
        // The target's radius is 0.5, so a centre 1 px past an end leaves a gap of 0.5 px, and one
        // 0.6 px past the side a gap of 0.1 px. At scale 2 the half width is 14: 13.4 hits, 14.6
        // misses.
        const Probe probes[] = {
            {{0, -1.0f}, true},
            {{0, 1.0f}, false},
            {{0, -c.length + 1.0f}, true},
            {{0, -c.length - 1.0f}, false},
            {{halfWidth - 0.6f, -c.length / 2}, true},
            {{halfWidth + 0.6f, -c.length / 2}, false},
        };
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.at.ToString());
            target.MoveTo(muzzle + p.at);
            EXPECT_EQ(target.HitBy(laser), p.bHit);
        }
        // The beam is in DROP by now; hiding it lets the next case start from HIDDEN, as the first
        // did.
        laser.SetState(XBulletLaser::HIDDEN, true);
    }
}

TEST_F(XBulletLaserTest, TheCollisionGrowsWithTheBeamFromNoHeight) {
    laser.Start(Vector2(0, 200), 360.0f, 380.0f, 1.0f);
    target.MoveTo(Vector2(0, 196));
    EXPECT_FALSE(target.HitBy(laser));
    laser.Update(FRAME);  // 6 px
    // The beam now reaches from 200 down to 194. That covers the target at 196, but not one at
    // 192, whose top is at 192.5.
    EXPECT_TRUE(target.HitBy(laser));
    target.MoveTo(Vector2(0, 192));
    EXPECT_FALSE(target.HitBy(laser));
}

TEST_F(XBulletLaserTest, TheCapsShowTheBodysFrame) {
    laser.Start(Vector2(0, 200), 360.0f, 380.0f, 1.0f);
    EXPECT_EQ(laser.CapTop().GetUVFrameIndex(), 0);
    for (int i = 0; i < 6; ++i) laser.Update(FRAME);
    EXPECT_EQ(laser.GetUVFrameIndex(), 1);
    EXPECT_EQ(laser.CapTop().GetUVFrameIndex(), 1);
    EXPECT_EQ(laser.CapBottom().GetUVFrameIndex(), 1);
}

TEST_F(XBulletLaserTest, DropCutsTheGrowthShortAndOnlyThen) {
    LogCapture log;
    laser.Start(Vector2(0, 200), 360.0f, 380.0f, 1.0f);
    for (int i = 0; i < 20; ++i) laser.Update(FRAME);
    laser.Drop();
    EXPECT_EQ(log.Count(kDropLine), 1);
    EXPECT_EQ(laser.State(), XBulletLaser::DROP);
    EXPECT_NEAR(laser.LengthCurrent(), 120.0f, 1e-3f);
    // It falls with the length it had.
    for (int i = 0; i < 10; ++i) laser.Update(FRAME);
    EXPECT_NEAR(laser.LengthCurrent(), 120.0f, 1e-3f);
    // Ten frames of falling at 6 px: 200 - 60 = 140.
    EXPECT_NEAR(laser.Pos().y, 140.0f, 1e-3f);
    EXPECT_NEAR(laser.CapBottom().PosFinal().y, 140.0f - 120.0f - 8.0f, 1e-3f);

    // In DROP and HIDDEN a drop does nothing.
    laser.Drop();
    EXPECT_EQ(laser.State(), XBulletLaser::DROP);
    EXPECT_NEAR(laser.Pos().y, 140.0f, 1e-3f);
    ASSERT_GT(FramesUntil(XBulletLaser::HIDDEN), 0);
    laser.Drop();
    EXPECT_EQ(laser.State(), XBulletLaser::HIDDEN);
    EXPECT_FALSE(laser.Shown());
    // Still one line: the drops in DROP and HIDDEN logged nothing.
    EXPECT_EQ(log.Count(kDropLine), 1);
}

TEST_F(XBulletLaserTest, AFallingBeamLeavesAtEitherSideToo) {
    for (float x : {-371.0f, 371.0f}) {
        SCOPED_TRACE(x);
        // 6 px are grown in a single frame, and y = 0 is far above the bottom limit, so only x can
        // end the fall in its first frame.
        laser.Start(Vector2(x, 0), 360.0f, 6.0f, 1.0f);
        EXPECT_EQ(FramesUntil(XBulletLaser::DROP), 1);
        EXPECT_EQ(FramesUntil(XBulletLaser::HIDDEN), 1);
    }
}

// After a retry every beam must be ready to fire again, also one caught growing or falling.
TEST(XBulletLaserResetTest, ABeamResetMidFlightShowsAndHitsWhenFiredAgain) {
    // Growth takes 64 frames, so 10 catches the beam at 60 px and 74 catches it ten frames into
    // its fall.
    for (int framesBeforeReset : {10, 64 + 10}) {
        SCOPED_TRACE(framesBeforeReset < 64 ? "reset while growing" : "reset while falling");
        BulletScene scene;
        XBulletManager bullets(scene.manager());
        bullets.Create();
        BulletTarget target(scene.manager(), Vector2(0, 150));

        XBulletLaser* first = bullets.CreateLaser(Vector2(0, 200), 360.0f, 380.0f, 1.0f);
        ASSERT_NE(first, nullptr);
        for (int i = 0; i < framesBeforeReset; ++i) bullets.Update(FRAME);
        bullets.Reset();
        EXPECT_EQ(first->State(), XBulletLaser::HIDDEN);
        // In the growing round the beam reached from 200 to 140 at the reset, across the target at
        // 150, so a collision left on would show here.
        EXPECT_FALSE(target.HitBy(*first));

        // The pool index still points at the same beam.
        XBulletLaser* again = bullets.CreateLaser(Vector2(0, 200), 360.0f, 380.0f, 1.0f);
        ASSERT_EQ(again, first);
        EXPECT_TRUE(again->Shown());
        EXPECT_TRUE(again->CapTop().Shown());
        for (int i = 0; i < 10; ++i) bullets.Update(FRAME);
        // Ten frames grow the beam to 60 px again, past the target 50 px below the muzzle.
        EXPECT_TRUE(target.HitBy(*again));
    }
}
