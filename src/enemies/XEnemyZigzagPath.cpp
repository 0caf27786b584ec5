/*
 * Lays out corners until one passes the bottom edge, then turns the path's length into a flight
 * time.
 */
#include "enemies/XEnemyZigzagPath.h"

#include "framework/JSpline.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"

float XEnemyZigzagPath::Build(JSpline& path, Vector2 start, Vector2 step, bool bRight, float speed) {
    path.Reset();
    path.AddNode(Vector3(start));
    // A step that does not go down would never reach the bottom edge.
    if (!(step.y > 0.0f) || !(speed > 0.0f)) {
        // The negated tests also catch NaN. The path is left with just its start node.
        JTools::Log("[ERROR] Zigzag path without a downward step or a speed");
        return 0.0f;
    }
    Vector2 last = start;
    float side = bRight ? 1.0f : -1.0f;
    while (last.y > XGameContext::SCREEN_LIMIT_BOTTOM) {
        // Going right from (0, 200) with step (100, 80), the corners run (100, 120), (0, 40) and
        // so on.
        last = last + Vector2(side * step.x, -step.y);
        path.AddNode(Vector3(last));
        side = -side;
    }
    return path.GetStraightDistance() / speed;
}
