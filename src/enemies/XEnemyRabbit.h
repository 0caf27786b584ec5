#pragma once
#include "enemies/XEnemyBase.h"

// The rabbit: a straight fall toward the hero's side that speeds up, the rabbit turning head
// first into it with its arms and legs flapping. Its ears hit where they are drawn.
class XEnemyRabbit : public XEnemyBase {
public:
    enum ATTACKSTATE : int { NONE = -1, FALL = 0 };
    enum PART : int { EARS = 0, ARMS = 1, LEGS = 2 };

    static constexpr float NORMAL_ANIM_DURATION = 0.45f;
    static constexpr float ATTACK_ANIM_DURATION = 0.25f;
    static constexpr float FALL_SPEED_MIN = 100.0f;
    static constexpr float FALL_SPEED_MAX = 500.0f;
    static constexpr float FALL_ACCELL = 200.0f;
    static constexpr float MIN_FALL_ANGLE = 4.0f;
    static constexpr float MAX_FALL_ANGLE = 26.0f;

    explicit XEnemyRabbit(JSceneManager* sceneManager) : XEnemyBase(sceneManager, ENEMYTYPE::RABBIT) {}

    Vector2 FallDir() const { return m_fallDir; }
    float FallRot() const { return m_fallRot; }
    float FallSpeed() const { return m_fallSpeed; }

protected:
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateExit(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    Vector2 m_fallDir;
    float m_fallRot = 0.0f;
    float m_fallSpeed = 0.0f;
};
