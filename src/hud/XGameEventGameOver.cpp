#include "hud/XGameEventGameOver.h"

#include "play/XGameManager.h"

void XGameEventGameOver::OnStandInFinish(int result) {
    if (static_cast<RESULT>(result) != RESULT::RETRY) return;
    if (XGameManager* game = XGameManager::Of(m_sceneManagerRef)) game->ResetForNewStage();
}
