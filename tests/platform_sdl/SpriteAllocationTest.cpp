/*
 * Builds 200 animated sprites and one moving sprite, then runs the same frame routine over and
 * over and compares the allocation count before and after 120 of those frames. Ten frames run
 * uncounted first, so that buffers can reach their working size. The frame routine changes each
 * sprite, updates and transforms it, and then sweeps the mover through the sprites.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "framework/JAnimSprite.h"
#include "framework/JSprite.h"
#include "support/SpriteTestScene.h"

// The per-frame paths of sprites, animation, collision tests and swept moves allocate nothing
// once the objects are built: a busy stage moves, turns, scales, animates, flashes and sweeps
// hundreds of them every frame.
TEST(SpriteFrameAllocations, SteadyFramesAllocateNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    SpriteTestScene scene;
    HostSpriteLayer& chara = scene.AddLayer("SpriteManager_GameChara", 1024, 1024);
    HostSpriteLayer& hit = scene.AddLayer("SpriteManager_GameCharaHit", 1024, 1024);

    std::vector<std::unique_ptr<JAnimSprite>> sprites;
    std::vector<JAnimSprite*> targets;
    int frameChanges = 0;
    for (int i = 0; i < 200; ++i) {
        auto s = std::make_unique<JAnimSprite>(scene.manager());
        s->Create("SpriteManager_GameChara", "SpriteManager_GameCharaHit");
        s->SetSize(32, 32);
        s->SetUVSize(32, 32);
        for (int f = 0; f < 8; ++f) s->SetUVFrame(f, 32 * f, 0);
        s->PlayAnim(s->AddAnimSequence_FullFrames(0.5f, i % 8), true, false, 0.0f);
        if (i % 2 == 0) s->AddCollideCircle(Vector2(), 12);
        if (i % 4 == 0) s->AddCollideBox(Vector2(4, 0), Vector2(10, 20), 15);
        // The counter proves that the animations really advanced; without it a test in which
        // nothing moved would also allocate nothing.
        s->eventFrameChanged.Subscribe([&frameChanges](JSprite&) { ++frameChanges; });
        targets.push_back(s.get());
        sprites.push_back(std::move(s));
    }
    JSprite mover(scene.manager());
    mover.Create("SpriteManager_GameChara");
    mover.AddCollideCircle(Vector2(), 8);
    mover.Transform();
    std::vector<JAnimSprite*> hits;
    // Room for a hit on each target, so that the result list itself need not grow while
    // allocations are counted.
    hits.reserve(targets.size());

    auto frame = [&](int n) {
        const float t = static_cast<float>(n) / 60.0f;
        for (size_t i = 0; i < sprites.size(); ++i) {
            JAnimSprite& s = *sprites[i];
            s.SetPos(static_cast<float>(i % 20) * 30.0f - 300.0f + t, static_cast<float>(i / 20) * 40.0f - 200.0f);
            s.ShiftRotation(3.0f);
            s.SetScale(1.0f + 0.1f * static_cast<float>(n % 3));
            // Staggered by index, so six or seven sprites start a flash in each frame instead of
            // all 200 at once.
            if (n % 30 == static_cast<int>(i % 30)) s.StartHitEffect(0.1f);
            if (n % 45 == 0) s.SetUVFlipH(!s.UVFlippedH());
            if (n % 20 == 0) s.Show(!s.Shown());
            s.SetAlpha(0.5f + 0.5f * static_cast<float>(n % 2));
            s.SetColor(1.0f, 0.5f * static_cast<float>(n % 2), 1.0f);
            s.Update(1.0f / 60.0f);
            s.Transform();
        }
        // Sprites stand in ten rows 40 apart from y = -200, and the mover takes one row per frame.
        // The ten uncounted frames therefore sweep each row once.
        mover.SetPos(-320.0f, -200.0f + static_cast<float>(n % 10) * 40.0f);
        mover.Transform();
        mover.MoveWithCollisionCheck(Vector2(320.0f, mover.Pos().y), targets, true, hits);
        mover.CheckCollision(targets[static_cast<size_t>(n) % targets.size()]);
        chara.ClearChanges();
        hit.ClearChanges();
    };

    for (int n = 0; n < 10; ++n) frame(n);
    const long before = AllocationCount();
    for (int n = 10; n < 130; ++n) frame(n);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_GT(frameChanges, 0);

    // Sprites are destroyed while the scene that owns their manager still exists.
    mover.Destroy();
    for (auto& s : sprites) s->Destroy();
}
