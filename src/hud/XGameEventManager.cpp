#include "hud/XGameEventManager.h"

namespace {
template <class T>
void Build(std::unique_ptr<T>& field, JSceneManager* sceneManager) {
    field = std::make_unique<T>(sceneManager);
    field->Create();
}

template <class T>
void Release(std::unique_ptr<T>& field) {
    if (field) field->Destroy();
    field.reset();
}
}  // namespace

void XGameEventManager::Create() {
    Build(m_eventLevelUp, m_sceneManagerRef);
    Build(m_eventUpgrade, m_sceneManagerRef);
    Build(m_eventPaused, m_sceneManagerRef);
    Build(m_eventGameOver, m_sceneManagerRef);
    Build(m_eventEpisdoeClear, m_sceneManagerRef);
}

void XGameEventManager::Update(float deltaTime) {
    if (m_eventLevelUp) m_eventLevelUp->Update(deltaTime);
    if (m_eventUpgrade) m_eventUpgrade->Update(deltaTime);
    if (m_eventPaused) m_eventPaused->Update(deltaTime);
    if (m_eventGameOver) m_eventGameOver->Update(deltaTime);
    if (m_eventEpisdoeClear) m_eventEpisdoeClear->Update(deltaTime);
}

void XGameEventManager::Destroy() {
    Release(m_eventLevelUp);
    Release(m_eventUpgrade);
    Release(m_eventPaused);
    Release(m_eventGameOver);
    Release(m_eventEpisdoeClear);
}
