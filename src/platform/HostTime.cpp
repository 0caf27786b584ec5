/*
 * Scales real elapsed time into one frame's bounded delta.
 */
#include "platform/HostTime.h"

#include <cmath>

void HostTime::BeginFrame(double realElapsedSeconds) {
    double dt = realElapsedSeconds * static_cast<double>(timeScale);
    if (!std::isfinite(dt) || dt > static_cast<double>(maximumDeltaTime)) dt = maximumDeltaTime;
    // Runs after the cap, so the minimum wins even over a maximum of 0.
    if (!(dt >= static_cast<double>(kMinDeltaTime))) dt = kMinDeltaTime;
    m_deltaTime = static_cast<float>(dt);
    ++m_frameCount;
}
