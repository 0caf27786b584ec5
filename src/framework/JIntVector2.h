#pragma once
#include <string>

// A pair of ints: atlas positions and sizes, grid counts, map cells.
struct JIntVector2 {
    int x = 0;
    int y = 0;

    constexpr JIntVector2() = default;
    constexpr JIntVector2(int px, int py) : x(px), y(py) {}

    static constexpr JIntVector2 zero() { return {0, 0}; }
    static constexpr JIntVector2 one() { return {1, 1}; }

    constexpr bool operator==(const JIntVector2&) const = default;

    // "(x,y)" in plain decimal without spaces: (3,-2).
    std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
};
