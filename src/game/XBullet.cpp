/*
 * Numbers the cells of an atlas region as consecutive sprite frames, starting at firstFrame.
 */
#include "game/XBullet.h"

#include "AtlasLayout.h"

void XBullet::SetupFrames(JSprite& sprite, const AtlasRegion& region, int firstFrame) {
    sprite.SetUVSize(region.width, region.height);
    for (int i = 0; i < region.frames; ++i) sprite.SetUVFrame(firstFrame + i, region.FrameX(i), region.FrameY(i));
}
