#pragma once
#include "enemies/XEnemyBase.h"
#include "enemies/XEnemyLaserHolder.h"

// The owl: swoops down along a curve toward the hero's side, opening its wings as it brakes,
// hovers while it fires a laser downward and curves back up into its home point, where it rests.
class XEnemyOwl : public XEnemyBase {
public:
    enum ATTACKSTATE : int { NONE = -1, FALL = 0, SHOOT = 1, RISE = 2 };

    static constexpr float NORMAL_ANIM_DURATION = 0.45f;
    static constexpr float SHOOT_ANIM_DURATION = 0.25f;
    static constexpr float SHOOT_UPDOWN_DURATION = 0.25f;
    static constexpr float SHOOT_UPDOWN_OFFSET = 6.0f;
    static constexpr float SHOOT_DURATION = 2.0f;
    static constexpr float FALL_SPEED = 400.0f;
    static constexpr float RISE_SPEED = 160.0f;
    static constexpr float MAX_FALL_ANGLE = 40.0f;
    static constexpr float MIN_FALL_DIST = 200.0f;
    static constexpr float CURVE_OFFSET_MIN = 10.0f;
    static constexpr float CURVE_OFFSET_MAX = 90.0f;
    // A fall or rise this long or longer bends by the full offset.
    static constexpr float CURVE_FULL_DIST = 640.0f;
    static constexpr float LASER_SIZE = 380.0f;
    static constexpr float LASER_SPEED = 360.0f;
    static constexpr float LASER_SCALEX = 1.0f;

    explicit XEnemyOwl(JSceneManager* sceneManager) : XEnemyBase(sceneManager, ENEMYTYPE::OWL) {}

    float MoveDuration() const { return m_moveDuration; }
    const XEnemyLaserHolder& Laser() const { return m_laser; }
    // The length of the last fall along its slanted direction, and where it ends.
    float FallLength() const { return m_fallLength; }
    Vector2 FallEnd() const { return m_fallEnd; }

protected:
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateExit(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    void EnterFall();
    void EnterRise();
    // The path through the midpoint of pos0 and pos1 pushed along side by a bend that grows with
    // dist, and its duration at speed.
    void BuildCurve(Vector2 pos0, Vector2 pos1, Vector2 side, float dist, float speed);
    JAnimSprite& Wings() { return m_parts.At(0); }

    float m_moveDuration = 0.0f;
    float m_shootPosY = 0.0f;
    float m_fallLength = 0.0f;
    Vector2 m_fallEnd;
    XEnemyLaserHolder m_laser{LASER_SIZE, LASER_SPEED, LASER_SCALEX};
};
