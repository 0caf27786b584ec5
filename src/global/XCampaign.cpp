/*
 * Turns the events of a play-through into changes of XGlobal's progress arrays, entries in the
 * leaderboard queue and an Outcome for the caller to show. RecordEpisodeClear checks the episode
 * once and hands it to one helper per mode, which tests a flag before setting it, so a repeated
 * clear reports no unlock twice. Records go through KeepHighScore and KeepBestTime, separately
 * from the queue. The arrays change in memory only, until RecordRetry or RecordSceneEnd saves the
 * slot.
 */
#include "global/XCampaign.h"

#include <cstddef>

#include "global/XLeaderboard.h"

namespace {
using G = XGlobal;

bool HasEpisode(int episode) {
    return episode >= 0 && episode < G::NUM_EPISODES;
}

bool AllMedalsCollected() {
    return G::GetScoreAttackMedalCount() + G::GetTimeAttackMedalCount() >= G::MAX_MEDALS;
}

void ClearRpg(int e, XCampaign::Outcome& out) {
    const size_t i = static_cast<size_t>(e);
    if (!G::HasRangForEpisode(e)) {
        G::AcquireRangForEpisode(e);
        out.bRangAcquired = true;
    }
    // The last episode has no successor: with five episodes, 3 opens 4, while 4 fails the first
    // test before i + 1 could index past the array.
    if (e <= G::NUM_EPISODES - 2 && G::m_bEpisodeUnlocked[i + 1] == 0) {
        G::m_bEpisodeUnlocked[i + 1] = 1;
        out.bEpisodeUnlocked = true;
    }
    // Only the first clear fixes the clear experience; a later clear with more experience leaves
    // both the kept value and the queue alone.
    if (G::m_bEpisodeCleared[i] == 0) {
        G::Leaderboard().SetSubmitClearExp(e, G::m_statusExp);
        G::m_bEpisodeCleared[i] = 1;
        G::m_episodeClearExp[i] = G::m_statusExp;
        out.bScoreAttackUnlocked = true;
    }
}

void ClearScoreAttack(int e, int score, XCampaign::Outcome& out) {
    const size_t i = static_cast<size_t>(e);
    G::Leaderboard().SetSubmitScore(e, score);
    out.bNewRecord = XCampaign::KeepHighScore(e, score);
    // Returns only after the score is queued and compared, so a repeated clear can still set a
    // record.
    if (G::m_bScoreAttackCleared[i] == 1) return;
    G::m_bScoreAttackCleared[i] = 1;
    G::m_scoreAttackClearExp[i] = G::m_statusExp;
    out.bTimeAttackUnlocked = true;
    // Counted after the flag above is set, so this medal is included: nine before it make the ten
    // of MAX_MEDALS.
    out.bAllMedalsCollected = AllMedalsCollected();
}

void ClearTimeAttack(int e, double time, XCampaign::Outcome& out) {
    const size_t i = static_cast<size_t>(e);
    G::Leaderboard().SetSubmitTime(e, time);
    out.bNewRecord = XCampaign::KeepBestTime(e, time);
    if (G::m_bTimeAttackCleared[i] == 1) return;
    G::m_bTimeAttackCleared[i] = 1;
    G::m_timeAttackClearExp[i] = G::m_statusExp;
    out.bAllMedalsCollected = AllMedalsCollected();
}
}  // namespace

XCampaign::Outcome XCampaign::RecordEpisodeClear(XGlobal::GAMEMODE mode, int episode, int score, double time) {
    Outcome out;
    if (!HasEpisode(episode)) {
        out.bNoEpisode = true;
        return out;
    }
    if (mode == G::GAMEMODE::RPG_MODE) {
        ClearRpg(episode, out);
    } else if (mode == G::GAMEMODE::SCOREATTACK_MODE) {
        ClearScoreAttack(episode, score, out);
    } else {
        ClearTimeAttack(episode, time, out);
    }
    return out;
}

XCampaign::Outcome XCampaign::RecordGameOver(XGlobal::GAMEMODE mode, int episode, int score) {
    Outcome out;
    if (mode != G::GAMEMODE::SCOREATTACK_MODE) return out;
    if (!HasEpisode(episode)) {
        out.bNoEpisode = true;
        return out;
    }
    G::Leaderboard().SetSubmitScore(episode, score);
    out.bNewRecord = KeepHighScore(episode, score);
    return out;
}

bool XCampaign::KeepHighScore(int episode, int score) {
    if (!HasEpisode(episode)) return false;
    int& kept = G::m_highScore[static_cast<size_t>(episode)];
    if (score <= kept) return false;
    kept = score;
    return true;
}

bool XCampaign::KeepBestTime(int episode, double time) {
    if (!HasEpisode(episode)) return false;
    double& kept = G::m_bestTime[static_cast<size_t>(episode)];
    // No best time is kept as zero.
    if (!(kept <= 0.0 || time < kept)) return false;
    kept = time;
    return true;
}

void XCampaign::StartPlayThrough(XGlobal::GAMEMODE mode) {
    if (mode == G::GAMEMODE::RPG_MODE) {
        G::m_life = 1;
    } else {
        G::m_stage = 0;
        G::m_life = G::MAX_LIFE;
    }
}

bool XCampaign::ReachStage(int episode, int stage) {
    if (!HasEpisode(episode)) return false;
    int& unlocked = G::m_stageUnlocked[static_cast<size_t>(episode)];
    // Only ever raises: with stage 7 unlocked, replaying stage 3 leaves 7. A stage above
    // NUM_STAGES - 1 would make LoadProgress reset the whole slot.
    if (stage > unlocked) unlocked = stage;
    return true;
}

void XCampaign::RecordRetry() {
    G::SaveProgress();
}

void XCampaign::RecordSceneEnd(XGlobal::GAMEMODE mode) {
    G::SaveProgress();
    if (mode == G::GAMEMODE::RPG_MODE) G::Leaderboard().SetSubmitExp(G::m_statusExp);
}
