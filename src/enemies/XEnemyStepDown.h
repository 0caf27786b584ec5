#pragma once
#include "platform/Vector2.h"

// One downward step of a step descender (jellyfish, snail): the first of an attack is long, the
// later ones short, eased in and out over the kind's duration.
class XEnemyStepDown {
public:
    static constexpr float DIST_LONG = 200.0f;
    static constexpr float DIST_SHORT = 120.0f;

    void Begin(Vector2 pos, bool bFirst, float duration);
    // The position at that time of the step.
    Vector2 At(float time) const;
    // The step is over at that time (at once for a step of no duration).
    bool Done(float time) const { return !(time < m_duration); }
    Vector2 Start() const { return m_start; }
    Vector2 Target() const { return m_target; }

private:
    Vector2 m_start;
    Vector2 m_target;
    float m_duration = 0.0f;
};
