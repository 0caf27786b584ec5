#pragma once
#include "framework/JSceneManager.h"

// The manager every scene of the game derives from: the logo, the title and the Game scene share
// the first and last steps of their start and end.
class XSceneManager : public JSceneManager {
protected:
    // The first step of a scene's start: the game-wide state is initialised if no scene of the run
    // did so yet, the scene becomes the leaderboard's report output, the compiled-out debug layers
    // are switched off, SceneStartBase runs, and sound and music are muted by the settings before
    // the scene registers or plays anything.
    void StartScene();
    // The last step of a scene's end, after it has released its objects: the leaderboard stops
    // reporting to it.
    void EndScene();
};
