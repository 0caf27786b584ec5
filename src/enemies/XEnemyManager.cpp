#include "enemies/XEnemyManager.h"

#include "database/XEnemyInfo.h"
#include "database/XFormationInfo.h"
#include "database/XStageInfo.h"
#include "database/XWaveInfo.h"
#include "game/XGameContext.h"

void XEnemyManager::Create(bool /*bTestMode*/) {
    XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    XStageInfo* stage = game ? game->StageInfo() : nullptr;
    if (!stage) return;
    m_stageInfoRef = stage;
    for (auto& wave : stage->m_waveList) {
        for (auto& formation : wave->m_formationList) {
            for (auto& slot : formation->m_enemyList) {
                auto enemy = std::make_unique<XEnemyBase>(m_sceneManagerRef);
                enemy->CreateEnemy(slot.get());
                slot->m_enemyRef = enemy.get();
                m_enemyList.push_back(enemy.get());
                m_enemies.push_back(std::move(enemy));
            }
        }
    }
    if (!stage->IsBossStage()) {
        m_enemyCrab = std::make_unique<XEnemyBase>(m_sceneManagerRef);
        m_enemyCrab->CreateEnemy(nullptr);
    }
}

void XEnemyManager::Destroy() {
    // The stage's slots link to these enemies; no link may outlive them.
    if (m_stageInfoRef) m_stageInfoRef->ClearEnemyRefs();
    m_stageInfoRef = nullptr;
    for (auto& enemy : m_enemies) enemy->Destroy();
    m_enemies.clear();
    m_enemyList.clear();
    if (m_enemyCrab) m_enemyCrab->Destroy();
    m_enemyCrab.reset();
}

void XEnemyManager::Update(float deltaTime) {
    for (XEnemyBase* enemy : m_enemyList) enemy->Update(deltaTime);
    if (m_enemyCrab) m_enemyCrab->Update(deltaTime);
}

bool XEnemyManager::AllHidden() const {
    for (const XEnemyBase* enemy : m_enemyList)
        if (enemy->State() != XEnemyBase::HIDDEN) return false;
    return !m_enemyCrab || m_enemyCrab->State() == XEnemyBase::HIDDEN;
}
