#pragma once
#include "AtlasLayout.h"

class JSprite;
class JTextDisplay;
struct Vector2;

// The digit strips of the in-game HUD and how tightly each is set: the HUD line's digits (cells
// 32 x 40), the small ones of the next level's experience and the pop-ups (24 x 32), the clock's
// strip with full stop and colon, and the large digits of the result lines (40 x 64).
namespace HUDFonts {
struct Font {
    AtlasGlyphs glyphs;
    float charWidth;
    float gapWidth;
};
inline constexpr Font NUMBER{Atlas::HUDGame::FontNumber, 21.0f, -3.0f};
inline constexpr Font NUMBER_SMALL{Atlas::HUDGame::FontNumberSmall, 17.0f, -3.0f};
inline constexpr Font TIME{Atlas::HUDGame::FontTime, 21.0f, -3.0f};
inline constexpr Font NUMBER_LARGE{Atlas::HUDGame::FontNumberLarge, 34.0f, -1.0f};

// The decimal places of a non-negative number (1 for 0).
constexpr int CountDigits(long long number) {
    int n = 1;
    while (number >= 10) {
        number /= 10;
        ++n;
    }
    return n;
}

// Creates the display in "SpriteManager_HUDGame" with that strip, width and gap; the slots are
// its owner's to set (number of digits, text length or clock format).
void SetUp(JTextDisplay& display, const Font& font);

// A readout line as the score and the clock show it: the value right-aligned at pos, its label
// labelGap to the left of it and labelOffsetY higher; both transformed. Returns the width laid
// out, from the label's left edge to pos.
float PlaceLabelBeforeValue(JTextDisplay& value, JSprite& label, Vector2 pos, float labelGap, float labelOffsetY);
}  // namespace HUDFonts
