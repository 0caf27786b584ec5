/*
 * Checks the dive attacks of the starfish, rabbit, mushroom, butterfly and sea urchin, and the
 * choice of side for a move. Most tests place the hero, hold an enemy still with MakeKind, start
 * its attack and step that enemy alone until it leaves ATTACK. The hero has to be placed first,
 * because the aim is taken when the attack starts. A finished dive ends in BACKHOME, which also
 * shows that RunAttack did not merely run out of frames. Angles count from straight up, with 180
 * straight down, positive values to the left and negative ones to the right.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "KindTestSupport.h"
#include "enemies/XEnemyButterfly.h"
#include "enemies/XEnemyMushroom.h"
#include "enemies/XEnemyRabbit.h"
#include "enemies/XEnemySeaUrchin.h"
#include "enemies/XEnemySideChooser.h"
#include "enemies/XEnemyStarfish.h"
#include "framework/JTools.h"
#include "game/XBulletManager.h"

namespace {
// Spline nodes are three-dimensional; the dives are judged on x and y alone.
Vector2 ToV2(Vector3 v) { return {v.x, v.y}; }

// Counts the trails visible now, so the tests read a shot from the difference between two calls.
int ShownTrails(EnemyScene& scene) {
    int n = 0;
    for (const XBulletTrail* trail : scene.Game().BulletManager()->TrailList()) n += trail->Shown() ? 1 : 0;
    return n;
}
}  // namespace

TEST(XEnemyDiver, StarfishFallsTowardTheHerosSideAndTurnsTheWayItFalls) {
    // The fall aims at the hero but stays 8 to 32 degrees off straight down. With dx 600 the hero
    // lies 750 lower, about 39 degrees to the left, which is cut to 32 and gives 148. With dx 1
    // the angle is almost zero and is raised to 8, giving 172.
    struct Case {
        float dx;  // the starfish's x minus the hero's
        float angle;
        bool bClockwise;
    };
    // At the hero's exact x it counts as the right side: 8 degrees right of straight down.
    const Case cases[] = {{0.0f, -172.0f, true}, {1.0f, 172.0f, false}, {-1.0f, -172.0f, true},
                          {600.0f, 148.0f, false}, {-600.0f, -148.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx);
        EnemyScene scene;
        scene.PlaceHero({40.0f, -450.0f});
        auto enemy = MakeKind(scene, ENEMYTYPE::STARFISH, {40.0f + c.dx, 300.0f});
        auto* starfish = dynamic_cast<XEnemyStarfish*>(enemy.get());
        ASSERT_NE(starfish, nullptr);
        starfish->StartAttack();
        EXPECT_NEAR(JTools::ConvertDirToRot(starfish->FallDir()), c.angle, 1e-3f);
        EXPECT_EQ(starfish->FallRotSpeed() < 0.0f, c.bClockwise);
        const Vector2 start = starfish->Pos();
        starfish->Update(kFrame);
        // One frame already covers the full fall speed, so the starfish has no run-up, unlike the
        // rabbit.
        EXPECT_NEAR((starfish->Pos() - start).Magnitude(), XEnemyStarfish::FALL_SPEED * kFrame, 1e-3f);
        EXPECT_EQ(RunAttack(*starfish) > 0, true);
        // Back from the top, upright.
        EXPECT_EQ(starfish->State(), XEnemyBase::BACKHOME);
        enemy->Destroy();
    }
}

TEST(XEnemyDiver, RabbitSpeedsUpTo500In2SecondsAlongTheDirectionChosenAtTheStart) {
    EnemyScene scene;
    scene.PlaceHero({-100.0f, -450.0f});
    auto enemy = MakeKind(scene, ENEMYTYPE::RABBIT, {100.0f, 500.0f});
    auto* rabbit = dynamic_cast<XEnemyRabbit*>(enemy.get());
    ASSERT_NE(rabbit, nullptr);
    rabbit->StartAttack();
    // 4 to 26 degrees off straight down, on the hero's side (left here).
    const float a = rabbit->FallRot();
    // The hero is 200 to the left and 950 below, about 12 degrees off straight down. That lies
    // inside the allowed band, so only its limits, 154 and 176, are checked.
    EXPECT_GE(a, 180.0f - 26.0f);
    EXPECT_LE(a, 180.0f - 4.0f);
    EXPECT_FLOAT_EQ(rabbit->FallSpeed(), 100.0f);
    const Vector2 start = rabbit->Pos();
    const Vector2 dir = rabbit->FallDir();
    // From 100 to 500 in 2 seconds is 120 frames, so frame 119 must still be below the top speed
    // and the next one reach it.
    for (int i = 0; i < 119; ++i) rabbit->Update(kFrame);
    EXPECT_LT(rabbit->FallSpeed(), 500.0f);
    rabbit->Update(kFrame);
    EXPECT_NEAR(rabbit->FallSpeed(), 500.0f, 1e-3f);
    // Ten more frames show that the speed stays capped instead of growing on.
    for (int i = 0; i < 10; ++i) rabbit->Update(kFrame);
    EXPECT_FLOAT_EQ(rabbit->FallSpeed(), 500.0f);
    // Still on the line it started along, however it turned.
    const Vector2 moved = rabbit->Pos() - start;
    // The cross product is near zero when the path is parallel to the starting direction; the
    // allowance grows with the distance covered.
    EXPECT_NEAR(JTools::Cross(moved, dir), 0.0f, 0.05f * moved.Magnitude());
    // Rules out a move the opposite way, which the cross product would accept. Two seconds at an
    // average of 300 plus ten frames at 500 make about 683 pixels, well over the 500 asked for.
    EXPECT_GT(Vector2::Dot(moved, dir), 500.0f);
    // Head first: turned toward the fall's angle.
    EXPECT_NEAR(rabbit->Rot(), JTools::NormalizeF(a, 0.0f, 360.0f), 2.0f);
    // Arms and legs flap in the attack.
    EXPECT_EQ(rabbit->Parts().At(XEnemyRabbit::ARMS).GetAnimIndex(), XEnemyKind::SEQ_ATTACK);
    RunAttack(*rabbit);
    EXPECT_EQ(rabbit->State(), XEnemyBase::BACKHOME);
    EXPECT_FLOAT_EQ(rabbit->Pos().y, 618.0f);
    EXPECT_FLOAT_EQ(rabbit->Rot(), 0.0f);
    enemy->Destroy();
}

TEST(XEnemyDiver, MushroomZigzagsThroughCornersUntilOneLiesBelowTheBottom) {
    // From x 0 both sides have room, so only the size of the first sidestep is checked there. From
    // 300 a step of 160 to the right would end at 460, so the corner must lie at 140.
    for (float x : {0.0f, 300.0f, -300.0f}) {
        SCOPED_TRACE(testing::Message() << "x " << x);
        EnemyScene scene;
        auto enemy = MakeKind(scene, ENEMYTYPE::MUSHROOM, {x, 200.0f});
        auto* mushroom = dynamic_cast<XEnemyMushroom*>(enemy.get());
        ASSERT_NE(mushroom, nullptr);
        mushroom->StartAttack();
        // A reference to the enemy's own spline, not a copy: after the attack the same object
        // holds the way home, which the node count at the end relies on.
        JSpline& path = mushroom->PathSpline();
        ASSERT_EQ(path.GetNodeCount(), 4);
        const float ys[] = {200.0f, -80.0f, -360.0f, -640.0f};
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(ToV2(path.GetNodePos(i)).y, ys[i]);
        // No room on one side: the first corner goes to the other.
        const float first = ToV2(path.GetNodePos(1)).x - x;
        if (x > 0.0f) {
            EXPECT_LT(first, 0.0f);
        }
        if (x < 0.0f) {
            EXPECT_GT(first, 0.0f);
        }
        EXPECT_FLOAT_EQ(std::fabs(first), 160.0f);
        EXPECT_FLOAT_EQ(ToV2(path.GetNodePos(2)).x, x);
        // Three legs, each 160 across and 280 down, are about 322.5 long. Together that is 967.5
        // pixels, or about 4.2 seconds at 230 per second.
        EXPECT_NEAR(mushroom->MoveDuration(), 3.0f * std::sqrt(160.0f * 160.0f + 280.0f * 280.0f) / 230.0f, 1e-3f);
        EXPECT_NEAR(mushroom->MoveDuration(), 4.2f, 0.01f);
        const int frames = RunAttack(*mushroom);
        // Back from the top as soon as it is below the bottom, shortly before the path's end.
        EXPECT_LT(frames, mushroom->MoveDuration() * 60.0f);
        // The lower bound keeps the mushroom from turning back too early: after 3.9 seconds at 230
        // it has covered about 897 of the 967.5 pixels.
        EXPECT_GT(frames, 3.9f * 60.0f);
        EXPECT_EQ(mushroom->State(), XEnemyBase::BACKHOME);
        EXPECT_FLOAT_EQ(mushroom->Pos().y, 618.0f);
        EXPECT_FLOAT_EQ(mushroom->Rot(), 0.0f);
        EXPECT_EQ(path.GetNodeCount(), 3) << "the way back home replaces the zigzag";
        enemy->Destroy();
    }
}

TEST(XEnemyDiver, ButterflyNeverTurnsAndShootsAtMostOncePerAttackAtACornerHighUp) {
    EnemyScene scene;
    scene.PlaceHero({0.0f, -450.0f});
    auto enemy = MakeKind(scene, ENEMYTYPE::BUTTERFLY, {0.0f, 400.0f});
    auto* butterfly = dynamic_cast<XEnemyButterfly*>(enemy.get());
    ASSERT_NE(butterfly, nullptr);
    int attacksThatShot = 0;
    // All sixteen attacks share one scene, so the random source runs on from one attack to the
    // next instead of starting over.
    for (int attack = 0; attack < 16; ++attack) {
        SCOPED_TRACE(testing::Message() << "attack " << attack);
        const int before = ShownTrails(scene);
        // The previous attack left the butterfly on its way home, so it is put back into TEST and
        // at its start before the next one.
        butterfly->SetState(XEnemyBase::TEST, true);
        butterfly->SetPos(0.0f, 400.0f);
        butterfly->StartAttack();
        // Each attack has to start with its one shot available again, whether or not the last one
        // used it.
        EXPECT_TRUE(butterfly->ShootOnce());
        int shotAtFrame = -1;
        int lastCount = before;
        int frame = 0;
        float shotY = 0.0f;
        while (butterfly->State() == XEnemyBase::ATTACK && frame < 60 * 30) {
            // The path segment is taken before the update, to be compared with the one after it: a
            // change of node index within the frame means a corner was passed.
            const int segment =
                butterfly->PathSpline().GetStatus(butterfly->AttackStateTime() / butterfly->MoveDuration()).nodeIndex;
            butterfly->Update(kFrame);
            ++frame;
            EXPECT_FLOAT_EQ(butterfly->Rot(), 0.0f);
            const int count = ShownTrails(scene);
            if (count != lastCount) {
                EXPECT_EQ(shotAtFrame, -1) << "a second shot";
                shotAtFrame = frame;
                shotY = butterfly->Pos().y;
                // Only where a corner was passed.
                if (butterfly->State() == XEnemyBase::ATTACK) {
                    // Looked up only while the attack lasts, since path and duration describe the
                    // zigzag just for that time.
                    EXPECT_NE(butterfly->PathSpline()
                                  .GetStatus(butterfly->AttackStateTime() / butterfly->MoveDuration())
                                  .nodeIndex,
                              segment);
                }
            }
            lastCount = count;
        }
        EXPECT_EQ(butterfly->State(), XEnemyBase::BACKHOME);
        EXPECT_LE(ShownTrails(scene) - before, 1);
        if (shotAtFrame >= 0) {
            ++attacksThatShot;
            EXPECT_GT(shotY, butterfly->TouchHeroPosYLimit(XEnemyButterfly::SHOOT_MARGIN));
        }
    }
    // Half of the time at each corner it may: over sixteen attacks some shoot and some do not.
    EXPECT_GT(attacksThatShot, 0);
    EXPECT_LT(attacksThatShot, 16);
    enemy->Destroy();
}

TEST(XEnemyDiver, SeaUrchinShootsItsSpinesOnlyWithin300PixelsOfTheHero) {
    struct Case {
        float urchinX;
        float heroX;
        bool bOut;
    };
    // Both cases that start 600 apart must end without spines. From 200 to the side the dive still
    // comes close enough, although it starts more than 300 away because of the height.
    const Case cases[] = {{0.0f, 0.0f, true}, {300.0f, -300.0f, false}, {-300.0f, 300.0f, false}, {200.0f, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "urchin " << c.urchinX << ", hero " << c.heroX);
        EnemyScene scene;
        scene.PlaceHero({c.heroX, -450.0f});
        // Read once, as nothing steps the scene and the hero stays where it was placed.
        const Vector2 heroPos = scene.Game().MainChara()->PosFinal();
        auto enemy = MakeKind(scene, ENEMYTYPE::SEAURCHIN, {c.urchinX, 400.0f});
        auto* urchin = dynamic_cast<XEnemySeaUrchin*>(enemy.get());
        ASSERT_NE(urchin, nullptr);
        // Drops the sounds of the setup so that the count at the end covers this attack alone.
        scene.play.ClearSounds();
        urchin->StartAttack();
        bool bWasOut = false;
        float maxOffset = 0.0f;
        while (urchin->State() == XEnemyBase::ATTACK) {
            // Taken before the update, because the urchin decides on the position of its last
            // transform; the distance after the move would be one frame too new.
            const float distBefore = (heroPos - urchin->PosFinal()).Magnitude();
            const bool bBefore = urchin->LongSpineActivated();
            urchin->Update(kFrame);
            // The frame that ends the dive sends the urchin back to the top, where its distance
            // says nothing about the spines.
            if (urchin->State() != XEnemyBase::ATTACK) break;
            if (!bBefore && urchin->LongSpineActivated()) {
                // Tested on the last transform's position.
                EXPECT_LT(distBefore, 300.0f + 10.0f);
                EXPECT_GE(distBefore, 300.0f - 10.0f);
            }
            if (!urchin->LongSpineActivated()) {
                // The opposite check: as long as the spines are in, the hero may not be closer
                // than the range less the 10 pixels of slack.
                EXPECT_GE((heroPos - urchin->PosFinal()).Magnitude(), 300.0f - 10.0f);
            }
            bWasOut = bWasOut || urchin->LongSpineActivated();
            maxOffset = std::max(maxOffset, urchin->LongSpineOffset(0));
        }
        EXPECT_EQ(bWasOut, c.bOut);
        // One sound for the whole set of spines, not one per spine or per frame in range.
        EXPECT_EQ(scene.play.CountPlayed("Sound/ExtendNeedle"), c.bOut ? 1 : 0);
        EXPECT_EQ(urchin->State(), XEnemyBase::BACKHOME);
        if (c.bOut) {
            EXPECT_GT(maxOffset, 20.0f);
            EXPECT_LE(maxOffset, 50.0f);
            // They slide back in after the dive and vanish.
            EXPECT_FALSE(urchin->LongSpineActivated());
            EXPECT_GT(urchin->LongSpine(3).GetAlpha(), 0.0f);
            // Six seconds are allowed for sliding in. The spines stay visible until the offset has
            // reached zero, and the extra update after that leaves time to hide them.
            for (int i = 0; i < 60 * 6; ++i) urchin->Update(kFrame);
            EXPECT_FLOAT_EQ(urchin->LongSpineOffset(3), 0.0f);
            urchin->Update(kFrame);
            EXPECT_FLOAT_EQ(urchin->LongSpine(3).GetAlpha(), 0.0f);
        } else {
            EXPECT_FLOAT_EQ(maxOffset, 0.0f);
            EXPECT_FLOAT_EQ(urchin->LongSpine(0).GetAlpha(), 0.0f);
        }
        enemy->Destroy();
    }
}

TEST(XEnemyDiver, SeaUrchinsRetractedSpinesStillCollideEvenInStandby) {
    EnemyScene scene;
    auto enemy = MakeKind(scene, ENEMYTYPE::SEAURCHIN, {0.0f, 100.0f});
    auto* urchin = dynamic_cast<XEnemySeaUrchin*>(enemy.get());
    ASSERT_NE(urchin, nullptr);
    // At the centre the spines' boxes reach the probe; 40 px up only the body does (31 + 15).
    auto centre = scene.MakeRang({0.0f, 100.0f}, false);
    // At 40 pixels up the probe is inside the 46 at which it touches the body, yet clear of the
    // retracted spines.
    auto bodyOnly = scene.MakeRang({0.0f, 140.0f}, false);
    struct Case {
        int state;
        bool bCentre;
        bool bBodyOnly;
    };
    // STANDBY tells the two apart: the body no longer collides but the spines do, so only the
    // probe at the centre hits. In HIDDEN and DEATH neither does.
    const Case cases[] = {{XEnemyBase::TEST, true, true},
                          {XEnemyBase::STANDBY, true, false},
                          {XEnemyBase::HIDDEN, false, false},
                          {XEnemyBase::DEATH, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        urchin->SetState(c.state, true);
        // Placed after the state change, so the probes fit whatever position entering the state
        // may have set, and transformed before the collision checks.
        urchin->SetPos(0.0f, 100.0f);
        urchin->Transform();
        EXPECT_FLOAT_EQ(urchin->LongSpine(0).GetAlpha(), c.state == XEnemyBase::DEATH ? 0.0f : 0.0f);
        EXPECT_EQ(urchin->CheckCollision(centre.get()), c.bCentre);
        EXPECT_EQ(urchin->CheckCollision(bodyOnly.get()), c.bBodyOnly);
    }
    enemy->Destroy();
}

TEST(XEnemyDiver, SideTowardTheHeroWhereTheWholeMoveFits) {
    struct Case {
        float x, heroX, dist, side;
    };
    // The hero's side wins unless the move would end beyond 336 from the centre: 126 + 210 is
    // exactly 336 and still fits, while 300 + 210 does not. A tie in x goes left here, whereas the
    // starfish's fall counts it as right.
    const Case cases[] = {
        {0.0f, 100.0f, 210.0f, 1.0f},     // left of the hero: right
        {300.0f, 310.0f, 210.0f, -1.0f},  // no room on the right: left
        {0.0f, 0.0f, 210.0f, -1.0f},      // at the hero's x: left
        {-300.0f, -310.0f, 210.0f, 1.0f}, // right of the hero without room on the left: right
        {126.0f, 200.0f, 210.0f, 1.0f},   // exactly to the limit
        {-126.0f, -200.0f, 210.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " / " << c.heroX);
        EXPECT_EQ(XEnemySideChooser::TowardHero(c.x, c.heroX, c.dist), c.side);
    }
}

TEST(XEnemyDiver, AnAttackStartedOnTheHeroItselfStillFallsDownward) {
    // No difference to aim along counts as up, which the downward range turns into its right edge:
    // 32 (26) degrees right of straight down, never a direction made of NaN.
    EnemyScene scene;
    scene.PlaceHero({0.0f, -450.0f});
    // Both enemies start from the hero's final position instead of repeated numbers, which makes
    // the difference to aim along exactly zero.
    auto star = MakeKind(scene, ENEMYTYPE::STARFISH, scene.Game().MainChara()->PosFinal());
    auto rabbit = MakeKind(scene, ENEMYTYPE::RABBIT, scene.Game().MainChara()->PosFinal());
    star->StartAttack();
    rabbit->StartAttack();
    const Vector2 starDir = dynamic_cast<XEnemyStarfish&>(*star).FallDir();
    const Vector2 rabbitDir = dynamic_cast<XEnemyRabbit&>(*rabbit).FallDir();
    // Straight down is -180 seen from the right, so 32 degrees off gives -148 and the rabbit's 26
    // give -154.
    EXPECT_NEAR(JTools::ConvertDirToRot(starDir), -148.0f, 1e-3f);
    EXPECT_NEAR(JTools::ConvertDirToRot(rabbitDir), -154.0f, 1e-3f);
    // Half a second of falling lets a NaN in the direction reach the position, where the checks
    // below would catch it.
    for (int i = 0; i < 30; ++i) {
        star->Update(kFrame);
        rabbit->Update(kFrame);
    }
    EXPECT_TRUE(std::isfinite(star->Pos().x) && std::isfinite(rabbit->Pos().x));
    EXPECT_LT(star->Pos().y, -450.0f);
    star->Destroy();
    rabbit->Destroy();
}
