#pragma once
#include <string>
#include <utility>
#include <vector>

#include "database/ENEMYTYPE.h"
#include "database/ENTRYTYPE.h"
#include "database/FLAG.h"
#include "database/XFormationInfo.h"
#include "database/XStageInfo.h"

// Writes a built stage back in the notation of the stage tables' summary rows, so that a test
// can compare a whole stage with one line of text:
//   shape "S S D", pairs "TOP (9, 1) N/XY: JELLYFISH, 4 RABBIT; ...", home "25: 3 SQUID, ...".
// The pairs are found by position (which waves pair up follows from the shape), not by looking
// at their contents, so two formations that should pair but differ show up in the text.
class StageSummary {
public:
    using FormationPair = std::pair<const XFormationInfo*, const XFormationInfo*>;

    static std::string Shape(const XStageInfo& stage);
    // Empty for a shape outside S S S S, S S D, D S S, S D S and S S Q.
    static std::vector<FormationPair> Pairs(const XStageInfo& stage);
    static std::string PairsText(const XStageInfo& stage);
    static std::string HomeText(const XStageInfo& stage);

    static std::string EnemyName(ENEMYTYPE type);
    static std::string EntryName(ENTRYTYPE type);
    static std::string FlagText(FLAG flags);  // N, X, XY, XR, XYR ...
    static std::string Sequence(const XFormationInfo& formation);  // "JELLYFISH, 4 RABBIT"
    // The fly waves are every wave but the last; the home formation is the last wave's first.
    static const XFormationInfo* HomeFormation(const XStageInfo& stage);
};
