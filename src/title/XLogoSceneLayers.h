#pragma once
#include "framework/JSceneLayerTable.h"

// The sprite layers and run-time materials of the Logo scene.
class XLogoSceneLayers {
public:
    XLogoSceneLayers() = delete;
    static const JSceneLayerTable& Table();
};
