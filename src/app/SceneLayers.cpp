/*
 * Finds the layer table for a scene name and turns its rows into materials and sprite layers of a
 * Host. CreateLayers is the main path: it looks up the rows, registers the extra materials, then
 * makes a material and a layer object for each row. The lookups share TableFor, and MaterialPath
 * gives the names under which materials are registered.
 */
#include "app/SceneLayers.h"

#include "framework/JTools.h"
#include "global/XSpriteLayerNames.h"
#include "platform/Host.h"
#include "platform/HostSpriteLayer.h"
#include "play/XGameSceneLayers.h"
#include "title/XLogoSceneLayers.h"
#include "title/XTitleSceneLayers.h"

namespace {
using Blend = HostMaterial::Blend;
using Shader = HostMaterial::Shader;
using Layer = SceneLayers::Layer;

// Names must match exactly. Null means that the scene has no table, which the callers turn into an
// empty span. A new scene with layers needs a line here.
const JSceneLayerTable* TableFor(std::string_view sceneName) {
    if (sceneName == SceneLayers::LOGO_SCENE) return &XLogoSceneLayers::Table();
    if (sceneName == SceneLayers::TITLE_SCENE) return &XTitleSceneLayers::Table();
    if (sceneName == SceneLayers::GAME_SCENE) return &XGameSceneLayers::Table();
    return nullptr;
}

HostMaterial MakeMaterial(Host& host, const std::string& name, const AtlasSheet& atlas, Blend blend, Shader shader) {
    const int width = atlas.width;
    const int height = atlas.height;
    HostMaterial material;
    material.name = name;
    material.mainTex = host.resources().LoadTexture(atlas.path, width, height);
    material.blend = blend;
    material.shader = shader;
    // A size mismatch is only logged, and the material is returned all the same, so a wrong atlas
    // does not stop the scene from being built.
    if (material.textureWidth() != width || material.textureHeight() != height) {
        // The game's atlas positions assume the listed size; a differently sized file is drawn
        // anyway, but its pictures will be cut in the wrong places.
        JTools::Log("[SceneLayers] atlas \"" + std::string(atlas.path) + "\" is " +
                    std::to_string(material.textureWidth()) + " x " + std::to_string(material.textureHeight()) +
                    ", expected " + std::to_string(width) + " x " + std::to_string(height));
    }
    return material;
}
}  // namespace

// The span points into the scene's table and owns nothing.
std::span<const Layer> SceneLayers::ForScene(std::string_view sceneName) {
    const JSceneLayerTable* table = TableFor(sceneName);
    return table ? table->layers : std::span<const Layer>();
}

std::span<const SceneLayers::Material> SceneLayers::ExtraMaterials(std::string_view sceneName) {
    const JSceneLayerTable* table = TableFor(sceneName);
    return table ? table->materials : std::span<const Material>();
}

// An object name without the prefix is returned whole. The result is a view of the layer's own
// name.
std::string_view SceneLayers::LayerName(const Layer& layer) {
    std::string_view name = layer.objectName;
    if (name.starts_with(XSpriteLayerNames::PREFIX))
        name.remove_prefix(std::string_view(XSpriteLayerNames::PREFIX).size());
    return name;
}

// For "MatBack01" this gives "Material/MatBack01". Code that looks up a registered material must
// use the same form.
std::string SceneLayers::MaterialPath(std::string_view name) { return std::string(MATERIAL_PREFIX).append(name); }

bool SceneLayers::CreateLayers(Host& host, std::string_view sceneName) {
    const std::span<const Layer> layers = ForScene(sceneName);
    // Leaves before the extra materials are registered, so a failed call changes nothing in the
    // host.
    if (layers.empty()) {
        JTools::Log("[SceneLayers] no layer table for the scene \"" + std::string(sceneName) + "\"");
        return false;
    }
    // These rows have no layer object, blend or shader of their own here, so they get alpha
    // blending and the sprite shader.
    for (const Material& m : ExtraMaterials(sceneName)) {
        host.resources().RegisterMaterial(
            MaterialPath(m.name), MakeMaterial(host, MaterialPath(m.name), m.atlas, Blend::Alpha, Shader::Sprite));
    }
    int order = 0;
    for (const Layer& layer : layers) {
        const std::string path = MaterialPath(LayerName(layer));
        HostMaterial material = MakeMaterial(host, path, layer.atlas, layer.blend, layer.shader);
        // The material is registered before it is moved into the layer below; the other way round,
        // a moved-from material would be registered.
        host.resources().RegisterMaterial(path, material);
        HostSpriteLayer& created = host.CreateSpriteLayer(layer.objectName, std::move(material));
        // Drawing order is the row number: the first row gets 0, the second 1. Moving a row in the
        // table therefore changes what is drawn over what.
        created.SetLayerOrder(order++);
        // The layer object just created is the last of that name; scenes hold one of each.
        HostObject* object = nullptr;
        // CreateSpriteLayer returns the layer, not the object that holds it, so the object is
        // searched for by the layer's address. ForEach hands out const objects; Get with the
        // handle gives one that can be changed.
        host.scene().ForEach([&](const HostObject& o) {
            if (o.spriteLayer.get() == &created) object = host.scene().Get(o.handle());
        });
        if (object) object->rendererEnabled = layer.rendererOn;
    }
    return true;
}
