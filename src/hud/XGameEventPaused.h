#pragma once
#include "hud/XGameEventStandIn.h"

// STAND-IN (see XGameEventStandIn) until the pause overlay is built; it resumes by itself unless a
// test chose EXIT. Its own work replaces this file.
class XGameEventPaused : public XGameEventStandIn {
public:
    enum class RESULT : int { NONE = 0, RESUME = 1, EXIT = 2 };

    explicit XGameEventPaused(JSceneManager* sceneManager)
        : XGameEventStandIn(sceneManager, static_cast<int>(RESULT::RESUME)) {}
    void Start() { StartStandIn(); }
    RESULT Result() const { return static_cast<RESULT>(m_result); }
    void StandInSetResult(RESULT result) { XGameEventStandIn::StandInSetResult(static_cast<int>(result)); }
};
