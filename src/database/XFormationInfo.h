#pragma once
#include <memory>
#include <vector>

#include "database/ENTRYTYPE.h"
#include "database/FLAG.h"
#include "database/FORMATION_TYPE.h"
#include "database/XEnemyInfo.h"

class XWaveInfo;

// One formation of a wave: either a home formation or a fly-away formation on an entry path.
class XFormationInfo {
public:
    XFormationInfo();
    XFormationInfo(const XFormationInfo&) = delete;
    XFormationInfo& operator=(const XFormationInfo&) = delete;

    bool IsFlyAway() const;

    XWaveInfo* m_myWaveInfo = nullptr;  // parent, not owned
    FORMATION_TYPE m_formationType = FORMATION_TYPE::NONE;
    float m_startDelayExtra = 0.0f;
    // The (type, group id, sub index) triple names one path of the entry-path table.
    ENTRYTYPE m_entryPathType = ENTRYTYPE::NONE;
    int m_entryPathGroupId = -1;
    int m_entryPathSubIndex = -1;
    FLAG m_entryPathFlags = FLAG::NONE;
    float m_entryMoveSpeed = 0.0f;  // px/s
    float m_entryMoveGap = 0.0f;    // px between consecutive enemies
    // Slots are held by pointer: they link back here and the enemies link to them, so their
    // addresses must not move when the list grows.
    std::vector<std::unique_ptr<XEnemyInfo>> m_enemyList;
};
