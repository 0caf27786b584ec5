/*
 * Loads atlas pictures from the asset folder in the build tree with a real offscreen renderer. One
 * test walks the tables of the three scenes and decodes each distinct atlas once, comparing the
 * picture with its listed size. The other draws the play scene and reads the state of the textures
 * afterwards: one that has not been drawn still holds its pending decode and has renderer id 0,
 * while a drawn one has an id.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/SceneLayers.h"
#include "platform/Host.h"
#include "platform/HostResources.h"
#include "platform/HostSpriteLayer.h"
#include "platform/HostTexture.h"
#include "platform/MemoryPrefStore.h"
#include "platform/NullAudioDevice.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlBackend.h"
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
    // Handed over as a plain pointer. The locals are destroyed in reverse order, so the resources
    // go before the renderer, and the renderer before its window; keep the declarations in this
    // order.
    resources.SetRenderer(&renderer);

    std::set<std::string> checked;
    auto check = [&](const AtlasSheet& sheet) {
        const char* atlas = sheet.path;
        const int width = sheet.width;
        const int height = sheet.height;
        // Scenes may name the same atlas more than once; insert reports false for a path already
        // seen, and the repeat is skipped.
        if (!checked.insert(atlas).second) return;
        const auto tex = resources.LoadTexture(atlas, width, height);
        ASSERT_NE(tex, nullptr);
        EXPECT_FALSE(tex->standIn) << atlas << " is not in " << root;
        EXPECT_EQ(tex->width, width) << atlas;
        EXPECT_EQ(tex->height, height) << atlas;
        // LoadTexture was given the listed size, so the decoded picture is measured as well; this
        // is what shows the file itself to have that size.
        const HostImage image = tex->TakeImage();
        ASSERT_FALSE(image.empty()) << atlas << ": " << image.error;
        EXPECT_EQ(image.width, width) << atlas;
        EXPECT_EQ(image.height, height) << atlas;
    };
    for (const char* scene : {SceneLayers::LOGO_SCENE, SceneLayers::TITLE_SCENE, SceneLayers::GAME_SCENE}) {
        for (const auto& layer : SceneLayers::ForScene(scene)) check(layer.atlas);
        for (const auto& m : SceneLayers::ExtraMaterials(scene)) check(m.atlas);
    }
    // Counts distinct paths over all three scenes. Adding an atlas to the tables or dropping one
    // means changing this number.
    EXPECT_EQ(checked.size(), 20u);
}

// Of the five episode backgrounds the play scene declares, only the one a layer draws is decoded;
// the one swapped in later is decoded when it is first drawn.
TEST(SceneResources, ThePlaySceneDecodesOnlyTheBackgroundItShows) {
    std::string error;
    SdlWindow::Options options;
    options.width = 64;
    options.height = 64;
    options.offscreen = true;
    options.vsync = false;
    auto window = SdlWindow::Create(options, error);
    ASSERT_TRUE(window) << error;
    auto backendOwner = std::make_unique<SdlBackend>(std::move(window), std::make_unique<NullAudioDevice>());
    // Taken before the owner moves into the host. Moving a unique_ptr leaves the object where it
    // is, so the reference stays good as long as the host lives.
    SdlBackend& backend = *backendOwner;
    Host host(std::move(backendOwner), std::make_unique<MemoryPrefStore>());
    host.resources().SetAssetRoot(std::string(VORLU_BINARY_DIR) + "/assets");
    backend.ReadScreenSize(host.screen());
    // 568 is half of 1136, the height given to the background quad below.
    host.CreateMainCamera().orthographicSize = 568.0f;
    ASSERT_TRUE(SceneLayers::CreateLayers(host, SceneLayers::GAME_SCENE));
    HostSpriteLayer& background = *host.scene().FindSpriteLayer("SpriteManager_Background")->spriteLayer;
    // A layer without quads draws nothing and leaves its texture undecoded, as the Tutorial check
    // below shows, so the background needs a quad of its own.
    const auto quad = background.AddQuad(host.scene().Create("Back"));
    background.SetUVDimensions(quad, {1, 1});
    background.SetSize(quad, 640, 1136);

    auto texture = [&](const char* material) { return host.resources().LoadMaterial(material)->mainTex; };
    backend.renderer().DrawFrame(host.scene(), host.screen());
    EXPECT_NE(texture("Material/MatBack01")->rendererId, 0u) << "the background shown is the first episode's";
    for (const char* later : {"Material/MatBack02", "Material/MatBack03", "Material/MatBack04", "Material/MatBack05"}) {
        // True means the decode is still waiting to be run; the text after it is what a failure
        // prints.
        EXPECT_TRUE(texture(later)->HasDecode()) << later << " was decoded";
        EXPECT_EQ(texture(later)->rendererId, 0u) << later;
    }
    EXPECT_TRUE(host.scene().FindSpriteLayer("SpriteManager_Tutorial")->spriteLayer->material().mainTex->HasDecode())
        << "a layer with nothing to draw";

    // Only the layer's material changes and the quad stays. The next frame must then decode the
    // third background and still leave the fourth alone.
    background.SetMaterial(*host.resources().LoadMaterial("Material/MatBack03"));
    backend.renderer().DrawFrame(host.scene(), host.screen());
    EXPECT_NE(texture("Material/MatBack03")->rendererId, 0u);
    EXPECT_FALSE(texture("Material/MatBack03")->HasDecode());
    EXPECT_TRUE(texture("Material/MatBack04")->HasDecode());
}
