/*
 * Checks a pool of debug circles that is filled once, shows a circle for each Add while it has one
 * free, and hides them all on Reset. With the debug-circle switch off, Create leaves the pool
 * empty, so most tests use a derived pool that calls CreatePool directly. The pool draws in a
 * named layer, which has to exist before the pool is filled.
 */
#include <gtest/gtest.h>

#include "framework/JDebugCircle.h"
#include "framework/JDebugCircleManager.h"
#include "framework/JGlobal.h"
#include "framework/JSceneManager.h"
#include "support/SpriteTestScene.h"

namespace {
// The pool as it is built while the debug-circle switch is on.
class SwitchedOnPool : public JDebugCircleManager {
public:
    using JDebugCircleManager::JDebugCircleManager;
    void CreateAsIfSwitchedOn(int maxCircles) { CreatePool(maxCircles); }
};

int ShownCount(const JDebugCircleManager& pool) {
    int n = 0;
    for (const auto& c : pool.DebugCircleList()) n += c->Shown() ? 1 : 0;
    return n;
}
}  // namespace

TEST(JDebugCircleManager, SwitchedOffPoolStaysEmptyAndDropsRequests) {
    SpriteTestScene scene;
    HostSpriteLayer& layer = scene.AddLayer(JGlobal::SPRITEMANAGER_DEBUGCIRCLE, 64, 64);
    JDebugCircleManager pool(scene.manager());
    pool.Create(JSceneManager::MAX_DEBUGCIRCLES);
    pool.Add(Vector2(1, 2), 3, Color::red());
    pool.Reset();
    EXPECT_EQ(pool.PoolSize(), 0u);
    EXPECT_EQ(layer.QuadCount(), 0u);
    // The scene manager's own pool, made at scene start, is empty as well.
    scene.manager()->DebugCircle(Vector2(), 5, Color::red());
    EXPECT_EQ(layer.QuadCount(), 0u);
}

TEST(JDebugCircleManager, PoolShowsAtMostItsSizeForOneFrame) {
    SpriteTestScene scene;
    HostSpriteLayer& layer = scene.AddLayer(JGlobal::SPRITEMANAGER_DEBUGCIRCLE, 64, 64);
    SwitchedOnPool pool(scene.manager());
    pool.CreateAsIfSwitchedOn(500);
    ASSERT_EQ(pool.PoolSize(), 500u);
    EXPECT_EQ(ShownCount(pool), 0);

    // One request more than the pool holds: the count of shown circles stops at 500.
    for (int i = 0; i < 501; ++i) pool.Add(Vector2(static_cast<float>(i), 0), 2, Color::green());
    EXPECT_EQ(ShownCount(pool), 500);
    pool.Reset();
    EXPECT_EQ(ShownCount(pool), 0);
    // The circle's own flag and the layer's quad are separate states, so the quads are checked as
    // well.
    for (const auto& c : pool.DebugCircleList()) EXPECT_TRUE(layer.IsHidden(c->Quad()));
    pool.Destroy();
    EXPECT_EQ(pool.PoolSize(), 0u);
    EXPECT_EQ(layer.QuadCount(), 0u);
}

TEST(JDebugCircleManager, AddedCircleIsPlacedSizedAndColouredAtHalfAlpha) {
    SpriteTestScene scene;
    HostSpriteLayer& layer = scene.AddLayer(JGlobal::SPRITEMANAGER_DEBUGCIRCLE, 64, 64);
    SwitchedOnPool pool(scene.manager());
    pool.CreateAsIfSwitchedOn(2);
    pool.Add(Vector2(100, -50), 6, Color(1, 0, 0, 1));
    const JDebugCircle& c = *pool.DebugCircleList()[0];
    // The requested alpha of 1 is halved; the bounds below are the centre plus and minus the
    // radius, 100 - 6 = 94 and -50 - 6 = -56.
    EXPECT_EQ(layer.GetColor(c.Quad()), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(c.FindMinPos(), Vector2(94, -56));
    EXPECT_EQ(c.FindMaxPos(), Vector2(106, -44));
    // The layer's whole texture is stretched over the circle.
    EXPECT_EQ(layer.GetUVDimensions(c.Quad()), Vector2(1, 1));
    EXPECT_FALSE(pool.DebugCircleList()[1]->Shown());
}

TEST(JDebugCircleManager, WithoutItsLayerThePoolStaysEmpty) {
    SpriteTestScene scene;
    SwitchedOnPool pool(scene.manager());
    pool.CreateAsIfSwitchedOn(10);
    EXPECT_EQ(pool.PoolSize(), 0u);
    // Neither call may rely on a circle being there.
    pool.Add(Vector2(), 1, Color::red());
    pool.Destroy();
}
