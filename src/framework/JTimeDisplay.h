#pragma once
#include <cstdint>

// Clock text of a time held in seconds, with tenths.
class JTimeDisplay {
public:
    enum class MODE : int32_t { NONE = 0, HH_MM_SS_S = 1, H_MM_SS_S = 2, MM_SS_S = 3 };

    // The longest time each format can show; 0 for NONE and for any value that is no format.
    static constexpr double GetMaxTime(MODE mode) {
        switch (mode) {
            case MODE::HH_MM_SS_S: return 359999.9;
            case MODE::H_MM_SS_S: return 35999.9;
            case MODE::MM_SS_S: return 5999.9;
            default: return 0.0;
        }
    }
};
