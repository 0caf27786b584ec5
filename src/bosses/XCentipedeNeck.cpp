/*
 * Sets up the neck as a small, immortal segment with one collision circle, and answers boomerang
 * hits without passing them to the base class.
 */
#include "bosses/XCentipedeNeck.h"

#include "AtlasLayout.h"
#include "game/XBullet.h"
#include "game/XGameContext.h"

XCentipedeNeck::XCentipedeNeck(XBossCentipede* boss, JSceneManager* sceneManager, int segmentIndex)
    : XCentipedeBodyPart(boss, sceneManager, segmentIndex, false, true) {}

void XCentipedeNeck::Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) {
    XCentipedeBodyPart::Create(spriteManagerName, spriteManagerHitName);
    const AtlasRegion& region = Atlas::GameChara::CentipedeNeck;
    SetSize(static_cast<float>(region.width), static_cast<float>(region.height));
    XBullet::SetupFrames(*this, region);
    SetUVFrameIndex(0, true);
    AddCollideCircle({0, 3}, 35.0f);
    // Zero life does not matter here, because ProcessHit never reaches the base hit that subtracts
    // from it.
    m_life = 0;
    m_gap = GAP;
}

// Returning true still reports the hit as handled, just as the base does.
bool XCentipedeNeck::ProcessHit(XBoomerang& /*boomerang*/) {
    if (Game()) PlaySound(Game()->AudioEnemyNoDamage());
    return true;
}
