#pragma once
#include <string>
#include <string_view>

// The text form of stored times (best times, queued leaderboard times). One fixed form whatever
// the user's locale, so that a save written under one locale reads back under any other: '.' as
// the decimal point and the shortest digits that read back to the same double.
class XTimeText {
public:
    XTimeText() = delete;

    static std::string Format(double seconds);

    // Accepts surrounding white space and a leading sign; rejects anything else around the
    // number, and NaN and infinities (no such time can be beaten or shown).
    static bool Parse(std::string_view text, double& seconds);
};
