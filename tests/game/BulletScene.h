#pragma once
#include <cmath>

#include "framework/JScreenObj.h"
#include "game/XGameLayers.h"
#include "support/SpriteTestScene.h"

// A started scene with the sprite layers the bullets draw in, at the sizes of their atlases.
// Frames are 1/60 s.
class BulletScene {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    BulletScene() {
        m_scene.AddLayer(XGameLayers::GAMECHARA, 2048, 2048);
        m_scene.AddLayer(XGameLayers::PARTICLE_BACK, 1024, 1024);
        m_scene.AddLayer(XGameLayers::PARTICLE_FRONT, 1024, 1024);
        m_scene.AddLayer(XGameLayers::HUDPARTICLE_BACK, 1024, 1024);
    }

    JSceneManager* manager() { return m_scene.manager(); }
    SpriteTestScene& scene() { return m_scene; }

private:
    SpriteTestScene m_scene;
};

// What the bullets are tested against in place of the hero: a small shown circle.
class BulletTarget {
public:
    explicit BulletTarget(JSceneManager* manager, Vector2 pos = Vector2(), float radius = 0.5f) : m_obj(manager) {
        m_obj.AddCollideCircle(Vector2(), radius);
        MoveTo(pos);
    }
    void MoveTo(Vector2 pos) {
        m_obj.SetPos(pos);
        m_obj.Transform();
    }
    // The bullet's own test, as the hero's swept move asks it.
    bool HitBy(JScreenObj& bullet) { return bullet.CheckCollision(&m_obj); }
    JScreenObj& obj() { return m_obj; }

private:
    JScreenObj m_obj;
};
