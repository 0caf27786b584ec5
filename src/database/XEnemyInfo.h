#pragma once
#include <optional>

#include "database/ENEMYTYPE.h"
#include "framework/JIntVector2.h"

class XFormationInfo;
class XEnemyBase;

// One enemy slot of a formation.
class XEnemyInfo {
public:
    XEnemyInfo();

    XFormationInfo* m_myFormationInfo = nullptr;  // parent, not owned
    ENEMYTYPE m_enemyType = ENEMYTYPE::NONE;
    int m_orderIndex = -1;  // position in the parent's slot list
    // Map cells. Absent is not the cell (0, 0): a slot of a home formation has only a home
    // point, a slot of a fly-away formation at most a fly-end point.
    std::optional<JIntVector2> m_homePoint;
    std::optional<JIntVector2> m_flyEndPoint;
    // The live enemy made from this slot, written at every stage build; none again once that
    // stage's enemies are destroyed (XStageInfo::ClearEnemyRefs).
    XEnemyBase* m_enemyRef = nullptr;
};
