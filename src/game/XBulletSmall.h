#pragma once
#include <string>

#include "game/XBullet.h"

// A small spinning bullet flying in a straight line (the shark's and the moth's shots).
class XBulletSmall : public XBullet {
public:
    // The look; each is its own animation.
    enum TYPE : int { ROUND_RED = 0, OVAL_RED = 1 };

    static constexpr float ANIM_DURATION = 1.0f / 6.0f;
    // Degrees per second, clockwise.
    static constexpr float ROT_SPEED = 432.0f;
    static constexpr float SIZE = 32.0f;
    static constexpr float COLLIDE_RADIUS = 9.0f;

    using XBullet::XBullet;

    using XBullet::Create;
    void Create(const std::string& spriteManagerName) override;
    void Update(float deltaTime) override;

    // angle in degrees, 0 up and counter-clockwise; speed in px/s.
    void Start(TYPE type, Vector2 pos, float angle, float speed);

    Vector2 Dir() const { return m_dir; }
    float Speed() const { return m_speed; }

    // The four frames (round red 0, 1; oval red 2, 3) and their two animations, for the small and
    // the trail bullets alike.
    static void SetupBody(JAnimSprite& sprite);
    // The animation of a look: round red's for ROUND_RED, oval red's for any other.
    static int AnimIndexOf(TYPE type) { return type == ROUND_RED ? 0 : 1; }

private:
    Vector2 m_dir;
    float m_speed = 0.0f;
};
