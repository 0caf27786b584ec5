/*
 * Dresses buttons, digit displays and language-dependent pictures with regions of the atlas. The
 * callers own the buttons and displays and pass them in to be set up, while language sprites are
 * made here and handed over. Picking a language version always goes through LanguageFrame, which
 * reads the global language at the moment of the call, so a sprite made earlier keeps its old
 * frame when the language changes.
 */
#include "title/TitleParts.h"

#include <string_view>

#include "framework/JNumberDisplay.h"
#include "global/XGlobal.h"
#include "widgets/WidgetParts.h"

namespace TitleParts {

const AtlasRegion& ButtonArt(XRoundButton::TYPE type) {
    using TYPE = XRoundButton::TYPE;
    switch (type) {
        case TYPE::SMALL: return Atlas::HUDTitle::ButtonSmall;
        case TYPE::OVAL: return Atlas::HUDTitle::ButtonOval;
        case TYPE::SQUARE: return Atlas::HUDTitle::ButtonSquare;
        case TYPE::WIDE: return Atlas::HUDTitle::ButtonWide;
        // Any type without a case of its own gets the round art.
        default: return Atlas::HUDTitle::ButtonRound;
    }
}

void SetUpButton(XRoundButton& button, const std::string& layer, int drawLayer, const AtlasRegion* label) {
    button.Create(layer);
    const AtlasRegion& art = ButtonArt(button.Type());
    // The frames must be loaded before index 0 is applied below.
    for (int f = 0; f < art.frames; ++f) button.SetUVFrame(f, art.FrameX(f), art.FrameY(f));
    button.SetupFrameIndex(0, 1, 2);
    button.SetUVFrameIndex(0, true);
    // The label goes one draw layer under the button, so the layer comes first.
    button.SetDrawLayer(drawLayer);
    if (label) button.AddLabel(label->x, label->y);
}

void SetUpDigits(JNumberDisplay& display, const std::string& layer, const AtlasGlyphs& glyphs, int numDigits,
                 float charWidth, float gapWidth) {
    display.Create(layer, std::string_view(glyphs.characterMap), JIntVector2(glyphs.x, glyphs.y),
                   JIntVector2(glyphs.width, glyphs.height), JIntVector2(glyphs.gridX, glyphs.gridY));
    display.SetNumDigits(numDigits);
    display.SetShowZero(false);
    display.SetCharWidth(charWidth);
    display.SetGapWidth(gapWidth);
}

int LanguageFrame(const AtlasRegion& region, LANGUAGE_STEP step) {
    // Clamped at both ends, then mirrored for vertical strips. With four frames, language 1 gives
    // frame 2 for DOWN and 1 for RIGHT; language 6 is held at 3, giving 0 and 3.
    const int language = static_cast<int>(XGlobal::m_language);
    const int last = region.frames - 1;
    const int index = language < 0 ? 0 : (language > last ? last : language);
    // Frames count upward from the bottom row, and English is the top one.
    return step == LANGUAGE_STEP::DOWN ? last - index : index;
}

std::unique_ptr<JSprite> MakeLanguageSprite(JSceneManager* sceneManager, const std::string& layer, float sizeX,
                                            float sizeY, const AtlasRegion& region, LANGUAGE_STEP step) {
    std::unique_ptr<JSprite> sprite = WidgetParts::MakeSprite(sceneManager, layer, sizeX, sizeY, region);
    // MakeSprite sets up the whole region; this moves the sprite on to the frame of the current
    // language.
    const int frame = LanguageFrame(region, step);
    sprite->SetUVPos(region.FrameX(frame), region.FrameY(frame));
    return sprite;
}

}  // namespace TitleParts
