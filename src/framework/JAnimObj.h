#pragma once
#include <utility>
#include <vector>

// One frame sequence of a JAnimSprite: the sprite's UV frame numbers in play order and the time
// of one whole pass through them (not of one frame).
class JAnimObj {
public:
    JAnimObj() = default;
    JAnimObj(float duration, std::vector<int> frameSequence)
        : m_duration(duration), m_frameSequence(std::move(frameSequence)) {}

    float Duration() const { return m_duration; }
    void SetDuration(float duration) { m_duration = duration; }
    const std::vector<int>& FrameSequence() const { return m_frameSequence; }

    void Destroy() { m_frameSequence.clear(); }

private:
    float m_duration = 0.0f;
    std::vector<int> m_frameSequence;
};
