#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "database/XDatabase.h"
#include "database/XDatabaseEntryPath.h"
#include "framework/JTools.h"
#include "platform/Host.h"
#include "platform/HostTransform.h"
#include "platform/MemoryPrefStore.h"
#include "platform/NullAudioDevice.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "support/GlobalStateGuard.h"
#include "title/XLogoManager.h"
#include "title/XSpriteLogo.h"

namespace {
// The logo initialises the game-wide state; each run starts from none, as a launch does.
void ClearCampaign() {
    XDatabase::m_episodeList.clear();
    XDatabase::m_levelExpList.clear();
    XDatabaseEntryPath::m_pathGroupList.clear();
}

struct RunResult {
    std::vector<uint8_t> picture;
    int width = 0, height = 0;
    Vector3 logoPosition;
    float logoRotation = 0.0f;
    Vector3 logoScale;
    double clock = 0.0;
};

// The first scene on the built assets for `frames` frames of 1/60 s, drawn every frame or only in
// the frames asked for, as a headless run draws.
RunResult RunLogo(bool drawEveryFrame, int frames) {
    const GlobalStateGuard guard;
    XGlobal::m_bInitialized = false;
    ClearCampaign();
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
    SceneTable::Game().RegisterAll(host);
    EXPECT_TRUE(host.Start(XLogoManager::SCENE_NAME));
    for (int i = 0; i < frames; ++i) {
        // A frame drawn early: the last picture then shows what the frames in between changed.
        if (i == 10 || i + 1 == frames) host.DrawNextFrame();
        EXPECT_TRUE(host.RunFrame());
    }
    EXPECT_TRUE(backend.renderer().ReadFrame(result.picture, result.width, result.height));
    const XLogoManager* scene = XLogoManager::Of(dynamic_cast<JSceneManager*>(host.currentManager()));
    EXPECT_TRUE(scene);
    if (const HostTransform* logo = scene ? scene->SpriteLogo()->GetSpriteTransform() : nullptr) {
        result.logoPosition = logo->position;
        result.logoRotation = logo->rotationZ();
        result.logoScale = logo->localScale;
        result.clock = scene->SpriteLogo()->LocalTime();
    }
    host.Shutdown();
    ClearCampaign();
    return result;
}
}  // namespace

// A run that draws only the frames asked for computes and shows exactly what a run drawing every frame
// does: the changes of the frames in between all reach the picture.
TEST(HeadlessDrawing, DrawingOnlyTheFramesAskedForGivesTheSamePictureAndState) {
    const RunResult every = RunLogo(true, 97);
    const RunResult last = RunLogo(false, 97);
    ASSERT_FALSE(every.picture.empty());
    EXPECT_EQ(every.width, last.width);
    EXPECT_EQ(every.height, last.height);
    EXPECT_TRUE(every.picture == last.picture) << "the two pictures differ";
    EXPECT_EQ(every.logoPosition, last.logoPosition);
    EXPECT_EQ(every.logoRotation, last.logoRotation);
    EXPECT_EQ(every.logoScale, last.logoScale);
    EXPECT_EQ(every.clock, last.clock);
    EXPECT_NEAR(every.clock, 97.0 / 60.0, 1e-4);
}
