#pragma once

class JSprite;

// The swinging tail of the overlays' hero pictures: one swing every 0.75 s of scene time, the
// atlas frame following the sine of the swing and the tail turned 30 degrees at its ends. The
// level-up and results heroes hang their tail the other way up, so they show the frames mirrored.
class XHeroTailSwing {
public:
    static constexpr float PERIOD = 0.75f;
    static constexpr float MAX_ROTATION = 30.0f;
    static constexpr int NUM_FRAMES = 5;

    // The frame 0..4 at swing angle a (radians, [0, 2 pi)).
    static int FrameAtAngle(float angle, bool bMirrored);
    // The swing angle at that scene time.
    static float AngleAt(float sceneTime);
    // Frame (not forced), rotation and the tail's update for that scene time.
    static void Apply(JSprite& tail, float sceneTime, bool bMirrored, float deltaTime);
};
