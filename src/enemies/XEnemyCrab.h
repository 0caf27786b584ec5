#pragma once
#include <array>
#include <vector>

#include "enemies/XEnemyBase.h"
#include "framework/JIntVector2.h"

// The bonus crab: an extra enemy of every third stage in a row (gold from the ninth). It waits off
// screen on the left until half of the home formation is gone, then walks once along the screen's
// centre line, stopping three times to wave its claws, and leaves on the right. It has no enemy
// slot and is kept apart from the stage's enemy list.
class XEnemyCrab : public XEnemyBase {
public:
    enum ATTACKSTATE : int { NONE = -1, MOVE = 0, WAIT = 1 };
    // The parts in the order of the part list.
    enum PART : int { LEG_LEFT = 0, LEG_RIGHT = 1, CLAW_0 = 2, CLAW_1 = 3, NUM_PARTS = 4 };

    static constexpr float LEG_ANIM_DURATION = 0.25f;
    static constexpr float CLAW_ANIM_DURATION = 0.4f;
    static constexpr float CLAW_MOVE_DURATION = 0.4f;
    static constexpr float CLAW_SWING = 20.0f;
    static constexpr float MOVE_SPEED = 200.0f;
    static constexpr float WAIT_DURATION = 5.5f;
    static constexpr int SCORE_NORMAL = 3000;
    static constexpr int SCORE_GOLD = 5000;

    explicit XEnemyCrab(JSceneManager* sceneManager);

    // The crab is built by CreateCrab only.
    void Create() override {}
    void CreateEnemy(XEnemyInfo* /*enemyInfo*/, const XEnemyManager* /*manager*/) override {}
    void CreateCrab(bool bGold);
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;

    bool IsGold() const { return m_bGold; }
    const std::vector<JIntVector2>& Path() const { return m_path; }
    int PathNodeIndex() const { return m_pathNodeIndex; }
    float ClawTargetRot(int claw) const { return m_clawTargetRot[static_cast<size_t>(claw)]; }
    JAnimSprite& Claw(int claw) { return m_parts.At(CLAW_0 + claw); }

protected:
    void AttackBegin() override;
    void StateEnter_StandBy() override;
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateExit(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    void CreatePath();

    bool m_bGold = false;
    std::array<int, 2> m_refPointClaws{-1, -1};
    std::array<float, 2> m_clawTargetRot{};
    std::vector<JIntVector2> m_path;
    int m_pathNodeIndex = 0;
    Vector2 m_startPos;
    Vector2 m_endPos;
    float m_moveDuration = 0.0f;
};
