#pragma once
#include "platform/Color.h"
#include "platform/Vector2.h"

class JSceneManager;

// The pool of debug circles shown for one frame. (A placeholder with the interface the scene
// manager uses; the pool is being written.)
class JDebugCircleManager {
public:
    explicit JDebugCircleManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}
    void Create(int) {}
    void Reset() {}
    void Add(Vector2, float, Color) {}
    void Destroy() {}

private:
    JSceneManager* m_sceneManagerRef;
};
