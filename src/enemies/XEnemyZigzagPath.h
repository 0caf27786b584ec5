#pragma once
#include "platform/Vector2.h"

class JSpline;

// The path of a zigzag dive: from the start, corners alternately step.x to one side and the other,
// each step.y lower, until a corner lies below the bottom edge.
class XEnemyZigzagPath {
public:
    // Fills the (reset) path; the first corner goes right when bRight. Returns the seconds the path
    // lasts at that speed along its chord length (0 for a path that cannot be built).
    static float Build(JSpline& path, Vector2 start, Vector2 step, bool bRight, float speed);
};
