#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/HostMaterial.h"

class Host;

// The sprite layers each scene is built with: their drawing order, atlases, blending and whether
// their renderer is on when the scene starts. The atlas sizes must match assets/atlases.txt, since
// the game's atlas positions are texture pixels of exactly these sizes.
class SceneLayers {
public:
    struct Layer {
        // Without the "SpriteManager_" prefix; also the material's name ("Material/<name>").
        const char* name;
        // Under the asset folder's "Atlas/" as "<atlas>.png".
        const char* atlas;
        int textureWidth;
        int textureHeight;
        HostMaterial::Blend blend;
        HostMaterial::Shader shader;
        bool rendererOn;
    };

    struct Material {
        const char* name;
        const char* atlas;
        int textureWidth;
        int textureHeight;
    };

    static constexpr const char* LOGO_SCENE = "Logo";
    static constexpr const char* TITLE_SCENE = "Title";
    static constexpr const char* GAME_SCENE = "Game";
    static constexpr const char* LAYER_PREFIX = "SpriteManager_";
    static constexpr const char* MATERIAL_PREFIX = "Material/";

    SceneLayers() = delete;

    // The scene's layers, first drawn first; empty for a scene without a table.
    static std::span<const Layer> ForScene(std::string_view sceneName);
    // Materials a scene swaps in at run time (the episode backgrounds "Material/MatBack01".."05").
    static std::span<const Material> ExtraMaterials(std::string_view sceneName);

    static std::string AtlasPath(const char* atlas);
    static std::string ObjectName(const Layer& layer);
    static std::string MaterialPath(const char* name);

    // Registers the scene's materials with the host's resources and creates one layer object per
    // table row, in drawing order. False (logged, nothing created) for a scene without a table.
    static bool CreateLayers(Host& host, std::string_view sceneName);
};
