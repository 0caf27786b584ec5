#pragma once
#include "platform/Vector2.h"

class XBulletLaser;
class XGameContext;

// The laser an enemy fires straight down while it hovers (owl, squid): handed out once, a
// quarter of the way into the hover, and let go when the hover ends for any reason, so that a
// beam still growing falls at the length it reached.
class XEnemyLaserHolder {
public:
    static constexpr float FIRE_TIME = 0.5f;

    XEnemyLaserHolder(float length, float speed, float scaleX)
        : m_length(length), m_speed(speed), m_scaleX(scaleX) {}

    // At the start of a hover: nothing fired yet, nothing held.
    void Reset();
    // Each frame of the hover, with the enemy's Game scene (null: none, no beam), the muzzle point
    // and the hover's time.
    void Update(XGameContext* game, Vector2 muzzle, float hoverTime);
    // At the end of the hover; nothing when no laser is held.
    void Drop();

    bool Fired() const { return m_bLaserFlag; }
    XBulletLaser* Laser() const { return m_laserRef; }
    float Length() const { return m_length; }
    float Speed() const { return m_speed; }

private:
    float m_length;
    float m_speed;
    float m_scaleX;
    bool m_bLaserFlag = false;
    XBulletLaser* m_laserRef = nullptr;
};
