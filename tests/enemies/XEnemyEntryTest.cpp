/*
 * Checks how an enemy enters, aims, attacks, fires, dies and flies home, mostly by stepping one
 * enemy by hand in fixed frames and comparing it with values worked out in the test. Tests that
 * need an enemy build their own EnemyScene, add a formation to its empty stage and make the enemy
 * from a formation entry. Order matters: a state or position is set first, and its effect is read
 * after the next Update. Loops that wait for a state carry a frame limit, so a broken transition
 * fails an expectation instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyTestSupport.h"
#include "framework/JTools.h"
#include "game/XBulletManager.h"

namespace {
// Drops the z of a spline node so that it compares directly with a 2D enemy position.
Vector2 V2(Vector3 v) { return {v.x, v.y}; }
}  // namespace

TEST(XEnemyEntry, FlyAwayEnemyWaitsItsTurnShownAndCollidableThenLeavesWithoutGoingHome) {
    EnemyScene scene;
    XFormationInfo* formation = AddFlyFormation(scene.EmptyStage(), 4, 300.0f, 88.0f);
    // The last of the four is taken because its delay is the longest: three gaps of 88 pixels at
    // 300 pixels a second give 3 * 88 / 300 = 0.88 s.
    auto enemy = scene.MakeEnemy(formation->m_enemyList[3].get());
    const Vector2 standby = enemy->Pos();
    EXPECT_EQ(standby, V2(enemy->PathSpline().GetNodePos(0)));

    enemy->StartEntry();
    EXPECT_NEAR(enemy->EntryDelay(), 0.88f, 1e-5f);
    EXPECT_NEAR(enemy->EntryDuration(), enemy->PathSpline().GetAcculateDistance() / 300.0f, 1e-5f);

    // Lying exactly on the standby point, this boomerang must overlap the enemy for as long as it
    // waits there.
    auto rang = scene.MakeRang(standby, false);
    int frame = 0;
    for (; frame < 52; ++frame) enemy->Update(kFrame);  // 0.867 s: still waiting
    EXPECT_EQ(enemy->Pos(), standby);
    EXPECT_TRUE(enemy->Shown());
    EXPECT_TRUE(enemy->CheckCollision(rang.get()));
    enemy->Update(kFrame);  // 0.883 s: under way
    ++frame;
    EXPECT_NE(enemy->Pos(), standby);

    bool bWentHome = false;
    // The state is sampled after every frame, so even a single frame spent in HOME would be
    // caught. The limit of 3600 frames is one minute.
    while (enemy->State() == XEnemyBase::ENTRY && frame < 60 * 60) {
        enemy->Update(kFrame);
        bWentHome |= enemy->State() == XEnemyBase::HOME;
        ++frame;
    }
    EXPECT_FALSE(bWentHome);
    EXPECT_EQ(enemy->State(), XEnemyBase::HIDDEN);
    EXPECT_FALSE(enemy->Shown());
    // Waiting and flying add up to the whole entry. The two frames of slack cover the rounding of
    // each phase up to a full frame.
    EXPECT_NEAR(frame * kFrame, 0.88f + enemy->EntryDuration(), 2 * kFrame);
    // The spline was emptied when the entry ended.
    EXPECT_EQ(enemy->PathSpline().GetNodeCount(), 0);
    enemy->Destroy();
}

TEST(XEnemyEntry, HomeEnemyComesFrom560PixelsBeyondItsHomeAndArrivesAfter2Point8Seconds) {
    struct Case {
        JIntVector2 cell;
    };
    // One cell right of the centre, one left and one on it, so the approach direction is tested
    // with positive, negative and zero x.
    for (const Case& c : {Case{{4, 8}}, Case{{-6, 2}}, Case{{0, 6}}}) {
        SCOPED_TRACE(testing::Message() << "home cell " << c.cell.x << "," << c.cell.y);
        EnemyScene scene;
        XFormationInfo* formation = AddHomeFormation(scene.EmptyStage(), ENEMYTYPE::STARFISH, {c.cell});
        auto enemy = scene.MakeEnemy(formation->m_enemyList[0].get());
        const Vector2 home = XDatabase::ConvertMapPoint(c.cell);
        // The start lies on the ray from (0, 40) through the home, 560 pixels past the home.
        // Covering that in 2.8 s means 200 pixels a second on average.
        const Vector2 start = home + (home - Vector2(0.0f, 40.0f)).Normalized() * 560.0f;
        EXPECT_NEAR(enemy->Pos().x, start.x, 1e-3f);
        EXPECT_NEAR(enemy->Pos().y, start.y, 1e-3f);

        enemy->StartEntry();
        EXPECT_NEAR(enemy->EntryDuration(), 2.8f, 1e-4f);
        // 167 frames are 2.783 s, just short of the end. Frame 168 falls on 2.8 s exactly, where
        // float rounding can go either way, so two more updates are run before HOME is expected.
        for (int i = 0; i < 167; ++i) enemy->Update(kFrame);
        EXPECT_EQ(enemy->State(), XEnemyBase::ENTRY);
        enemy->Update(kFrame);
        enemy->Update(kFrame);
        EXPECT_EQ(enemy->State(), XEnemyBase::HOME);
        EXPECT_NEAR(enemy->Pos().x, home.x, 1.0f);
        EXPECT_NEAR(enemy->Pos().y, home.y, 6.0f);  // the bob is at most 5 px
        enemy->Destroy();
    }
}

// The bend is at right angles to the move and shrinks as the move gets steeper. For (0, 0) to
// (100, 100) the plain middle is (50, 50); the offset is 120 * sin 45 = 84.85, which is 60 along
// each axis, giving (-10, 110). Swapping the ends of a horizontal move must not flip the bend
// downward.
TEST(XEnemyEntry, MidPointBendsHorizontalMovesFullyAndVerticalOnesNotAtAll) {
    struct Case {
        Vector2 p0, p1;
        Vector2 expected;
    };
    const Case cases[] = {
        {{0, 0}, {200, 0}, {100, 120}},    // rightward: up
        {{200, 0}, {0, 0}, {100, 120}},    // leftward: up as well
        {{0, 0}, {0, 200}, {0, 100}},      // vertical: no bend
        {{0, 200}, {0, 0}, {0, 100}},
        {{0, 0}, {100, 100}, {50 - 60, 50 + 60}},  // 45 degrees: sin 45 of the offset, sideways
    };
    for (const Case& c : cases) {
        const Vector2 m = XEnemyBase::GenerateMidPoint(c.p0, c.p1, 120.0f);
        EXPECT_NEAR(m.x, c.expected.x, 0.01f) << c.p0.ToString() << " -> " << c.p1.ToString();
        EXPECT_NEAR(m.y, c.expected.y, 0.01f) << c.p0.ToString() << " -> " << c.p1.ToString();
    }
}

// Angles are measured from straight up, positive to the left, so straight down is 180 or -180 and
// the sign tells the side. The last two arguments bound how far the result may lean from straight
// down: a hero directly below still gives 8 degrees, and one almost level is cut to 32, which is
// -148 on the right and 148 on the left.
TEST(XEnemyEntry, RotToHeroCountsTheSameXAsTheRightSideAndClampsToTheCone) {
    EnemyScene scene;
    XFormationInfo* formation = AddHomeFormation(scene.EmptyStage(), ENEMYTYPE::STARFISH, {{0, 8}});
    auto enemy = scene.MakeEnemy(formation->m_enemyList[0].get());
    struct Case {
        Vector2 hero;
        float expected;
    };
    const Vector2 source{0.0f, 300.0f};
    const Case cases[] = {
        {{0.0f, -360.0f}, 8.0f - 180.0f},   // same x: right of straight down
        {{-1.0f, -360.0f}, 180.0f - 8.0f},  // one pixel left
        {{1.0f, -360.0f}, 8.0f - 180.0f},
        {{600.0f, 250.0f}, 32.0f - 180.0f},  // far right and level: the cone's edge
        {{-600.0f, 250.0f}, 180.0f - 32.0f},
    };
    for (const Case& c : cases) {
        scene.PlaceHero(c.hero);
        EXPECT_NEAR(enemy->RotToHero(source, 8.0f, 32.0f), c.expected, 1e-3f) << c.hero.ToString();
    }
    enemy->Destroy();
}

// With x at 300 a move of 160 to the right would end at 460, and with x at -300 a move to the left
// at -460, so the side is forced there. Repeating both checks 40 times shows that chance plays no
// part in them.
TEST(XEnemyEntry, RandomMoveRightTakesTheSideWithRoom) {
    EnemyScene scene;
    XFormationInfo* formation = AddHomeFormation(scene.EmptyStage(), ENEMYTYPE::STARFISH, {{0, 8}});
    auto enemy = scene.MakeEnemy(formation->m_enemyList[0].get());
    int rights = 0;
    for (int i = 0; i < 40; ++i) {
        enemy->SetPos(300.0f, 0.0f);
        EXPECT_FALSE(enemy->RandomMoveRight(160.0f));
        enemy->SetPos(-300.0f, 0.0f);
        EXPECT_TRUE(enemy->RandomMoveRight(160.0f));
        enemy->SetPos(0.0f, 0.0f);
        rights += enemy->RandomMoveRight(160.0f) ? 1 : 0;
    }
    // With room on both sides the coin decides, so both sides come up.
    EXPECT_GT(rights, 0);
    EXPECT_LT(rights, 40);
    enemy->Destroy();
}

// Follows one attack through its whole chain of states: ATTACK, then BACKHOME from the top of the
// screen, then REST. A hero at the same x as the enemy counts as being on the right, while one
// pixel to the left already flips the dive.
TEST(XEnemyEntry, StarfishDivesTowardTheHeroSpinningAndFliesHomeIntoRest) {
    struct Case {
        float heroX;
        bool bRight;
    };
    for (const Case& c : {Case{0.0f, true}, Case{-1.0f, false}, Case{200.0f, true}}) {
        SCOPED_TRACE(testing::Message() << "hero x " << c.heroX);
        EnemyScene scene;
        XFormationInfo* formation = AddHomeFormation(scene.EmptyStage(), ENEMYTYPE::STARFISH, {{0, 8}});
        auto enemy = scene.MakeEnemy(formation->m_enemyList[0].get());
        enemy->SetState(XEnemyBase::HOME, true);
        // The dive direction depends on where the enemy stands relative to the hero, so it is put
        // on its home at x 0 before StartAttack picks the direction.
        enemy->SetPos(enemy->HomePos());
        scene.PlaceHero({c.heroX, -360.0f});
        enemy->StartAttack();
        EXPECT_EQ(enemy->AttackState(), XEnemyStarfish::FALL);
        EXPECT_EQ(enemy->FallDir().x > 0.0f, c.bRight);
        // Falling right turns clockwise.
        EXPECT_EQ(enemy->FallRotSpeed() < 0.0f, c.bRight);
        // The absolute value folds the left and right cones into one, so a single range from 148
        // to 172 degrees serves both sides.
        const float angle = std::fabs(JTools::ConvertDirToRot(enemy->FallDir()));
        EXPECT_GE(angle, 180.0f - 32.0f - 1e-3f);
        EXPECT_LE(angle, 180.0f - 8.0f + 1e-3f);

        int frames = 0;
        while (enemy->State() == XEnemyBase::ATTACK && frames < 600) {
            enemy->Update(kFrame);
            ++frames;
        }
        // Fatal on failure, because the second loop and the checks on the way home mean nothing
        // unless the dive has ended in BACKHOME.
        ASSERT_EQ(enemy->State(), XEnemyBase::BACKHOME);
        EXPECT_EQ(enemy->Pos().y, XGameContext::SCREEN_LIMIT_TOP);
        EXPECT_EQ(enemy->Rot(), 0.0f);
        EXPECT_EQ(enemy->AttackState(), XEnemyBase::ATTACKSTATE_NONE);
        // The frame count runs on from the dive, so 1200 limits both phases together.
        while (enemy->State() == XEnemyBase::BACKHOME && frames < 1200) {
            enemy->Update(kFrame);
            ++frames;
        }
        EXPECT_EQ(enemy->State(), XEnemyBase::REST);
        EXPECT_NEAR(enemy->Pos().x, enemy->HomePos().x, 0.01f);
        EXPECT_NEAR(enemy->Pos().y, enemy->HomePos().y, 0.01f);
        enemy->Destroy();
    }
}

// Runs the bullet clock down to its last frame, predicts the next random delay and then lets that
// frame happen. A shot restarts the clock with the full draw; at the cap nothing is fired and the
// clock restarts with half the draw.
TEST(XEnemyEntry, DropBulletClockFiresUnderTheCapAndRetriesAfterHalfADelayAtIt) {
    using MODE = XGlobal::GAMEMODE;
    struct Case {
        MODE mode;
        int onScreen;  // drop bullets already falling
        bool bFires;
    };
    // Episode 1 allows 2 drops in the role-playing mode; the attack modes cap it at 3 anyway.
    const Case cases[] = {{MODE::RPG_MODE, 0, true}, {MODE::RPG_MODE, 2, false}, {MODE::SCOREATTACK_MODE, 1, true},
                          {MODE::SCOREATTACK_MODE, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", " << c.onScreen << " on screen");
        EnemyScene scene(InMode(c.mode));
        // The episode allows 6 in the attack mode so that the mode's own limit of 3 is what stops
        // the fourth drop.
        scene.Episode().SetMaxNumDropBullets(c.mode == MODE::RPG_MODE ? 2 : 6);
        XFormationInfo* formation = AddHomeFormation(scene.EmptyStage(), ENEMYTYPE::STARFISH, {{0, 8}});
        auto enemy = scene.MakeEnemy(formation->m_enemyList[0].get());
        enemy->SetState(XEnemyBase::HOME, true);
        enemy->SetPos(enemy->HomePos());
        XBulletManager& bullets = *scene.Game().BulletManager();
        // Created far from the enemy, so that none of these can be mistaken for the new drop in
        // the distance check below.
        for (int i = 0; i < c.onScreen; ++i) ASSERT_NE(bullets.CreateDrop({-300.0f, 500.0f}, 1.0f), nullptr);
        int frames = 0;
        // Stops with at most one frame left on the clock, so the shot falls in the single Update
        // that is measured.
        while (enemy->NextBulletTimer() > kFrame && frames < 60 * 60) {
            enemy->Update(kFrame);
            ++frames;
        }
        // The next frame runs the clock out: its new value is the next draw of the source.
        const uint64_t state = JTools::GetRandomState();
        const Vector2 delay = scene.Episode().m_nextBulletDelay;
        const float expected = JTools::RandomF(delay.x, delay.y) * (c.bFires ? 1.0f : 0.5f);
        // Peeking at the draw moved the random source on. Putting the state back lets the enemy
        // draw the same number, which holds as long as the clock's draw is the first one in that
        // frame.
        JTools::SetRandomState(state);
        // Taken before the update, since the enemy may move during the frame that fires; the 10
        // pixel tolerance covers that movement.
        const Vector2 muzzle = enemy->Pos();
        enemy->Update(kFrame);
        EXPECT_FLOAT_EQ(enemy->NextBulletTimer(), expected);
        EXPECT_EQ(bullets.NumDropUsed(), c.onScreen + (c.bFires ? 1 : 0));
        if (c.bFires) {
            bool bAtMuzzle = false;
            for (XBulletDrop* drop : bullets.DropList())
                bAtMuzzle |= drop->Shown() && Vector2::Distance(drop->Pos(), muzzle) < 10.0f;
            EXPECT_TRUE(bAtMuzzle);
        }
        enemy->Destroy();
    }
}

// The hit takes the life at once but leaves the death to the next Update. KilledDuringAttack must
// still reflect the state the enemy was in when it was hit, although the state is DEATH by the
// time it is read.
TEST(XEnemyEntry, KilledInAnyLiveStateDiesFromThereAndCountsAsAnAttackKillOnlyFromAttack) {
    struct Case {
        XEnemyBase::STATE state;
        bool bDuringAttack;
    };
    const Case cases[] = {{XEnemyBase::ENTRY, false}, {XEnemyBase::BACKHOME, false}, {XEnemyBase::ATTACK, true},
                          {XEnemyBase::HOME, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        EnemyScene scene;
        XFormationInfo* formation = AddHomeFormation(scene.EmptyStage(), ENEMYTYPE::STARFISH, {{0, 8}});
        auto enemy = scene.MakeEnemy(formation->m_enemyList[0].get());
        enemy->SetState(c.state, true);
        // A returning boomerang does more damage than a thrown one, and this single hit has to
        // take the starfish's whole life.
        auto rang = scene.MakeRang(enemy->Pos() - Vector2(0.0f, 30.0f), true);
        EXPECT_TRUE(enemy->ProcessHit(*rang));
        EXPECT_EQ(enemy->Life(), 0);
        EXPECT_NE(enemy->State(), XEnemyBase::DEATH);  // the next update starts the death
        enemy->Update(kFrame);
        EXPECT_EQ(enemy->State(), XEnemyBase::DEATH);
        EXPECT_EQ(enemy->KilledDuringAttack(), c.bDuringAttack);
        enemy->Destroy();
    }
}

// Path index 99 has no path behind it, so the enemy has nothing to fly along. It must end in
// HIDDEN rather than stay in its entry, because the manager would otherwise not reach AllHidden.
TEST(XEnemyEntry, AFlyAwayFormationOnAPathThatDoesNotExistLeavesAtItsRelease) {
    EnemyScene scene;
    XWaveInfo* wave = XDatabase::AddWave(&scene.EmptyStage(), 0.0f);
    XFormationInfo* formation =
        XDatabase::AddFormationFly(wave, 0.0f, ENTRYTYPE::TOP, 99, 0, FLAG::NONE, 300.0f, 88.0f);
    XDatabase::AddEnemy(formation, ENEMYTYPE::STARFISH);
    scene.Rebuild();
    // This enemy is created by the rebuild and reached through a plain pointer, so the test does
    // not destroy it as the others do with theirs.
    XEnemyBase* enemy = EnemyOf(formation, 0);
    ASSERT_NE(enemy, nullptr);
    scene.UpdateManager(2);
    EXPECT_EQ(enemy->State(), XEnemyBase::HIDDEN);
    scene.UpdateManager();
    EXPECT_TRUE(scene.Manager().AllHidden());
}

// Expects the sum of the hero's radius, the hero's line at -357, the enemy's radius of 27 times
// its scale, and the margin. Doubling the scale must raise the limit by exactly 27, as the hero's
// radius and the margin do not scale with the enemy.
TEST(XEnemyEntry, TouchHeightAddsBothFinalRadiiAndTheMarginToTheHerosLine) {
    EnemyScene scene;
    XFormationInfo* formation = AddHomeFormation(scene.EmptyStage(), ENEMYTYPE::STARFISH, {{0, 8}});
    auto enemy = scene.MakeEnemy(formation->m_enemyList[0].get());
    const XMainChara& hero = *scene.Game().MainChara();
    // A hero without a bounding circle counts as radius 0.
    const float heroRadius = hero.BoundingCircle() ? hero.BoundingCircle()->RadiusFinal() : 0.0f;
    for (float scale : {1.0f, 2.0f}) {
        enemy->SetScale(scale);
        // The limit uses final radii, so the new scale is carried through Transform before the
        // limit is read.
        enemy->Transform();
        EXPECT_FLOAT_EQ(enemy->TouchHeroPosYLimit(10.0f), heroRadius - 357.0f + 27.0f * scale + 10.0f) << scale;
    }
    enemy->Destroy();
}
