#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/PlaceholderScene.h"
#include "framework/JTools.h"
#include "platform/Host.h"
#include "platform/HostTransform.h"
#include "platform/MemoryPrefStore.h"
#include "platform/NullAudioDevice.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlWindow.h"

namespace {
struct RunResult {
    std::vector<uint8_t> picture;
    int width = 0, height = 0;
    Vector3 heroPosition;
    float heroRotation = 0.0f;
    double clock = 0.0;
};

// The first scene on the built assets for `frames` frames of 1/60 s, drawn every frame or only in
// the frames asked for, as a headless run draws.
RunResult RunPlaceholder(bool drawEveryFrame, int frames) {
    RunResult result;
    std::string error;
    SdlWindow::Options options;
    options.width = 320;
    options.height = 568;
    options.offscreen = true;
    options.vsync = false;
    std::unique_ptr<SdlWindow> window = SdlWindow::Create(options, error);
    EXPECT_TRUE(window) << error;
    if (!window) return result;
    auto backendOwner = std::make_unique<SdlBackend>(std::move(window), std::make_unique<NullAudioDevice>());
    SdlBackend& backend = *backendOwner;
    Host host(std::move(backendOwner), std::make_unique<MemoryPrefStore>());
    backend.SetScene(&host.scene());
    host.resources().SetAssetRoot(VORLU_BINARY_DIR "/assets");
    host.SetFixedFrameTime(1.0f / 60.0f);
    host.SetPacing(false);
    host.SetDrawEveryFrame(drawEveryFrame);
    JTools::SetSeed(7);
    host.RegisterScene(PlaceholderScene::NAME, &PlaceholderScene::Build);
    EXPECT_TRUE(host.Start(PlaceholderScene::NAME));
    for (int i = 0; i < frames; ++i) {
        // A frame drawn early: the last picture then shows what the frames in between changed.
        if (i == 10 || i + 1 == frames) host.DrawNextFrame();
        EXPECT_TRUE(host.RunFrame());
    }
    EXPECT_TRUE(backend.renderer().ReadFrame(result.picture, result.width, result.height));
    const auto* scene = static_cast<const PlaceholderScene*>(host.currentManager());
    if (const HostTransform* hero = scene->hero().GetSpriteTransform()) {
        result.heroPosition = hero->position;
        result.heroRotation = hero->rotationZ();
    }
    result.clock = scene->clock().Time();
    host.Shutdown();
    return result;
}
}  // namespace

// A run that draws only the frames asked for computes and shows exactly what a run drawing every frame
// does: the changes of the frames in between all reach the picture.
TEST(HeadlessDrawing, DrawingOnlyTheFramesAskedForGivesTheSamePictureAndState) {
    const RunResult every = RunPlaceholder(true, 97);
    const RunResult last = RunPlaceholder(false, 97);
    ASSERT_FALSE(every.picture.empty());
    EXPECT_EQ(every.width, last.width);
    EXPECT_EQ(every.height, last.height);
    EXPECT_TRUE(every.picture == last.picture) << "the two pictures differ";
    EXPECT_EQ(every.heroPosition, last.heroPosition);
    EXPECT_EQ(every.heroRotation, last.heroRotation);
    EXPECT_EQ(every.clock, last.clock);
    EXPECT_NEAR(every.clock, 97.0 / 60.0, 1e-4);
}
