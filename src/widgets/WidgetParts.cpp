/*
 * Builds sprites from atlas regions in layers of calls: MakeSprite allocates one and hands it to
 * SetUpSprite, which creates it in its layer and leaves size and frames to SetLook.
 */
#include "widgets/WidgetParts.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace WidgetParts {

std::unique_ptr<JSprite> MakeSprite(JSceneManager* sceneManager, const std::string& layer, float sizeX, float sizeY,
                                    const AtlasRegion& region) {
    auto sprite = std::make_unique<JSprite>(sceneManager);
    SetUpSprite(*sprite, layer, sizeX, sizeY, region);
    return sprite;
}

void SetUpSprite(JSprite& sprite, const std::string& layer, float sizeX, float sizeY, const AtlasRegion& region) {
    sprite.Create(layer);
    SetLook(sprite, sizeX, sizeY, region);
}

void SetLook(JSprite& sprite, float sizeX, float sizeY, const AtlasRegion& region) {
    sprite.SetSize(sizeX, sizeY);
    sprite.SetUVSize(region.width, region.height);
    for (int i = 0; i < region.frames; ++i) sprite.SetUVFrame(i, region.FrameX(i), region.FrameY(i));
    sprite.SetUVFrameIndex(0, true);
}

int DrawLayerAt(int drawLayer, int step) {
    // The sum is taken in 64 bits because an int sum could overflow: INT_MAX plus 1 becomes
    // 2147483648 here and is clamped back to INT_MAX.
    const int64_t layer = static_cast<int64_t>(drawLayer) + step;
    return static_cast<int>(std::clamp<int64_t>(layer, INT_MIN, INT_MAX));
}

}  // namespace WidgetParts
