/*
 * Runs the title scene as a state machine over menu screens. SceneStart builds the fade manager,
 * the screens and the background, then starts the fade-in. From there a StateEnter handler opens a
 * screen or fade, and its StateUpdate partner waits until that is done and turns the result into
 * the next state. The outcome leaves the scene through XGlobal: the stage choice writes the mode
 * and stage there before the fade-out leads to loading the game scene.
 */
#include "title/XTitleManager.h"

#include "framework/JAudioManager.h"
#include "framework/JSprite.h"
#include "framework/JSystem.h"
#include "game/XFadeManager.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "title/XTitleOverlayEpisode.h"
#include "title/XTitleOverlayInfo.h"
#include "title/XTitleOverlayMain.h"
#include "title/XTitleOverlayManager.h"
#include "title/XTitleOverlayReset.h"
#include "title/XTitleOverlayResetDone.h"
#include "title/XTitleOverlaySaveSlot.h"
#include "title/XTitleOverlaySettings.h"
#include "title/XTitleOverlayStage.h"
#include "title/XTitleOverlayStatus.h"

// Both are defined here and not in the header, because the unique pointers need the complete types
// of what they own and the header only forward-declares them.
XTitleManager::XTitleManager() = default;
XTitleManager::~XTitleManager() = default;

// A null argument gives null too, as does a manager of another class, so callers have to check the
// result.
XTitleManager* XTitleManager::Of(JSceneManager* sceneManager) { return dynamic_cast<XTitleManager*>(sceneManager); }

void XTitleManager::SceneStart() {
    StartScene();
    // The state handlers later play the music and the reset sound by these same names, so a sound
    // added to a handler needs its entry here.
    m_audioManager->AddMusic(MUSIC_TITLE, true);
    m_audioManager->AddSound(SOUND_BUTTON_DOWN, false);
    m_audioManager->AddSound(SOUND_RESET_COMPLETE, false);
    m_audioManager->AddSound(SOUND_SLOT_SELECT, false);

    m_fadeManager = std::make_unique<XFadeManager>(this);
    m_fadeManager->Create();
    m_overlayManager = std::make_unique<XTitleOverlayManager>(this);
    m_overlayManager->Create();
    BuildSprites();
    // Sorting waits until the screens and the background have been created, so that their sprites
    // are already there to be ordered.
    JSprite::SortDrawingOrder(XSpriteLayerNames::HUDGAME);
    JSprite::SortDrawingOrder(XSpriteLayerNames::HUDTITLE);
    // The state is set last because entering FADEIN uses the fade manager made above.
    SetState(FADEIN);
}

void XTitleManager::BuildSprites() {
    m_spriteBackground = std::make_unique<JSprite>(this);
    m_spriteBackground->Create(XSpriteLayerNames::BACKGROUND);
    m_spriteBackground->SetSize(ViewportSize());
    // The tile is drawn at twice its texel size.
    m_spriteBackground->SetUVSize(static_cast<int>(ViewportSize().x * 0.5f), static_cast<int>(ViewportSize().y * 0.5f));
    m_spriteBackground->Transform();
}

// The null checks let the scene end even when a part was not built. The parts were given this
// manager as their scene manager, so they are destroyed before EndScene runs.
void XTitleManager::SceneEnd() {
    if (m_fadeManager) m_fadeManager->Destroy();
    m_fadeManager.reset();
    if (m_overlayManager) m_overlayManager->Destroy();
    m_overlayManager.reset();
    if (m_spriteBackground) m_spriteBackground->Destroy();
    m_spriteBackground.reset();
    EndScene();
}

// The three parts are used without a check, so SceneStart must have run and SceneEnd must not
// have.
void XTitleManager::DoUpdate(float deltaTime) {
    m_fadeManager->Update(deltaTime);
    m_overlayManager->Update(deltaTime);
    // Scaling by the frame time keeps the scroll speed independent of the frame rate. The equal
    // and opposite shifts make it diagonal: a speed of 30 over 0.1 s gives 3 and -3.
    const float shift = static_cast<float>(XGlobal::BACKGROUND_TILE_SPEED) * deltaTime;
    m_spriteBackground->ShiftUVOffset(shift, -shift);
    m_spriteBackground->Update(deltaTime);
}

void XTitleManager::StateEnter() {
    switch (m_state) {
        case FADEIN: StateEnter_FadeIn(); break;
        case FADEOUT: StateEnter_FadeOut(); break;
        case MAIN_MENU: StateEnter_MainMenu(); break;
        case EPISODE_SELECT: StateEnter_EpisodeSelect(); break;
        case STAGE_SELECT: StateEnter_StageSelect(); break;
        case SETTINGS: StateEnter_Settings(); break;
        case INFO: StateEnter_Info(); break;
        case SAVE_SLOT: StateEnter_SaveSlot(); break;
        case RESET_GAME: StateEnter_ResetGame(); break;
        case RESET_DONE: StateEnter_ResetDone(); break;
        case STATUS: StateEnter_Status(); break;
        default: break;
    }
}

