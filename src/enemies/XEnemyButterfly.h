#pragma once
#include "enemies/XEnemyBase.h"

// The butterfly: a wide zigzag with a flutter, never turning, that may shoot one aimed bullet at
// a corner of its path.
class XEnemyButterfly : public XEnemyBase {
public:
    enum ATTACKSTATE : int { NONE = -1, MOVE = 0 };

    static constexpr float BODY_ANIM_DURATION = 0.45f;
    static constexpr float WING_ANIM_DURATION = 0.25f;
    static constexpr float MOVE_DIST_X = 240.0f;
    static constexpr float MOVE_DIST_Y = 160.0f;
    static constexpr float MOVE_SPEED = 140.0f;
    static constexpr float MOVE_UPDOWN_DURATION = 0.8f;
    static constexpr float MOVE_UPDOWN_OFFSET = 20.0f;
    static constexpr float MAX_BULLET_ANGLE = 30.0f;
    // Shoots only while this much above the hero-touch height.
    static constexpr float SHOOT_MARGIN = 140.0f;

    explicit XEnemyButterfly(JSceneManager* sceneManager) : XEnemyBase(sceneManager, ENEMYTYPE::BUTTERFLY) {}

    float MoveDuration() const { return m_moveDuration; }
    bool ShootOnce() const { return m_bShootOnce; }

protected:
    void AttackBegin() override;
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateExit(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    float m_moveDuration = 0.0f;
    bool m_bShootOnce = false;
    int m_lastNodeIndex = 0;
};
