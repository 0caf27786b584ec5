#pragma once
#include "platform/Vector2.h"

// One drop of a step descent (snail, jellyfish): straight down, easing out over the kind's
// duration, 200 px for the first drop of an attack and 120 px for each later one.
class XEnemyStepDown {
public:
    static constexpr float DIST_LONG = 200.0f;
    static constexpr float DIST_SHORT = 120.0f;

    explicit XEnemyStepDown(float duration) : m_duration(duration) {}

    // At the start of an attack: the next drop is the long one.
    void BeginAttack() { m_bFirst = true; }
    // When a drop starts, from the enemy's position.
    void Start(Vector2 pos);
    // When a drop ends (its attack state's exit, whatever ended it).
    void Finish() { m_bFirst = false; }

    float Ratio(float time) const { return m_duration > 0.0f ? time / m_duration : 1.0f; }
    // Lands exactly on the end once the drop's time is up.
    Vector2 PositionAt(float time) const;
    bool Done(float time) const { return Ratio(time) >= 1.0f; }

    bool IsFirst() const { return m_bFirst; }
    float Duration() const { return m_duration; }
    Vector2 StartPos() const { return m_startPos; }
    Vector2 EndPos() const { return m_endPos; }

private:
    float m_duration;
    bool m_bFirst = true;
    Vector2 m_startPos;
    Vector2 m_endPos;
};
