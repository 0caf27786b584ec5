#pragma once
#include "platform/Vector2.h"

// The scene's single-touch reader. (A placeholder with the interface the scene manager uses; the
// touch logic is being written.)
class JInput {
public:
    explicit JInput(Vector2 screenSize) : m_screenSize(screenSize) {}
    void UdpateTouch(float deltaTime) { m_localTime += deltaTime; }

private:
    Vector2 m_screenSize;
    float m_localTime = 0.0f;
};
