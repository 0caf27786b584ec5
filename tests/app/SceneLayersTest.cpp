/*
 * Builds the sprite layers of a scene in a fresh TestHost and compares what the host then holds
 * with the rows of the layer table. SceneLayers::CreateLayers does the building, and the helpers
 * below gather the host objects that carry a sprite layer and look them up by object name, which
 * is SpriteManager_ followed by the layer name. The parameterised tests run once each for Logo,
 * Title and Game. The plain tests look at single materials, at textures when there is no asset
 * folder, and at a scene name the table does not know.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/SceneLayers.h"
#include "framework/JTools.h"
#include "platform/HostSpriteLayer.h"
#include "support/TestHost.h"
#include "support/LogCapture.h"

namespace {
struct SceneObjects {
    std::vector<const HostObject*> layers;  // in creation order
    // Expects the full object name, prefix included, and gives the first match or nullptr. Tests
    // that dereference the result at once rely on the layer being in the table.
    const HostObject* Find(const std::string& name) const {
        for (const HostObject* o : layers)
            if (o->name() == name) return o;
        return nullptr;
    }
};

SceneObjects CollectLayers(Host& host) {
    SceneObjects result;
    // Other objects of the scene are passed over, so the count compared with the table is a count
    // of layers and not of all objects.
    host.scene().ForEach([&](const HostObject& o) {
        if (o.spriteLayer) result.layers.push_back(&o);
    });
    return result;
}

// The layers the scenes' code reaches by name.
const std::map<std::string, std::vector<std::string>> kNamedByCode = {
    {"Logo", {"Logo", "ScreenFade", "HourGlass", "DebugLetterBox", "DebugCircle", "DebugBox"}},
    // The round buttons of the title screens keep their press ring in HUDParticleFront.
    {"Title", {"Background", "HUDTitle", "HUDGame", "HUDFade", "HUDParticleFront", "ScreenFade", "HourGlass",
               "DebugLetterBox", "DebugCircle", "DebugBox"}},
    {"Game", {"Background", "GameChara", "GameCharaHit", "ParticleBack", "ParticleFront", "HUDGame",
              "HUDParticleBack", "HUDParticleFront", "HUDFade", "Tutorial", "ScreenFade", "HourGlass",
              "DebugLetterBox", "DebugGrid", "DebugCircle", "DebugBox"}},
};
}  // namespace

class SceneLayersTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneLayersTest, CreatesEveryNamedLayerInTableOrder) {
    TestHost t;
    const std::string scene = GetParam();
    ASSERT_TRUE(SceneLayers::CreateLayers(t.host(), scene));
    const SceneObjects objects = CollectLayers(t.host());
    const auto table = SceneLayers::ForScene(scene);
    // The loop below only proves that each row has an object. The equal counts add the other
    // direction: no layer exists beyond the rows.
    ASSERT_EQ(objects.layers.size(), table.size()) << "one object per row, no duplicates";

    // at() throws for a scene without an entry in kNamedByCode, so a scene added to the
    // instantiation below needs an entry there too.
    for (const std::string& name : kNamedByCode.at(scene))
        EXPECT_NE(objects.Find("SpriteManager_" + name), nullptr) << scene << " lacks " << name;

    for (size_t i = 0; i < table.size(); ++i) {
        const HostObject* o = objects.Find(table[i].objectName);
        ASSERT_NE(o, nullptr);
        // The row index is the expected layer order: the first row has order 0, the fourth has 3.
        // Inserting a row therefore shifts the order of the rows after it.
        EXPECT_EQ(o->spriteLayer->layerOrder(), static_cast<int>(i)) << o->name();
        EXPECT_EQ(o->rendererEnabled, table[i].rendererOn) << o->name();
        const HostMaterial& m = o->spriteLayer->material();
        EXPECT_EQ(m.textureWidth(), table[i].atlas.width) << o->name();
        EXPECT_EQ(m.textureHeight(), table[i].atlas.height) << o->name();
        // The material is fetched a second time by its path, the way code swaps materials by name.
        // Comparing mainTex compares pointers, so both must share one texture object, not merely
        // two of equal size.
        const HostMaterial* registered =
            t.host().resources().LoadMaterial(SceneLayers::MaterialPath(SceneLayers::LayerName(table[i])));
        ASSERT_NE(registered, nullptr) << o->name();
        EXPECT_EQ(registered->mainTex, m.mainTex);
        EXPECT_EQ(registered->blend, m.blend);
    }
    // The fader decides when it covers the screen; nothing covers the first frame on its own.
    EXPECT_FALSE(objects.Find("SpriteManager_ScreenFade")->rendererEnabled);
    EXPECT_FALSE(objects.Find("SpriteManager_HourGlass")->rendererEnabled);
}

TEST_P(SceneLayersTest, AtlasSizesMatchTheAtlasList) {
    std::ifstream in(std::string(VORLU_SOURCE_DIR) + "/assets/atlases.txt");
    ASSERT_TRUE(in.good());
    std::map<std::string, std::pair<int, int>> listed;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        int w = 0, h = 0;
        // A line that does not read as a name and two integers, such as a blank one, is skipped. A
        // name listed twice keeps its last size.
        if (fields >> name >> w >> h) listed[name] = {w, h};
    }
    // A failed ASSERT leaves only this lambda, so the remaining sheets are still checked.
    auto check = [&](const AtlasSheet& sheet) {
        std::string atlas = sheet.path;
        ASSERT_TRUE(atlas.starts_with("Atlas/") && atlas.ends_with(".png")) << atlas;
        // Cuts the 6 characters of the folder and the 4 of the extension: "Atlas/Logo.png" has 14,
        // so 14 - 10 = 4 are kept from position 6, giving "Logo". The assertion above guarantees
        // at least 10 characters, without which the subtraction would wrap around.
        atlas = atlas.substr(6, atlas.size() - 10);
        ASSERT_TRUE(listed.count(atlas)) << atlas << " is not in assets/atlases.txt";
        EXPECT_EQ(listed[atlas], std::make_pair(sheet.width, sheet.height)) << atlas;
    };
    for (const auto& layer : SceneLayers::ForScene(GetParam())) check(layer.atlas);
    for (const auto& m : SceneLayers::ExtraMaterials(GetParam())) check(m.atlas);
}

// The scene name becomes the last part of the test's name, so it must stay within letters, digits
// and underscores, which gtest requires.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneLayersTest, ::testing::Values("Logo", "Title", "Game"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(SceneLayers, HitFlashAndGlowLayersHaveTheirOwnLook) {
    TestHost t;
    ASSERT_TRUE(SceneLayers::CreateLayers(t.host(), "Game"));
    const SceneObjects objects = CollectLayers(t.host());
    const HostMaterial& chara = objects.Find("SpriteManager_GameChara")->spriteLayer->material();
    const HostMaterial& hit = objects.Find("SpriteManager_GameCharaHit")->spriteLayer->material();
    EXPECT_EQ(chara.shader, HostMaterial::Shader::Sprite);
    EXPECT_EQ(hit.shader, HostMaterial::Shader::Silhouette);
    EXPECT_EQ(hit.mainTex, chara.mainTex) << "the flash shows the same frame cut from the same atlas";
    EXPECT_EQ(objects.Find("SpriteManager_ParticleFront")->spriteLayer->material().blend,
              HostMaterial::Blend::Additive);
    EXPECT_EQ(objects.Find("SpriteManager_HUDParticleFront")->spriteLayer->material().blend,
              HostMaterial::Blend::Additive);
    // The flash must lie over the characters it flashes.
    EXPECT_GT(objects.Find("SpriteManager_GameCharaHit")->spriteLayer->layerOrder(),
              objects.Find("SpriteManager_GameChara")->spriteLayer->layerOrder());
}

TEST(SceneLayers, EpisodeBackgroundsAreMaterialsOfTheirOwn) {
    TestHost t;
    ASSERT_TRUE(SceneLayers::CreateLayers(t.host(), "Game"));
    // Judged by address, since the five textures have the same size. Two materials sharing a
    // texture would leave 4 entries in the set instead of 5.
    std::set<const HostTexture*> textures;
    for (const char* name : {"Material/MatBack01", "Material/MatBack02", "Material/MatBack03", "Material/MatBack04",
                             "Material/MatBack05"}) {
        const HostMaterial* m = t.host().resources().LoadMaterial(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->textureWidth(), 640);
        EXPECT_EQ(m->textureHeight(), 1136);
        textures.insert(m->mainTex.get());
    }
    EXPECT_EQ(textures.size(), 5u);
}

TEST(SceneLayers, MissingAtlasesBecomeWhiteStandInsOfTheListedSize) {
    TestHost t;  // no asset folder at all
    ASSERT_TRUE(SceneLayers::CreateLayers(t.host(), "Logo"));
    const HostObject* logo = CollectLayers(t.host()).Find("SpriteManager_Logo");
    ASSERT_NE(logo, nullptr);
    const HostTexture& tex = *logo->spriteLayer->material().mainTex;
    EXPECT_TRUE(tex.standIn);
    // With no file to read, this size can only come from the listed one.
    EXPECT_EQ(tex.width, 512);
    EXPECT_EQ(tex.height, 256);
}

TEST(SceneLayers, UnknownSceneCreatesNothing) {
    TestHost t;
    // Must exist before CreateLayers runs, or the line it logs would be missed.
    LogCapture log;
    EXPECT_FALSE(SceneLayers::CreateLayers(t.host(), "Credits"));
    EXPECT_TRUE(CollectLayers(t.host()).layers.empty());
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Credits"), std::string::npos);
}
