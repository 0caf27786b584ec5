/*
 * Runs the shown whole number m_number toward m_numberTarget through a fractional running value
 * kept between frames. SetTargetNumber seeds that value, Update advances it, and RoundRunningValue
 * turns it into the number displayed. Both setters store magnitudes, so the sign of their argument
 * is dropped. Once m_number equals the target, Update leaves the count alone.
 */
#include "framework/JRollNumberDisplay.h"

#include <cmath>
#include <limits>

#include "framework/JDigitWriter.h"
#include "framework/JTools.h"

JRollNumberDisplay::JRollNumberDisplay(JSceneManager* sceneManager) : JNumberDisplay(sceneManager) {}

int64_t JRollNumberDisplay::RoundRunningValue(double running) {
    if (std::isnan(running)) return 0;
    // 2^63, the first double beyond the int64 range.
    constexpr double kLimit = 9223372036854775808.0;
    // Adding a half before cutting the fraction turns 12.4 into 12 and 12.5 into 13.
    const double shown = std::trunc(running + 0.5);
    if (shown >= kLimit) return std::numeric_limits<int64_t>::max();
    if (shown < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(shown);
}

void JRollNumberDisplay::SetNumber(int64_t number) {
    const int64_t magnitude = JDigitWriter::Magnitude(number);
    // The target is set before the early return, so a count in progress stops even when the number
    // is already shown.
    m_numberTarget = magnitude;
    if (magnitude == m_number) return;
    m_number = magnitude;
    m_bTransformNeeded = true;
}

void JRollNumberDisplay::SetTargetNumber(int64_t numberTarget) {
    const int64_t magnitude = JDigitWriter::Magnitude(numberTarget);
    if (magnitude == m_numberTarget) return;
    m_numberTarget = magnitude;
    // A running value of 12.3 shown as 12 restarts at 12.0; repeating the current target returns
    // above and keeps the fraction.
    m_rollingCurrent = static_cast<double>(m_number);
}

void JRollNumberDisplay::SetRollingParams(float rollingSpeed, float rollingMinDelta) {
    m_rollingSpeed = rollingSpeed;
    m_rollingMinDelta = rollingMinDelta;
}

void JRollNumberDisplay::Update(float deltaTime) {
    JNumberDisplay::Update(deltaTime);
    if (m_number == m_numberTarget) return;
    if (m_bEnableRolling) {
        const double target = static_cast<double>(m_numberTarget);
        m_rollingCurrent = JTools::TranslateSmoothD(m_rollingCurrent, target, m_rollingSpeed, m_rollingMinDelta,
                                                    deltaTime);
        if (m_rollingCurrent == target) {
            // Large targets are not exact as doubles; landing shows the target itself.
            m_number = m_numberTarget;
        } else if (std::isnan(m_rollingCurrent)) {
            Report("[ERROR] JRollNumberDisplay: the count is not a number, it jumps to " +
                   std::to_string(m_numberTarget));
            m_rollingCurrent = target;
            m_number = m_numberTarget;
        } else {
            // Rounding can reach the target first: 99.6 shows 100, and the next Update stops
            // there.
            m_number = RoundRunningValue(m_rollingCurrent);
        }
    } else {
        m_number = m_numberTarget;
    }
    m_bTransformNeeded = true;
}
