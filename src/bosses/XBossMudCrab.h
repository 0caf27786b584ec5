#pragma once
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "bosses/XBossBase.h"
#include "bosses/XBossScript.h"
#include "bosses/XMudCrabLeg.h"

class JSprite;
class XMudCrabAntenna;
class XMudCrabBubble;
class XMudCrabClaw;

// The boss of the fourth episode: a crab with a shell in two halves, two antennas, two long claws
// and six legs. It walks in from a side in six steps, attacks from the middle of the screen with
// its claws or with puffs of bubbles, and walks out at the other side, at one of three heights.
// Only the antennas can be hurt; its life is their sum, and the second one to break kills it.
class XBossMudCrab : public XBossBase {
public:
    enum ATTACKSTATE : int {
        NONE = -1,
        IDLE = 0,
        MOVE_LEFT = 1,
        MOVE_RIGHT = 2,
        ATTACK_CLAW_SINGLE = 3,
        ATTACK_CLAW_DOUBLE = 4,
        ATTACK_BUBBLE = 5,
        MAX = 6,
    };

    // One row of the script, by the entry count of IDLE: where the crab is put (when bSetPos), how
    // long it waits and what follows.
    struct ScriptRow {
        bool bSetPos;
        Vector2 pos;
        float wait;
        ATTACKSTATE next;
    };

    static constexpr float LEGROT_MIN = -4.0f;
    static constexpr float LEGROT_MAX = 22.0f;
    static constexpr float LEGROT_ATTACK = -6.0f;
    static constexpr float CLAWROT_DURATION = 0.6f;
    static constexpr float CLAWROT_OFFSET = 8.0f;
    static constexpr float WRISTROT_DURATION = 1.2f;
    static constexpr float WRISTROT_OFFSET = 10.0f;
    static constexpr float SHELLOFFSET_DURATION = 1.2f;
    static constexpr float SHELLOFFSET_MIN = -6.0f;
    static constexpr float SHELLOFFSET_MAX = 4.0f;
    static constexpr float SHELLOFFSET_BUBBLE_OPEN = 8.0f;
    static constexpr float SHELLOFFSET_BUBBLE_CLOSE = -18.0f;
    static constexpr float STEP_DURATION = 0.25f;
    static constexpr float STEP_GAP = 0.125f;
    static constexpr float STEP_DIST = 90.5854f;
    static constexpr int NUM_BUBBLES = 50;
    static constexpr float POSY_ATTACK_TOP = 198.0f;
    static constexpr float POSY_ATTACK_MID = 12.0f;
    static constexpr float POSY_ATTACK_BOTTOM = -174.0f;
    static constexpr int LIFE_ANTENNA = 90;
    static constexpr int NUM_BUBBLE_ATTACK = 12;

    static constexpr int NUM_SIDES = XBossScript::NUM_SIDES;
    static constexpr int NUM_LEG_SIZES = XMudCrabLeg::NUM_SIZES;
    static constexpr int NUM_STEPS = 6;
    // Six steps from the middle: just off the screen at a side.
    static constexpr float POSX_SIDE = 543.51245f;
    static constexpr float SHELL_SPEED = 8.0f;
    static constexpr float SHELL_MIN_DELTA = 0.01f;
    // A walk's phases: reach, pull, trail; the reach and the trail each take two step gaps more.
    static constexpr float REACH_DURATION = 0.5f;
    static constexpr float PULL_DURATION = 0.25f;
    static constexpr float TRAIL_DURATION = 0.5f;
    static constexpr float CLAW_ATTACK_TIME = 4.0f;
    static constexpr float CLAW_PAUSE_TIME = 2.0f;
    static constexpr float CLAW_SECOND_TIME = 2.0f;
    static constexpr float LEGS_BACK_TIME = 1.0f;
    static constexpr float BUBBLE_PUFF_TIME = 0.5f;
    static constexpr float BUBBLE_REOPEN_TIME = 0.5f;
    static constexpr float BUBBLE_SPREAD = 50.0f;
    static constexpr float BUBBLE_DELAY_STEP = 0.1f;
    static constexpr float DEATH_EXPLOSION_SCALE_BIG = 9.0f;
    static constexpr float DEATH_EXPFLASH_SCALE = 6.0f;
    static constexpr std::array<int, 5> DROP_STONES{20, 30, 35, 10, 0};