// NONE falls to the default here as in StateEnter, so in that state no screen opens and no result
// is read. A new state needs a case in both switches.
void XTitleManager::StateUpdate(float deltaTime) {
    switch (m_state) {
        case FADEIN: StateUpdate_FadeIn(deltaTime); break;
        case FADEOUT: StateUpdate_FadeOut(deltaTime); break;
        case MAIN_MENU: StateUpdate_MainMenu(deltaTime); break;
        case EPISODE_SELECT: StateUpdate_EpisodeSelect(deltaTime); break;
        case STAGE_SELECT: StateUpdate_StageSelect(deltaTime); break;
        case SETTINGS: StateUpdate_Settings(deltaTime); break;
        case INFO: StateUpdate_Info(deltaTime); break;
        case SAVE_SLOT: StateUpdate_SaveSlot(deltaTime); break;
        case RESET_GAME: StateUpdate_ResetGame(deltaTime); break;
        case RESET_DONE: StateUpdate_ResetDone(deltaTime); break;
        case STATUS: StateUpdate_Status(deltaTime); break;
        default: break;
    }
}

void XTitleManager::StateEnter_FadeIn() { m_fadeManager->StartFadeIn(FADEIN_DELAY); }

// The music waits for the end of the fade-in. With the flag set the scene opens directly on the
// stage selection, and going back from there still leads to the episode selection.
void XTitleManager::StateUpdate_FadeIn(float /*deltaTime*/) {
    if (!m_fadeManager->IsDone()) return;
    m_audioManager->PlayMusic(MUSIC_TITLE);
    SetState(XGlobal::m_bShowStageSelect ? STAGE_SELECT : MAIN_MENU);
}

// Music, sounds and picture start fading together, and StateUpdate_FadeOut waits for all three, so
// a slower one delays the load instead of being cut off.
void XTitleManager::StateEnter_FadeOut() {
    m_audioManager->FadeOutMusic(FADEOUT_DURATION);
    m_audioManager->FadeOutAllSounds(FADEOUT_DURATION);
    m_fadeManager->StartFadeOut(0.0f);
}

void XTitleManager::StateUpdate_FadeOut(float /*deltaTime*/) {
    // The state stays FADEOUT after the load is asked for, so without this flag every further
    // update would ask again. It is not reset, so one manager asks at most once.
    if (m_bLoadAsked) return;
    if (m_fadeManager->IsDone() && m_audioManager->MusicStopped() && m_audioManager->AllSoundStopped()) {
        m_bLoadAsked = true;
        JSystem::LoadScene(GAME_SCENE_NAME);
    }
}

void XTitleManager::StateEnter_MainMenu() { m_overlayManager->TitleOverlayMain()->Start(); }

void XTitleManager::StateUpdate_MainMenu(float /*deltaTime*/) {
    const XTitleOverlayMain& overlay = *m_overlayManager->TitleOverlayMain();
    if (!overlay.IsHidden()) return;
    switch (overlay.Result()) {
        case XTitleOverlayMain::RESULT::PLAY: SetState(EPISODE_SELECT); break;
        case XTitleOverlayMain::RESULT::QUIT:
            // Moving to NONE keeps the still hidden screen, whose result remains QUIT, from being
            // read again and calling Quit on each update.
            JSystem::Quit();
            SetState(NONE);
            break;
        case XTitleOverlayMain::RESULT::SETTINGS: SetState(SETTINGS); break;
        case XTitleOverlayMain::RESULT::INFO: SetState(INFO); break;
        default: SetState(MAIN_MENU); break;
    }
}

void XTitleManager::StateEnter_EpisodeSelect() { m_overlayManager->TitleOverlayEpisode()->Start(); }

// The chosen episode is not passed here: the screen has already stored it in XGlobal when its
// slide-out began. Only the choice between going on and going back is left to read.
void XTitleManager::StateUpdate_EpisodeSelect(float /*deltaTime*/) {
    const XTitleOverlayEpisode& overlay = *m_overlayManager->TitleOverlayEpisode();
    if (!overlay.IsHidden()) return;
    SetState(overlay.Result() == XTitleOverlayEpisode::RESULT::EPISODE ? STAGE_SELECT : MAIN_MENU);
}

void XTitleManager::StateEnter_StageSelect() { m_overlayManager->TitleOverlayStage()->Start(); }

