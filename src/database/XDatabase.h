#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "database/ENEMYTYPE.h"
#include "database/ENTRYTYPE.h"
#include "database/FLAG.h"
#include "database/XEpisodeInfo.h"
#include "framework/JIntVector2.h"
#include "platform/Vector2.h"

// The campaign: the episode records and the level table, built once at start-up and read for
// the rest of the run. Static only.
class XDatabase {
public:
    XDatabase() = delete;

    static constexpr int MAP_CELL_SIZE = 40;  // design pixels per map cell

    // Appends; it must run exactly once per run (a second call doubles both lists).
    static void Initialize();

    // nullptr, with a logged error, for an index that does not exist.
    static XEpisodeInfo* GetEpisodeInfo(int episode);
    static XStageInfo* GetStageInfo(int episode, int stage);
    static int GetNumEpisodes();
    static int GetNumStages(int episode);  // 0 for an episode that does not exist

    static int GetExpForLevel(int level);
    static int GetLevelForExp(int exp);
    static int GetMaxLevel();

    // The builders of the stage tables. Each appends a new record to the given parent, links it
    // back and returns it; a missing parent is logged and gives nullptr.
    static XWaveInfo* AddWave(XStageInfo* stageInfo, float startDelay);
    static XFormationInfo* AddFormationHome(XWaveInfo* waveInfo, float startDelayExtra);
    static XFormationInfo* AddFormationFly(XWaveInfo* waveInfo, float startDelayExtra, ENTRYTYPE entryPathType,
                                           int entryPathGroupId, int entryPathSubIndex, FLAG entryPathFlags,
                                           float entryMoveSpeed, float entryMoveGap);
    // The point becomes the fly-end point on a fly-away formation, else the home point.
    static XEnemyInfo* AddEnemy(XFormationInfo* formationInfo, ENEMYTYPE enemyType,
                                std::optional<JIntVector2> homeOrEndPoint = std::nullopt);

    static Vector2 ConvertMapPoint(JIntVector2 mapPoint);

    // Every point with x negated, order kept. Unused by the game: entry paths mirror by flags.
    static std::vector<JIntVector2> CreateReversedPath(const std::vector<JIntVector2>& path);

    static inline std::vector<std::unique_ptr<XEpisodeInfo>> m_episodeList;
    static inline std::vector<int> m_levelExpList;

private:
    static void ConstructLevelExpList();
    static void ConstructEpisodeList();
};
