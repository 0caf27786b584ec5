#pragma once

// Bits applied to an entry path when it is read; they combine by OR.
enum class FLAG : int {
    NONE = 0,
    FLIPX = 1,  // x becomes -x
    FLIPY = 2,  // y is mirrored about the group's base line
    REV = 4,    // the points are taken from last to first
};

constexpr FLAG operator|(FLAG a, FLAG b) { return static_cast<FLAG>(static_cast<int>(a) | static_cast<int>(b)); }
constexpr FLAG operator&(FLAG a, FLAG b) { return static_cast<FLAG>(static_cast<int>(a) & static_cast<int>(b)); }
constexpr FLAG& operator|=(FLAG& a, FLAG b) { return a = a | b; }

// True when every bit of `bits` is set in `flags`.
constexpr bool HasFlag(FLAG flags, FLAG bits) { return (flags & bits) == bits; }
