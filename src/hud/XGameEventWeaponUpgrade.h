#pragma once
#include "hud/XGameEventStandIn.h"

// STAND-IN (see XGameEventStandIn) until this overlay is built; its own work replaces this file.
class XGameEventWeaponUpgrade : public XGameEventStandIn {
public:
    explicit XGameEventWeaponUpgrade(JSceneManager* sceneManager) : XGameEventStandIn(sceneManager, 0) {}
    void Start() { StartStandIn(); }
};
