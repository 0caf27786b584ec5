#pragma once
#include <cstdint>

#include "framework/JNumberDisplay.h"

// A number display whose shown number counts toward a target over time, so that a rising score
// visibly runs up: each second covers m_rollingSpeed of the remaining distance, but at least
// m_rollingMinDelta units, and the count ends exactly on the target.
class JRollNumberDisplay : public JNumberDisplay {
public:
    explicit JRollNumberDisplay(JSceneManager* sceneManager);

    void Update(float deltaTime) override;
    // A jump: target and shown number both become the magnitude; no count.
    void SetNumber(int64_t number) override;

    // A new target restarts the count from the whole number shown now.
    void SetTargetNumber(int64_t numberTarget);
    int64_t GetTargetNumber() const { return m_numberTarget; }
    void EnableRolling(bool bEnableRolling) { m_bEnableRolling = bEnableRolling; }
    void SetRollingParams(float rollingSpeed, float rollingMinDelta);
    double GetRollingCurrent() const { return m_rollingCurrent; }

    // The running value rounded half up to the whole number shown, saturating at the int64 range
    // (a running value of NaN gives 0).
    static int64_t RoundRunningValue(double running);

protected:
    int64_t m_numberTarget = 0;
    bool m_bEnableRolling = true;
    double m_rollingSpeed = 1.0;
    double m_rollingMinDelta = 10.0;
    double m_rollingCurrent = 0.0;
};
