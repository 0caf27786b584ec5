#pragma once
#include "enemies/XEnemyBase.h"

// The penguin: dives in a loop, swinging out to one side down to a fixed depth and coming up on
// the other side into its home point, where it rests.
class XEnemyPenguin : public XEnemyBase {
public:
    enum ATTACKSTATE : int { NONE = -1, MOVE = 0 };

    static constexpr float WING_ANIM_DURATION = 0.45f;
    static constexpr float ATTCK_ANIM_DURATION = 0.2f;
    static constexpr float MOVE_DIST_X = 150.0f;
    static constexpr float MOVE_SPEED_FALL = 380.0f;
    static constexpr float MOVE_SPEED_RISE = 220.0f;
    // The loop's lowest point.
    static constexpr float DIVE_BOTTOM_Y = -340.0f;

    explicit XEnemyPenguin(JSceneManager* sceneManager) : XEnemyBase(sceneManager, ENEMYTYPE::PENGUIN) {}

    float UnitSplinePos() const { return m_unitSplinePos; }
    float UnitSpeedFall() const { return m_unitSpeedFall; }
    float UnitSpeedRise() const { return m_unitSpeedRise; }

protected:
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateExit(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    float m_unitSplinePos = 0.0f;
    float m_unitSpeedFall = 0.0f;
    float m_unitSpeedRise = 0.0f;
};
