#pragma once

// Kind of an enemy slot; the enemy manager makes one enemy kind per value.
enum class ENEMYTYPE : int {
    NONE = -1,
    STARFISH = 0,
    SNAIL = 1,
    HONEYBEE = 2,
    OWL = 3,
    SQUID = 4,
    BUTTERFLY = 5,
    JELLYFISH = 6,
    BAT = 7,
    PENGUIN = 8,
    SEAURCHIN = 9,
    MUSHROOM = 10,
    DRAGONFLY = 11,
    RABBIT = 12,
    SNAIL_RED = 13,
    JELLYFISH_KING = 14,
};
