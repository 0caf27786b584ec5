/*
 * Builds the campaign tables and answers lookups in them. Initialize fills the level thresholds
 * and the episode list, and the lookups rely on it having run. The Add functions build the tree
 * from the top down: stage, wave, formation, enemy. A parent owns its children through its list,
 * while a child points back without owning, and the returned pointer serves as the parent for the
 * next call. Bad indices and missing parents are logged and give nullptr rather than stopping the
 * program.
 */
#include "database/XDatabase.h"

#include <string>

#include "database/XDatabaseEp1.h"
#include "database/XDatabaseEp2.h"
#include "database/XDatabaseEp3.h"
#include "database/XDatabaseEp4.h"
#include "database/XDatabaseEp5.h"
#include "database/XDatabaseEp6.h"
#include "framework/JTools.h"
#include "global/XGlobal.h"

namespace {
void LogError(const std::string& text) { JTools::Log("[ERROR] " + text); }
}  // namespace

void XDatabase::Initialize() {
    ConstructLevelExpList();
    ConstructEpisodeList();
}

void XDatabase::ConstructLevelExpList() {
    // Total experience needed for levels 2 to 10; level 1 needs none and has no entry. The values
    // must rise, because GetLevelForExp stops at the first one that is too high.
    for (int exp : {500, 1500, 3000, 5000, 7500, 11000, 16000, 22500, 30000}) m_levelExpList.push_back(exp);
}

void XDatabase::ConstructEpisodeList() {
    // Episode 1 first; index 5 is the test episode.
    m_episodeList.push_back(XDatabaseEp1::ContructEpisodeInfo());
    m_episodeList.push_back(XDatabaseEp2::ContructEpisodeInfo());
    m_episodeList.push_back(XDatabaseEp3::ContructEpisodeInfo());
    m_episodeList.push_back(XDatabaseEp4::ContructEpisodeInfo());
    m_episodeList.push_back(XDatabaseEp5::ContructEpisodeInfo());
    m_episodeList.push_back(XDatabaseEp6::ContructEpisodeInfo());
}

XEpisodeInfo* XDatabase::GetEpisodeInfo(int episode) {
    if (episode < 0 || episode >= GetNumEpisodes()) {
        LogError("XDatabase.GetEpisodeInfo: no episode " + std::to_string(episode));
        return nullptr;
    }
    return m_episodeList[static_cast<size_t>(episode)].get();
}

XStageInfo* XDatabase::GetStageInfo(int episode, int stage) {
    XEpisodeInfo* episodeInfo = GetEpisodeInfo(episode);
    // GetEpisodeInfo has already logged the error, so nothing is added here.
    if (episodeInfo == nullptr) return nullptr;
    if (stage < 0 || stage >= static_cast<int>(episodeInfo->m_stageList.size())) {
        LogError("XDatabase.GetStageInfo: no stage " + std::to_string(stage) + " in episode " +
                 std::to_string(episode));
        return nullptr;
    }
    return episodeInfo->m_stageList[static_cast<size_t>(stage)].get();
}

int XDatabase::GetNumEpisodes() { return static_cast<int>(m_episodeList.size()); }

int XDatabase::GetNumStages(int episode) {
    const XEpisodeInfo* episodeInfo = GetEpisodeInfo(episode);
    return episodeInfo != nullptr ? static_cast<int>(episodeInfo->m_stageList.size()) : 0;
}

int XDatabase::GetExpForLevel(int level) {
    if (level <= 1) {
        if (level < 1) LogError("XDatabase.GetExpForLevel: no level " + std::to_string(level));
        return 0;
    }
    // Level 2 is entry 0, so level 3 reads entry 1 and gives 1500. Levels below 2 have returned by
    // now, which keeps the subtraction from wrapping around.
    const size_t index = static_cast<size_t>(level) - 2;
    // Past the highest level the next one is out of reach.
    return index < m_levelExpList.size() ? m_levelExpList[index] : XGlobal::MAX_EXP;
}

int XDatabase::GetLevelForExp(int exp) {
    int count = 0;
    for (int needed : m_levelExpList) {
        // Reaching a threshold exactly is enough. With 1500 the entries 500 and 1500 are counted
        // and 3000 ends the loop, giving level 3; with 499 nothing is counted and the level is 1.
        if (needed > exp) break;
        ++count;
    }
    return count + 1;
}

