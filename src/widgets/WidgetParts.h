#pragma once
#include <memory>
#include <string>

#include "AtlasLayout.h"
#include "framework/JSprite.h"

class JSceneManager;

// The making of a widget's parts that show one picture of the stand-in atlas.
namespace WidgetParts {
// The art a widget puts into its owner's layer lies at the same place in both HUD atlases, so the
// same coordinates serve a widget built in either.
constexpr bool SamePlace(const AtlasRegion& a, const AtlasRegion& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.frames == b.frames &&
           a.columns == b.columns;
}
static_assert(SamePlace(Atlas::HUDGame::Medal, Atlas::HUDTitle::Medal));
static_assert(SamePlace(Atlas::HUDGame::FrameBack, Atlas::HUDTitle::FrameBack));
static_assert(SamePlace(Atlas::HUDGame::FrameBorder, Atlas::HUDTitle::FrameBorder));
inline constexpr AtlasRegion MEDAL = Atlas::HUDGame::Medal;
inline constexpr AtlasRegion FRAME_BACK = Atlas::HUDGame::FrameBack;
inline constexpr AtlasRegion FRAME_BORDER = Atlas::HUDGame::FrameBorder;

// A sprite in the layer, sizeX x sizeY on screen, with every frame of the region as its atlas
// frames (the region's cell size as the atlas rectangle) and frame 0 shown.
std::unique_ptr<JSprite> MakeSprite(JSceneManager* sceneManager, const std::string& layer, float sizeX, float sizeY,
                                    const AtlasRegion& region);
// The same for a sprite the caller built (a subclass): created in the layer and set up.
void SetUpSprite(JSprite& sprite, const std::string& layer, float sizeX, float sizeY, const AtlasRegion& region);
// Only the look: size and atlas frames of a sprite already created.
void SetLook(JSprite& sprite, float sizeX, float sizeY, const AtlasRegion& region);

// The draw layer step layers above (below, when negative) a part's, kept within the int range.
int DrawLayerAt(int drawLayer, int step);
}  // namespace WidgetParts
