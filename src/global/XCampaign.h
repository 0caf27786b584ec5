#pragma once

#include "global/XGlobal.h"

// The campaign's rules: what a play-through's start, a stage clear, an episode clear, a game over,
// a retry and the Game scene's end record in the game's state, unlock and queue for the
// leaderboards. The overlays and the Game scene call these and keep only their timing and
// display; score and time come in as arguments, the experience is the state's. Only the
// leaderboard queue and the two saves below reach the store; the rest waits for the scene's save.
class XCampaign {
public:
    XCampaign() = delete;

    // What an episode clear or a game over brought. The follow-up flags are each true at most
    // once per slot; the results show them in this order after the mode's completion screen.
    struct Outcome {
        // The episode has no entries: nothing was read, written or queued.
        bool bNoEpisode = false;
        // The score beat the high score, or the time the best time (or there was none).
        bool bNewRecord = false;
        bool bRangAcquired = false;
        bool bEpisodeUnlocked = false;
        bool bScoreAttackUnlocked = false;
        bool bTimeAttackUnlocked = false;
        bool bAllMedalsCollected = false;
        bool operator==(const Outcome&) const = default;
    };

    // The last stage of an episode is done. The role-playing mode wins the episode's boomerang,
    // opens the next episode and, at its first clear, the episode's score attack with the clear
    // experience queued; score attack queues the score and at its first clear opens time attack;
    // time attack queues the time. Each attack mode keeps its record and, at its first clear, the
    // clear experience and a medal. The time counts only in time attack, the score only in score
    // attack.
    static Outcome RecordEpisodeClear(XGlobal::GAMEMODE mode, int episode, int score, double time);
    // The hero fell: in score attack the score is queued and may be the new high score; the other
    // modes record nothing (and bNoEpisode stays false, since nothing was looked up).
    static Outcome RecordGameOver(XGlobal::GAMEMODE mode, int episode, int score);

    // The one high-score rule: only a score strictly above the kept one replaces it; true then.
    static bool KeepHighScore(int episode, int score);
    // A time replaces the best time when it is shorter or none is kept yet; true then.
    static bool KeepBestTime(int episode, double time);

    // A play-through starts, or starts again on a retry: the attack modes at the episode's first
    // stage with every heart, the role-playing mode at the chosen stage with one heart.
    static void StartPlayThrough(XGlobal::GAMEMODE mode);
    // The play-through reached this stage of the episode: every mode raises the episode's
    // unlocked stage to it. False, with nothing written, for an episode without an entry.
    static bool ReachStage(int episode, int stage);
    // A game-over retry keeps what the play-through has won so far.
    static void RecordRetry();
    // The Game scene leaves: the progress is saved, and the role-playing mode queues the
    // experience.
    static void RecordSceneEnd(XGlobal::GAMEMODE mode);
};
