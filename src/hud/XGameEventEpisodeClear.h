#pragma once
#include "hud/XGameEventStandIn.h"

// STAND-IN (see XGameEventStandIn) until the episode-clear results are built; its own work
// replaces this file.
class XGameEventEpisodeClear : public XGameEventStandIn {
public:
    explicit XGameEventEpisodeClear(JSceneManager* sceneManager) : XGameEventStandIn(sceneManager, 0) {}
    void Start(int episode) {
        m_episode = episode;
        StartStandIn();
    }
    int Episode() const { return m_episode; }

private:
    int m_episode = -1;
};
