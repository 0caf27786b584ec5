#include "app/SceneLayers.h"

#include "framework/JTools.h"
#include "platform/Host.h"
#include "platform/HostSpriteLayer.h"

namespace {
using Blend = HostMaterial::Blend;
using Shader = HostMaterial::Shader;
using Layer = SceneLayers::Layer;

constexpr Blend A = Blend::Alpha;
constexpr Blend ADD = Blend::Additive;
constexpr Shader SPRITE = Shader::Sprite;

// The fader's layers stay off until the fader covers the screen; the debug layers start on and
// are switched off by the scene start steps unless their switch is on.
constexpr Layer kLogoLayers[] = {
    {"Logo", "Logo", 512, 256, A, SPRITE, true},
    {"DebugLetterBox", "DebugLetterBox", 16, 16, A, SPRITE, true},
    {"DebugCircle", "DebugCircle", 64, 64, A, SPRITE, true},
    {"DebugBox", "DebugBox", 64, 64, A, SPRITE, true},
    {"ScreenFade", "ScreenFade", 16, 16, A, SPRITE, false},
    {"HourGlass", "HourGlass", 128, 128, A, SPRITE, false},
};

// The padlocks and stop signs of the title's buttons lie in HUDTitle over the buttons of HUDGame,
// and every overlay's darkening band (HUDFade) lies under both. The round buttons' press rings
// glow in HUDParticleFront over all of them, whatever layer their button is in.
constexpr Layer kTitleLayers[] = {
    {"Background", "TitleBack", 256, 256, A, SPRITE, true},
    {"HUDFade", "HUDFade", 256, 256, A, SPRITE, true},
    {"HUDGame", "HUDGame", 2048, 2048, A, SPRITE, true},
    {"HUDTitle", "HUDTitle", 2048, 2048, A, SPRITE, true},
    {"HUDParticleFront", "HUDParticle", 1024, 1024, ADD, SPRITE, true},
    {"DebugLetterBox", "DebugLetterBox", 16, 16, A, SPRITE, true},
    {"DebugCircle", "DebugCircle", 64, 64, A, SPRITE, true},
    {"DebugBox", "DebugBox", 64, 64, A, SPRITE, true},
    {"ScreenFade", "ScreenFade", 16, 16, A, SPRITE, false},
    {"HourGlass", "HourGlass", 128, 128, A, SPRITE, false},
};

// Play first, then the event overlays: their backdrop (HUDFade), the effects behind their pieces
// (HUDParticleBack), the HUD and overlay pieces themselves (HUDGame) and the glows over them.
constexpr Layer kGameLayers[] = {
    {"Background", "Back01", 640, 1136, A, SPRITE, true},
    {"ParticleBack", "Particle", 1024, 1024, A, SPRITE, true},
    {"GameChara", "GameChara", 2048, 2048, A, SPRITE, true},
    {"GameCharaHit", "GameChara", 2048, 2048, A, Shader::Silhouette, true},
    {"ParticleFront", "Particle", 1024, 1024, ADD, SPRITE, true},
    {"HUDFade", "HUDFade", 256, 256, A, SPRITE, true},
    {"HUDParticleBack", "HUDParticle", 1024, 1024, A, SPRITE, true},
    {"HUDGame", "HUDGame", 2048, 2048, A, SPRITE, true},
    {"HUDParticleFront", "HUDParticle", 1024, 1024, ADD, SPRITE, true},
    {"Tutorial", "Tutorial", 1024, 1024, A, SPRITE, true},
    {"DebugGrid", "DebugGrid", 64, 64, A, SPRITE, true},
    {"DebugLetterBox", "DebugLetterBox", 16, 16, A, SPRITE, true},
    {"DebugCircle", "DebugCircle", 64, 64, A, SPRITE, true},
    {"DebugBox", "DebugBox", 64, 64, A, SPRITE, true},
    {"ScreenFade", "ScreenFade", 16, 16, A, SPRITE, false},
    {"HourGlass", "HourGlass", 128, 128, A, SPRITE, false},
};

constexpr SceneLayers::Material kGameMaterials[] = {
    {"MatBack01", "Back01", 640, 1136}, {"MatBack02", "Back02", 640, 1136}, {"MatBack03", "Back03", 640, 1136},
    {"MatBack04", "Back04", 640, 1136}, {"MatBack05", "Back05", 640, 1136},
};

HostMaterial MakeMaterial(Host& host, const std::string& name, const char* atlas, int width, int height,
                          Blend blend, Shader shader) {
    HostMaterial material;
    material.name = name;
    material.mainTex = host.resources().LoadTexture(SceneLayers::AtlasPath(atlas), width, height);
    material.blend = blend;
    material.shader = shader;
    if (material.textureWidth() != width || material.textureHeight() != height) {
        // The game's atlas positions assume the listed size; a differently sized file is drawn
        // anyway, but its pictures will be cut in the wrong places.
        JTools::Log("[SceneLayers] atlas \"" + SceneLayers::AtlasPath(atlas) + "\" is " +
                    std::to_string(material.textureWidth()) + " x " + std::to_string(material.textureHeight()) +
                    ", expected " + std::to_string(width) + " x " + std::to_string(height));
    }
    return material;
}
}  // namespace

std::span<const Layer> SceneLayers::ForScene(std::string_view sceneName) {
    if (sceneName == LOGO_SCENE) return kLogoLayers;
    if (sceneName == TITLE_SCENE) return kTitleLayers;
    if (sceneName == GAME_SCENE) return kGameLayers;
    return {};
}

std::span<const SceneLayers::Material> SceneLayers::ExtraMaterials(std::string_view sceneName) {
    if (sceneName == GAME_SCENE) return kGameMaterials;
    return {};
}

std::string SceneLayers::AtlasPath(const char* atlas) { return std::string("Atlas/") + atlas + ".png"; }

std::string SceneLayers::ObjectName(const Layer& layer) { return std::string(LAYER_PREFIX) + layer.name; }

std::string SceneLayers::MaterialPath(const char* name) { return std::string(MATERIAL_PREFIX) + name; }

bool SceneLayers::CreateLayers(Host& host, std::string_view sceneName) {
    const std::span<const Layer> layers = ForScene(sceneName);
    if (layers.empty()) {
        JTools::Log("[SceneLayers] no layer table for the scene \"" + std::string(sceneName) + "\"");
        return false;
    }
    for (const Material& m : ExtraMaterials(sceneName)) {
        host.resources().RegisterMaterial(
            MaterialPath(m.name),
            MakeMaterial(host, MaterialPath(m.name), m.atlas, m.textureWidth, m.textureHeight, A, SPRITE));
    }
    int order = 0;
    for (const Layer& layer : layers) {
        const std::string path = MaterialPath(layer.name);
        HostMaterial material =
            MakeMaterial(host, path, layer.atlas, layer.textureWidth, layer.textureHeight, layer.blend, layer.shader);
        host.resources().RegisterMaterial(path, material);
        const std::string objectName = ObjectName(layer);
        HostSpriteLayer& created = host.CreateSpriteLayer(objectName, std::move(material));
        created.SetLayerOrder(order++);
        // The layer object just created is the last of that name; scenes hold one of each.
        HostObject* object = nullptr;
        host.scene().ForEach([&](const HostObject& o) {
            if (o.spriteLayer.get() == &created) object = host.scene().Get(o.handle());
        });
        if (object) object->rendererEnabled = layer.rendererOn;
    }
    return true;
}
