#include "global/XGlobal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/JTimeDisplay.h"
#include "framework/JSystem.h"
#include "framework/JTools.h"
#include "global/XTimeText.h"
#include "platform/IPrefStore.h"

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
    return JTools::MinI(count, NUM_EPISODES);
}

int XGlobal::GetTimeAttackMedalCount() {
    int count = 0;
    for (int e = 0; e < NUM_EPISODES; ++e) {
        if (TimeAttackCompleted(e)) ++count;
    }
    return JTools::MinI(count, NUM_EPISODES);
}

std::string XGlobal::GetVersion() {
    return std::to_string(VERSION_MAJOR) + "." + std::to_string(VERSION_MINOR) + "." +
           std::to_string(VERSION_MINI);
}

// ---------------------------------------------------------------------------------------------
// Saved settings and progress

namespace {

constexpr const char* KEY_SOUNDON = "_bSoundOn";
constexpr const char* KEY_MUSICON = "_bMusicOn";
constexpr const char* KEY_SAVESLOT = "_SaveSlot";

constexpr int LAST_STAGE = XGlobal::NUM_STAGES - 1;
constexpr int MAX_RANGSTATUSLEVEL = XGlobal::NUM_RANGSTATUSLEVEL - 1;
constexpr double MAX_BESTTIME = JTimeDisplay::GetMaxTime(JTimeDisplay::MODE::MM_SS_S);

IPrefStore& Prefs() {
    return JSystem::Prefs();
}

std::string SlotKey(int slot, const char* name) {
    return "Slot" + std::to_string(slot) + "_" + name;
}

std::string SlotKey(int slot, const char* name, int index) {
    return SlotKey(slot, name) + "[" + std::to_string(index) + "]";
}

// One stored integer of a slot: its key, the member it fills, the default it is read with and
// its valid range. Flags are the entries whose range is 0..1; they are written as 0 or 1.
struct IntEntry {
    std::string key;
    int& member;
    int readDefault;
    int min;
    int max;
    bool IsFlag() const { return min == 0 && max == 1; }
};

// Visits the 67 entries of a slot in their stored order: the five scalars, the weapon status,
// the boomerangs, then the ten per-episode entries episode by episode. Loading and saving both
// walk this one list, so they cannot disagree on keys or order.
template <typename OnInt, typename OnTutorial, typename OnTime>
void ForEachProgressEntry(int slot, OnInt&& onInt, OnTutorial&& onTutorial, OnTime&& onTime) {
    using G = XGlobal;
    onInt(IntEntry{SlotKey(slot, "Episode"), G::m_episode, 0, 0, G::NUM_EPISODES - 1});
    onInt(IntEntry{SlotKey(slot, "StatusExp"), G::m_statusExp, 0, 0, G::MAX_EXP});
    onInt(IntEntry{SlotKey(slot, "StatusLevel"), G::m_statusLevel, 1, 1, G::MAX_LEVEL});
    onInt(IntEntry{SlotKey(slot, "StatPoints"), G::m_statPoints, 0, 0, G::MAX_STATPOINTS});
    onTutorial(SlotKey(slot, "bShowTutorial"), G::m_bShowTutorial);
    for (int i = 0; i < G::NUM_RANGSTATUS; ++i) {
        onInt(IntEntry{SlotKey(slot, "StatusRang", i), G::m_statusRang[static_cast<size_t>(i)], 0, 0,
                       MAX_RANGSTATUSLEVEL});
    }
    for (int i = 0; i < G::MAX_BOOMERANGS; ++i) {
        onInt(IntEntry{SlotKey(slot, "bHasBoomerang", i), G::m_bHasBoomerang[static_cast<size_t>(i)], 0, 0, 1});
    }
    for (int e = 0; e < G::NUM_EPISODES; ++e) {
        const auto ue = static_cast<size_t>(e);
        onInt(IntEntry{SlotKey(slot, "StageUnlocked", e), G::m_stageUnlocked[ue], 0, 0, LAST_STAGE});
        onInt(IntEntry{SlotKey(slot, "bEpisodeUnlocked", e), G::m_bEpisodeUnlocked[ue], 0, 0, 1});
        onInt(IntEntry{SlotKey(slot, "bEpisodeCleared", e), G::m_bEpisodeCleared[ue], 0, 0, 1});
        onInt(IntEntry{SlotKey(slot, "bScoreAttackCleared", e), G::m_bScoreAttackCleared[ue], 0, 0, 1});
        onInt(IntEntry{SlotKey(slot, "bTimeAttackCleared", e), G::m_bTimeAttackCleared[ue], 0, 0, 1});
        onInt(IntEntry{SlotKey(slot, "EpisodeClearExp", e), G::m_episodeClearExp[ue], -1, -1, G::MAX_EXP});
        onInt(IntEntry{SlotKey(slot, "ScoreAttackClearExp", e), G::m_scoreAttackClearExp[ue], -1, -1, G::MAX_EXP});
        onInt(IntEntry{SlotKey(slot, "TimeAttackClearExp", e), G::m_timeAttackClearExp[ue], -1, -1, G::MAX_EXP});
        onInt(IntEntry{SlotKey(slot, "HighScore", e), G::m_highScore[ue], 0, 0, G::MAX_SCORE});
        onTime(SlotKey(slot, "BestTime", e), G::m_bestTime[ue], e);
    }
}

}  // namespace

bool XGlobal::OutOfLimit(int value, int min, int max) {
    return value < min || value > max;
}

