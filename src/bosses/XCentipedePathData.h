#pragma once
#include <span>
#include <vector>

#include "framework/JIntVector2.h"
#include "framework/JSpline.h"

// One of the centipede's paths: the spline through its points, the window of path time in which
// the head breathes fire, and the path times at which the tail's gun fires. Times are seconds of
// path time at speed scale 1; they are compared with the attack time times the speed scale, so
// they fall on the same points of the path at any speed.
class XCentipedePathData {
public:
    static constexpr float CELL_SIZE = 40.0f;
    static constexpr int NUM_SUBSEGMENTS = 5;

    // Points in map cells, x right and y up from the screen centre.
    void Create(std::span<const JIntVector2> path);
    void SetFlameTiming(float startFlameAt, float endFlameAt);
    void SetCannonFireTiming(float startTime, float interval, int count);
    void Destroy();

    bool IsFlameOn(float time, float speedScale) const;
    // Some scheduled time lies in [prevTime · speedScale, currTime · speedScale).
    bool CannonFire(float currTime, float prevTime, float speedScale) const;

    JSpline& Spline() { return m_spline; }
    float StartFlameAt() const { return m_startFlameAt; }
    float EndFlameAt() const { return m_endFlameAt; }
    const std::vector<float>& CannonFireAt() const { return m_cannonFireAt; }

private:
    JSpline m_spline;
    float m_startFlameAt = -1.0f;
    float m_endFlameAt = -1.0f;
    std::vector<float> m_cannonFireAt;
};
