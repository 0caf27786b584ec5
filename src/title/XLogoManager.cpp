#include "title/XLogoManager.h"

#include "framework/JAudioManager.h"
#include "framework/JSystem.h"
#include "game/XFadeManager.h"
#include "global/XGlobal.h"
#include "title/XSpriteLogo.h"

XLogoManager::XLogoManager() = default;
XLogoManager::~XLogoManager() = default;

XLogoManager* XLogoManager::Of(JSceneManager* sceneManager) { return dynamic_cast<XLogoManager*>(sceneManager); }

void XLogoManager::SceneStart() {
    // The launch scene asks even when the run is initialised already (guarded inside, and
    // logged then).
    XGlobal::Initialize();
    // Muted before the logo plays anything, so sound off keeps the logo silent.
    StartScene();
    m_audioManager->AddSound(XSpriteLogo::AUDIO_BASE, false);
    m_audioManager->AddSound(XSpriteLogo::AUDIO_VOICE, false);

    m_fadeManager = std::make_unique<XFadeManager>(this);
    m_fadeManager->Create();
    m_spriteLogo = std::make_unique<XSpriteLogo>(this);
    m_spriteLogo->Create();
}

void XLogoManager::SceneEnd() {
    if (m_fadeManager) m_fadeManager->Destroy();
    m_fadeManager.reset();
    if (m_spriteLogo) m_spriteLogo->Destroy();
    m_spriteLogo.reset();
    EndScene();
}

void XLogoManager::DoUpdate(float deltaTime) {
    m_fadeManager->Update(deltaTime);
    m_spriteLogo->Update(deltaTime);
    if (!m_spriteLogo->IsFinished()) return;
    if (m_fadeManager->IsNone()) {
        m_fadeManager->StartFadeOut(0.0f);
    } else if (m_fadeManager->IsDone() && !m_bLoadAsked) {
        // Asked once: the load happens at the end of the frame, and a refused one is logged by the
        // host rather than asked again every frame.
        m_bLoadAsked = true;
        XGlobal::m_bShowStageSelect = false;
        JSystem::LoadScene(TITLE_SCENE_NAME);
    }
}
