#include "title/XTitleManager.h"

#include "framework/JAudioManager.h"
#include "framework/JInput.h"
#include "framework/JSprite.h"
#include "game/XFadeManager.h"
#include "game/XGameLayers.h"
#include "global/XGlobal.h"
#include "framework/JSystem.h"

XTitleManager::XTitleManager() = default;
XTitleManager::~XTitleManager() = default;

void XTitleManager::SceneStart() {
    if (!XGlobal::m_bInitialized) XGlobal::Initialize();
    XGlobal::Leaderboard().SetSceneManager(this);
    SceneStartBase();
    m_audioManager->MuteSound(!XGlobal::m_bSoundOn);
    m_audioManager->MuteMusic(!XGlobal::m_bMusicOn);
    m_fadeManager = std::make_unique<XFadeManager>(this);
    m_fadeManager->Create();
    m_background = std::make_unique<JSprite>(this);
    m_background->Create(XGameLayers::BACKGROUND);
    m_background->SetSize(ViewportSize());
    m_background->Transform();
    SetState(FADEIN);
}

void XTitleManager::SceneEnd() {
    if (m_background) m_background->Destroy();
    m_background.reset();
    if (m_fadeManager) m_fadeManager->Destroy();
    m_fadeManager.reset();
    XGlobal::Leaderboard().SetSceneManager(nullptr);
    SceneEndBase();
}

void XTitleManager::DoUpdate(float deltaTime) { m_fadeManager->Update(deltaTime); }

void XTitleManager::StateEnter() {
    if (m_state == FADEIN) m_fadeManager->StartFadeIn(0.0f);
    if (m_state == FADEOUT) m_fadeManager->StartFadeOut(0.0f);
}

void XTitleManager::StateUpdate(float /*deltaTime*/) {
    switch (m_state) {
        case FADEIN:
            if (m_fadeManager->IsDone()) SetState(WAIT);
            break;
        case WAIT:
            if (m_input->TapDetected(0)) {
                XGlobal::m_gameMode = XGlobal::GAMEMODE::RPG_MODE;
                XGlobal::m_stage = 0;
                SetState(FADEOUT);
            }
            break;
        case FADEOUT:
            if (!m_bLeaving && m_fadeManager->IsDone()) {
                m_bLeaving = true;
                JSystem::LoadScene(GAME_SCENE_NAME);
            }
            break;
        default:
            break;
    }
}