bool XGlobal::OutOfLimitD(double value, double min, double max) {
    // Written so that NaN fails: a NaN best time would otherwise never be beaten.
    return !(value >= min && value <= max);
}

void XGlobal::LoadSettings() {
    JTools::Log("LoadSettings");
    IPrefStore& prefs = Prefs();
    m_bSoundOn = prefs.GetInt(KEY_SOUNDON, 1) != 0;
    m_bMusicOn = prefs.GetInt(KEY_MUSICON, 1) != 0;
    m_saveSlot = prefs.GetInt(KEY_SAVESLOT, 0);
    if (OutOfLimit(m_saveSlot, 0, NUM_SAVESLOTS - 1)) m_saveSlot = 0;
}

void XGlobal::SaveSettings() {
    JTools::Log("SaveSettings");
    IPrefStore& prefs = Prefs();
    prefs.SetInt(KEY_SOUNDON, m_bSoundOn ? 1 : 0);
    prefs.SetInt(KEY_MUSICON, m_bMusicOn ? 1 : 0);
    prefs.SetInt(KEY_SAVESLOT, m_saveSlot);
}

void XGlobal::ResetProgress() {
    m_episode = 0;
    m_statusExp = 0;
    m_statusLevel = 1;
    m_statPoints = 0;
    m_bShowTutorial = true;
    m_statusRang.fill(0);
    m_bHasBoomerang.fill(0);
    for (int i = 0; i < MIN_BOOMERANGS; ++i) m_bHasBoomerang[static_cast<size_t>(i)] = 1;
    m_stageUnlocked.fill(0);
    m_bEpisodeUnlocked.fill(0);
    m_bEpisodeCleared.fill(0);
    m_bScoreAttackCleared.fill(0);
    m_bTimeAttackCleared.fill(0);
    m_episodeClearExp.fill(-1);
    m_scoreAttackClearExp.fill(-1);
    m_timeAttackClearExp.fill(-1);
    m_highScore.fill(0);
    m_bestTime.fill(0.0);
    m_bEpisodeUnlocked[0] = 1;
}

void XGlobal::LoadProgress() {
    JTools::Log("LoadProgress at Slot" + std::to_string(m_saveSlot));
    ResetProgress();

    const IPrefStore& prefs = Prefs();
    bool failed = false;
    // Every key is read even after a failure; a missing key keeps its new-slot value.
    ForEachProgressEntry(
        m_saveSlot,
        [&](const IntEntry& entry) {
            if (!prefs.HasKey(entry.key)) return;
            entry.member = prefs.GetInt(entry.key, entry.readDefault);
            if (OutOfLimit(entry.member, entry.min, entry.max)) failed = true;
        },
        [&](const std::string& key, bool& member) {
            if (!prefs.HasKey(key)) return;
            member = prefs.GetInt(key, 1) != 0;
        },
        [&](const std::string& key, double& member, int) {
            if (!prefs.HasKey(key)) return;
            member = 0.0;
            double seconds = 0.0;
            if (!XTimeText::Parse(prefs.GetString(key, ""), seconds)) {
                failed = true;
                return;
            }
            member = seconds;
            if (OutOfLimitD(member, 0.0, MAX_BESTTIME)) failed = true;
        });

    if (failed) {
        // The store keeps the bad entries until this slot is saved again.
        JTools::Log("[ERROR] Out-Of-Limit detected!");
        ResetProgress();
    }
}

void XGlobal::SaveProgress() {
    JTools::Log("SaveProgress at Slot" + std::to_string(m_saveSlot));
    IPrefStore& prefs = Prefs();
    ForEachProgressEntry(
        m_saveSlot,
        [&](const IntEntry& entry) {
            prefs.SetInt(entry.key, entry.IsFlag() ? (entry.member != 0 ? 1 : 0) : entry.member);
        },
        [&](const std::string& key, bool& member) { prefs.SetInt(key, member ? 1 : 0); },
        [&](const std::string& key, double& member, int episode) {
            double seconds = member;
            if (!std::isfinite(seconds)) {
                // Stored as is it would fail the next load and cost the whole slot.
                JTools::Log("[ERROR] SaveProgress: best time of episode " + std::to_string(episode) +
                            " is not a number, saved as none");
                seconds = 0.0;
            }
            prefs.SetString(key, XTimeText::Format(seconds));
        });
}

void XGlobal::SaveSelectedEpisode() {
    Prefs().SetInt(SlotKey(m_saveSlot, "Episode"), m_episode);
}

void XGlobal::LoadProgressSummary(int saveSlot, int& level, int& exp, int& numRangs) {
    JTools::Log("LoadProgressSummary at Slot" + std::to_string(saveSlot));
    const IPrefStore& prefs = Prefs();

    level = 1;
    const std::string levelKey = SlotKey(saveSlot, "StatusLevel");
    if (prefs.HasKey(levelKey)) level = JTools::ClampI(prefs.GetInt(levelKey, 1), 1, MAX_LEVEL);

    exp = 0;
    const std::string expKey = SlotKey(saveSlot, "StatusExp");
    if (prefs.HasKey(expKey)) exp = JTools::ClampI(prefs.GetInt(expKey, 0), 0, MAX_EXP);

    numRangs = 0;
    for (int i = 0; i < MAX_BOOMERANGS; ++i) {
        const std::string key = SlotKey(saveSlot, "bHasBoomerang", i);
        if (prefs.HasKey(key) && prefs.GetInt(key, 0) != 0) ++numRangs;
    }
    numRangs = JTools::ClampI(numRangs, MIN_BOOMERANGS, MAX_BOOMERANGS);
}
