#pragma once
#include "enemies/XEnemyBase.h"
#include "enemies/XEnemyStepDown.h"

// The snail and the red snail: drops in steps, pauses inside its shell and crawls sideways
// between the drops. In its shell (dropping or pausing) a hit does it no harm and only makes it
// pause longer.
class XEnemySnail : public XEnemyBase {
public:
    enum ATTACKSTATE : int { NONE = -1, MOVE_DOWN = 0, WAIT = 1, MOVE_SIDE = 2 };

    static constexpr float ANIM_DURATION = 0.45f;
    static constexpr float MOVEDOWN_DURATION = 0.75f;
    static constexpr float MOVESIDE_DIST_LONG = 200.0f;
    static constexpr float MOVESIDE_DIST_SHORT = 50.0f;
    static constexpr float MOVESIDE_SPEED = 50.0f;
    static constexpr float WAIT_DURATION_LONG = 1.0f;
    static constexpr float WAIT_DURATION_LONG_RED = 1.5f;
    static constexpr float WAIT_DURATION_SHORT = 0.0f;
    static constexpr float WAIT_UPDOWN_DURATION = 0.9f;
    static constexpr float WAIT_UPDOWN_OFFSET = 5.0f;
    // Below this margin over the hero-touch height it barely pauses and crawls only a little.
    static constexpr float LOW_MARGIN = 10.0f;

    XEnemySnail(JSceneManager* sceneManager, bool bRed);

    bool ProcessHit(XBoomerang& boomerang) override;

    bool IsRed() const { return m_bRed; }
    float WaitTimer() const { return m_waitTimer; }
    float WaitDuration() const { return m_waitDuration; }
    float MoveSideDist() const { return m_moveSideDist; }

protected:
    void AttackBegin() override;
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateExit(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    bool IsLow() const { return m_pos.y < TouchHeroPosYLimit(LOW_MARGIN); }

    bool m_bRed;
    XEnemyStepDown m_stepDown;
    bool m_bFirstMoveDown = false;
    float m_moveSideDist = 0.0f;
    float m_waitPosY = 0.0f;
    float m_waitTimer = 0.0f;
    float m_waitDuration = 0.0f;
};
