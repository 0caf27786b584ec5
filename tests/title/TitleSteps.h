#pragma once
#include "support/PlayFixture.h"
#include "title/XTitleManager.h"
#include "title/XTitleOverlay.h"
#include "title/XTitleOverlayEpisode.h"
#include "title/XTitleOverlayMain.h"
#include "title/XTitleOverlayManager.h"
#include "title/XTitleOverlayStage.h"
#include "title/XTitleOverlayInfo.h"
#include "title/XTitleOverlayReset.h"
#include "title/XTitleOverlayResetDone.h"
#include "title/XTitleOverlaySaveSlot.h"
#include "title/XTitleOverlaySettings.h"
#include "title/XTitleOverlayStatus.h"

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
inline XTitleOverlaySettings& Settings(PlayFixture& play) { return *Overlays(play).TitleOverlaySettings(); }
inline XTitleOverlayInfo& Info(PlayFixture& play) { return *Overlays(play).TitleOverlayInfo(); }
inline XTitleOverlaySaveSlot& SaveSlot(PlayFixture& play) { return *Overlays(play).TitleOverlaySaveSlot(); }
inline XTitleOverlayStatus& Status(PlayFixture& play) { return *Overlays(play).TitleOverlayStatus(); }
inline XTitleOverlayReset& Reset(PlayFixture& play) { return *Overlays(play).TitleOverlayReset(); }
inline XTitleOverlayResetDone& ResetDone(PlayFixture& play) { return *Overlays(play).TitleOverlayResetDone(); }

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
inline const XTitleOverlay& SettingsScreen(PlayFixture& play) { return Settings(play); }
inline const XTitleOverlay& InfoScreen(PlayFixture& play) { return Info(play); }
inline const XTitleOverlay& SaveSlotScreen(PlayFixture& play) { return SaveSlot(play); }
inline const XTitleOverlay& StatusScreen(PlayFixture& play) { return Status(play); }
inline const XTitleOverlay& ResetScreen(PlayFixture& play) { return Reset(play); }
inline const XTitleOverlay& ResetDoneScreen(PlayFixture& play) { return ResetDone(play); }

inline int UntilMainMenu(PlayFixture& play) { return UntilInput(play, XTitleManager::MAIN_MENU, &MainScreen); }
inline int UntilCarousel(PlayFixture& play) { return UntilInput(play, XTitleManager::EPISODE_SELECT, &EpisodeScreen); }
inline int UntilStageSelect(PlayFixture& play) { return UntilInput(play, XTitleManager::STAGE_SELECT, &StageScreen); }
inline int UntilSettings(PlayFixture& play) { return UntilInput(play, XTitleManager::SETTINGS, &SettingsScreen); }
inline int UntilInfo(PlayFixture& play) { return UntilInput(play, XTitleManager::INFO, &InfoScreen); }
inline int UntilSaveSlot(PlayFixture& play) { return UntilInput(play, XTitleManager::SAVE_SLOT, &SaveSlotScreen); }
inline int UntilStatus(PlayFixture& play) { return UntilInput(play, XTitleManager::STATUS, &StatusScreen); }
inline int UntilReset(PlayFixture& play) { return UntilInput(play, XTitleManager::RESET_GAME, &ResetScreen); }
inline int UntilResetDone(PlayFixture& play) { return UntilInput(play, XTitleManager::RESET_DONE, &ResetDoneScreen); }

// Where the side screens' buttons stand once their screen is in.
inline constexpr Vector2 BACK_BUTTON{-200.0f, -360.0f};
inline constexpr Vector2 MAIN_SETTINGS{-200.0f, -360.0f};
inline constexpr Vector2 MAIN_INFO{200.0f, -360.0f};
inline constexpr Vector2 SETTINGS_SOUND{-100.0f, 48.0f};
inline constexpr Vector2 SETTINGS_MUSIC{100.0f, 48.0f};
inline constexpr Vector2 SETTINGS_STATUS{-200.0f, -136.0f};
inline constexpr Vector2 SETTINGS_SAVESLOT{0.0f, -136.0f};
inline constexpr Vector2 SETTINGS_RESET{200.0f, -136.0f};
inline constexpr Vector2 STAGE_STATUS{200.0f, -360.0f};
inline constexpr Vector2 INFO_WEBSITE{-120.0f, -136.0f};
inline constexpr Vector2 INFO_MOREGAMES{120.0f, -136.0f};
// The reset button: caption (0, 150), description 130 under it, the button (120, -143) from that.
inline constexpr Vector2 RESET_BUTTON{120.0f, -123.0f};
// Centre of the touch area of save-slot box i.
inline Vector2 SlotBox(int slot) { return {-10.0f, 152.0f - 112.0f * static_cast<float>(slot)}; }

// Main menu → settings, waiting until it takes input.
inline int OpenSettings(PlayFixture& play) {
    if (UntilMainMenu(play) < 0) return -1;
    play.Tap(MAIN_SETTINGS);
    return UntilSettings(play);
}

// The title reads where to open only once its fade-in is done, so a test sets
// XGlobal::m_bShowStageSelect after the fixture has started the scene.
inline PlayOptions TitleOptions() {
    PlayOptions options;
    options.startScene = XTitleManager::SCENE_NAME;
    return options;
}
}  // namespace TitleSteps
