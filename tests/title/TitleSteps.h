#pragma once
#include "support/PlayFixture.h"
#include "title/XTitleManager.h"
#include "title/XTitleOverlay.h"
#include "title/XTitleOverlayEpisode.h"
#include "title/XTitleOverlayMain.h"
#include "title/XTitleOverlayManager.h"
#include "title/XTitleOverlayStage.h"

// Steps of the title tests: where the scene stands and waiting for a screen to take input.
namespace TitleSteps {
inline bool InTitle(PlayFixture& play) {
    return play.SceneName() == XTitleManager::SCENE_NAME &&
           XTitleManager::Of(dynamic_cast<JSceneManager*>(play.host().currentManager()));
}
inline XTitleOverlayManager& Overlays(PlayFixture& play) { return *play.Title().OverlayManager(); }
inline XTitleOverlayMain& Main(PlayFixture& play) { return *Overlays(play).TitleOverlayMain(); }
inline XTitleOverlayEpisode& Episode(PlayFixture& play) { return *Overlays(play).TitleOverlayEpisode(); }
inline XTitleOverlayStage& Stage(PlayFixture& play) { return *Overlays(play).TitleOverlayStage(); }

// Frames until the Title scene is in that state with that screen taking input; -1 if not within
// maxFrames.
inline int UntilInput(PlayFixture& play, int titleState, const XTitleOverlay& (*screen)(PlayFixture&),
                      int maxFrames = 600) {
    return play.StepUntil(
        [&] {
            return InTitle(play) && play.Title().State() == titleState &&
                   screen(play).State() == XTitleOverlay::INPUT;
        },
        maxFrames);
}
inline const XTitleOverlay& MainScreen(PlayFixture& play) { return Main(play); }
inline const XTitleOverlay& EpisodeScreen(PlayFixture& play) { return Episode(play); }
inline const XTitleOverlay& StageScreen(PlayFixture& play) { return Stage(play); }

inline int UntilMainMenu(PlayFixture& play) { return UntilInput(play, XTitleManager::MAIN_MENU, &MainScreen); }
inline int UntilCarousel(PlayFixture& play) { return UntilInput(play, XTitleManager::EPISODE_SELECT, &EpisodeScreen); }
inline int UntilStageSelect(PlayFixture& play) { return UntilInput(play, XTitleManager::STAGE_SELECT, &StageScreen); }

// The title reads where to open only once its fade-in is done, so a test sets
// XGlobal::m_bShowStageSelect after the fixture has started the scene.
inline PlayOptions TitleOptions() {
    PlayOptions options;
    options.startScene = XTitleManager::SCENE_NAME;
    return options;
}
}  // namespace TitleSteps
