#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"

class JDebugCircle;
class JSceneManager;

// A pool of debug circles, each shown for one frame: the scene manager hides all of them at the
// start of every frame that runs, and code adds circles again each frame it wants them. Filled
// only while the debug-circle switch is on and the scene has the debug-circle layer; otherwise it
// stays empty and every request is dropped.
class JDebugCircleManager {
public:
    explicit JDebugCircleManager(JSceneManager* sceneManager);
    ~JDebugCircleManager();
    JDebugCircleManager(const JDebugCircleManager&) = delete;
    JDebugCircleManager& operator=(const JDebugCircleManager&) = delete;

    void Create(int maxCircles);
    void Reset();
    // Requests beyond the pool's size in one frame are dropped.
    void Add(Vector2 pos, float radius, Color color);
    void Destroy();

    size_t PoolSize() const { return m_debugCircleList.size(); }
    const std::vector<std::unique_ptr<JDebugCircle>>& DebugCircleList() const { return m_debugCircleList; }

protected:
    // Create's work once the switch has allowed it: the pool of maxCircles hidden circles, or
    // nothing without the layer object.
    void CreatePool(int maxCircles);

private:
    JSceneManager* m_sceneManagerRef;
    std::vector<std::unique_ptr<JDebugCircle>> m_debugCircleList;
};
