#pragma once
#include <array>

#include "enemies/XEnemyBase.h"

// The hoppers (dragonfly, honeybee): dart across the screen in short, sharp hops at a slant,
// hover between the hops and shoot after a number of them. A hit during the attack knocks them
// back inside the attack (the attack state FLINCH), so a kill there still counts as one during
// an attack. The two kinds differ by their row of numbers, by when they hop up or wait long, and
// by their shots.
class XEnemyHopper : public XEnemyBase {
public:
    // Attack states of both kinds: the dragonfly calls the short wait WAIT_SHORT, the honeybee
    // WAIT_NORMAL.
    enum ATTACKSTATE : int { NONE = -1, WAIT_SHORT = 0, WAIT_NORMAL = 0, WAIT_LONG = 1, MOVE = 2, FLINCH = 3 };

    static constexpr float BODY_ANIM_DURATION = 0.45f;
    static constexpr float WING_ANIM_DURATION = 0.15f;
    // Hops keep this far inside the side edges.
    static constexpr float HOP_LIMIT_X = 325.0f;
    static constexpr float WAIT_UPDOWN_DURATION = 0.9f;
    static constexpr float WAIT_UPDOWN_OFFSET = 5.0f;
    // Below this margin over the hero-touch height a hop takes the steepest angle.
    static constexpr float LOW_MARGIN = 10.0f;

    struct Row {
        ENEMYTYPE type;
        float moveDistance;
        float moveDuration;
        std::array<float, 3> moveAngles;  // from straight up; the first is the steepest
        float shortWaitLow;               // the short wait below the low margin
        float shortWaitHigh;              // and above it
        float longWaitSign;               // the long wait's bob: +1 rises first, -1 sinks first
        float fireTime;                   // into the long wait
        float longWaitDuration;
    };

    XEnemyHopper(JSceneManager* sceneManager, const Row& row) : XEnemyBase(sceneManager, row.type), m_row(row) {}

    // Notes the hit for the attack, then the hit of every enemy.
    bool ProcessHit(XBoomerang& boomerang) override;

    // The hop: moveDist along one of the row's angles (the steepest when forced), to a side with
    // room, or toward the hero when neither side has; down unless bMoveUp.
    Vector2 RandomMoveVector(bool bMoveUp, float moveDist, bool bForceMinAngle) const;

    const Row& Params() const { return m_row; }
    int MoveCounter() const { return m_moveCounter; }
    float WaitDuration() const { return m_waitDuration; }
    bool HitByRang() const { return m_bHitByRang; }
    Vector2 MoveStartPos() const { return m_moveStartPos; }
    Vector2 MoveEndPos() const { return m_moveEndPos; }

protected:
    void AttackBegin() override;
    void AttackUpdate(float deltaTime) override;
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateExit(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

    // Whether the hop about to start goes up.
    virtual bool HopsUp() const = 0;
    // Whether the hop just ended, upward or not, leads into the long wait.
    virtual bool WaitsLongAfterHop(bool bMovedUp) const = 0;
    // The shots of the long wait.
    virtual void Fire() = 0;

    bool IsLow() const { return m_pos.y < TouchHeroPosYLimit(LOW_MARGIN); }
    void PlayShootSound();

    int m_moveCounter = 0;

private:
    const Row& m_row;
    float m_waitPosY = 0.0f;
    float m_waitDuration = 0.0f;
    bool m_bFire = false;
    bool m_bHitByRang = false;
    bool m_bMoveUp = false;
};
