/*
 * Prepares a number display as one of the status digit strips: it is created in the HUDGAME layer,
 * then given its places, zero handling, spacing and alignment.
 */
#include "widgets/StatusDigits.h"

#include <string_view>

#include "framework/JNumberDisplay.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"

namespace StatusDigits {
static_assert(CountDigits(10) == 2 && CountDigits(999999999) == 9 && CountDigits(0) == 1);

void SetUp(JNumberDisplay& display, const Font& font, int numDigits) {
    const AtlasGlyphs& g = font.glyphs;
    display.Create(XSpriteLayerNames::HUDGAME, std::string_view(g.characterMap), JIntVector2(g.x, g.y),
                   JIntVector2(g.width, g.height), JIntVector2(g.gridX, g.gridY));
    display.SetNumDigits(numDigits);
    display.SetShowZero(false);
    display.SetCharWidth(font.charWidth);
    display.SetGapWidth(font.gapWidth);
    // This is a default that a caller may replace afterwards, as XHUDExpReadout::Create does.
    display.SetAlignH(JScreenObj::HALIGN::LEFT);
}
}  // namespace StatusDigits
