/*
 * Checks how the bullet manager's five pools hand out bullets, run dry, free them and are reset. A
 * pool is a fixed list of bullets and an index: a hand-out starts at the index, takes the first
 * hidden bullet it meets, going round the end of the list, and leaves the index there. Being shown
 * marks a bullet as in use, so hiding it frees it. The table from Pools() wraps each pool's calls
 * in lambdas, so that one test body can run over all five.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BulletScene.h"
#include "game/XBulletManager.h"
#include "support/LogCapture.h"

namespace {
class XBulletManagerTest : public ::testing::Test {
protected:
    // Each test starts with the pools built, their bullets hidden and their indexes at 0.
    XBulletManagerTest() : bullets(scene.manager()) { bullets.Create(); }

    // Declared before the manager of the bullets, which is built from it.
    BulletScene scene;
    XBulletManager bullets;
};

// One pool seen through its list, its index and a hand-out with harmless arguments (slow, in the
// middle of the screen, so nothing leaves the play area while a test runs).
struct PoolCase {
    const char* name;
    int count;
    // The functions take the manager as an argument, so one table serves every test's own fixture.
    std::function<std::vector<XBullet*>(const XBulletManager&)> list;
    std::function<int(const XBulletManager&)> index;
    std::function<XBullet*(XBulletManager&)> handOut;
    // The error line that a refused hand-out of this pool logs; it names the pool's kind of
    // bullet.
    const char* message;
};

// A vector of pointers to one bullet class does not convert to a vector of XBullet*, so the
// pointers are copied and converted one by one. The copy goes on showing the live bullets: Shown()
// read through it gives their present state.
template <class T>
std::vector<XBullet*> AsBullets(const std::vector<T*>& list) {
    return {list.begin(), list.end()};
}

// Built on the first call and kept for all later ones. The order counts: the test of the draw
// layers matches its own table to this one by position.
const std::vector<PoolCase>& Pools() {
    static const std::vector<PoolCase> pools = {
        {"drop", XBulletManager::NUM_DROP, [](const XBulletManager& m) { return AsBullets(m.DropList()); },
         [](const XBulletManager& m) { return m.DropIndex(); },
         [](XBulletManager& m) -> XBullet* { return m.CreateDrop(Vector2(0, 0), 10.0f); },
         "[ERROR] No available XBulletDrop"},
        {"laser", XBulletManager::NUM_LASER, [](const XBulletManager& m) { return AsBullets(m.LaserList()); },
         [](const XBulletManager& m) { return m.LaserIndex(); },
         [](XBulletManager& m) -> XBullet* { return m.CreateLaser(Vector2(0, 300), 10.0f, 200.0f, 1.0f); },
         "[ERROR] No available XBulletLaser"},
        {"small front", XBulletManager::NUM_SMALL_FRONT,
         [](const XBulletManager& m) { return AsBullets(m.SmallFrontList()); },
         [](const XBulletManager& m) { return m.SmallFrontIndex(); },
         [](XBulletManager& m) -> XBullet* {
             // At 10 px/s the bullet moves 1 px in six frames, so it is still on the screen when a
             // test counts it.
             return m.CreateSmallFront(XBulletSmall::ROUND_RED, Vector2(0, 0), 0.0f, 10.0f);
         },
         "[ERROR] No available XBulletSmall (Front)"},
        {"trail", XBulletManager::NUM_TRAIL, [](const XBulletManager& m) { return AsBullets(m.TrailList()); },
         [](const XBulletManager& m) { return m.TrailIndex(); },
         [](XBulletManager& m) -> XBullet* {
             return m.CreateTrail(XBulletSmall::OVAL_RED, Vector2(0, 0), 180.0f, 10.0f);
         },
         "[ERROR] No available XBulletTrail"},
        {"fireball", XBulletManager::NUM_FIREBALL, [](const XBulletManager& m) { return AsBullets(m.FireballList()); },
         [](const XBulletManager& m) { return m.FireballIndex(); },
         [](XBulletManager& m) -> XBullet* { return m.CreateFireball(Vector2(0, 0), 45.0f, 100.0f); },
         "[ERROR] No available XBulletFireball"},
    };
    return pools;
}

// The number of bullets in use, since a shown bullet is a taken one.
int CountShown(const std::vector<XBullet*>& list) {
    int shown = 0;
    for (const XBullet* bullet : list) shown += bullet->Shown() ? 1 : 0;
    return shown;
}
}  // namespace

TEST_F(XBulletManagerTest, PoolsAreBuiltHiddenInTheirLayersAndDrawLayers) {
    struct Layers {
        const char* pool;
        int first;  // -1: the pool sets none
    };
    // In the order of Pools(). Each bullet of a pool draws one layer above the one before it, so
    // the laser at index 3 is on 110 + 3 = 113.
    const Layers layers[] = {{"drop", 100}, {"laser", 110}, {"small front", 700}, {"trail", 120}, {"fireball", -1}};
    for (size_t p = 0; p < Pools().size(); ++p) {
        const PoolCase& pool = Pools()[p];
        SCOPED_TRACE(pool.name);
        const std::vector<XBullet*> list = pool.list(bullets);
        // A list of the wrong size has to stop the test here, because the loop below indexes up to
        // pool.count.
        ASSERT_EQ(static_cast<int>(list.size()), pool.count);
        EXPECT_EQ(CountShown(list), 0);
        EXPECT_EQ(pool.index(bullets), 0);
        for (int i = 0; i < pool.count; ++i) {
            if (layers[p].first >= 0) {
                EXPECT_EQ(list[static_cast<size_t>(i)]->GetDrawLayer(), layers[p].first + i);
            }
        }
    }
    EXPECT_EQ(bullets.FireballList()[0]->SpriteLayer(), scene.scene().Layer(XGameLayers::PARTICLE_BACK));
    EXPECT_EQ(bullets.DropList()[0]->SpriteLayer(), scene.scene().Layer(XGameLayers::GAMECHARA));
    // The caps share their beam's draw layer.
    EXPECT_EQ(bullets.LaserList()[3]->CapTop().GetDrawLayer(), 113);
    EXPECT_EQ(bullets.LaserList()[3]->CapBottom().GetDrawLayer(), 113);
}

TEST_F(XBulletManagerTest, AFullPoolReportsAndGivesNullWithTheIndexBackWhereItBegan) {
    for (const PoolCase& pool : Pools()) {
        SCOPED_TRACE(pool.name);
        // A new capture for each pool, so the counts below belong to this pool alone.
        LogCapture log;
        for (int i = 0; i < pool.count; ++i) ASSERT_NE(pool.handOut(bullets), nullptr) << "hand-out " << i;
        // The index rests on the bullet handed out last, which is count - 1 for a pool filled from
        // 0.
        const int indexWhenFull = pool.index(bullets);
        EXPECT_EQ(pool.handOut(bullets), nullptr);
        EXPECT_EQ(log.Count(pool.message), 1);
        // The refusal is the only error: the hand-outs that filled the pool logged none.
        EXPECT_EQ(log.CountErrors(), 1);
        EXPECT_EQ(pool.index(bullets), indexWhenFull);
        EXPECT_EQ(CountShown(pool.list(bullets)), pool.count);
    }
}

TEST_F(XBulletManagerTest, TheSearchGoesOnFromTheBulletLastHandedOut) {
    for (const PoolCase& pool : Pools()) {
        SCOPED_TRACE(pool.name);
        const std::vector<XBullet*> list = pool.list(bullets);
        XBullet* first = pool.handOut(bullets);
        XBullet* second = pool.handOut(bullets);
        // The bullet at index 0 is hidden, so the first search takes it without moving on; the
        // second finds it in use and steps to 1.
        EXPECT_EQ(first, list[0]);
        EXPECT_EQ(second, list[1]);
        // The index stays on the bullet handed out.
        EXPECT_EQ(pool.index(bullets), 1);
        // A bullet freed behind the index waits until the search comes round to it again.
        first->Show(false);
        EXPECT_EQ(pool.handOut(bullets), list[2]);
        EXPECT_EQ(pool.index(bullets), 2);
        // Takes the rest of the list, so that the bullet freed at 0 is the only hidden one and the
        // next search has to wrap round to it.
        for (int i = 3; i < pool.count; ++i) pool.handOut(bullets);
        EXPECT_EQ(pool.handOut(bullets), list[0]);
        EXPECT_EQ(pool.index(bullets), 0);
    }
}

TEST_F(XBulletManagerTest, ResetHidesEveryBulletAndKeepsTheIndexes) {
    for (const PoolCase& pool : Pools())
        for (int i = 0; i < 3; ++i) pool.handOut(bullets);
    // Long enough for the trail bullets to leave puffs.
    for (int i = 0; i < 6; ++i) bullets.Update(BulletScene::FRAME);
    // If no puff were shown before the reset, finding them hidden afterwards would prove nothing.
    ASSERT_TRUE(bullets.TrailList()[0]->Trail(0).Shown());
    bullets.Reset();
    // The Colona and the puffs are asked one by one, because each has a shown state of its own
    // besides the bullet's.
    for (const XBulletTrail* trail : bullets.TrailList()) {
        EXPECT_FALSE(trail->Colona().Shown());
        for (int i = 0; i < XBulletTrail::NUM_TRAILS; ++i) EXPECT_FALSE(trail->Trail(i).Shown());
    }
    for (const PoolCase& pool : Pools()) {
        SCOPED_TRACE(pool.name);
        EXPECT_EQ(CountShown(pool.list(bullets)), 0);
        // Three hand-outs from 0 leave the index at 2, and Reset does not move it.
        EXPECT_EQ(pool.index(bullets), 2);
        // The next hand-out starts on the bullet the last search stopped at.
        EXPECT_EQ(pool.handOut(bullets), pool.list(bullets)[2]);
    }
}

TEST_F(XBulletManagerTest, NumDropUsedCountsTheDropsShownNow) {
    EXPECT_EQ(bullets.NumDropUsed(), 0);
    // Near the bottom edge, in the middle, and outside at either side and above the top: the
    // three outside free themselves at their first update, the one near the bottom soon after.
    bullets.CreateDrop(Vector2(0, -600), 300.0f);
    bullets.CreateDrop(Vector2(0, 0), 300.0f);
    bullets.CreateDrop(Vector2(-371, 0), 300.0f);
    bullets.CreateDrop(Vector2(371, 0), 300.0f);
    bullets.CreateDrop(Vector2(0, 700), 300.0f);
    // A drop created outside the play area still counts until an update checks its position.
    EXPECT_EQ(bullets.NumDropUsed(), 5);
    bullets.Update(BulletScene::FRAME);
    // The drops at x = -371, x = 371 and y = 700 are gone; left are the one in the middle and the
    // one now at y = -605.
    EXPECT_EQ(bullets.NumDropUsed(), 2);
    // 18 px at 5 px a frame: gone in the fourth frame.
    bullets.Update(BulletScene::FRAME);
    bullets.Update(BulletScene::FRAME);
    // After three updates the lower drop is at -615, still above the limit of -618; the next one
    // takes it to -620.
    EXPECT_EQ(bullets.NumDropUsed(), 2);
    bullets.Update(BulletScene::FRAME);
    EXPECT_EQ(bullets.NumDropUsed(), 1);
}

TEST_F(XBulletManagerTest, ALaserThatCouldNeverEndIsRefused) {
    struct Case {
        float speed;
        float length;
    };
    // At a speed of 0 or less the beam would not reach its length, an infinite length is out of
    // reach, and comparisons with NaN are false, so such a beam could hold its place in the pool
    // for good. An infinite speed and a negative length are refused as well.
    const Case cases[] = {{0.0f, 380.0f}, {-360.0f, 380.0f}, {NAN, 380.0f}, {INFINITY, 380.0f},
                          {360.0f, NAN},  {360.0f, INFINITY}, {360.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " px/s, " + std::to_string(c.length) + " px");
        LogCapture log;
        EXPECT_EQ(bullets.CreateLaser(Vector2(0, 200), c.speed, c.length, 1.0f), nullptr);
        EXPECT_EQ(log.CountErrors(), 1);
    }
    // The refused calls left the index where it was.
    EXPECT_EQ(bullets.LaserIndex(), 0);
    // Length 0 is the lower edge of what is allowed.
    EXPECT_NE(bullets.CreateLaser(Vector2(0, 200), 360.0f, 0.0f, 1.0f), nullptr);
}

TEST_F(XBulletManagerTest, WithoutPoolsEveryHandOutReportsAndGivesNull) {
    bullets.Destroy();
    // Captured after Destroy, so only the calls below are counted.
    LogCapture log;
    for (const PoolCase& pool : Pools()) {
        // A pool without bullets answers like a full one, with its message and null. The log is
        // shared by the whole loop, but each message names its own pool, so a count of 1 belongs
        // to one hand-out.
        EXPECT_EQ(pool.handOut(bullets), nullptr);
        EXPECT_EQ(log.Count(pool.message), 1);
        EXPECT_TRUE(pool.list(bullets).empty());
    }
    // With empty lists Update and Reset have nothing to go through and must simply return.
    bullets.Update(BulletScene::FRAME);
    bullets.Reset();
    EXPECT_EQ(bullets.NumDropUsed(), 0);
}
