#pragma once
#include "enemies/XEnemyHopper.h"

// The dragonfly: hops down three times and, on its fourth hop while still high enough, hops up,
// hovers and fires three bullets down in a narrow fan before it starts counting again.
class XEnemyDragonfly : public XEnemyHopper {
public:
    static constexpr float MOVE_DISTANCE = 160.0f;
    static constexpr float MOVE_DURATION = 0.5f;
    static constexpr float WAIT_SHORT_DURATION = 0.4f;
    static constexpr float WAIT_LONG_DURATION = 2.0f;
    static constexpr float FIRE_TIME = 1.0f;
    // The hop that may go up, and how far above the hero-touch height it must start.
    static constexpr int HOP_UP_COUNT = 3;
    static constexpr float HOP_UP_MARGIN = 60.0f;
    static constexpr float FAN_ANGLES[3] = {180.0f, 160.0f, 200.0f};
    static const Row ROW;

    explicit XEnemyDragonfly(JSceneManager* sceneManager) : XEnemyHopper(sceneManager, ROW) {}

protected:
    bool HopsUp() const override;
    bool WaitsLongAfterHop(bool bMovedUp) const override { return bMovedUp; }
    void Fire() override;
};
