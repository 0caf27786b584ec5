/*
 * Holds one path as a spline with its flame window and cannon times, and answers timing questions
 * in path time, which is real time multiplied by the speed scale.
 */
#include "bosses/XCentipedePathData.h"

#include "platform/Vector3.h"

void XCentipedePathData::Create(std::span<const JIntVector2> path) {
    m_spline.Create(static_cast<int>(path.size()));
    for (const JIntVector2& point : path)
        m_spline.AddNode(
            Vector3(static_cast<float>(point.x) * CELL_SIZE, static_cast<float>(point.y) * CELL_SIZE, 0.0f));
    // Distances need the complete curve, so this follows the last node.
    m_spline.CalculateAcculateDistance(NUM_SUBSEGMENTS);
}

void XCentipedePathData::SetFlameTiming(float startFlameAt, float endFlameAt) {
    m_startFlameAt = startFlameAt;
    m_endFlameAt = endFlameAt;
}

void XCentipedePathData::SetCannonFireTiming(float startTime, float interval, int count) {
    m_cannonFireAt.clear();
    // Start 2, interval 0.5 and count 3 give shots at 2, 2.5 and 3.
    for (int i = 0; i < count; ++i) m_cannonFireAt.push_back(startTime + static_cast<float>(i) * interval);
}

void XCentipedePathData::Destroy() {
    m_spline.Destroy();
    m_cannonFireAt.clear();
}

bool XCentipedePathData::IsFlameOn(float time, float speedScale) const {
    // A negative start or end means no flame.
    if (m_startFlameAt < 0.0f || m_endFlameAt < 0.0f) return false;
    const float t = time * speedScale;
    return m_startFlameAt <= t && t < m_endFlameAt;
}

// The span includes prevTime but not currTime, so back-to-back frames report a shot once. Two
// shots within one span still give a single true.
bool XCentipedePathData::CannonFire(float currTime, float prevTime, float speedScale) const {
    const float from = prevTime * speedScale;
    const float to = currTime * speedScale;
    for (float at : m_cannonFireAt)
        if (from <= at && at < to) return true;
    return false;
}
