#pragma once

// The side an attacker drifts or steps to: toward the hero where there is room for the whole
// move, else away from it.
class XEnemySideChooser {
public:
    // Room is the enemies' move limit (±336). Left of the hero: right when x + dist fits, else left;
    // at or right of the hero: left when x - dist fits, else right. +1 for right, -1 for left.
    static float TowardHero(float x, float heroX, float dist);
};
