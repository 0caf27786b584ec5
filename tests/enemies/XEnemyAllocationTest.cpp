#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "platform_sdl/AllocationCounter.h"

// The home formation's life (chase and bob, scheduled dives, the way back, rests, flinches and
// attacks after a hit) runs every frame and must not allocate once the stage is built.
TEST(XEnemyAllocations, SteadyHomeWaveFramesAllocateNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    PlayOptions options;
    options.bSoundOn = false;  // starting a sound is the audio system's business
    EnemyScene scene(options);
    // Out of harm's way: a hero that fell would end the play-through.
    scene.Game().MainChara()->ResetCollideCheckObjList();
    ASSERT_GT(scene.play.StepUntil(
                  [&] { return scene.Manager().FindNumEnemiesInState(XEnemyBase::HOME) > 0; }, 60 * 120),
              0);
    auto rang = scene.MakeRang({0.0f, 0.0f}, false);
    scene.play.Step(60);
    const long before = AllocationCount();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        scene.play.Step();
        // Now and then a hit that only hurts: a snail or mushroom at home flinches and attacks.
        if (frame % 90 != 0) continue;
        for (XEnemyBase* enemy : scene.Manager().EnemyList()) {
            if (enemy->State() != XEnemyBase::HOME || enemy->Life() <= 3) continue;  // one thrown hit takes 3
            rang->SetPos(enemy->Pos() - Vector2(0.0f, 30.0f));
            enemy->ProcessHit(*rang);
            break;
        }
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_GT(scene.Manager().FindNumEnemiesInState(XEnemyBase::HOME) +
                  scene.Manager().FindNumEnemiesInState(XEnemyBase::REST) +
                  scene.Manager().FindNumEnemiesInState(XEnemyBase::ATTACK),
              0);
}
