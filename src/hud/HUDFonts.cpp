/*
 * Prepares number displays from the HUD's font records, and lays out a label and its value
 * leftwards from a right edge.
 */
#include "hud/HUDFonts.h"

#include <string_view>

#include "framework/JSprite.h"
#include "framework/JTextDisplay.h"
#include "game/XGameLayers.h"

namespace HUDFonts {
static_assert(CountDigits(10) == 2 && CountDigits(99999) == 5 && CountDigits(999999999) == 9 && CountDigits(0) == 1);

void SetUp(JTextDisplay& display, const Font& font) {
    const AtlasGlyphs& g = font.glyphs;
    display.Create(XGameLayers::HUDGAME, std::string_view(g.characterMap), JIntVector2(g.x, g.y),
                   JIntVector2(g.width, g.height), JIntVector2(g.gridX, g.gridY));
    display.SetCharWidth(font.charWidth);
    display.SetGapWidth(font.gapWidth);
}
}  // namespace HUDFonts

float HUDFonts::PlaceLabelBeforeValue(JTextDisplay& value, JSprite& label, Vector2 pos, float labelGap,
                                      float labelOffsetY) {
    value.SetPos(pos.x, pos.y);
    value.Transform();
    const float labelX = pos.x - value.GetDisplayWidth() - labelGap;
    label.SetPos(labelX, pos.y + labelOffsetY);
    label.Transform();
    // labelX is the label's right edge. With pos.x 300, a value 80 wide, a gap of 10 and a label
    // 50 wide, labelX is 210 and the result 140.
    return pos.x - (labelX - label.GetScaledSizeX());
}
