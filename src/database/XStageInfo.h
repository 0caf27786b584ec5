#pragma once
#include <memory>
#include <vector>

#include "database/XBossManagerTypes.h"
#include "database/XWaveInfo.h"

// One stage of an episode: waves of enemies, or (on a boss stage) only a boss type.
class XStageInfo {
public:
    XStageInfo();
    XStageInfo(const XStageInfo&) = delete;
    XStageInfo& operator=(const XStageInfo&) = delete;

    bool IsBossStage() const;
    // Every slot's link to its live enemy back to none. The enemy manager calls it when it
    // destroys the stage's enemies, so that no link outlives the enemy it names.
    void ClearEnemyRefs();

    int m_bossType = XBossManagerTypes::NONE;  // a value of XBossManager::TYPE
    std::vector<std::unique_ptr<XWaveInfo>> m_waveList;  // empty on a boss stage
};
