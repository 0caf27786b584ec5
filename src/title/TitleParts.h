#pragma once
#include <memory>
#include <string>

#include "AtlasLayout.h"
#include "framework/JSprite.h"
#include "widgets/XRoundButton.h"

class JNumberDisplay;
class JSceneManager;

// The making of the title screens' parts from the stand-in atlas.
namespace TitleParts {
// Button frames lie at the same place in both HUD atlases (see WidgetParts), so one table serves
// a button built in either layer.
const AtlasRegion& ButtonArt(XRoundButton::TYPE type);

// Created in the layer with the frames of its type (up, down, disabled) at drawLayer; the caption
// under it when a label region is given (its language versions side by side).
void SetUpButton(XRoundButton& button, const std::string& layer, int drawLayer, const AtlasRegion* label = nullptr);

// Digits of a 1 x N glyph grid, numDigits places, no leading zeros, tighter than their cells.
void SetUpDigits(JNumberDisplay& display, const std::string& layer, const AtlasGlyphs& glyphs, int numDigits,
                 float charWidth, float gapWidth);

// A picture whose language versions are the region's frames: one under another (English on top,
// each further language one step down) or side by side (English on the left). A language beyond
// the region shows the nearest version rather than art outside it.
enum class LANGUAGE_STEP { DOWN, RIGHT };
std::unique_ptr<JSprite> MakeLanguageSprite(JSceneManager* sceneManager, const std::string& layer, float sizeX,
                                            float sizeY, const AtlasRegion& region, LANGUAGE_STEP step);
// The frame of the region that holds the current language's version.
int LanguageFrame(const AtlasRegion& region, LANGUAGE_STEP step);
}  // namespace TitleParts
