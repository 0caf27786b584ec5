#pragma once
#include <span>

#include "platform/Vector2.h"

// What every boss script shares: picking the row of a const script table by the entry count of an
// attack state, and mirroring the left part of a pair onto the right one.
struct XBossScript {
    XBossScript() = delete;

    // Index 0 of a pair (or bLeft true) is the left part.
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;
    static constexpr int NUM_SIDES = 2;

    // The row for an entry count (1 = the first entry). Past the table's end: the last row when
    // bHoldLast, else null, and the boss's reset rule starts its script again. A count below 1 (the
    // state was never entered) reads as the first entry.
    template <class Row>
    static const Row* NextByCount(std::span<const Row> rows, int count, bool bHoldLast) {
        if (rows.empty()) return nullptr;
        const size_t index = count < 1 ? 0 : static_cast<size_t>(count - 1);
        if (index < rows.size()) return &rows[index];
        return bHoldLast ? &rows.back() : nullptr;
    }

    // 1 for the left part, -1 for the right: the right part takes the left part's x and
    // rotations negated.
    static constexpr float Sign(int side) { return side == LEFT ? 1.0f : -1.0f; }
    static constexpr Vector2 Mirror(Vector2 left, int side) { return {left.x * Sign(side), left.y}; }
    static constexpr float MirrorRot(float leftRot, int side) { return leftRot * Sign(side); }
};
