#include "title/XTitleManager.h"

#include "framework/JAudioManager.h"
#include "framework/JSceneObjects.h"
#include "framework/JSprite.h"
#include "framework/JSystem.h"
#include "game/XFadeManager.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "title/XTitleOverlayEpisode.h"
#include "title/XTitleOverlayMain.h"
#include "title/XTitleOverlayManager.h"
#include "title/XTitleOverlayStage.h"

XTitleManager::XTitleManager() = default;
XTitleManager::~XTitleManager() = default;

XTitleManager* XTitleManager::Of(JSceneManager* sceneManager) { return dynamic_cast<XTitleManager*>(sceneManager); }

void XTitleManager::SceneStart() {
    if (!XGlobal::m_bInitialized) XGlobal::Initialize();
    XGlobal::Leaderboard().SetSceneManager(this);
    if constexpr (!XGlobal::DISPLAY_DEGUB_LETTERBOX)
        JSceneObjects::SetRendererEnabled(XGlobal::SPRITEMANAGER_DEBUGLETTERBOX, false);
    if constexpr (!XGlobal::DISPLAY_DEBUG_GRID) JSceneObjects::SetRendererEnabled(XGlobal::SPRITEMANAGER_DEBUGGRID, false);

    SceneStartBase();

    m_audioManager->MuteSound(!XGlobal::m_bSoundOn);
    m_audioManager->MuteMusic(!XGlobal::m_bMusicOn);
    m_audioManager->AddMusic(MUSIC_TITLE, true);
    m_audioManager->AddSound(SOUND_BUTTON_DOWN, false);
    m_audioManager->AddSound(SOUND_RESET_COMPLETE, false);
    m_audioManager->AddSound(SOUND_SLOT_SELECT, false);

    m_fadeManager = std::make_unique<XFadeManager>(this);
    m_fadeManager->Create();
    m_overlayManager = std::make_unique<XTitleOverlayManager>(this);
    m_overlayManager->Create();
    BuildSprites();
    JSprite::SortDrawingOrder(XSpriteLayerNames::HUDGAME);
    JSprite::SortDrawingOrder(XSpriteLayerNames::HUDTITLE);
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

void XTitleManager::SceneEnd() {
    if (m_fadeManager) m_fadeManager->Destroy();
    m_fadeManager.reset();
    if (m_overlayManager) m_overlayManager->Destroy();
    m_overlayManager.reset();
    if (m_spriteBackground) m_spriteBackground->Destroy();
    m_spriteBackground.reset();
    XGlobal::Leaderboard().SetSceneManager(nullptr);
}

void XTitleManager::DoUpdate(float deltaTime) {
    m_fadeManager->Update(deltaTime);
    m_overlayManager->Update(deltaTime);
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
        default: break;
    }
}

void XTitleManager::StateUpdate(float deltaTime) {
    switch (m_state) {
        case FADEIN: StateUpdate_FadeIn(deltaTime); break;
        case FADEOUT: StateUpdate_FadeOut(deltaTime); break;
        case MAIN_MENU: StateUpdate_MainMenu(deltaTime); break;
        case EPISODE_SELECT: StateUpdate_EpisodeSelect(deltaTime); break;
        case STAGE_SELECT: StateUpdate_StageSelect(deltaTime); break;
        default: break;
    }
}

void XTitleManager::StateEnter_FadeIn() { m_fadeManager->StartFadeIn(FADEIN_DELAY); }

void XTitleManager::StateUpdate_FadeIn(float /*deltaTime*/) {
    if (!m_fadeManager->IsDone()) return;
    m_audioManager->PlayMusic(MUSIC_TITLE);
    SetState(XGlobal::m_bShowStageSelect ? STAGE_SELECT : MAIN_MENU);
}

void XTitleManager::StateEnter_FadeOut() {
    m_audioManager->FadeOutMusic(FADEOUT_DURATION);
    m_audioManager->FadeOutAllSounds(FADEOUT_DURATION);
    m_fadeManager->StartFadeOut(0.0f);
}

void XTitleManager::StateUpdate_FadeOut(float /*deltaTime*/) {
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
            JSystem::Quit();
            SetState(NONE);
            break;
        default:
            // The settings and information screens are not built yet: their buttons lead back
            // to the main menu.
            SetState(MAIN_MENU);
            break;
    }
}

void XTitleManager::StateEnter_EpisodeSelect() { m_overlayManager->TitleOverlayEpisode()->Start(); }

void XTitleManager::StateUpdate_EpisodeSelect(float /*deltaTime*/) {
    const XTitleOverlayEpisode& overlay = *m_overlayManager->TitleOverlayEpisode();
    if (!overlay.IsHidden()) return;
    SetState(overlay.Result() == XTitleOverlayEpisode::RESULT::EPISODE ? STAGE_SELECT : MAIN_MENU);
}

void XTitleManager::StateEnter_StageSelect() { m_overlayManager->TitleOverlayStage()->Start(); }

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
            // The status screen is not built yet; it would return here.
            m_stateBeforeStatus = STAGE_SELECT;
            SetState(STAGE_SELECT);
            break;
        default: SetState(EPISODE_SELECT); break;
    }
}
