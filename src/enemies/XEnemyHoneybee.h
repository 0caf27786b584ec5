#pragma once
#include "enemies/XEnemyHopper.h"

// The honeybee: only ever hops down; after its third hop, while still high enough, it hovers
// longer and fires one bullet aimed at the hero.
class XEnemyHoneybee : public XEnemyHopper {
public:
    static constexpr float MOVE_DISTANCE = 200.0f;
    static constexpr float MOVE_DURATION = 0.8f;
    static constexpr float WAIT_DURATION = 1.2f;
    static constexpr float WAIT_DURATION_SHORT = 0.4f;
    static constexpr float WAIT_DURATION_LONG = 1.8f;
    static constexpr float FIRE_TIME = 0.9f;
    static constexpr float MAX_BULLET_ANGLE = 30.0f;
    // The long wait comes after more hops than this, this far above the hero-touch height.
    static constexpr int LONG_WAIT_AFTER = 1;
    static constexpr float LONG_WAIT_MARGIN = 140.0f;
    static const Row ROW;

    explicit XEnemyHoneybee(JSceneManager* sceneManager) : XEnemyHopper(sceneManager, ROW) {}

protected:
    bool HopsUp() const override { return false; }
    bool WaitsLongAfterHop(bool bMovedUp) const override;
    void Fire() override;
};
