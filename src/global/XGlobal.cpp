#include "global/XGlobal.h"

#include <algorithm>
#include <string>

#include "framework/JTools.h"

namespace {

// The per-episode arrays are indexed straight by the caller's episode; a bad one must not reach
// memory, so it is reported and the caller gives its "nothing there" answer.
bool ValidEpisode(int episode, const char* query) {
    if (episode >= 0 && episode < XGlobal::NUM_EPISODES) return true;
    JTools::Log(std::string("[ERROR] ") + query + ": episode " + std::to_string(episode) + " out of range");
    return false;
}

// Index of the boomerang won by clearing an episode; may lie outside the array on either side
// (taken in 64 bits so that no episode number overflows).
long long RangIndexForEpisode(int episode) {
    return static_cast<long long>(episode) + 2;
}

}  // namespace

bool XGlobal::HasRangForEpisode(int episode) {
    const long long index = RangIndexForEpisode(episode);
    if (index > MAX_BOOMERANGS - 1) return true;
    if (index < 0) {
        JTools::Log("[ERROR] HasRangForEpisode: episode " + std::to_string(episode) + " out of range");
        return false;
    }
    return m_bHasBoomerang[static_cast<size_t>(index)] != 0;
}

void XGlobal::AcquireRangForEpisode(int episode) {
    const long long index = RangIndexForEpisode(episode);
    if (index > MAX_BOOMERANGS - 1) return;
    if (index < 0) {
        JTools::Log("[ERROR] AcquireRangForEpisode: episode " + std::to_string(episode) + " out of range");
        return;
    }
    m_bHasBoomerang[static_cast<size_t>(index)] = 1;
}

int XGlobal::GetRangCount() {
    return static_cast<int>(std::count_if(m_bHasBoomerang.begin(), m_bHasBoomerang.end(),
                                          [](int owned) { return owned != 0; }));
}

bool XGlobal::ScoreAttackLocked(int episode) {
    if (!ValidEpisode(episode, "ScoreAttackLocked")) return true;
    return m_bEpisodeCleared[static_cast<size_t>(episode)] == 0;
}

bool XGlobal::ScoreAttackCompleted(int episode) {
    if (!ValidEpisode(episode, "ScoreAttackCompleted")) return false;
    return m_bScoreAttackCleared[static_cast<size_t>(episode)] != 0;
}

// Time attack opens with the score-attack clear; its own flag plays no part in that.
bool XGlobal::TimeAttackLocked(int episode) {
    if (!ValidEpisode(episode, "TimeAttackLocked")) return true;
    return m_bScoreAttackCleared[static_cast<size_t>(episode)] == 0;
}

bool XGlobal::TimeAttackCompleted(int episode) {
    if (!ValidEpisode(episode, "TimeAttackCompleted")) return false;
    return m_bTimeAttackCleared[static_cast<size_t>(episode)] != 0;
}

int XGlobal::GetScoreAttackMedalCount() {
    int count = 0;
    for (int e = 0; e < NUM_EPISODES; ++e) {
        if (ScoreAttackCompleted(e)) ++count;
    }
    return std::min(count, NUM_EPISODES);
}

int XGlobal::GetTimeAttackMedalCount() {
    int count = 0;
    for (int e = 0; e < NUM_EPISODES; ++e) {
        if (TimeAttackCompleted(e)) ++count;
    }
    return std::min(count, NUM_EPISODES);
}

std::string XGlobal::GetVersion() {
    return std::to_string(VERSION_MAJOR) + "." + std::to_string(VERSION_MINOR) + "." +
           std::to_string(VERSION_MINI);
}
