#pragma once
#include <memory>
#include <vector>

#include "database/XFormationInfo.h"

class XStageInfo;

// One wave of a stage; all its formations are released at once.
class XWaveInfo {
public:
    XWaveInfo();
    XWaveInfo(const XWaveInfo&) = delete;
    XWaveInfo& operator=(const XWaveInfo&) = delete;

    XStageInfo* m_myStageInfo = nullptr;  // parent, not owned
    // Seconds before the release: for the first wave from the start of the stage, for a later
    // one from the moment no enemy of the previous wave is still entering.
    float m_startDelay = 0.0f;
    std::vector<std::unique_ptr<XFormationInfo>> m_formationList;
};
