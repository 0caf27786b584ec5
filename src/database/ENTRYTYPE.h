#pragma once

// Type of an entry path: the index of its group list in the entry-path table. Nothing has the
// value 5; its group list exists and stays empty.
enum class ENTRYTYPE : int {
    NONE = -1,  // home formations fly no path
    TOP = 0,
    UPPER = 1,
    MIDDLE = 2,
    TOP_BOTTOM = 3,
    UPPER_BOTTOM = 4,
    LOWER_BOTTOM = 6,
    TOP_TOUCH = 7,
    UPPER_TOUCH = 8,
    MIDDLE_TOUCH = 9,
    MAX = 10,  // number of group lists
};
