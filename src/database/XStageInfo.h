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

    int m_bossType = XBossManagerTypes::NONE;  // a value of XBossManager::TYPE
    std::vector<std::unique_ptr<XWaveInfo>> m_waveList;  // empty on a boss stage
};
