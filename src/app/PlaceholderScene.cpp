#include "app/PlaceholderScene.h"

#include <cmath>
#include <memory>

#include "platform/Host.h"
#include "platform/HostCamera.h"
#include "platform/HostTexture.h"

namespace {
constexpr float kDegreesPerSecond = 45.0f;
constexpr float kSquareSide = 320.0f;
}  // namespace

std::unique_ptr<HostSceneComponent> PlaceholderScene::Build(Host& host) {
    HostCamera& camera = host.CreateMainCamera();
    camera.backgroundColor = Color(0.10f, 0.18f, 0.32f, 1.0f);
    camera.clearFlags = HostCamera::ClearFlags::SolidColor;

    // A plain white texture made here, so that the scene needs no asset at all.
    auto white = std::make_shared<HostTexture>();
    white->path = "placeholder-white";
    white->pixels = {255, 255, 255, 255};
    HostMaterial material;
    material.name = "Placeholder";
    material.mainTex = std::move(white);
    host.CreateSpriteLayer(LAYER, std::move(material));
    return std::make_unique<PlaceholderScene>();
}

void PlaceholderScene::SceneStart() {
    SceneStartBase();
    HostScene& scene = Host::Current().scene();
    HostObject* layerObject = scene.Find(LAYER);
    if (!layerObject || !layerObject->spriteLayer) return;
    m_layer = layerObject->handle();
    m_square = scene.Create("Placeholder Square");
    HostSpriteLayer& layer = *layerObject->spriteLayer;
    m_quad = layer.AddQuad(m_square);
    layer.SetUVDimensions(m_quad, Vector2(1.0f, 1.0f));
    layer.SetColor(m_quad, Color(0.95f, 0.75f, 0.20f, 1.0f));
    layer.SetSize(m_quad, kSquareSide, kSquareSide);
}

void PlaceholderScene::DoUpdate(float deltaTime) {
    HostScene& scene = Host::Current().scene();
    HostObject* square = scene.Get(m_square);
    HostObject* layerObject = scene.Get(m_layer);
    if (!square || !layerObject || !layerObject->spriteLayer) return;
    m_angle = std::fmod(m_angle + kDegreesPerSecond * deltaTime, 360.0f);
    square->transform.SetRotationZ(m_angle);
    layerObject->spriteLayer->TransformQuad(m_quad);
}
