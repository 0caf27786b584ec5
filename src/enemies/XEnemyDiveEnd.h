#pragma once

class XEnemyBase;

// Where an attack that crossed the screen downward ends: once below the bottom edge the enemy
// comes back into view from the top (same x) and curves home.
class XEnemyDiveEnd {
public:
    // Below the bottom edge: y at the top edge, upright when bResetRotation, then BACKHOME.
    // True when the attack ended here.
    static bool Check(XEnemyBase& enemy, bool bResetRotation = true);
    // The same return for a dive whose path has ended wherever the enemy is.
    static void Finish(XEnemyBase& enemy, bool bResetRotation = true);
};
