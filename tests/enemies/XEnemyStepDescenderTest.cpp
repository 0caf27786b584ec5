/*
 * Plays single enemies through their attacks and checks timing, positions, life and bullets for
 * the snail, bat and squid, plus the laser that squid and owl share; two tests call the side and
 * direction helpers directly. An enemy test builds a scene, wraps one enemy in KindUnderTest,
 * places it or starts its attack from a chosen point, then steps until a state is reached and
 * reads the result. Bullets are read from the scene's pools, and the laser test advances that pool
 * itself. Where an enemy's choice is random, the test runs through seeds until, or so that, the
 * wanted branch turns up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyKindSupport.h"
#include "enemies/XEnemyBat.h"
#include "enemies/XEnemyMotion.h"
#include "enemies/XEnemySideChooser.h"
#include "enemies/XEnemyOwl.h"
#include "enemies/XEnemySnail.h"
#include "enemies/XEnemySquid.h"
#include "framework/JTools.h"
#include "game/XBulletManager.h"

namespace {
// The trail bullets handed out so far, in pool order (drop order while the pool is not stepped).
std::vector<const XBulletTrail*> ShownTrails(EnemyScene& scene) {
    std::vector<const XBulletTrail*> trails;
    for (const XBulletTrail* trail : scene.Game().BulletManager()->TrailList())
        if (trail->Shown()) trails.push_back(trail);
    return trails;
}

// Returns the first laser in pool order that is in use, or null when all are hidden. Growing and
// falling lasers both count, so a caller that expects one laser must start from a scene without
// others.
const XBulletLaser* ShownLaser(EnemyScene& scene) {
    for (const XBulletLaser* laser : scene.Game().BulletManager()->LaserList())
        if (laser->State() != XBulletLaser::HIDDEN) return laser;
    return nullptr;
}
}  // namespace

// --- Snail ---

TEST(XEnemySnail, AHitHurtsOnlyOutOfItsShell) {
    // One row per moment of the snail's attack, plus the rest at home. Each row gets a fresh
    // scene, so life starts at 6 and no earlier hit or pause carries over.
    struct Case {
        const char* what;
        int attackState;  // NONE: resting at home
        bool bDamage;
        int stateAfter;
    };
    const Case cases[] = {
        {"dropping", XEnemySnail::MOVE_DOWN, false, XEnemyBase::ATTACK},
        {"pausing", XEnemySnail::WAIT, false, XEnemyBase::ATTACK},
        {"crawling", XEnemySnail::MOVE_SIDE, true, XEnemyBase::ATTACK},
        {"at home", XEnemySnail::NONE, true, XEnemyBase::FLINCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyScene scene;
        KindUnderTest snail(scene, ENEMYTYPE::SNAIL);
        if (c.attackState == XEnemySnail::NONE) {
            snail.Place({0.0f, 300.0f}, XEnemyBase::HOME);
        } else {
            snail.AttackFrom({0.0f, 300.0f});
            ASSERT_GT(snail.StepUntilAttackState(c.attackState), 0);
            // Ten frames further in, the hit lands inside the state and not on its first frame.
            // The state is then checked again, because a step too many would test the next one.
            snail.Step(10);
            ASSERT_EQ(snail->AttackState(), c.attackState);
        }
        scene.play.ClearSounds();
        // The hit comes from 40 px below and is reported as a hit in all four cases, shell or not.
        // Only the life and the sound tell the difference: 6 - 3 = 3 with the damage sound, or
        // still 6 with the other one.
        EXPECT_TRUE(snail.HitFrom(snail->Pos() - Vector2(0.0f, 40.0f)));
        EXPECT_EQ(snail->Life(), c.bDamage ? 3 : 6);
        EXPECT_EQ(scene.play.CountPlayed("Sound/EnemyDamage"), c.bDamage ? 1 : 0);
        EXPECT_EQ(scene.play.CountPlayed("Sound/EnemyNoDamage"), c.bDamage ? 0 : 1);
        // Damage alone does not break off an attack: the crawling snail loses life and stays in
        // ATTACK, while the one at home flinches.
        EXPECT_EQ(snail->State(), c.stateAfter);
        // A knock on the shell while pausing makes the pause start over.
        if (c.attackState == XEnemySnail::WAIT) {
            EXPECT_FLOAT_EQ(snail.As<XEnemySnail>().WaitTimer(), XEnemySnail::WAIT_DURATION_LONG);
        }
    }
}

TEST(XEnemySnail, DropsPausesAndCrawlsInSteps) {
    for (ENEMYTYPE type : {ENEMYTYPE::SNAIL, ENEMYTYPE::SNAIL_RED}) {
        const bool bRed = type == ENEMYTYPE::SNAIL_RED;
        SCOPED_TRACE(bRed ? "red" : "normal");
        EnemyScene scene;
        KindUnderTest snail(scene, type);
        snail.AttackFrom({0.0f, 300.0f});
        // The first drop is the long one, in its shell.
        EXPECT_NEAR(snail.StepUntilAttackState(XEnemySnail::WAIT), 45, 1);
        // The long drop is 200 px, from 300 down to 100.
        EXPECT_NEAR(snail->Pos().y, 100.0f, 0.05f);
        EXPECT_EQ(snail->GetAnimIndex(), XEnemyKind::SEQ_ATTACK);
        // The pause is the one timing that differs between the two kinds here: 90 frames (1.5 s)
        // for the red snail, 60 (1 s) for the normal one.
        EXPECT_NEAR(snail.StepUntilAttackState(XEnemySnail::MOVE_SIDE), bRed ? 90 : 60, 1);
        EXPECT_EQ(snail.As<XEnemySnail>().MoveSideDist(), XEnemySnail::MOVESIDE_DIST_LONG);
        EXPECT_EQ(snail->GetAnimIndex(), XEnemyKind::SEQ_NORMAL);
        // 200 px at 50 px/s.
        EXPECT_NEAR(snail.StepUntilAttackState(XEnemySnail::MOVE_DOWN), 240, 1);
        // The absolute value accepts either side, since the test does not fix which way the snail
        // crawls from x 0.
        EXPECT_FLOAT_EQ(std::fabs(snail->Pos().x), 200.0f);
        // Later drops are the short ones, from wherever the pause's bob left it.
        const float y = snail->Pos().y;
        EXPECT_NEAR(y, 100.0f, XEnemySnail::WAIT_UPDOWN_OFFSET);
        EXPECT_GT(snail.StepUntilAttackState(XEnemySnail::WAIT), 0);
        EXPECT_NEAR(snail->Pos().y, y - XEnemyStepDown::DIST_SHORT, 0.05f);
    }
}

TEST(XEnemySnail, NearTheHeroItPausesOneFrameAndCrawlsLittle) {
    EnemyScene scene;
    KindUnderTest snail(scene, ENEMYTYPE::SNAIL_RED);
    // The start height is worked back from the landing: one long drop above a point 5 px under the
    // limit, so the first pause already begins in the low zone.
    const float low = snail->TouchHeroPosYLimit(XEnemySnail::LOW_MARGIN) - 5.0f;
    snail.AttackFrom({0.0f, low + XEnemyStepDown::DIST_LONG});
    ASSERT_GT(snail.StepUntilAttackState(XEnemySnail::WAIT), 0);
    // A duration of zero still passes through WAIT, which is why the state can be caught above and
    // is left on the very next step.
    EXPECT_EQ(snail.As<XEnemySnail>().WaitDuration(), 0.0f);
    snail.Step();
    EXPECT_EQ(snail->AttackState(), XEnemySnail::MOVE_SIDE);
    EXPECT_EQ(snail.As<XEnemySnail>().MoveSideDist(), XEnemySnail::MOVESIDE_DIST_SHORT);
}

TEST(XEnemySnail, ADropEndingBelowTheBottomComesBackFromTheTop) {
    EnemyScene scene;
    KindUnderTest snail(scene, ENEMYTYPE::SNAIL);
    snail.AttackFrom({120.0f, -500.0f});
    ASSERT_GT(snail.StepUntil([&] { return snail->State() != XEnemyBase::ATTACK; }), 0);
    EXPECT_EQ(snail->State(), XEnemyBase::BACKHOME);
    // The x of the drop is kept and only the height changes, so the snail re-enters in the same
    // column at the top limit.
    EXPECT_EQ(snail->Pos(), Vector2(120.0f, XGameContext::SCREEN_LIMIT_TOP));
    EXPECT_EQ(snail->AttackState(), XEnemySnail::NONE);
}

TEST(XEnemySnail, KilledWhileCrawlingInScoreAttackPaysTheAttackBonus) {
    EnemyScene scene(InMode(XGlobal::GAMEMODE::SCOREATTACK_MODE));
    KindUnderTest snail(scene, ENEMYTYPE::SNAIL);
    snail.AttackFrom({0.0f, 300.0f});
    // The kill has to wait for the crawl: in the shell a hit takes no life, and the loop below
    // runs until the life is gone.
    ASSERT_GT(snail.StepUntilAttackState(XEnemySnail::MOVE_SIDE), 0);
    while (snail->Life() > 0) snail.HitFrom(snail->Pos() - Vector2(0.0f, 40.0f), true);
    ASSERT_GT(snail.StepUntil([&] { return snail->State() == XEnemyBase::HIDDEN; }), 0);
    EXPECT_TRUE(snail->KilledDuringAttack());
    EXPECT_EQ(scene.Score(), 100 + XEnemyBase::ATTACK_KILL_BONUS);
}

// --- The side toward the hero (bat, jellyfish) ---

TEST(XEnemySideChooser, TowardTheHeroWhereThereIsRoom) {
    struct Case {
        float x, heroX, dist;
        bool bRight;
    };
    // The limit lies at 336 on either side: 176 + 160 = 336 still fits, 250 + 160 = 410 does not.
    // Room beats the hero's side, so from -250 with the hero at -300 the answer is right, because
    // -250 - 160 = -410 is out.
    const Case cases[] = {
        {-100.0f, 0.0f, 160.0f, true},   // left of the hero, room on the right
        {250.0f, 310.0f, 160.0f, false},  // 410 would pass the limit
        {300.0f, 310.0f, 210.0f, false},
        {0.0f, 0.0f, 160.0f, false},      // at the hero's x: left
        {120.0f, -50.0f, 160.0f, false},
        {-250.0f, -300.0f, 160.0f, true},  // -410 would pass the limit
        {176.0f, 200.0f, 160.0f, true},    // exactly at the limit still fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " hero " << c.heroX << " dist " << c.dist);
        EXPECT_EQ(XEnemySideChooser::TowardHero(c.x, c.heroX, c.dist), c.bRight ? 1.0f : -1.0f);
    }
}

// A zero vector has no direction to normalize, so up stands in for it; other lengths are scaled to
// 1, as (0, -3) to (0, -1).
TEST(XEnemyMotion, ADirectionOfNoLengthPointsUp) {
    EXPECT_EQ(XEnemyMotion::DirOrUp(Vector2::zero()), Vector2(0.0f, 1.0f));
    EXPECT_EQ(XEnemyMotion::DirOrUp({0.0f, -3.0f}), Vector2(0.0f, -1.0f));
}

// --- Bat ---

TEST(XEnemyBat, StepsTowardTheHeroBobbingOnTheAttacksTime) {
    EnemyScene scene;
    // With the hero at 310 the bat at 250 would turn right, but 250 + 160 = 410 passes the limit,
    // so the step goes left and ends at 250 - 160 = 90.
    scene.PlaceHero({310.0f, -400.0f});
    KindUnderTest bat(scene, ENEMYTYPE::BAT);
    bat.AttackFrom({250.0f, 300.0f});
    bat.Step(15);
    // A quarter of the bob's period in: the full 16 px above the step's line.
    const float t = 15.0f * kFrame;
    EXPECT_NEAR(bat->Pos().x, 250.0f - 160.0f * t / XEnemyBat::MOVE_DURATION, 0.01f);
    EXPECT_NEAR(bat->Pos().y, 300.0f - 160.0f * t / XEnemyBat::MOVE_DURATION + 16.0f, 0.01f);
    ASSERT_GT(bat.StepUntil([&] { return bat->AttackState() != XEnemyBat::MOVE; }), 0);
    EXPECT_NEAR(bat->Pos().x, 90.0f, 0.01f);
}

TEST(XEnemyBat, HandsOverToTheWayHomeWithoutItsBob) {
    EnemyScene scene;
    KindUnderTest bat(scene, ENEMYTYPE::BAT);
    bat.AttackFrom({0.0f, -500.0f});
    ASSERT_GT(bat.StepUntil([&] { return bat->State() != XEnemyBase::ATTACK; }), 0);
    EXPECT_EQ(bat->State(), XEnemyBase::BACKHOME);
    // Exact equality is the point: a bob offset carried over from the attack would leave the
    // height up to 16 px off the top limit.
    EXPECT_FLOAT_EQ(bat->Pos().y, XGameContext::SCREEN_LIMIT_TOP);
}

TEST(XEnemyBat, FiresOneFanOfFourAtMostPerAttack) {
    // Whether it shoots is a coin flip at the end of a step; over a run of seeds some bats shoot
    // and some do not, and none more than once.
    int shooters = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        EnemyScene scene(InMode(XGlobal::GAMEMODE::RPG_MODE, seed));
        scene.PlaceHero({0.0f, -400.0f});
        KindUnderTest bat(scene, ENEMYTYPE::BAT);
        bat.AttackFrom({-200.0f, 500.0f});
        Vector2 firedFrom;
        bool bShot = false;
        ASSERT_GT(bat.StepUntil([&] {
            if (bat->AttackState() == XEnemyBat::SHOOT && !bShot) {
                bShot = true;
                // Checked only on the first frame of SHOOT, since the bat may shoot only while it
                // is above this height.
                EXPECT_GT(bat->Pos().y, bat->TouchHeroPosYLimit(XEnemyBat::SHOOT_MARGIN));
            }
            if (!ShownTrails(scene).empty() && firedFrom == Vector2::zero()) firedFrom = ShownTrails(scene)[0]->Pos();
            return bat->State() != XEnemyBase::ATTACK;
        }),
                  0);
        const auto trails = ShownTrails(scene);
        // The trails stay in the pool for the whole attack, so a second fan would show up here as
        // eight and not four.
        ASSERT_EQ(trails.size(), bShot ? 4u : 0u);
        if (!bShot) continue;
        ++shooters;
        // 170, 190, 150 and 210 degrees, in this order, all from one place.
        const float expected[] = {170.0f, -170.0f, 150.0f, -150.0f};
        // Rotations are read back between -180 and 180 degrees, so 190 appears as -170 and 210 as
        // -150.
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(JTools::ConvertDirToRot(trails[i]->Dir()), expected[i], 0.01f);
            EXPECT_EQ(trails[i]->Speed(), scene.Episode().m_roundBulletSpeed);
        }
    }
    // Both bounds are needed: a bat that shoots every time or not at all would pass the checks
    // inside the loop.
    EXPECT_GT(shooters, 0);
    EXPECT_LT(shooters, 12);
}

// --- Squid ---

TEST(XEnemySquid, AtX250ItAlwaysStrokesLeftShowingTheStrokesFrames) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        EnemyScene scene(InMode(XGlobal::GAMEMODE::RPG_MODE, seed));
        KindUnderTest squid(scene, ENEMYTYPE::SQUID);
        squid.AttackFrom({250.0f, 300.0f});
        const float duration = squid.As<XEnemySquid>().MoveDuration();
        // The duration is a distance over the speed, so the frames below are sampled at ratios of
        // it and not at fixed frame counts.
        EXPECT_NEAR(duration, 269.07248f / XEnemySquid::MOVE_SPEED, 1e-4f);
        struct Frame {
            float ratio;
            int frame;
        };
        // The ratios must rise, because all three are sampled in one and the same stroke.
        for (const Frame f : {Frame{0.3f, 2}, Frame{0.74f, 1}, Frame{0.9f, 0}}) {
            squid.StepUntil([&] { return squid->AttackStateTime() >= f.ratio * duration; });
            EXPECT_EQ(squid->UVFrameIndex(), f.frame) << "at ratio " << f.ratio;
        }
        ASSERT_GT(squid.StepUntil([&] { return squid->AttackState() != XEnemySquid::MOVE; }), 0);
        // The stroke carries it 200 px aside: 250 - 200 = 50.
        EXPECT_NEAR(squid->Pos().x, 50.0f, 0.01f);
    }
}

TEST(XEnemySquid, ALaserOfAnExhaustedPoolIsNoneAndTheHoverGoesOn) {
    EnemyScene scene;
    XBulletManager& bullets = *scene.Game().BulletManager();
    // Takes every laser of the pool and holds it, so the squid's own request finds none left.
    for (int i = 0; i < XBulletManager::NUM_LASER; ++i)
        ASSERT_NE(bullets.CreateLaser({0.0f, 0.0f}, 10.0f, 500.0f, 1.0f), nullptr);
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Reseeds within the same scene, because a new scene would bring a full pool again.
        JTools::SetSeed(seed);
        KindUnderTest squid(scene, ENEMYTYPE::SQUID);
        squid.AttackFrom({0.0f, 400.0f});
        if (squid.StepUntil([&] { return squid->AttackState() != XEnemySquid::MOVE; }) < 0 ||
            squid->AttackState() != XEnemySquid::SHOOT)
            continue;
        ASSERT_GT(squid.StepUntil([&] { return squid->AttackState() != XEnemySquid::SHOOT; }), 0);
        // The shot counts as fired although there is no laser, so the holder must cope with a null
        // one for the rest of the hover.
        EXPECT_TRUE(squid.As<XEnemySquid>().Laser().Fired());
        EXPECT_EQ(squid.As<XEnemySquid>().Laser().Laser(), nullptr);
        EXPECT_EQ(squid->AttackState(), XEnemySquid::MOVE);
        return;
    }
    FAIL() << "no squid hovered";
}

// --- Squid and owl: a laser still growing when its enemy dies ---

TEST(XEnemyLaserHolder, KilledWhileTheLaserGrowsTheLaserFallsAtTheLengthReached) {
    struct Case {
        ENEMYTYPE type;
        int shootState;
        float length;
    };
    const Case cases[] = {{ENEMYTYPE::SQUID, XEnemySquid::SHOOT, XEnemySquid::LASER_SIZE},
                          {ENEMYTYPE::OWL, XEnemyOwl::SHOOT, XEnemyOwl::LASER_SIZE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(XEnemyKind::Of(c.type).name);
        // The squid hovers on a coin flip; the seeds are tried until one does.
        bool bDone = false;
        for (uint64_t seed = 1; seed <= 12 && !bDone; ++seed) {
            EnemyScene scene(InMode(XGlobal::GAMEMODE::RPG_MODE, seed));
            KindUnderTest enemy(scene, c.type);
            enemy.AttackFrom({0.0f, 400.0f});
            // A negative result means that no hover came within 4 s, and the next seed gets a
            // fresh scene.
            if (enemy.StepUntilAttackState(c.shootState, 60 * 4) < 0) continue;
            bDone = true;
            EXPECT_EQ(ShownLaser(scene), nullptr);
            ASSERT_GT(enemy.StepUntil([&] { return ShownLaser(scene) != nullptr; }), 0);
            // A quarter of the way into the hover, at the enemy, growing toward its length.
            EXPECT_NEAR(enemy->AttackStateTime(), XEnemyLaserHolder::FIRE_TIME, kFrame);
            const XBulletLaser* laser = ShownLaser(scene);
            EXPECT_EQ(laser->LengthTarget(), c.length);
            EXPECT_EQ(laser->Speed(), 360.0f);
            EXPECT_NEAR(laser->Pos().x, enemy->Pos().x, 0.01f);
            XBulletManager& bullets = *scene.Game().BulletManager();
            // Pool and enemy are advanced by hand in turn, ten frames, enough for the laser to
            // have some length but not its full one.
            for (int i = 0; i < 10; ++i) {
                bullets.Update(kFrame);
                enemy.Step();
            }
            ASSERT_EQ(laser->State(), XBulletLaser::EXTEND);
            while (enemy->Life() > 0) enemy.HitFrom(enemy->Pos() - Vector2(0.0f, 40.0f), true);
            // The death is taken up on the step after the last hit, and in that step the laser is
            // let go.
            enemy.Step();
            ASSERT_EQ(enemy->State(), XEnemyBase::DEATH);
            EXPECT_EQ(laser->State(), XBulletLaser::DROP);
            const float reached = laser->LengthCurrent();
            EXPECT_GT(reached, 0.0f);
            EXPECT_LT(reached, c.length);
            const float y = laser->Pos().y;
            // One more pool step shows the length frozen and the laser falling at its speed: 360
            // px/s over one frame, 6 px at 60 frames a second.
            bullets.Update(kFrame);
            EXPECT_EQ(laser->LengthCurrent(), reached);
            EXPECT_NEAR(laser->Pos().y, y - 360.0f * kFrame, 0.01f);
        }
        // Without this check a run in which every seed was skipped would pass without testing
        // anything.
        EXPECT_TRUE(bDone) << "never hovered";
    }
}
