#include "game/XRangManager.h"

#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "game/XGameContext.h"
#include "game/XMainChara.h"
#include "game/XParticleManager.h"

void XRangManager::ThrowAvailableBoomerang() {
    XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    if (!game || !game->MainChara()) return;
    if (XParticleManager* particles = game->ParticleManager()) particles->CreateRangFlash(game->MainChara()->Pos());
    if (JAudioManager* audio = m_sceneManagerRef->AudioManager()) audio->PlaySound(game->AudioRangThrow(), true, 0.0f);
}
