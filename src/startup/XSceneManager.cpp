/*
 * Brackets a scene's life between registering it with the leaderboard and clearing that pointer
 * again, so the leaderboard isn't left holding an ended scene.
 */
#include "startup/XSceneManager.h"

#include "framework/JAudioManager.h"
#include "framework/JSceneObjects.h"
#include "global/XGlobal.h"

void XSceneManager::StartScene() {
    if (!XGlobal::m_bInitialized) XGlobal::Initialize();
    XGlobal::Leaderboard().SetSceneManager(this);
    if constexpr (!XGlobal::DISPLAY_DEGUB_LETTERBOX)
        JSceneObjects::SetRendererEnabled(XGlobal::SPRITEMANAGER_DEBUGLETTERBOX, false);
    if constexpr (!XGlobal::DISPLAY_DEBUG_GRID)
        JSceneObjects::SetRendererEnabled(XGlobal::SPRITEMANAGER_DEBUGGRID, false);

    SceneStartBase();

    // The settings store "on" flags while the audio manager takes mute flags, hence the negation.
    m_audioManager->MuteSound(!XGlobal::m_bSoundOn);
    m_audioManager->MuteMusic(!XGlobal::m_bMusicOn);
}

void XSceneManager::EndScene() {
    XGlobal::Leaderboard().SetSceneManager(nullptr);
}
