#pragma once
#include "framework/JSceneManager.h"
#include "platform/HostSpriteLayer.h"
#include "platform/ObjectHandle.h"

class Host;

// The first scene until the real ones exist: the camera fit with its black bars, a coloured
// design screen and one slowly turning square, so that a run shows the frame loop at work.
class PlaceholderScene : public JSceneManager {
public:
    static constexpr const char* NAME = "Placeholder";
    static constexpr const char* LAYER = "SpriteManager_Placeholder";

    // Makes the scene's objects (the main camera and the layer) and returns its manager.
    static std::unique_ptr<HostSceneComponent> Build(Host& host);

    void SceneStart() override;
    void DoUpdate(float deltaTime) override;

    float angle() const { return m_angle; }

private:
    ObjectHandle m_square;
    ObjectHandle m_layer;
    HostSpriteLayer::QuadId m_quad = HostSpriteLayer::kNoQuad;
    float m_angle = 0.0f;
};
