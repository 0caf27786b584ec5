#pragma once
#include <string>

#include "game/XBullet.h"

class JCollideObj;

// A fireball thrown from a start to an end point in one pass of its animation. It is harmless for
// the last quarter of its flight, until its next start.
class XBulletFireball : public XBullet {
public:
    static constexpr float ANIM_DURATION = 0.5f;
    static constexpr int NUM_FRAMES = 16;
    static constexpr float SIZE = 64.0f;
    static constexpr float SCALE = 1.6f;
    // Before the scale: 19.2 px on screen.
    static constexpr float COLLIDE_RADIUS = 12.0f;
    // The part of the flight after which it no longer hurts.
    static constexpr float HARMLESS_RATIO = 0.75f;

    using XBullet::XBullet;

    using XBullet::Create;
    void Create(const std::string& spriteManagerName) override;
    void Update(float deltaTime) override;

    // angle in degrees, 0 up and counter-clockwise; the end point lies distance px that way.
    void Start(Vector2 pos, float angle, float distance);

    Vector2 StartPos() const { return m_startPos; }
    Vector2 EndPos() const { return m_endPos; }
    bool CollisionOn() const;

private:
    Vector2 m_startPos;
    Vector2 m_endPos;
    // The one shape; owned by the screen object.
    JCollideObj* m_collideCircle = nullptr;
};
