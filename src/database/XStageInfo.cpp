#include "database/XStageInfo.h"

XStageInfo::XStageInfo() = default;

bool XStageInfo::IsBossStage() const { return m_bossType != XBossManagerTypes::NONE; }
