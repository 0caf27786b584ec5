#pragma once
#include <cstdint>

// A quad of a sprite layer: its slot plus the generation the slot had when the quad was added.
// An id kept after its quad was removed stops working, even when a new quad took the slot.
struct QuadId {
    static constexpr uint32_t kNoIndex = 0xffffffffu;

    uint32_t index = kNoIndex;
    uint32_t generation = 0;

    constexpr bool IsNull() const { return index == kNoIndex; }
    constexpr bool operator==(const QuadId&) const = default;
};
