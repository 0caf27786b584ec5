/*
 * Checks that the hero's collision list covers the bullet pools, and that a pooled laser works
 * again after a stage reset interrupts it. Both tests first step the game to PLAY.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/XBulletManager.h"
#include "game/XMainChara.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

namespace {
// Counts the pool's bullets that stand in the list exactly once. A missing or doubled bullet
// lowers the result: four bullets with one listed twice give 3, so equality with the pool size
// rules out both.
template <class T>
int CountIn(const std::vector<JScreenObj*>& list, const std::vector<T*>& pool) {
    int found = 0;
    for (T* bullet : pool) found += std::count(list.begin(), list.end(), static_cast<JScreenObj*>(bullet)) == 1 ? 1 : 0;
    return found;
}
}  // namespace

TEST(XGameBullets, EveryPooledBulletCanHitTheHero) {
    PlayFixture play;
    ASSERT_GT(play.StepUntilState(XGameManager::PLAY, 120), 0);
    const XBulletManager& bullets = *play.Game().BulletManager();
    const std::vector<JScreenObj*>& list = play.Game().MainChara()->CollideCheckObjList();
    EXPECT_EQ(CountIn(list, bullets.DropList()), XBulletManager::NUM_DROP);
    EXPECT_EQ(CountIn(list, bullets.LaserList()), XBulletManager::NUM_LASER);
    EXPECT_EQ(CountIn(list, bullets.SmallFrontList()), XBulletManager::NUM_SMALL_FRONT);
    EXPECT_EQ(CountIn(list, bullets.TrailList()), XBulletManager::NUM_TRAIL);
    EXPECT_EQ(CountIn(list, bullets.FireballList()), XBulletManager::NUM_FIREBALL);
}

// A retry while a beam grows: the beam the next owner gets must show and hit.
TEST(XGameBullets, ALaserCaughtGrowingByARetryFiresAgain) {
    PlayFixture play;
    ASSERT_GT(play.StepUntilState(XGameManager::PLAY, 120), 0);
    XBulletManager& bullets = *play.Game().BulletManager();
    XBulletLaser* laser = bullets.CreateLaser(Vector2(0, 200), 360.0f, 380.0f, 1.0f);
    ASSERT_NE(laser, nullptr);
    bullets.CreateSmallFront(XBulletSmall::ROUND_RED, Vector2(0, 0), 0.0f, 100.0f);
    play.Step(10);
    // The reset must strike while the beam is still growing, or the case under test is not
    // reached.
    ASSERT_EQ(laser->State(), XBulletLaser::EXTEND);

    play.Game().ResetForNewStage();
    EXPECT_FALSE(laser->Shown());
    EXPECT_FALSE(bullets.SmallFrontList()[0]->Shown());
    EXPECT_EQ(laser->State(), XBulletLaser::HIDDEN);

    XBulletLaser* again = bullets.CreateLaser(Vector2(0, 200), 360.0f, 380.0f, 1.0f);
    // Getting the same object back matters: a different laser from the pool would carry no state
    // from the interrupted beam.
    ASSERT_EQ(again, laser);
    EXPECT_TRUE(again->Shown());
    play.Step(10);
    // The point is 50 below the beam's given position, so a hit shows that the beam has grown
    // again and is not merely visible.
    EXPECT_TRUE(again->CheckCollision(Vector2(0, 150)));
}
