#pragma once

class JSceneManager;

// STAND-IN until the gem pool is built: no gems, only the count of shown ones that the stage-clear
// test reads, which tests set with StandInSetNumShown. The gem pool's own work replaces this file.
class XStoneManager {
public:
    explicit XStoneManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

    void Create() {}
    void Destroy() {}
    void Update(float /*deltaTime*/) {}
    void Reset() { m_numShown = 0; }
    bool AllHidden() const { return m_numShown == 0; }

    void StandInSetNumShown(int numShown) { m_numShown = numShown; }
    JSceneManager* SceneManager() const { return m_sceneManagerRef; }

private:
    JSceneManager* m_sceneManagerRef;
    int m_numShown = 0;
};
