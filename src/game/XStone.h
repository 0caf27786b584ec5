#pragma once
#include <array>

// A dropped pickup: gem types 0 to 4, and the heart.
class XStone {
public:
    static constexpr int NUM_STONETYPES = 5;  // gems only
    static constexpr int TYPE_HEART = 5;

    // Indexed by gem type.
    static constexpr std::array<int, NUM_STONETYPES> STONE_EXP{1, 3, 6, 10, 50};
    static constexpr std::array<int, NUM_STONETYPES> STONE_SCORE{10, 20, 30, 50, 100};
};
