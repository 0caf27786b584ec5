#pragma once

class JSceneManager;

// The scene's sound and music registry. (A placeholder with the interface the scene manager uses;
// the sources are being written.)
class JAudioManager {
public:
    explicit JAudioManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}
    void Create() {}
    void Update(float) {}
    void Destroy() {}

private:
    JSceneManager* m_sceneManagerRef;
};
