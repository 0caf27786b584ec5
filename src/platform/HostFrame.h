#pragma once

class HostInput;

// What the host hands the current scene with every frame: the frame time (already scaled and
// capped), the time scale it was scaled by, and the input of this frame. Game code takes its
// time and keys from here rather than from the host.
struct HostFrame {
    float deltaTime = 1.0f / 60.0f;
    float timeScale = 1.0f;
    const HostInput* input = nullptr;
};
