#pragma once
#include "enemies/XEnemyBase.h"

// The bat: flies down in diagonal steps toward the hero's side, bobbing all the while, pauses
// between the steps and, once per attack at most, stops to fire a fan of four bullets.
class XEnemyBat : public XEnemyBase {
public:
    enum ATTACKSTATE : int { NONE = -1, MOVE = 0, WAIT = 1, SHOOT = 2 };

    static constexpr float NORMAL_ANIM_DURATION = 0.2f;
    static constexpr float MOVE_UPDOWN_DURATION = 1.0f;
    static constexpr float MOVE_UPDOWN_OFFSET = 16.0f;
    static constexpr float MOVE_DIST_X = 160.0f;
    static constexpr float MOVE_DIST_Y = 160.0f;
    static constexpr float MOVE_DURATION = 1.5f;
    static constexpr float WAIT_DURATION = 0.5f;
    static constexpr float SHOOT_DURATION = 1.5f;
    static constexpr float FIRE_TIME = 0.75f;
    // It shoots only this far above the hero-touch height.
    static constexpr float SHOOT_MARGIN = 140.0f;
    // The fan, in the order fired (180 is straight down).
    static constexpr float FAN_ANGLES[4] = {170.0f, 190.0f, 150.0f, 210.0f};

    explicit XEnemyBat(JSceneManager* sceneManager) : XEnemyBase(sceneManager, ENEMYTYPE::BAT) {}

    bool CanShoot() const { return m_bShoot; }

protected:
    void AttackBegin() override;
    void AttackUpdate(float deltaTime) override;
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    Vector2 m_waitPos;
    bool m_bShoot = false;
    bool m_bFire = false;
};
