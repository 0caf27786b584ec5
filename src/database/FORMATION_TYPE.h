#pragma once

enum class FORMATION_TYPE : int {
    NONE = -1,
    HOME = 0,     // the enemies fly to home points and stay
    FLYAWAY = 1,  // the enemies fly along an entry path and leave
};
