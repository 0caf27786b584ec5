#pragma once
#include "hud/XGameEventStandIn.h"

// STAND-IN (see XGameEventStandIn) until the game-over overlay is built; it exits by itself unless
// a test chose RETRY, and on a retry restarts the play-through before it hides, as the real
// overlay's retry button does. Its own work replaces this file.
class XGameEventGameOver : public XGameEventStandIn {
public:
    enum class RESULT : int { NONE = 0, RETRY = 1, EXIT = 2 };

    explicit XGameEventGameOver(JSceneManager* sceneManager)
        : XGameEventStandIn(sceneManager, static_cast<int>(RESULT::EXIT)) {}
    void Start(int episode) {
        m_episode = episode;
        StartStandIn();
    }
    RESULT Result() const { return static_cast<RESULT>(m_result); }
    int Episode() const { return m_episode; }
    void StandInSetResult(RESULT result) { XGameEventStandIn::StandInSetResult(static_cast<int>(result)); }

private:
    void OnStandInFinish(int result) override;
    int m_episode = -1;
};
