#pragma once
#include "enemies/XEnemyBase.h"

// STAND-IN until the bonus crab is built: the crab's life, score, gems and heart, waiting off
// screen on the left in STANDBY and, once sent, walking straight across to leave on the right
// (no stops, no legs or claws). The bonus crab's own work replaces this file.
class XEnemyCrab : public XEnemyBase {
public:
    static constexpr float MOVE_SPEED = 200.0f;
    static constexpr int SCORE_NORMAL = 3000;
    static constexpr int SCORE_GOLD = 5000;
    static constexpr Vector2 WALK_START{-400.0f, 0.0f};
    static constexpr Vector2 WALK_END{400.0f, 0.0f};

    explicit XEnemyCrab(JSceneManager* sceneManager) : XEnemyBase(sceneManager) {}

    // The crab has no enemy slot.
    void CreateEnemy(XEnemyInfo* /*enemyInfo*/) override {}
    void CreateCrab(bool bGold);
    bool IsGold() const { return m_bGold; }

protected:
    void StateEnter_StandBy() override;
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    bool m_bGold = false;
};
