#pragma once
#include <cstdint>

#include "AtlasLayout.h"

class JNumberDisplay;

// The digit strips of the status readouts and how they are spaced: left-aligned, no leading
// zeros, a little tighter than their cells.
namespace StatusDigits {
struct Font {
    AtlasGlyphs glyphs;
    float charWidth;
    float gapWidth;
};
// Glyph cells 32 x 40.
inline constexpr Font LARGE{Atlas::HUDGame::FontNumber, 21.0f, -3.0f};
// Glyph cells 24 x 32.
inline constexpr Font SMALL{Atlas::HUDGame::FontNumberSmall, 17.0f, -3.0f};

// The decimal places of a non-negative number (1 for 0).
constexpr int CountDigits(int64_t number) {
    int n = 1;
    while (number >= 10) {
        number /= 10;
        ++n;
    }
    return n;
}

// Creates the display in the HUD layer with that font and that many places.
void SetUp(JNumberDisplay& display, const Font& font, int numDigits);
}  // namespace StatusDigits
