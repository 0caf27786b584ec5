/*
 * Registers the overlays' still empty pointers in one part list, fills them in Create, and from
 * then on updates and destroys them through that list alone.
 */
#include "hud/XGameEventManager.h"

namespace {
template <class T>
void Build(std::unique_ptr<T>& field, JSceneManager* sceneManager) {
    field = std::make_unique<T>(sceneManager);
    field->Create();
}
}  // namespace

XGameEventManager::XGameEventManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {
    // The list has to refer to the fields themselves, since they hold null until Create runs.
    m_events.Add(m_eventLevelUp);
    m_events.Add(m_eventUpgrade);
    m_events.Add(m_eventPaused);
    m_events.Add(m_eventGameOver);
    m_events.Add(m_eventEpisdoeClear);
}

void XGameEventManager::Create() {
    Build(m_eventLevelUp, m_sceneManagerRef);
    Build(m_eventUpgrade, m_sceneManagerRef);
    Build(m_eventPaused, m_sceneManagerRef);
    Build(m_eventGameOver, m_sceneManagerRef);
    Build(m_eventEpisdoeClear, m_sceneManagerRef);
}

void XGameEventManager::Update(float deltaTime) { m_events.Update(deltaTime); }

void XGameEventManager::Destroy() { m_events.Destroy(); }
