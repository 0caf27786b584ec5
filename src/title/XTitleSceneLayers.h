#pragma once
#include "framework/JSceneLayerTable.h"

// The sprite layers and run-time materials of the Title scene.
class XTitleSceneLayers {
public:
    XTitleSceneLayers() = delete;
    static const JSceneLayerTable& Table();
};
