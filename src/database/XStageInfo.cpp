/*
 * Tells boss stages by their boss type and unlinks live enemies, which does nothing where the wave
 * list is empty.
 */
#include "database/XStageInfo.h"

XStageInfo::XStageInfo() = default;

bool XStageInfo::IsBossStage() const { return m_bossType != XBossManagerTypes::NONE; }

void XStageInfo::ClearEnemyRefs() {
    for (const auto& wave : m_waveList)
        for (const auto& formation : wave->m_formationList)
            for (const auto& slot : formation->m_enemyList) slot->m_enemyRef = nullptr;
}
