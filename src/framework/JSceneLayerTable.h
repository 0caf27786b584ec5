#pragma once
#include <span>

#include "AtlasLayout.h"
#include "platform/HostMaterial.h"

// What a scene is built with: its sprite layers in drawing order (first drawn first) and the
// materials it swaps in at run time. Each scene's table stands next to its manager; the app
// creates the layers from it. Atlases come from the generated layout, so a table cannot load an
// atlas at another size than the one its regions were cut for.
struct JSceneLayerTable {
    struct Layer {
        // The layer object's name, "SpriteManager_" + the layer's name; the layer's name is also
        // its material's ("Material/<name>").
        const char* objectName;
        AtlasSheet atlas;
        HostMaterial::Blend blend;
        HostMaterial::Shader shader;
        bool rendererOn;
    };

    struct Material {
        // Registered as "Material/<name>".
        const char* name;
        AtlasSheet atlas;
    };

    std::span<const Layer> layers;
    std::span<const Material> materials;
};