int XDatabase::GetMaxLevel() { return static_cast<int>(m_levelExpList.size()) + 1; }

XWaveInfo* XDatabase::AddWave(XStageInfo* stageInfo, float startDelay) {
    if (stageInfo == nullptr) {
        LogError("XDatabase.AddWave: no stage");
        return nullptr;
    }
    auto wave = std::make_unique<XWaveInfo>();
    wave->m_myStageInfo = stageInfo;
    wave->m_startDelay = startDelay;
    // The list holds pointers to the records, so the returned address stays valid when later waves
    // make the list grow.
    return stageInfo->m_waveList.emplace_back(std::move(wave)).get();
}

XFormationInfo* XDatabase::AddFormationHome(XWaveInfo* waveInfo, float startDelayExtra) {
    if (waveInfo == nullptr) {
        LogError("XDatabase.AddFormationHome: no wave");
        return nullptr;
    }
    auto formation = std::make_unique<XFormationInfo>();
    formation->m_myWaveInfo = waveInfo;
    // The entry path fields keep their defaults, as a home formation flies no path.
    formation->m_formationType = FORMATION_TYPE::HOME;
    formation->m_startDelayExtra = startDelayExtra;
    return waveInfo->m_formationList.emplace_back(std::move(formation)).get();
}

XFormationInfo* XDatabase::AddFormationFly(XWaveInfo* waveInfo, float startDelayExtra, ENTRYTYPE entryPathType,
                                           int entryPathGroupId, int entryPathSubIndex, FLAG entryPathFlags,
                                           float entryMoveSpeed, float entryMoveGap) {
    if (waveInfo == nullptr) {
        LogError("XDatabase.AddFormationFly: no wave");
        return nullptr;
    }
    // The path choice is kept as given; the enemies look it up when they are created.
    auto formation = std::make_unique<XFormationInfo>();
    formation->m_myWaveInfo = waveInfo;
    formation->m_formationType = FORMATION_TYPE::FLYAWAY;
    formation->m_startDelayExtra = startDelayExtra;
    formation->m_entryPathType = entryPathType;
    formation->m_entryPathGroupId = entryPathGroupId;
    formation->m_entryPathSubIndex = entryPathSubIndex;
    formation->m_entryPathFlags = entryPathFlags;
    formation->m_entryMoveSpeed = entryMoveSpeed;
    formation->m_entryMoveGap = entryMoveGap;
    return waveInfo->m_formationList.emplace_back(std::move(formation)).get();
}

XEnemyInfo* XDatabase::AddEnemy(XFormationInfo* formationInfo, ENEMYTYPE enemyType,
                                std::optional<JIntVector2> homeOrEndPoint) {
    if (formationInfo == nullptr) {
        LogError("XDatabase.AddEnemy: no formation");
        return nullptr;
    }
    auto enemy = std::make_unique<XEnemyInfo>();
    enemy->m_myFormationInfo = formationInfo;
    enemy->m_enemyType = enemyType;
    // Taken before the enemy is appended, so the first one in a formation gets 0 and the second 1.
    enemy->m_orderIndex = static_cast<int>(formationInfo->m_enemyList.size());
    // Without a point neither field is set, and the enemy keeps the defaults of a new record.
    if (homeOrEndPoint) {
        if (formationInfo->IsFlyAway()) {
            enemy->m_flyEndPoint = homeOrEndPoint;
        } else {
            enemy->m_homePoint = homeOrEndPoint;
        }
    }
    return formationInfo->m_enemyList.emplace_back(std::move(enemy)).get();
}

Vector2 XDatabase::ConvertMapPoint(JIntVector2 mapPoint) {
    // Cell (3, -2) becomes (120, -80).
    return Vector2(static_cast<float>(mapPoint.x) * MAP_CELL_SIZE, static_cast<float>(mapPoint.y) * MAP_CELL_SIZE);
}

std::vector<JIntVector2> XDatabase::CreateReversedPath(const std::vector<JIntVector2>& path) {
    std::vector<JIntVector2> reversed;
    reversed.reserve(path.size());
    // Despite the name the order stays: (1, 2), (3, 4) becomes (-1, 2), (-3, 4). The input is not
    // changed.
    for (const JIntVector2& point : path) reversed.emplace_back(-point.x, point.y);
    return reversed;
}
