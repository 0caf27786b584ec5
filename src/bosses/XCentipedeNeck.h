#pragma once
#include "bosses/XCentipedeBodyPart.h"

// The neck between the head and the first body segment: it has no life, never breaks, and a hit
// on it only gives the no-damage sound.
class XCentipedeNeck : public XCentipedeBodyPart {
public:
    static constexpr float GAP = 18.0f;

    XCentipedeNeck(XBossCentipede* boss, JSceneManager* sceneManager, int segmentIndex);

    void Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) override;
    using XCentipedeBodyPart::Create;
    bool ProcessHit(XBoomerang& boomerang) override;
};
