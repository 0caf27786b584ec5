#pragma once
#include <span>
#include <string>
#include <string_view>

#include "framework/JSceneLayerTable.h"

class Host;

// Builds a scene's sprite layers from the layer table that stands next to its manager: their
// drawing order, atlases, blending and whether their renderer is on when the scene starts.
class SceneLayers {
public:
    using Layer = JSceneLayerTable::Layer;
    using Material = JSceneLayerTable::Material;

    static constexpr const char* LOGO_SCENE = "Logo";
    static constexpr const char* TITLE_SCENE = "Title";
    static constexpr const char* GAME_SCENE = "Game";
    static constexpr const char* MATERIAL_PREFIX = "Material/";

    SceneLayers() = delete;

    // The scene's layers, first drawn first; empty for a scene without a table.
    static std::span<const Layer> ForScene(std::string_view sceneName);
    // Materials a scene swaps in at run time (the episode backgrounds "Material/MatBack01".."05").
    static std::span<const Material> ExtraMaterials(std::string_view sceneName);

    // The layer's name: its object name without "SpriteManager_".
    static std::string_view LayerName(const Layer& layer);
    static std::string MaterialPath(std::string_view name);

    // Registers the scene's materials with the host's resources and creates one layer object per
    // table row, in drawing order. False (logged, nothing created) for a scene without a table.
    static bool CreateLayers(Host& host, std::string_view sceneName);
};
