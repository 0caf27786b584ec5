#pragma once
#include "framework/JSegment2.h"
#include "platform/Vector2.h"

// Four corners in order around a box (a parallelogram under non-uniform scale).
struct JBox2 {
    Vector2 pos0;
    Vector2 pos1;
    Vector2 pos2;
    Vector2 pos3;

    constexpr JBox2() = default;
    constexpr JBox2(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) : pos0(p0), pos1(p1), pos2(p2), pos3(p3) {}

    static constexpr JBox2 zero() { return {}; }

    constexpr JSegment2 Seg0() const { return {pos0, pos1}; }
    constexpr JSegment2 Seg1() const { return {pos1, pos2}; }
    constexpr JSegment2 Seg2() const { return {pos2, pos3}; }
    constexpr JSegment2 Seg3() const { return {pos3, pos0}; }

    // Indices 0, 1 and 2 address their corner; any other index addresses corner 3.
    constexpr Vector2 GetPos(int index) const {
        return index == 0 ? pos0 : index == 1 ? pos1 : index == 2 ? pos2 : pos3;
    }
    constexpr void SetPos(int index, Vector2 pos) {
        (index == 0 ? pos0 : index == 1 ? pos1 : index == 2 ? pos2 : pos3) = pos;
    }
};
