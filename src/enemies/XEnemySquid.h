#pragma once
#include "enemies/XEnemyBase.h"
#include "enemies/XEnemyLaserHolder.h"

// The squid: swims down in diagonal strokes, resting between them, and once per attack at most
// hovers to fire a laser straight down.
class XEnemySquid : public XEnemyBase {
public:
    enum ATTACKSTATE : int { NONE = -1, MOVE = 0, SHOOT = 1, WAIT = 2 };
    // Its fifth sequence: the rest between strokes.
    static constexpr int SEQ_WAIT = 4;

    static constexpr float ANIM_DURATION = 0.45f;
    static constexpr float WAIT_DURATION = 0.9f;
    static constexpr float MOVE_DIST_X = 200.0f;
    static constexpr float MOVE_DIST_Y = 180.0f;
    static constexpr float MOVE_SPEED = 180.0f;
    static constexpr float SHOOT_ANIM_DURATION = 0.2f;
    static constexpr float SHOOT_DURATION = 2.0f;
    static constexpr float SHOOT_UPDOWN_DURATION = 0.2f;
    static constexpr float SHOOT_UPDOWN_OFFSET = 4.0f;
    static constexpr float LASER_SIZE = 240.0f;
    static constexpr float LASER_SPEED = 360.0f;
    static constexpr float LASER_SCALEX = 1.0f;
    // It shoots only this far above the hero-touch height.
    static constexpr float SHOOT_MARGIN = 100.0f;

    explicit XEnemySquid(JSceneManager* sceneManager);

    float MoveDist() const { return m_moveDist; }
    float MoveDuration() const { return m_moveDuration; }
    bool CanShoot() const { return m_bShoot; }
    const XEnemyLaserHolder& Laser() const { return m_laser; }

protected:
    void AttackBegin() override;
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateExit(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    // The length of one stroke.
    float m_moveDist;
    float m_moveDuration = 0.0f;
    float m_shootPosY = 0.0f;
    bool m_bShoot = false;
    XEnemyLaserHolder m_laser{LASER_SIZE, LASER_SPEED, LASER_SCALEX};
};
