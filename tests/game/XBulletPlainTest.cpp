/*
 * Sends off the drop, small, trail and fireball bullets and checks where they are, which sprite
 * frame they show, what they hit and when they hide. A bullet is built on the scene's manager,
 * given its layer by Create, launched by Start and then moved by Update, mostly through Steps.
 * Hits are asked of a separate target that stays where a test last put it, so it has to be moved
 * again after the bullet has flown on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BulletScene.h"
#include "game/XBulletDrop.h"
#include "game/XBulletFireball.h"
#include "game/XBulletSmall.h"
#include "game/XBulletTrail.h"

namespace {
constexpr float FRAME = BulletScene::FRAME;

class XBulletPlainTest : public ::testing::Test {
protected:
    BulletScene scene;
    // Built from the scene's manager, so it must stay declared after scene: members are
    // constructed in declaration order.
    BulletTarget target{scene.manager()};
};

template <class T>
void Steps(T& bullet, int frames) {
    for (int i = 0; i < frames; ++i) bullet.Update(FRAME);
}
}  // namespace

TEST_F(XBulletPlainTest, DropFallsAnimatesAndCollidesOverItsBox) {
    XBulletDrop drop(scene.manager());
    drop.Create(XGameLayers::GAMECHARA);
    EXPECT_FALSE(drop.Shown());
    drop.Start(Vector2(100, 200), 120.0f);
    EXPECT_TRUE(drop.Shown());

    // The box is 12 x 26 about the centre; shapes that only touch do not collide.
    struct Probe {
        Vector2 offset;
        bool bHit;
    };
    // The half sizes are 6 and 13, and the probes stand 0.6 px inside or outside them. A box with
    // its sides swapped would wrongly hit at 6.6 on x.
    const Probe probes[] = {{{5.4f, 0}, true}, {{-5.4f, 0}, true}, {{6.6f, 0}, false},
                            {{0, 12.4f}, true}, {{0, -12.4f}, true}, {{0, 13.6f}, false}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.offset.ToString());
        target.MoveTo(Vector2(100, 200) + p.offset);
        EXPECT_EQ(target.HitBy(drop), p.bHit);
    }

    // A hit changes nothing: it falls on at 2 px a frame, frames 0, 1 every 1/12 s.
    target.MoveTo(Vector2(100, 200));
    ASSERT_TRUE(target.HitBy(drop));
    // Six frames are 0.1 s, past the first 1/12 s, so frame 1 shows. Five more make 0.183 s, past
    // 2/12 s, and the pair starts over at frame 0.
    Steps(drop, 6);
    EXPECT_TRUE(drop.Shown());
    EXPECT_NEAR(drop.Pos().y, 188.0f, 1e-3f);
    EXPECT_FLOAT_EQ(drop.Pos().x, 100.0f);
    EXPECT_EQ(drop.GetUVFrameIndex(), 1);
    Steps(drop, 5);
    EXPECT_EQ(drop.GetUVFrameIndex(), 0);
}

TEST_F(XBulletPlainTest, SmallBulletFliesAlongItsAngleSpinningClockwise) {
    struct Case {
        float angle;
        Vector2 dir;
    };
    const Case cases[] = {{0.0f, {0, 1}}, {90.0f, {-1, 0}}, {180.0f, {0, -1}}, {-90.0f, {1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        XBulletSmall small(scene.manager());
        small.Create(XGameLayers::GAMECHARA);
        // A leftover rotation for Start to clear: if it stayed, the spin would end at 123 - 72 =
        // 51 degrees instead of wrapping from 0 to 288.
        small.SetRotation(123.0f);
        small.Start(XBulletSmall::ROUND_RED, Vector2(10, 20), c.angle, 600.0f);
        EXPECT_FLOAT_EQ(small.Rot(), 0.0f);
        // 10 px a frame; 432 degrees a second clockwise: 72 degrees in 10 frames.
        Steps(small, 10);
        EXPECT_NEAR(small.Pos().x, 10.0f + 100.0f * c.dir.x, 1e-3f);
        EXPECT_NEAR(small.Pos().y, 20.0f + 100.0f * c.dir.y, 1e-3f);
        EXPECT_NEAR(small.Rot(), 288.0f, 1e-3f);
        target.MoveTo(small.Pos() + Vector2(9.2f, 0));
        EXPECT_TRUE(target.HitBy(small));
        target.MoveTo(small.Pos() + Vector2(9.6f, 0));
        EXPECT_FALSE(target.HitBy(small));
        // Until it leaves the play area, whichever side that is.
        int frames = 0;
        // The cap ends the loop for a bullet that fails to hide. It would then be far outside, and
        // the step back of one frame below would still be outside and fail the test.
        while (small.Shown() && frames < 200) {
            small.Update(FRAME);
            ++frames;
        }
        EXPECT_TRUE(XBullet::OutsidePlayArea(small.Pos()));
        EXPECT_FALSE(XBullet::OutsidePlayArea(small.Pos() - c.dir * 10.0f));
    }
}

TEST_F(XBulletPlainTest, SmallBulletTypesPlayTheirOwnFrames) {
    struct Case {
        XBulletSmall::TYPE type;
        int frames[2];
    };
    // The cast value 7 is neither of the types named above it and has to fall back to the oval's
    // frames, in both bullet classes.
    const Case cases[] = {{XBulletSmall::ROUND_RED, {0, 1}},
                          {XBulletSmall::OVAL_RED, {2, 3}},
                          {static_cast<XBulletSmall::TYPE>(7), {2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        XBulletSmall small(scene.manager());
        small.Create(XGameLayers::GAMECHARA);
        XBulletTrail trail(scene.manager());
        trail.Create(XGameLayers::GAMECHARA);
        small.Start(c.type, Vector2(), 0.0f, 1.0f);
        trail.Start(c.type, Vector2(), 0.0f, 1.0f);
        EXPECT_EQ(small.GetUVFrameIndex(), c.frames[0]);
        EXPECT_EQ(trail.GetUVFrameIndex(), c.frames[0]);
        Steps(small, 6);
        Steps(trail, 6);
        EXPECT_EQ(small.GetUVFrameIndex(), c.frames[1]);
        EXPECT_EQ(trail.GetUVFrameIndex(), c.frames[1]);
    }
}

TEST_F(XBulletPlainTest, ABulletSentOffWithoutANumberFreesItself) {
    XBulletSmall small(scene.manager());
    small.Create(XGameLayers::GAMECHARA);
    // A NaN angle makes the position NaN, which compares false with any bound. A plain "beyond the
    // edge" test would therefore leave the bullet shown for good.
    small.Start(XBulletSmall::ROUND_RED, Vector2(), NAN, 100.0f);
    small.Update(FRAME);
    EXPECT_FALSE(small.Shown());
    XBulletDrop drop(scene.manager());
    drop.Create(XGameLayers::GAMECHARA);
    drop.Start(Vector2(), INFINITY);
    drop.Update(FRAME);
    EXPECT_FALSE(drop.Shown());
}

TEST_F(XBulletPlainTest, TrailBulletLeavesFadingPuffsEverySixHundredthsOfASecond) {
    XBulletTrail trail(scene.manager());
    trail.Create(XGameLayers::GAMECHARA);
    trail.Start(XBulletSmall::ROUND_RED, Vector2(0, 0), 0.0f, 60.0f);
    EXPECT_TRUE(trail.Colona().Shown());
    EXPECT_EQ(trail.Colona().SpriteLayer(), scene.scene().Layer(XGameLayers::PARTICLE_BACK));

    // The first puff comes in the fourth frame (0.06 s), where the bullet was before that frame's
    // move; the glow stays on the bullet and does not turn.
    Steps(trail, 3);
    // Three frames are 0.05 s, short of the 0.06 s interval; the fourth reaches 0.067 s. At 1 px a
    // frame the puff sits at y = 3 while the bullet is already at 4.
    EXPECT_FALSE(trail.Trail(0).Shown());
    trail.Update(FRAME);
    EXPECT_TRUE(trail.Trail(0).Shown());
    EXPECT_NEAR(trail.Trail(0).Pos().y, 3.0f, 1e-3f);
    EXPECT_NEAR(trail.Colona().Pos().y, trail.Pos().y, 1e-4f);
    EXPECT_FLOAT_EQ(trail.Colona().Rot(), 0.0f);
    EXPECT_NE(trail.Rot(), 0.0f);

    // About half its life on: fading to 0 and shrinking to 0.3 over 0.24 s.
    Steps(trail, 7);
    const XBulletTrail::XTrail& puff = trail.Trail(0);
    // The puff has been updated seven times since frame 4, which is 0.117 s of its 0.24 s: r is
    // about 0.486, alpha 0.514 and scale 0.66.
    const float r = 7 * FRAME / XBulletTrail::TRAIL_DURATION;
    EXPECT_NEAR(puff.GetAlpha(), 1.0f - r, 1e-4f);
    EXPECT_NEAR(puff.Scale().x, 1.0f - 0.7f * r, 1e-4f);
    EXPECT_NEAR(puff.Scale().y, 1.0f - 0.7f * r, 1e-4f);
    EXPECT_FLOAT_EQ(puff.GetColor().r, XBulletTrail::TRAIL_COLOR.r);
    EXPECT_FLOAT_EQ(trail.Colona().GetColor().g, XBulletTrail::TRAIL_COLOR.g);

    // Four puffs in turn (frames 4, 8, 11 and 15, the timer keeping its remainder); the fifth
    // takes the first again.
    Steps(trail, 6);
    // This is frame 17. The first puff is 13 frames or 0.217 s old, just short of its end, so all
    // four can be seen together.
    for (int i = 0; i < XBulletTrail::NUM_TRAILS; ++i) EXPECT_TRUE(trail.Trail(i).Shown()) << i;
    EXPECT_NEAR(trail.Trail(0).StateTime(), 13 * FRAME, 1e-4f);
    // The fifth puff falls due at 0.30 s, in frame 18, so by frame 19 the clock of puff 0 has
    // started again instead of reading 15 frames.
    Steps(trail, 2);
    EXPECT_LT(trail.Trail(0).StateTime(), 2.5f * FRAME);

    // Hiding the bullet hides glow and puffs; a new flight keeps the spin it had.
    const float rot = trail.Rot();
    trail.Show(false);
    EXPECT_FALSE(trail.Colona().Shown());
    for (int i = 0; i < XBulletTrail::NUM_TRAILS; ++i) EXPECT_FALSE(trail.Trail(i).Shown());
    trail.Start(XBulletSmall::ROUND_RED, Vector2(0, 0), 0.0f, 60.0f);
    EXPECT_FLOAT_EQ(trail.Rot(), rot);
}

TEST_F(XBulletPlainTest, TrailBulletLingersWhereItCrossedTheEdgeUntilItsLastPuffFades) {
    XBulletTrail trail(scene.manager());
    trail.Create(XGameLayers::GAMECHARA);
    // 6 px a frame to the right from 30 px inside the edge: a first puff in the fourth frame,
    // outside in the sixth.
    trail.Start(XBulletSmall::ROUND_RED, Vector2(340, 0), -90.0f, 360.0f);
    // Five frames bring x to 370, right on the edge, which does not yet count as outside.
    Steps(trail, 5);
    EXPECT_FALSE(trail.OutOfScreen());
    trail.Update(FRAME);
    ASSERT_TRUE(trail.Trail(0).Shown());
    EXPECT_TRUE(trail.OutOfScreen());
    const Vector2 crossed = trail.Pos();
    EXPECT_NEAR(crossed.x, 376.0f, 1e-3f);

    // Shown and collidable where it crossed until that puff has lived 0.24 s (15 frames).
    target.MoveTo(crossed);
    int frames = 0;
    while (trail.Shown() && frames < 60) {
        EXPECT_TRUE(target.HitBy(trail));
        EXPECT_EQ(trail.Pos(), crossed);
        trail.Update(FRAME);
        ++frames;
    }
    // The puff of frame 4 lives 15 frames and ends in frame 19, 13 after the crossing in frame 6.
    // A puff left in frame 8 would stretch the wait to 17, so the count also shows that none is
    // left once the bullet is out.
    EXPECT_EQ(frames, 13);
    EXPECT_FALSE(trail.Colona().Shown());
    EXPECT_FALSE(target.HitBy(trail));
}

TEST_F(XBulletPlainTest, FireballFliesToItsEndInHalfASecondAndIsHarmlessForTheLastQuarter) {
    XBulletFireball fireball(scene.manager());
    fireball.Create(XGameLayers::PARTICLE_BACK);
    EXPECT_FLOAT_EQ(fireball.Scale().x, XBulletFireball::SCALE);

    // The second flight reuses the same object, so Start has to bring back the collision, the
    // clock and the animation that the first one used up.
    for (int flight = 0; flight < 2; ++flight) {
        SCOPED_TRACE(flight == 0 ? "first flight" : "restarted");
        // The last argument is a distance, not a speed: 300 px to the left of x = 0 ends at -300.
        fireball.Start(Vector2(0, 100), 90.0f, 300.0f);
        EXPECT_NEAR(fireball.EndPos().x, -300.0f, 1e-3f);
        EXPECT_NEAR(fireball.EndPos().y, 100.0f, 1e-3f);
        EXPECT_TRUE(fireball.CollisionOn());
        EXPECT_GE(fireball.Rot(), 0.0f);
        EXPECT_LT(fireball.Rot(), 360.0f);

        // Radius 12 scaled by 1.6.
        target.MoveTo(Vector2(0, 100 + 19.0f));
        EXPECT_TRUE(target.HitBy(fireball));
        target.MoveTo(Vector2(0, 100 + 19.8f));
        EXPECT_FALSE(target.HitBy(fireball));

        Steps(fireball, 15);
        EXPECT_NEAR(fireball.Pos().x, -150.0f, 0.5f);
        EXPECT_EQ(fireball.GetUVFrameIndex(), 8);
        // The harmless quarter begins at 0.375 s, which falls between frames 22 and 23, so the
        // checks stand on either side of it.
        Steps(fireball, 7);  // 0.367 s
        target.MoveTo(fireball.Pos());
        EXPECT_TRUE(target.HitBy(fireball));
        Steps(fireball, 1);  // 0.383 s
        EXPECT_FALSE(fireball.CollisionOn());
        target.MoveTo(fireball.Pos());
        EXPECT_FALSE(target.HitBy(fireball));
        EXPECT_TRUE(fireball.Shown());

        // Carries on from the 15 + 7 + 1 frames already run. Adding up 1/60 s in floats can miss
        // 0.5 s by a hair, hence the tolerance of one frame around 30.
        int frames = 23;
        while (fireball.Shown() && frames < 60) {
            fireball.Update(FRAME);
            ++frames;
        }
        EXPECT_NEAR(frames, 30, 1);
        EXPECT_EQ(fireball.Pos(), fireball.EndPos());
        EXPECT_EQ(fireball.GetUVFrameIndex(), XBulletFireball::NUM_FRAMES - 1);
    }
}
