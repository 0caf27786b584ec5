/*
 * Runs a clock, a rolling score and a pressed button through 120 frames and compares the
 * allocation count before and after. Setup and a first Transform of each object come before the
 * count starts, and the checks at the end show that all three were really at work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "framework/JInput.h"
#include "framework/JRollNumberDisplay.h"
#include "framework/JSpriteButton.h"
#include "framework/JTimeDisplay.h"
#include "support/SpriteTestScene.h"

// The HUD's readouts change every frame: a running clock, a counting score and a held button must
// not allocate once they are built.
TEST(TextFrameAllocations, SteadyReadoutsAllocateNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    constexpr float kDt = 1.0f / 60.0f;
    SpriteTestScene scene;
    scene.AddLayer("SpriteManager_HUDGame", 512, 512);

    JTimeDisplay clock(scene.manager());
    clock.Create("SpriteManager_HUDGame", "0123456789/-+.:", {0, 0}, {32, 600}, {1, 15});
    clock.SetDrawLayerOffset(500);
    clock.SetMode(JTimeDisplay::MODE::MM_SS_S);
    clock.SetWidthScaleOfCharacter(u'.', 0.6f);
    clock.Transform();

    JRollNumberDisplay score(scene.manager());
    score.Create("SpriteManager_HUDGame", "0123456789/-+", {32, 0}, {32, 520}, {1, 13});
    score.SetNumDigits(9);
    score.SetShowZero(false);
    score.SetPrefixChar(u'+');
    score.Transform();

    JSpriteButton button(scene.manager());
    button.Create("SpriteManager_HUDGame");
    button.AddCollideCircle({0, 0}, 50);
    button.SetupScaleOffset(1.0f, 1.2f, 1.0f);
    button.Transform();
    // The middle of a 640 x 1136 screen, which is where the button's circle at (0, 0) lies. The
    // press is set once and held.
    scene.host().input().SetMouse(Vector2(320, 568), true);

    const long before = AllocationCount();
    for (int frame = 0; frame < 120; ++frame) {
        // New targets at frames 0, 30, 60 and 90, so the score keeps rolling towards 4 x 12345 =
        // 49380.
        if (frame % 30 == 0) score.SetTargetNumber(score.GetTargetNumber() + 12345);
        clock.AddTime(kDt);
        clock.Update(kDt);
        clock.Transform();
        score.Update(kDt);
        score.Transform();
        // Input is updated before the button, which reads it.
        scene.manager()->Input()->Update(kDt);
        button.Update(kDt);
        button.Transform();
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_TRUE(button.IsButtonDown());
    EXPECT_GT(score.GetNumber(), 0);
    // 120 steps of 1/60 s add up to about 2 s; the margin covers rounding.
    EXPECT_GT(clock.Time(), 1.9);

    clock.Destroy();
    score.Destroy();
    button.Destroy();
}
