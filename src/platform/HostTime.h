#pragma once
#include <cstdint>

// Frame timing as the host hands it to the scenes.
class HostTime {
public:
    // The frame time of this frame: real elapsed time x time scale, capped at the maximum frame
    // time and never 0 or negative.
    float deltaTime() const { return m_deltaTime; }
    float timeScale = 1.0f;
    float maximumDeltaTime = 0.3333333f;
    int targetFrameRate = 60;
    uint64_t frameCount() const { return m_frameCount; }

    static constexpr float kMinDeltaTime = 0.0001f;

    // Backend side: starts a frame from the real time that has passed since the last one.
    void BeginFrame(double realElapsedSeconds);

private:
    float m_deltaTime = 1.0f / 60.0f;
    uint64_t m_frameCount = 0;
};
