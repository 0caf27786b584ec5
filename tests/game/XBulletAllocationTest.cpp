#include <gtest/gtest.h>

#include "BulletScene.h"
#include "framework/JTools.h"
#include "game/XBulletLightning.h"
#include "game/XBulletManager.h"
#include "platform_sdl/AllocationCounter.h"

// The pools and the beams are built once; a frame of play hands out bullets, flies them, frees
// them and scrolls the beams without a single allocation.
TEST(XBulletAllocationTest, HandOutsAndFramesAllocateNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    BulletScene scene;
    XBulletManager bullets(scene.manager());
    const long beforeCreate = AllocationCount();
    bullets.Create();
    // Building is where the allocations go.
    ASSERT_GT(AllocationCount(), beforeCreate);
    XBulletLightning beam(scene.manager());
    beam.Create(XGameLayers::PARTICLE_FRONT, 7);
    beam.SetEffectSpeed(1000.0f);
    beam.Show(true);
    BulletTarget target(scene.manager(), Vector2(0, -100), 10.0f);

    const auto frame = [&](int i) {
        const float angle = static_cast<float>(i * 37 % 360);
        if (i % 4 == 0) bullets.CreateDrop(Vector2(static_cast<float>(i % 100), 300), 400.0f);
        if (i % 20 == 0) {
            if (XBulletLaser* laser = bullets.CreateLaser(Vector2(-50, 200), 360.0f, 380.0f, 1.0f);
                laser && i % 40 == 0)
                laser->Drop();
        }
        bullets.CreateSmallFront(XBulletSmall::ROUND_RED, Vector2(0, 0), angle, 500.0f);
        if (i % 3 == 0) bullets.CreateTrail(XBulletSmall::OVAL_RED, Vector2(0, 100), angle, 400.0f);
        if (i % 5 == 0) bullets.CreateFireball(Vector2(0, 0), angle, 200.0f);
        bullets.Update(BulletScene::FRAME);
        beam.SetRotation(angle);
        beam.Transform();
        beam.Update(BulletScene::FRAME);
        for (XBulletSmall* small : bullets.SmallFrontList()) target.HitBy(*small);
        for (XBulletLaser* laser : bullets.LaserList()) target.HitBy(*laser);
        target.HitBy(beam);
    };
    // A first round of every kind, so that whatever the host sets up on a first draw is done.
    for (int i = 0; i < 60; ++i) frame(i);
    const long before = AllocationCount();
    for (int i = 60; i < 600; ++i) frame(i);
    EXPECT_EQ(AllocationCount() - before, 0);
    // The run did fill and free the pools.
    EXPECT_GT(bullets.NumDropUsed(), 0);
}

// A pool that runs dry reports every refused shot; a boss firing into it for seconds on end must
// not allocate for each report.
TEST(XBulletAllocationTest, ShotsRefusedByAnEmptyPoolAllocateNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    BulletScene scene;
    XBulletManager bullets(scene.manager());
    bullets.Create();
    for (int i = 0; i < XBulletManager::NUM_SMALL_FRONT; ++i)
        ASSERT_NE(bullets.CreateSmallFront(XBulletSmall::ROUND_RED, Vector2(), 0.0f, 0.0f), nullptr);
    // The first refusal may set up what reporting needs.
    EXPECT_EQ(bullets.CreateSmallFront(XBulletSmall::ROUND_RED, Vector2(), 0.0f, 0.0f), nullptr);
    const long before = AllocationCount();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(bullets.CreateSmallFront(XBulletSmall::ROUND_RED, Vector2(), 0.0f, 0.0f), nullptr);
    EXPECT_EQ(AllocationCount() - before, 0);
}
