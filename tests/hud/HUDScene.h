#pragma once
#include <memory>

#include "framework/JSceneManager.h"
#include "framework/JSprite.h"
#include "game/XGameLayers.h"
#include "platform/HostFrame.h"
#include "platform/HostSpriteLayer.h"
#include "support/SpriteTestScene.h"

// A started scene with the two layers the HUD draws in (atlases of the real sizes), stepped in
// frames of 1/60 s, for the HUD's parts that need no Game scene.
class HUDScene {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    explicit HUDScene(int height = 1136) : m_scene(640, height) {
        m_scene.AddLayer(XGameLayers::HUDGAME, 2048, 2048);
        m_scene.AddLayer(XGameLayers::HUDPARTICLE_FRONT, 1024, 1024);
    }

    JSceneManager* manager() { return m_scene.manager(); }
    // The scene's own frame step (its clock and state time).
    void Frame() { m_scene.manager()->OnFrame(HostFrame{kDt, 1.0f, &m_scene.host().input()}); }

private:
    SpriteTestScene m_scene;
};

inline bool QuadHidden(const JSprite& s) { return s.SpriteLayer()->IsHidden(s.Quad()); }
