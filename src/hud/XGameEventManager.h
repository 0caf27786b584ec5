/*
 * Gives the Game scene one object that makes, updates, destroys and hands out its event overlays.
 * A single overlay is reached through its getter, while the per-frame work goes through the shared
 * part list. Create has to run before the getters are of use.
 */
#pragma once
#include <memory>

#include "framework/JPartList.h"
#include "hud/XGameEventEpisodeClear.h"
#include "hud/XGameEventGameOver.h"
#include "hud/XGameEventLevelUp.h"
#include "hud/XGameEventPaused.h"
#include "hud/XGameEventWeaponUpgrade.h"

class JSceneManager;

// Owner of the five event overlays of the Game scene, updated first in every frame.
class XGameEventManager {
public:
    explicit XGameEventManager(JSceneManager* sceneManager);
    ~XGameEventManager() { Destroy(); }
    // Copying is barred because the list refers to this object's own overlay pointers.
    XGameEventManager(const XGameEventManager&) = delete;
    XGameEventManager& operator=(const XGameEventManager&) = delete;

    void Create();
    void Update(float deltaTime);
    void Destroy();

    // The getters lend a pointer that stays owned here, and return null until Create has run.
    XGameEventLevelUp* GameEventLevelUp() const { return m_eventLevelUp.get(); }
    XGameEventWeaponUpgrade* GameEventWeaponUpgrade() const { return m_eventUpgrade.get(); }
    XGameEventPaused* GameEventPaused() const { return m_eventPaused.get(); }
    XGameEventGameOver* GameEventGameOver() const { return m_eventGameOver.get(); }
    XGameEventEpisodeClear* GameEventEpisodeClear() const { return m_eventEpisdoeClear.get(); }

private:
    JSceneManager* m_sceneManagerRef;
    std::unique_ptr<XGameEventLevelUp> m_eventLevelUp;
    std::unique_ptr<XGameEventWeaponUpgrade> m_eventUpgrade;
    std::unique_ptr<XGameEventPaused> m_eventPaused;
    std::unique_ptr<XGameEventGameOver> m_eventGameOver;
    std::unique_ptr<XGameEventEpisodeClear> m_eventEpisdoeClear;
    // The overlays in the order they are made, updated and destroyed.
    JPartList m_events;
};