// Mode and stage are both written before FADEOUT is set. The attack modes ignore the clicked stage
// and begin at stage 0.
void XTitleManager::StateUpdate_StageSelect(float /*deltaTime*/) {
    const XTitleOverlayStage& overlay = *m_overlayManager->TitleOverlayStage();
    if (!overlay.IsHidden()) return;
    switch (overlay.Result()) {
        case XTitleOverlayStage::RESULT::STAGE:
            XGlobal::m_gameMode = XGlobal::GAMEMODE::RPG_MODE;
            XGlobal::m_stage = overlay.ClickedStage();
            SetState(FADEOUT);
            break;
        case XTitleOverlayStage::RESULT::SCOREATTACK:
            XGlobal::m_gameMode = XGlobal::GAMEMODE::SCOREATTACK_MODE;
            XGlobal::m_stage = 0;
            SetState(FADEOUT);
            break;
        case XTitleOverlayStage::RESULT::TIMEATTACK:
            XGlobal::m_gameMode = XGlobal::GAMEMODE::TIMEATTACK_MODE;
            XGlobal::m_stage = 0;
            SetState(FADEOUT);
            break;
        case XTitleOverlayStage::RESULT::STATUS:
            // The status screen can be opened from two places, so the way back is noted before the
            // state changes.
            m_stateBeforeStatus = STAGE_SELECT;
            SetState(STATUS);
            break;
        default: SetState(EPISODE_SELECT); break;
    }
}

void XTitleManager::StateEnter_Settings() { m_overlayManager->TitleOverlaySettings()->Start(); }

void XTitleManager::StateUpdate_Settings(float /*deltaTime*/) {
    const XTitleOverlaySettings& overlay = *m_overlayManager->TitleOverlaySettings();
    if (!overlay.IsHidden()) return;
    // The slot, status and reset screens come back to SETTINGS, so switches changed before such a
    // detour stay in memory and are still stored on the final way out.
    switch (overlay.Result()) {
        case XTitleOverlaySettings::RESULT::SAVESLOT: SetState(SAVE_SLOT); break;
        case XTitleOverlaySettings::RESULT::STATUS:
            m_stateBeforeStatus = SETTINGS;
            SetState(STATUS);
            break;
        case XTitleOverlaySettings::RESULT::RESET: SetState(RESET_GAME); break;
        default:
            // The switches are stored only on the way back to the main menu.
            XGlobal::SaveSettings();
            SetState(MAIN_MENU);
            break;
    }
}

void XTitleManager::StateEnter_Info() { m_overlayManager->TitleOverlayInfo()->Start(); }

void XTitleManager::StateUpdate_Info(float /*deltaTime*/) {
    if (m_overlayManager->TitleOverlayInfo()->IsHidden()) SetState(MAIN_MENU);
}

void XTitleManager::StateEnter_SaveSlot() { m_overlayManager->TitleOverlaySaveSlot()->Start(); }

void XTitleManager::StateUpdate_SaveSlot(float /*deltaTime*/) {
    // The screen commits a changed slot itself as it closes.
    if (m_overlayManager->TitleOverlaySaveSlot()->IsHidden()) SetState(SETTINGS);
}

void XTitleManager::StateEnter_ResetGame() { m_overlayManager->TitleOverlayReset()->Start(); }

// Anything but a confirmed reset returns to the settings with the progress untouched.
void XTitleManager::StateUpdate_ResetGame(float /*deltaTime*/) {
    const XTitleOverlayReset& overlay = *m_overlayManager->TitleOverlayReset();
    if (!overlay.IsHidden()) return;
    SetState(overlay.Result() == XTitleOverlayReset::RESULT::RESET ? RESET_DONE : SETTINGS);
}

// The reset belongs in the enter handler, which acts once per visit, and not in the update that
// runs while the message is up.
void XTitleManager::StateEnter_ResetDone() {
    // The slot is fresh in memory and in the store before the message shows.
    XGlobal::ResetProgress();
    // Saving has to follow the reset, since the other way round the old progress would be written
    // to the store.
    XGlobal::SaveProgress();
    m_overlayManager->TitleOverlayResetDone()->Start();
    m_audioManager->PlaySound(SOUND_RESET_COMPLETE, true, 0.0f);
}

void XTitleManager::StateUpdate_ResetDone(float /*deltaTime*/) {
    if (m_overlayManager->TitleOverlayResetDone()->IsHidden()) SetState(SETTINGS);
}

void XTitleManager::StateEnter_Status() { m_overlayManager->TitleOverlayStatus()->Start(); }

void XTitleManager::StateUpdate_Status(float /*deltaTime*/) {
    if (!m_overlayManager->TitleOverlayStatus()->IsHidden()) return;
    // Any origin other than the two that are noted, such as the initial NONE, leads to the main
    // menu.
    if (m_stateBeforeStatus == STAGE_SELECT)
        SetState(STAGE_SELECT);
    else if (m_stateBeforeStatus == SETTINGS)
        SetState(SETTINGS);
    else
        SetState(MAIN_MENU);
}
