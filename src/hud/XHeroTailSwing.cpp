/*
 * Turns scene time into a tail pose: AngleAt maps the time to an angle, from which Apply derives
 * both the atlas frame and the rotation. No state is kept, so equal times give equal poses.
 */
#include "hud/XHeroTailSwing.h"

#include <cmath>
#include <numbers>

#include "framework/JSprite.h"
#include "framework/JTools.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

float XHeroTailSwing::AngleAt(float sceneTime) {
    return 2.0f * kPi * JTools::NormalizeF(sceneTime / PERIOD, 0.0f, 1.0f);
}

int XHeroTailSwing::FrameAtAngle(float angle, bool bMirrored) {
    const float s = std::sin(angle);
    int frame = 0;
    // The sine falls in this half and rises in the other, and each has its own thresholds. At
    // 0.375 s the angle is pi and the frame 4, or 0 when mirrored.
    if (angle >= kPi * 0.5f && angle < kPi * 1.5f) {
        frame = s > 0.9f ? 1 : s > 0.6f ? 2 : s > 0.1f ? 3 : 4;
    } else {
        frame = s < -0.9f ? 3 : s < -0.6f ? 2 : s < -0.1f ? 1 : 0;
    }
    return bMirrored ? NUM_FRAMES - 1 - frame : frame;
}

void XHeroTailSwing::Apply(JSprite& tail, float sceneTime, bool bMirrored, float deltaTime) {
    const float angle = AngleAt(sceneTime);
    tail.SetUVFrameIndex(FrameAtAngle(angle, bMirrored), false);
    tail.SetRotation(MAX_ROTATION * std::sin(angle));
    tail.Update(deltaTime);
}
