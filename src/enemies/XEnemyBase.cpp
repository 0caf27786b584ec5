#include "enemies/XEnemyBase.h"

#include "database/XEnemyInfo.h"
#include "game/XGameLayers.h"

void XEnemyBase::CreateEnemy(XEnemyInfo* enemyInfo) {
    m_enemyInfoRef = enemyInfo;
    JAnimSprite::Create(XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT);
    SetState(HIDDEN, true);
}

void XEnemyBase::StateEnter() {
    Show(m_state != HIDDEN);
    Transform();
}
