/*
 * Plays real frames of the game and checks how boomerangs are held, thrown, returned, captured and
 * faded out. Each test starts from Flying, which leaves the hero in normal flight on a stage that
 * stays open; a tap on the strip then throws, and the test steps until the boomerang reaches the
 * state it wants to examine. Targets and capturers are put into the manager's collision list by
 * address. Weapon levels are statics in XGlobal, so tests write them only after Flying is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "HeroPlaySupport.h"
#include "game/XParticleManager.h"

namespace {

using RS = XGlobal::RANGSTATUS;

// Writes the global level only. The manager's Speed, Distance, Power and Size follow at once, but
// the scale of the boomerangs changes only after ResetStatus.
void SetStatus(RS status, int level) { XGlobal::m_statusRang[static_cast<size_t>(status)] = level; }

// A fixture whose hero flies normally, with a stage that stays open.
struct Flying {
    // The gem goes in before the first step, so the stage is already held open during the hero's
    // climb.
    explicit Flying(PlayOptions options = {}) : f(options) {
        HoldStageOpen(f);
        bOk = StepUntilHeroNormal(f);
    }
    PlayFixture f;
    // GoogleTest's ASSERT macros cannot be used in a constructor, so the result is kept here for
    // each test to assert first.
    bool bOk = false;
};

// Returns the number of frames stepped, or a negative value when the state is not reached within
// maxFrames. The default of 300 is 5 s at 60 frames per second.
int StepUntilRangState(PlayFixture& f, int index, int state, int maxFrames = 300) {
    return f.StepUntil([&] { return Rang(f, index).State() == state; }, maxFrames);
}

}  // namespace

TEST(XBoomerangPlay, HandsSpinAndDrawLayersByIndex) {
    struct Case {
        float rot;
        Vector2 offset;
    };
    // Even indices are left hands, odd ones right. Each further pair is turned 20 degrees less and
    // sits 4 px further out and 4 px lower: index 1 has 60 and (28, 22), index 3 has 40 and (32,
    // 18). The right hand lies 1 px further out than the left.
    const Case hands[8] = {{-60, {-27, 22}}, {60, {28, 22}}, {-40, {-31, 18}}, {40, {32, 18}},
                           {-20, {-35, 14}}, {20, {36, 14}}, {0, {-39, 10}},   {0, {40, 10}}};
    Flying t;
    ASSERT_TRUE(t.bOk);
    for (int i = 0; i < 8; ++i) {
        const XBoomerang& r = Rang(t.f, i);
        EXPECT_EQ(r.RangIndex(), i);
        EXPECT_FLOAT_EQ(r.GetBaseRotation(), hands[i].rot) << i;
        EXPECT_EQ(r.GetBasePosOffset(), hands[i].offset) << i;
        EXPECT_EQ(r.IsLeftHand(), i % 2 == 0) << i;
        // 2880 degrees per second is 48 degrees per frame; the sign mirrors the spin between the
        // hands.
        EXPECT_FLOAT_EQ(r.GetRotationSpeed(), i % 2 == 0 ? -2880.0f : 2880.0f) << i;
        EXPECT_EQ(r.SpriteRang().GetDrawLayer(), 1009 - i) << i;
    }
    // Only the two boomerangs of a new game are owned: the others stay hidden.
    EXPECT_EQ(Rang(t.f, 0).State(), XBoomerang::HOLD);
    EXPECT_EQ(Rang(t.f, 1).State(), XBoomerang::HOLD);
    for (int i = 2; i < 8; ++i) EXPECT_EQ(Rang(t.f, i).State(), XBoomerang::HIDDEN) << i;
    // Held in the hand, with the hero.
    EXPECT_EQ(Rang(t.f, 1).Pos(), Hero(t.f).PosFinal() + Vector2(28.0f, 22.0f));
}

// Duration is distance over speed: levels 1 and 1 give 520 px at 910 px/s, 0.571 s. The mixed
// cases 0/4 and 4/0 would expose a swap of the two levels, which equal levels cannot.
TEST(XBoomerangPlay, FlightTimeComesFromSpeedAndDistanceLevels) {
    struct Case {
        int speed, distance;
        float seconds;
    };
    for (const Case c : {Case{0, 0, 0.629f}, Case{1, 1, 0.571f}, Case{2, 2, 0.536f}, Case{3, 3, 0.486f},
                         Case{4, 4, 0.452f}, Case{0, 4, 1.086f}, Case{4, 0, 0.262f}}) {
        Flying t;
        ASSERT_TRUE(t.bOk);
        // The levels must be set before the tap, because the throw fixes its target and duration.
        SetStatus(RS::SPEED, c.speed);
        SetStatus(RS::DISTANCE, c.distance);
        const Vector2 hero = Hero(t.f).Pos();
        TapStrip(t.f);
        ASSERT_EQ(Rang(t.f, 0).State(), XBoomerang::THROW);
        EXPECT_NEAR(Rang(t.f, 0).ThrowDuration(), c.seconds, 5e-4f) << c.speed << "/" << c.distance;
        const float distance = 440.0f + 80.0f * static_cast<float>(c.distance);
        EXPECT_EQ(Rang(t.f, 0).ThrowTargetPos(), Vector2(hero.x, hero.y + distance));
        const int frames = StepUntilRangState(t.f, 0, XBoomerang::RETURN);
        // 0.629 s is 37.7 frames, rounded up to 38. The throw frame already flies, so the count
        // from there is 37; hence the tolerance of one.
        EXPECT_NEAR(frames, std::ceil(c.seconds * 60.0f), 1.0) << c.speed << "/" << c.distance;
        EXPECT_NEAR(Rang(t.f, 0).Pos().y, hero.y + distance, 1e-2f);
        // Down to the hand in (height / speed) seconds, then caught.
        const float down = Rang(t.f, 0).ReturnDuration();
        // Measured to the hero's own height, not to the hand 22 px above it. At 700 px/s that
        // difference would be 0.031 s, far beyond the tolerance.
        EXPECT_NEAR(down, (Rang(t.f, 0).Pos().y - Hero(t.f).Pos().y) / Rangs(t.f).Speed(), 1e-4f);
        t.f.ClearSounds();
        const int back = StepUntilRangState(t.f, 0, XBoomerang::HOLD);
        EXPECT_NEAR(back, std::ceil(down * 60.0f), 1.0);
        EXPECT_EQ(t.f.CountPlayed("Sound/RangCatch"), 1);
    }
}

TEST(XBoomerangPlay, TapsThrowTheLowestHeldIndexAndNothingWhenNoneIsHeld) {
    Flying t;
    ASSERT_TRUE(t.bOk);
    t.f.ClearSounds();
    TapStrip(t.f);
    EXPECT_EQ(Rang(t.f, 0).State(), XBoomerang::THROW) << "left hand first";
    EXPECT_EQ(Rang(t.f, 1).State(), XBoomerang::HOLD);
    TapStrip(t.f);
    EXPECT_EQ(Rang(t.f, 1).State(), XBoomerang::THROW) << "then the right";
    EXPECT_EQ(t.f.CountPlayed("Sound/RangThrow"), 2);
    // -1 means that no boomerang is held, whichever argument is passed.
    EXPECT_EQ(Rangs(t.f).GetNextAvailableBoomerangIndex(true), -1);
    EXPECT_EQ(Rangs(t.f).GetNextAvailableBoomerangIndex(false), -1);
    // Both in the air: a tap changes nothing.
    const Vector2 p0 = Rang(t.f, 0).Pos();
    TapStrip(t.f);
    EXPECT_EQ(t.f.CountPlayed("Sound/RangThrow"), 2);
    EXPECT_NE(Rang(t.f, 0).Pos(), p0) << "still flying";
    ASSERT_GT(StepUntilRangState(t.f, 0, XBoomerang::HOLD), 0);
    EXPECT_TRUE(Rangs(t.f).IsBoomerangAvailable());
    TapStrip(t.f);
    EXPECT_EQ(Rang(t.f, 0).State(), XBoomerang::THROW) << "a caught boomerang is thrown again first";
}

// All three targets lie on one spot, so one step hits them together. They are called in the order
// they were added, and the result of the last call alone decides the flash: true, true, false
// shows none, while false, false, true shows one.
TEST(XBoomerangPlay, ThreeTargetsInOneStepAllGetTheirHandlerAndTheLastDecidesTheFlash) {
    struct Case {
        bool a, b, c;
        bool bFlash;
    };
    for (const Case c :
         {Case{true, true, false, false}, Case{false, false, true, true}, Case{true, false, true, true}}) {
        Flying t;
        ASSERT_TRUE(t.bOk);
        std::vector<TestTarget::Call> calls;
        const Vector2 spot(0.0f, -150.0f);
        TestTarget a(&t.f.Game(), "a", spot, c.a, &calls);
        TestTarget b(&t.f.Game(), "b", spot, c.b, &calls);
        TestTarget d(&t.f.Game(), "c", spot, c.c, &calls);
        Rangs(t.f).AddToCollideCheckObjList(&a);
        Rangs(t.f).AddToCollideCheckObjList(&b);
        Rangs(t.f).AddToCollideCheckObjList(&d);
        XParticleManager& particles = *t.f.Game().ParticleManager();
        TapStrip(t.f);
        const int flashIndex = particles.PoolIndex(XParticleManager::RANGHITFLASH);
        ASSERT_GT(StepUntilRangState(t.f, 0, XBoomerang::HITRETURN, 60), 0);
        ASSERT_EQ(calls.size(), 3u) << "all three in the frame of the hit";
        // The pool index wraps around, so the pool size is added before the modulo. In a pool of
        // 8, going from 7 to 0 gives (0 - 7 + 8) % 8 = 1 flash.
        const int flashes = (particles.PoolIndex(XParticleManager::RANGHITFLASH) - flashIndex +
                             particles.PoolSize(XParticleManager::RANGHITFLASH)) %
                            particles.PoolSize(XParticleManager::RANGHITFLASH);
        EXPECT_EQ(flashes, c.bFlash ? 1 : 0) << "the hit flash particle";
        EXPECT_EQ(calls[0].name, "a");
        EXPECT_EQ(calls[1].name, "b");
        EXPECT_EQ(calls[2].name, "c");
        for (const auto& call : calls) EXPECT_FALSE(call.bReturning) << "on the way up";
        EXPECT_EQ(Rang(t.f, 0).NumHitFlashes(), c.bFlash ? 1 : 0) << c.a << c.b << c.c;
        // Home at 1.333 times the weapon speed, through everything.
        EXPECT_FLOAT_EQ(Rang(t.f, 0).HitReturnSpeed(), 933.1f);
        EXPECT_FLOAT_EQ(Rang(t.f, 0).SpriteRang().GetAlpha(), 0.666f);
        const Vector2 before = Rang(t.f, 0).Pos();
        const float rotBefore = Rang(t.f, 0).Rot();
        t.f.Step();
        EXPECT_NEAR((Rang(t.f, 0).Pos() - before).Magnitude(), 933.1f / 60.0f, 0.05f);
        // A third of the spin (boomerang 0 turns clockwise).
        EXPECT_NEAR(JTools::NormalizeF(rotBefore - Rang(t.f, 0).Rot(), 0.0f, 360.0f), 2880.0f * 0.333f / 60.0f, 1e-2f);
        ASSERT_GT(StepUntilRangState(t.f, 0, XBoomerang::HOLD), 0);
        // The targets are still in the list, so an unchanged count shows that HITRETURN skips hits
        // rather than that nothing was left to hit.
        EXPECT_EQ(calls.size(), 3u) << "no hit on the way home";
        EXPECT_FLOAT_EQ(Rang(t.f, 0).SpriteRang().GetAlpha(), 1.0f);
    }
}

TEST(XBoomerangPlay, TheThrowTargetIsFixedAtTheThrowAndTheReturnFollowsTheHero) {
    Flying t;
    ASSERT_TRUE(t.bOk);
    const Vector2 start = Hero(t.f).Pos();
    TapStrip(t.f);
    const Vector2 target = Rang(t.f, 0).ThrowTargetPos();
    EXPECT_EQ(target, Vector2(start.x, start.y + 440.0f));
    // Drag the hero 80 px right (128 px of flight) while the boomerang is on its way up.
    t.f.TouchDown(Vector2(-100.0f, -450.0f));
    // The first frame of a touch moves nothing, so the press needs its own step before the move.
    // The 80 px then count at 1.6 hero pixels each, which gives 128.
    t.f.Step();
    t.f.TouchMove(Vector2(-20.0f, -450.0f));
    t.f.Step();
    t.f.TouchUp(Vector2(-20.0f, -450.0f));
    ASSERT_EQ(Rang(t.f, 0).State(), XBoomerang::THROW);
    EXPECT_NEAR(Hero(t.f).Pos().x, start.x + 128.0f, 1e-2f);
    EXPECT_EQ(Rang(t.f, 0).ThrowTargetPos(), target);
    ASSERT_GT(StepUntilRangState(t.f, 0, XBoomerang::RETURN), 0);
    EXPECT_NEAR(Rang(t.f, 0).Pos().x, start.x, 1e-2f) << "up to where the hero was";
    ASSERT_GT(StepUntilRangState(t.f, 0, XBoomerang::HOLD), 0);
    // Boomerang 0 belongs 27 px left of the hero, so it lands at start.x + 128 - 27 if the hero
    // stays put.
    EXPECT_NEAR(Rang(t.f, 0).Pos().x, Hero(t.f).PosFinal().x - 27.0f, 1e-2f) << "down into the moved hand";
}

TEST(XBoomerangPlay, ATargetOnTheWayDownIsHitAsReturning) {
    Flying t;
    ASSERT_TRUE(t.bOk);
    TapStrip(t.f);
    ASSERT_GT(StepUntilRangState(t.f, 0, XBoomerang::RETURN), 0);
    std::vector<TestTarget::Call> calls;
    t.f.Step(5);
    // Just below the boomerang on its way down.
    TestTarget below(&t.f.Game(), "below", Rang(t.f, 0).Pos() + Vector2(0.0f, -60.0f), true, &calls, 30.0f);
    Rangs(t.f).AddToCollideCheckObjList(&below);
    ASSERT_GT(StepUntilRangState(t.f, 0, XBoomerang::HITRETURN, 120), 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].bReturning);
    EXPECT_EQ(Rang(t.f, 0).NumHitFlashes(), 1);
    // The list was given the address of a local, so it is emptied while that target still exists.
    Rangs(t.f).ResetCollideCheckObjList();
}

TEST(XBoomerangPlay, ACapturedBoomerangFliesHomeWhenItsCapturerIsDestroyed) {
    Flying t;
    ASSERT_TRUE(t.bOk);
    // Held by pointer so that the test can destroy it in mid-flight; its destructor releases the
    // captive.
    auto capturer = std::make_unique<TestCapturer>(&t.f.Game(), Vector2(0.0f, -150.0f));
    Rangs(t.f).AddToCollideCheckObjList(capturer.get());
    TapStrip(t.f);
    ASSERT_GT(StepUntilRangState(t.f, 0, XBoomerang::CAPTURED, 60), 0);
    EXPECT_EQ(Rang(t.f, 0).Capturer(), capturer.get());
    EXPECT_EQ(Rang(t.f, 0).NumHitFlashes(), 0) << "a catch shows no flash";
    // Ten frames are about 0.17 s, enough for the 0.08 s move to the spot to finish.
    t.f.Step(10);
    EXPECT_EQ(Rang(t.f, 0).State(), XBoomerang::CAPTURED);
    EXPECT_EQ(Rang(t.f, 0).Pos(), capturer->GetCapturedPos(0)) << "held at the spot after 0.08 s";

    // The enemy goes (a stage rebuild destroys enemies before anything else runs).
    Rangs(t.f).ResetCollideCheckObjList();
    capturer.reset();
    // The link is cleared at once by the destructor, while the change of state waits for the next
    // frame.
    EXPECT_EQ(Rang(t.f, 0).Capturer(), nullptr);
    t.f.Step();
    EXPECT_EQ(Rang(t.f, 0).State(), XBoomerang::HITRETURN);
    EXPECT_FLOAT_EQ(Rang(t.f, 0).HitReturnSpeed(), 700.0f) << "plain speed after a capture";
    EXPECT_GT(StepUntilRangState(t.f, 0, XBoomerang::HOLD), 0);
}

// Whichever way a capture ends, three records must agree: the capturer's flag, its captive entry
// and the boomerang's pointer back. A leftover in one of them would leave a spot occupied or a
// pointer to a capturer that no longer holds anything.
TEST(XBoomerangPlay, ACapturedBoomerangLeavesItsSpotWhenReleasedOrWhenTheHeroIsHit) {
    for (const bool bHeroHit : {false, true}) {
        Flying t;
        ASSERT_TRUE(t.bOk);
        TestCapturer capturer(&t.f.Game(), Vector2(0.0f, -150.0f));
        Rangs(t.f).AddToCollideCheckObjList(&capturer);
        TapStrip(t.f);
        ASSERT_GT(StepUntilRangState(t.f, 0, XBoomerang::CAPTURED, 60), 0);
        ASSERT_TRUE(capturer.Capturing());
        if (bHeroHit) {
            // A hit on the hero acts at once, so no step is needed; the release below is noticed
            // only when the boomerang next updates.
            Hero(t.f).ProcessHit(nullptr);
            EXPECT_EQ(Rang(t.f, 0).State(), XBoomerang::FADING);
        } else {
            capturer.SetCapturingRang(0, false);
            t.f.Step();
            EXPECT_EQ(Rang(t.f, 0).State(), XBoomerang::HITRETURN);
        }
        EXPECT_FALSE(capturer.Capturing()) << bHeroHit;
        EXPECT_EQ(Rang(t.f, 0).Capturer(), nullptr) << bHeroHit;
        EXPECT_EQ(capturer.CaptiveAt(0), nullptr) << bHeroHit;
        Rangs(t.f).ResetCollideCheckObjList();
    }
}

TEST(XBoomerangPlay, FadingEndsWhenTheTrailHasSettledAtZero) {
    Flying t;
    ASSERT_TRUE(t.bOk);
    TapStrip(t.f);
    // Gives the trail time to build up speed; with none there would be no fade to watch.
    t.f.Step(10);
    ASSERT_GT(Rang(t.f, 0).TrailSpeed(), 0.0f);
    Hero(t.f).ProcessHit(nullptr);
    ASSERT_EQ(Rang(t.f, 0).State(), XBoomerang::FADING);
    EXPECT_EQ(Rang(t.f, 1).State(), XBoomerang::FADING) << "held ones fade too";
    // The boomerang itself vanishes at once; only the trail lingers.
    EXPECT_EQ(Rang(t.f, 0).SpriteRang().GetAlpha(), 0.0f);
    // The fade ends in the frame after the smoothed speed reached exactly 0 (the state is
    // decided before that frame's trail update).
    int frames = 0;
    int framesAtZero = 0;
    // The limit of 300 frames ends the loop if the fade never does, and the HIDDEN check below
    // then fails.
    while (Rang(t.f, 0).State() == XBoomerang::FADING && frames++ < 300) {
        t.f.Step();
        // The frame that turns the state to HIDDEN also has speed 0. Leaving here keeps it out of
        // the count, so framesAtZero is exactly 1.
        if (Rang(t.f, 0).State() != XBoomerang::FADING) break;
        if (Rang(t.f, 0).TrailSpeed() == 0.0f) {
            ++framesAtZero;
            EXPECT_EQ(Rang(t.f, 0).SpriteTrails()[0]->GetAlpha(), 0.0f);
        } else {
            ASSERT_GT(Rang(t.f, 0).SpriteTrails()[0]->GetAlpha(), 0.0f);
        }
    }
    EXPECT_EQ(framesAtZero, 1);
    EXPECT_EQ(Rang(t.f, 0).State(), XBoomerang::HIDDEN);
    EXPECT_EQ(Rang(t.f, 0).TrailSpeed(), 0.0f);
    EXPECT_GT(frames, 5) << "the trail fades over some frames";
}

TEST(XBoomerangPlay, AFrameOfNoTimeLeavesTheTrailAsItWas) {
    Flying t;
    ASSERT_TRUE(t.bOk);
    TapStrip(t.f);
    t.f.Step(5);
    XBoomerang& r = Rang(t.f, 0);
    const float speed = r.TrailSpeed();
    ASSERT_GT(speed, 0.0f);
    // Called directly with no elapsed time, where a speed taken as distance over time would divide
    // by zero.
    r.Update(0.0f);
    EXPECT_EQ(r.TrailSpeed(), speed);
    for (const auto& trail : r.SpriteTrails()) {
        EXPECT_TRUE(std::isfinite(trail->Pos().x) && std::isfinite(trail->Pos().y));
        EXPECT_TRUE(std::isfinite(trail->GetAlpha()));
    }
    // A NaN in a smoothed value would carry over into later frames, so an ordinary frame is
    // checked as well.
    t.f.Step();
    EXPECT_TRUE(std::isfinite(r.TrailSpeed()));
}

TEST(XBoomerangPlay, ASizeUpgradeReachesBoomerangsInFlightButNotTheirPicture) {
    Flying t;
    ASSERT_TRUE(t.bOk);
    TapStrip(t.f);
    t.f.Step(5);
    EXPECT_FLOAT_EQ(Rang(t.f, 0).Scale().x, 0.8f);
    SetStatus(RS::SIZE, 4);
    // Applies the new level to boomerangs that already exist: 0 is in the air, 1 still in the
    // hand.
    Rangs(t.f).ResetStatus();
    t.f.Step();
    for (int i : {0, 1}) {
        const XBoomerang& r = Rang(t.f, i);
        // Level 4 doubles the scale from 0.8 to 1.6, which the collision circle, trail and halo
        // follow. The boomerang's own sprite switches to frame 4 instead.
        EXPECT_FLOAT_EQ(r.Scale().x, 1.6f) << i;
        EXPECT_FLOAT_EQ(r.BoundingCircle()->RadiusFinal(), 24.0f) << i;
        EXPECT_EQ(r.SpriteRang().UVFrameIndex(), 4) << i;
        EXPECT_EQ(r.SpriteRang().GetScaledSize(), Vector2(72.0f, 32.0f)) << "one picture per size";
        EXPECT_EQ(r.SpriteAfterimages()[1]->UVFrameIndex(), 4);
        EXPECT_FLOAT_EQ(r.SpriteTrails()[0]->Scale().x, 0.9f * 1.6f);
        EXPECT_FLOAT_EQ(r.SpriteHalo().Scale().x, 0.75f * 1.6f);
    }
    EXPECT_EQ(Rangs(t.f).Size(), 4);
}

TEST(XBoomerangPlay, HaloShowsThePowerOnTheFlyingAndTheFirstHeldInEachHand) {
    for (const int power : {0, 3}) {
        PlayOptions options;
        Flying t(options);
        ASSERT_TRUE(t.bOk);
        // Two boomerangs for each hand: 0 and 2 on the left, 1 and 3 on the right. ResetToHold
        // then brings the newly owned ones out of HIDDEN.
        XGlobal::m_bHasBoomerang = {1, 1, 1, 1, 0, 0, 0, 0};
        SetStatus(RS::POWER, power);
        Rangs(t.f).ResetStatus();
        Rangs(t.f).ResetToHold();
        t.f.Step();
        const float shown = power > 0 ? 1.0f : 0.0f;
        EXPECT_EQ(Rang(t.f, 0).SpriteHalo().GetAlpha(), shown) << power;
        EXPECT_EQ(Rang(t.f, 1).SpriteHalo().GetAlpha(), shown) << power;
        EXPECT_EQ(Rang(t.f, 2).SpriteHalo().GetAlpha(), 0.0f) << "second in the left hand";
        if (power > 0) {
            // Power 3 shows frame 2. Level 0 has no frame of its own, hence the condition.
            EXPECT_EQ(Rang(t.f, 0).SpriteHalo().UVFrameIndex(), power - 1);
        }
        TapStrip(t.f);
        t.f.Step();
        EXPECT_EQ(Rang(t.f, 0).SpriteHalo().GetAlpha(), shown) << "in flight";
        // With 0 in the air, 2 moves up to first in the left hand and takes over the halo.
        EXPECT_EQ(Rang(t.f, 2).SpriteHalo().GetAlpha(), shown) << "now first in the left hand";
        // Afterimages trail the flying boomerang only.
        EXPECT_FLOAT_EQ(Rang(t.f, 0).SpriteAfterimages()[0]->GetAlpha(), 0.25f);
        EXPECT_FLOAT_EQ(Rang(t.f, 0).SpriteAfterimages()[1]->GetAlpha(), 0.10f);
        EXPECT_FLOAT_EQ(Rang(t.f, 1).SpriteAfterimages()[0]->GetAlpha(), 0.0f);
    }
}

TEST(XBoomerangPlay, EachWeaponValueIsReadWithItsOwnStatusLevel) {
    struct Case {
        int size, speed, power, distance;
        int expectPower;
        float expectSpeed, expectDistance, expectScale;
        int expectSize;
        int errors;
    };
    // Levels differ within most rows, so a value read with another's level comes out wrong: in the
    // second row speed 4 gives 1680, power 2 gives 3 + 2 = 5 and distance 1 gives 440 + 80 = 520.
    // In the last row -1 counts as 0, and 9 and 5 count as 4: three levels out of range, three
    // errors.
    const Case cases[] = {
        {0, 0, 0, 0, 3, 700.0f, 440.0f, 0.8f, 0, 0},
        {0, 4, 2, 1, 5, 1680.0f, 520.0f, 0.8f, 0, 0},
        {4, 1, 4, 3, 7, 910.0f, 680.0f, 1.6f, 4, 0},
        {2, 3, 1, 4, 4, 1400.0f, 760.0f, 1.2f, 2, 0},
        // A stray level is taken as the nearest end of the tables, and reported.
        {-1, 9, 5, 0, 7, 1680.0f, 440.0f, 0.8f, 0, 3},
    };
    for (const Case& c : cases) {
        Flying t;
        ASSERT_TRUE(t.bOk);
        // Filled by position, so this order has to match the RANGSTATUS indices that SetStatus
        // uses.
        XGlobal::m_statusRang = {c.size, c.speed, c.power, c.distance};
        // Marks the end of the log, so that only lines written after the levels changed are
        // counted.
        const int before = static_cast<int>(t.f.Log().size());
        EXPECT_EQ(Rangs(t.f).Power(), c.expectPower);
        EXPECT_FLOAT_EQ(Rangs(t.f).Speed(), c.expectSpeed);
        EXPECT_FLOAT_EQ(Rangs(t.f).Distance(), c.expectDistance);
        EXPECT_EQ(Rangs(t.f).Size(), c.expectSize);
        int errors = 0;
        for (size_t i = static_cast<size_t>(before); i < t.f.Log().size(); ++i)
            errors += t.f.Log()[i].rfind("[ERROR] Weapon status level out of range", 0) == 0;
        EXPECT_EQ(errors, c.errors);
        Rangs(t.f).ResetStatus();
        EXPECT_FLOAT_EQ(Rang(t.f, 0).Scale().x, c.expectScale);
        // Once each: flying boomerangs read the values every frame.
        TapStrip(t.f);
        t.f.Step(10);
        int later = 0;
        // Counts again from the same mark, so the total stays the same only if ten frames of
        // flight repeated no report.
        for (size_t i = static_cast<size_t>(before); i < t.f.Log().size(); ++i)
            later += t.f.Log()[i].rfind("[ERROR] Weapon status level out of range", 0) == 0;
        EXPECT_EQ(later, c.errors);
        // Sets all levels back to 0, which also keeps the stray ones out of the next case. The
        // values must follow without ResetStatus: power 3 plus size 0 makes 3.
        XGlobal::m_statusRang = {};
        EXPECT_EQ(Rangs(t.f).Speed(), 700.0f);
        EXPECT_EQ(Rangs(t.f).Power() + Rangs(t.f).Size(), 3);
        EXPECT_EQ(Rangs(t.f).Distance(), 440.0f);
    }
}
