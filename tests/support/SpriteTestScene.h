#pragma once
#include <memory>
#include <string>
#include <utility>

#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "platform/Host.h"
#include "platform/HostMaterial.h"
#include "platform/HostScene.h"
#include "platform/HostSpriteLayer.h"
#include "platform/HostTexture.h"
#include "support/TestHost.h"

// A started scene (main camera, scene manager with its sprite template) on a test host, to which
// a test adds the sprite layers it needs, each with an atlas of a chosen size. Sprites made in a
// test must be declared after the scene so that they go first.
class SpriteTestScene {
public:
    explicit SpriteTestScene(int screenWidth = 640, int screenHeight = 1136) : m_testHost(screenWidth, screenHeight) {
        JTools::Initialize();
        // The host reads the screen size only when it starts a scene; this scene is started by hand.
        m_testHost.host().screen().width = screenWidth;
        m_testHost.host().screen().height = screenHeight;
        m_testHost.host().CreateMainCamera();
        m_manager = std::make_unique<JSceneManager>();
        m_manager->OnSceneStart();
    }
    ~SpriteTestScene() { m_manager->OnSceneEnd(); }
    SpriteTestScene(const SpriteTestScene&) = delete;
    SpriteTestScene& operator=(const SpriteTestScene&) = delete;

    // A layer object of that (full) name whose material's main texture is width x height.
    HostSpriteLayer& AddLayer(const std::string& objectName, int textureWidth, int textureHeight) {
        HostMaterial material;
        material.name = objectName;
        material.mainTex = std::make_shared<HostTexture>();
        material.mainTex->width = textureWidth;
        material.mainTex->height = textureHeight;
        return host().CreateSpriteLayer(objectName, std::move(material));
    }
    // A layer with a material of the caller's (texture pixels, blending, shader).
    HostSpriteLayer& AddLayer(const std::string& objectName, HostMaterial material) {
        return host().CreateSpriteLayer(objectName, std::move(material));
    }
    // A layer whose material has no texture at all (texture size 0 x 0).
    HostSpriteLayer& AddLayerWithoutTexture(const std::string& objectName) {
        HostMaterial material;
        material.name = objectName;
        return host().CreateSpriteLayer(objectName, std::move(material));
    }

    HostSpriteLayer* Layer(const std::string& objectName) {
        HostObject* obj = host().scene().Find(objectName);
        return obj ? obj->spriteLayer.get() : nullptr;
    }

    // What a frame end does to the objects: destroyed ones are released.
    void EndFrame() { host().scene().FlushDestroyed(); }

    Host& host() { return m_testHost.host(); }
    TestHost& testHost() { return m_testHost; }
    JSceneManager* manager() { return m_manager.get(); }

private:
    TestHost m_testHost;
    std::unique_ptr<JSceneManager> m_manager;
};
