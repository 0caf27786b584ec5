#pragma once
#include <vector>

#include "game/XStone.h"
#include "platform/Vector2.h"

class JSceneManager;

// STAND-IN until the gem pool is built: no gems, only the count of shown ones that the stage-clear
// test reads, which tests set with StandInSetNumShown. The gem pool's own work replaces this file.
class XStoneManager {
public:
    explicit XStoneManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

    void Create() {}
    void Destroy() {}
    void Update(float /*deltaTime*/) {}
    void Reset() {
        m_numShown = 0;
        m_drops.clear();
    }
    bool AllHidden() const { return m_numShown == 0; }

    // Stand-in: nothing is dropped; each call is noted (type, position, direction, delay), the
    // heart with type XStone::TYPE_HEART and no delay, for the tests of what enemies drop.
    struct StandInDrop {
        int type;
        Vector2 pos;
        Vector2 dir;
        float delay;
    };
    XStone* CreateStone(int type, Vector2 pos, Vector2 dir, float delayTimer) {
        m_drops.push_back({type, pos, dir, delayTimer});
        return nullptr;
    }
    XStone* CreateHeart(Vector2 pos, Vector2 dir) {
        m_drops.push_back({XStone::TYPE_HEART, pos, dir, 0.0f});
        return nullptr;
    }
    const std::vector<StandInDrop>& StandInDrops() const { return m_drops; }
    void StandInClearDrops() { m_drops.clear(); }

    void StandInSetNumShown(int numShown) { m_numShown = numShown; }
    JSceneManager* SceneManager() const { return m_sceneManagerRef; }

private:
    JSceneManager* m_sceneManagerRef;
    int m_numShown = 0;
    std::vector<StandInDrop> m_drops;
};
