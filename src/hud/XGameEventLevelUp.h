#pragma once
#include "hud/XGameEventStandIn.h"

// STAND-IN (see XGameEventStandIn) until this overlay is built; its own work replaces this file.
class XGameEventLevelUp : public XGameEventStandIn {
public:
    explicit XGameEventLevelUp(JSceneManager* sceneManager) : XGameEventStandIn(sceneManager, 0) {}
    void Start() { StartStandIn(); }
};