    explicit XBossMudCrab(JSceneManager* sceneManager);
    ~XBossMudCrab() override;

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    using XBossBase::CheckCollision;
    // The bubbles first, in every state; then (not while HIDDEN or dying) shells, claws, antennas
    // and legs.
    bool CheckCollision(JScreenObj* screenObj) override;
    // A bubble or an antenna handles its own hit; any other part only sounds. Never the base rule.
    bool ProcessHit(XBoomerang& boomerang) override;
    void DeathBegin() override;
    void DeathEnd() override;
    void DeathUpdate(float deltaTime) override;
    void AttackBegin() override;
    void AttackEnd() override;
    void AttackStateEnter() override;
    void AttackStateExit() override;
    void AttackStateUpdate(float deltaTime) override;

    // Every leg at rest at once.
    void ResetLegs();
    // The crab placed, then both claws back to rest at their shoulders.
    void ResetClaws();
    int TotalLife() const;

    // The script row for an entry count of IDLE; null past the table, where the count goes back to
    // 12 so that the last six rows repeat.
    static const ScriptRow* ScriptRowFor(int count);
    static constexpr int SCRIPT_REPEAT_COUNT = 12;

    // --- For tests and tools ---
    JSprite* Body() const { return m_spriteBody.get(); }
    JSprite* UpperShell() const { return m_spriteUpperShell.get(); }
    JSprite* LowerShell() const { return m_spriteLoweShell.get(); }
    XMudCrabAntenna* Antenna(int side) const { return m_spriteAntennas[Side(side)].get(); }
    XMudCrabClaw* Claw(int side) const { return m_spriteClaws[Side(side)].get(); }
    XMudCrabLeg* Leg(int side, int size) const;
    XMudCrabBubble* Bubble(int i) const;
    int NumBubblesInUse() const;
    float TargetShellOffset() const { return m_targetShellOffset; }
    float CurrentShellOffset() const { return m_currentShellOffset; }
    float FixedToePosX() const { return m_fixedToePosX; }
    float NextWait() const { return m_nextWait; }
    int NextAttackState() const { return m_nextAttackState; }
    int FirstClawToAttack() const { return m_firstClawToAttack; }
    int BubbleCounter() const { return m_bubbleCounter; }
    // The body's bubble point and the lower shell's shoulder points, as of the last transform.
    Vector2 BubblePoint() const;
    Vector2 ShoulderPoint(int side) const;

private:
    static size_t Side(int side) { return side == XBossScript::RIGHT ? 1u : 0u; }
    void _CreateBubble(Vector2 pos, float delay);
    // The walk's legs: the leading side's and the trailing side's.
    void SetSideLegRot(int side, float angle);
    void SetLegRotByIndex(int side, int size, float angle);
    // Keeps the leading side's largest toe where it was planted.
    void PlantToe(int leadSide);
    // The claw attacks' front legs back at rest once the sub-state has run a while.
    void BringLegsBack();
    void StartClawAttack(int side);
    void RetractClaws();
    bool ClawsIdle() const;

    void AttackStateEnter_Idle();
    void AttackStateUpdate_Idle(float deltaTime);
    void AttackStateEnter_Move();
    void AttackStateUpdate_Move(int leadSide);
    void AttackStateEnter_AttackClaw();
    void AttackStateUpdate_AttackClawSingle(float deltaTime);
    void AttackStateUpdate_AttackClawDouble(float deltaTime);
    void AttackStateExit_AttackClaw();
    void AttackStateEnter_AttackBubble();
    void AttackStateUpdate_AttackBubble(float deltaTime);
    void AttackStateExit_AttackBubble();

    std::unique_ptr<JSprite> m_spriteBody;
    std::unique_ptr<JSprite> m_spriteUpperShell;
    std::unique_ptr<JSprite> m_spriteLoweShell;
    std::array<std::unique_ptr<XMudCrabAntenna>, NUM_SIDES> m_spriteAntennas;
    std::array<std::unique_ptr<XMudCrabClaw>, NUM_SIDES> m_spriteClaws;
    std::array<std::array<std::unique_ptr<XMudCrabLeg>, NUM_LEG_SIZES>, NUM_SIDES> m_spriteLegs;
    std::vector<std::unique_ptr<XMudCrabBubble>> m_spriteBubbles;
    int m_refPointBubble = -1;
    std::array<int, NUM_SIDES> m_refPointArms{-1, -1};
    float m_targetShellOffset = 0.0f;
    float m_currentShellOffset = 0.0f;
    float m_fixedToePosX = 0.0f;
    float m_nextWait = 0.0f;
    int m_nextAttackState = NONE;
    int m_firstClawToAttack = 0;
    int m_bubbleCounter = 0;
    // What the last successful collision test found, by kind; both null for a part that only
    // sounds.
    XMudCrabBubble* m_hitBubbleRef = nullptr;
    XMudCrabAntenna* m_hitAntennaRef = nullptr;
};
