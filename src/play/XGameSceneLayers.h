#pragma once
#include "framework/JSceneLayerTable.h"

// The sprite layers and run-time materials of the Game scene.
class XGameSceneLayers {
public:
    XGameSceneLayers() = delete;
    static const JSceneLayerTable& Table();
};
