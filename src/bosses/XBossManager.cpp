#include "bosses/XBossManager.h"

#include "database/XStageInfo.h"
#include "game/XGameContext.h"

void XBossManager::Create() {
    XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    XStageInfo* stage = game ? game->StageInfo() : nullptr;
    if (!stage || !stage->IsBossStage()) return;
    m_boss = std::make_unique<XBossBase>(m_sceneManagerRef);
    m_boss->Create();
    m_boss->StartWarning();
}

void XBossManager::Destroy() {
    if (m_boss) m_boss->Destroy();
    m_boss.reset();
}

void XBossManager::Update(float deltaTime) {
    if (m_boss) m_boss->Update(deltaTime);
}
