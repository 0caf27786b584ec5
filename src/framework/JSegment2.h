#pragma once
#include "platform/Vector2.h"

// A line segment between two points.
struct JSegment2 {
    Vector2 pos0;
    Vector2 pos1;

    constexpr JSegment2() = default;
    constexpr JSegment2(Vector2 p0, Vector2 p1) : pos0(p0), pos1(p1) {}

    static constexpr JSegment2 zero() { return {}; }

    // Index 0 is pos0; any other index is pos1.
    constexpr Vector2 GetPos(int index) const { return index == 0 ? pos0 : pos1; }
    constexpr void SetPos(int index, Vector2 pos) { (index == 0 ? pos0 : pos1) = pos; }
};
