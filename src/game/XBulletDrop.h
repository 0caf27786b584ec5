/*
 * Declares a falling bullet that one Start call places and launches; Update then moves it and
 * hides it.
 */
#pragma once
#include <string>

#include "game/XBullet.h"

// The drop bullet an enemy lets fall straight down.
class XBulletDrop : public XBullet {
public:
    static constexpr float ANIM_DURATION = 1.0f / 6.0f;
    static constexpr float SIZE_X = 32.0f;
    static constexpr float SIZE_Y = 48.0f;
    // Smaller than the 32 by 48 picture, so a touch at its edge is no hit.
    static constexpr float COLLIDE_SIZE_X = 12.0f;
    static constexpr float COLLIDE_SIZE_Y = 26.0f;

    using XBullet::XBullet;

    using XBullet::Create;
    void Create(const std::string& spriteManagerName) override;
    void Update(float deltaTime) override;

    void Start(Vector2 pos, float speed);

    float Speed() const { return m_speed; }

private:
    float m_speed = 0.0f;
};
