#pragma once
#include "enemies/XEnemyBase.h"

// The starfish: a straight fall toward the hero's side while spinning; below the bottom edge it
// comes back from the top and flies home. It also serves any row it is built with, so a type
// without a class of its own still flies.
class XEnemyStarfish : public XEnemyBase {
public:
    enum ATTACKSTATE : int { NONE = -1, FALL = 0 };

    static constexpr float ANIM_DURATION = 0.45f;
    static constexpr float FALL_SPEED = 280.0f;
    static constexpr float FALL_ROTSPEED = 432.00003f;
    static constexpr float MIN_FALL_ANGLE = 8.0f;
    static constexpr float MAX_FALL_ANGLE = 32.0f;

    explicit XEnemyStarfish(JSceneManager* sceneManager, ENEMYTYPE kind = ENEMYTYPE::STARFISH);

    Vector2 FallDir() const { return m_fallDir; }
    float FallRotSpeed() const { return m_fallRotSpeed; }

protected:
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    Vector2 m_fallDir;
    float m_fallRotSpeed = 0.0f;
};
