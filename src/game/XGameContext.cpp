#include "game/XGameContext.h"

#include "framework/JSceneManager.h"

XGameContext* XGameContext::Of(JSceneManager* sceneManager) {
    // The one place that turns a scene manager into the Game scene's context; the Game scene's
    // manager derives from both.
    return dynamic_cast<XGameContext*>(sceneManager);
}
