#pragma once
#include <cstdint>

// A reference to a scene object that may be destroyed: the slot index plus the generation the
// slot had when the object was made. A handle to a destroyed object no longer resolves.
struct ObjectHandle {
    static constexpr uint32_t kNoIndex = 0xffffffffu;

    uint32_t index = kNoIndex;
    uint32_t generation = 0;

    constexpr bool IsNull() const { return index == kNoIndex; }
    constexpr bool operator==(const ObjectHandle&) const = default;
};
