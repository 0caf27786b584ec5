/*
 * Connects the mushroom's attack to the base class through three hooks that share the path
 * duration and the base's spline.
 */
#pragma once
#include "enemies/XEnemyBase.h"

// The mushroom: a zigzag down a path of steep corners, facing its way.
class XEnemyMushroom : public XEnemyBase {
public:
    enum ATTACKSTATE : int { NONE = -1, MOVE = 0 };

    static constexpr float ANIM_DURATION = 0.45f;
    static constexpr float MOVE_DIST_X = 160.0f;
    static constexpr float MOVE_DIST_Y = 280.0f;
    static constexpr float MOVE_SPEED = 230.0f;

    explicit XEnemyMushroom(JSceneManager* sceneManager) : XEnemyBase(sceneManager, ENEMYTYPE::MUSHROOM) {}

    float MoveDuration() const { return m_moveDuration; }

protected:
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateExit(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    // Set on entering MOVE from the built path; a value of 0 makes the update treat the path as
    // finished.
    float m_moveDuration = 0.0f;
};
