#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/SceneLayers.h"
#include "platform/HostResources.h"
#include "platform/HostTexture.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"

// The stand-in asset folder the build writes: every picture the scene tables name must be a real
// file of the listed size, read the way the game reads it.
TEST(SceneResources, EveryAtlasTheScenesNameLoadsFromTheAssetFolder) {
    const std::string root = std::string(VORLU_BINARY_DIR) + "/assets";
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root << " is missing: build the vorlu_assets target";
    std::string error;
    SdlWindow::Options options;
    options.width = 16;
    options.height = 16;
    options.offscreen = true;
    options.vsync = false;
    auto window = SdlWindow::Create(options, error);
    ASSERT_TRUE(window) << error;
    GlRenderer renderer(*window);
    HostResources resources(root);
    resources.SetRenderer(&renderer);

    std::set<std::string> checked;
    auto check = [&](const char* atlas, int width, int height) {
        if (!checked.insert(atlas).second) return;
        const auto tex = resources.LoadTexture(SceneLayers::AtlasPath(atlas), width, height);
        ASSERT_NE(tex, nullptr);
        EXPECT_FALSE(tex->standIn) << SceneLayers::AtlasPath(atlas) << " is not in " << root;
        EXPECT_EQ(tex->width, width) << atlas;
        EXPECT_EQ(tex->height, height) << atlas;
        const HostImage image = tex->TakeImage();
        ASSERT_FALSE(image.empty()) << atlas << ": " << image.error;
        EXPECT_EQ(image.width, width) << atlas;
        EXPECT_EQ(image.height, height) << atlas;
    };
    for (const char* scene : {SceneLayers::LOGO_SCENE, SceneLayers::TITLE_SCENE, SceneLayers::GAME_SCENE}) {
        for (const auto& layer : SceneLayers::ForScene(scene)) check(layer.atlas, layer.textureWidth, layer.textureHeight);
        for (const auto& m : SceneLayers::ExtraMaterials(scene)) check(m.atlas, m.textureWidth, m.textureHeight);
    }
    EXPECT_EQ(checked.size(), 20u);
}
