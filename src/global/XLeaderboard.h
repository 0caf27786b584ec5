#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class JSceneManager;

// The queue of results waiting for the online leaderboards, kept in the preference store (shared
// by all save slots), and the game's only way to a leaderboard service. No service is attached:
// nobody is ever signed in, so the queue fills but is never sent or cleared.
class XLeaderboard {
public:
    static constexpr int NUM_EPISODES = 5;
    // Pending values that mean "nothing queued".
    static constexpr int NO_SUBMIT_EXP = 0;
    static constexpr int NO_SUBMIT_SCORE = 0;
    static constexpr int NO_SUBMIT_CLEAREXP = 999999999;
    static constexpr int MAX_SUBMIT_VALUE = 999999999;

    using EpisodeTexts = std::array<std::string, NUM_EPISODES>;

    XLeaderboard() = default;
    XLeaderboard(const XLeaderboard&) = delete;
    XLeaderboard& operator=(const XLeaderboard&) = delete;

    // Board ids and queue keys; once per run, a second call changes nothing.
    void Initialize();
    // The scene whose report output gets the log lines; nullptr for the tool log. Each scene
    // registers itself at its start and must clear the registration at its end.
    void SetSceneManager(JSceneManager* sceneManager);
    JSceneManager* SceneManager() const { return m_sceneManagerRef; }

    // Queueing: each compares with the pending value and writes at once; a refused value changes
    // nothing. Larger replaces for experience and score, smaller for time and clear experience.
    void SetSubmitExp(int exp);
    void SetSubmitScore(int episode, int score);
    void SetSubmitTime(int episode, double time);
    void SetSubmitClearExp(int episode, int exp);

    int GetSubmitExp() const;
    int GetSubmitScore(int episode) const;
    // The largest double when nothing (or nothing readable) is queued.
    double GetSubmitTime(int episode) const;
    int GetSubmitClearExp(int episode) const;

    bool NeedToSubmitExp() const;
    bool NeedToSubmitScore(int episode) const;
    bool NeedToSubmitTime(int episode) const;
    bool NeedToSubmitClearExp(int episode) const;

    void ResetSubmitExp();
    void ResetSubmitScore(int episode);
    void ResetSubmitTime(int episode);
    void ResetSubmitClearExp(int episode);
    // The service's acknowledgement: clears the one entry whose board has this id.
    void ResetSubmit(const std::string& leaderboardId);

    // Hands every pending entry to the service; nothing is cleared here.
    void ProcessSubmit();

    // Service requests. Without a service they do nothing beyond the log lines of the submits.
    bool IsAuthenticated() const { return false; }
    void ManualAuthenticate() {}
    void SilentAuthenticate() {}
    void ShowLeaderboards() {}
    void ShowLeaderboardScore(int /*episode*/) {}
    void ShowLeaderboardTime(int /*episode*/) {}
    void InitEvents() {}
    void DoSubmitExp(int exp);
    void DoSubmitScore(int episode, int score);
    void DoSubmitTime(int episode, double time);
    void DoSubmitEpisodeClearExp(int episode, int exp);

    void Log(std::string_view text);

    bool IsInitialized() const { return m_bInitialized; }
    const std::string& LeaderboardIdExp() const { return m_leaderboardId_Exp; }
    const EpisodeTexts& LeaderboardIdScore() const { return m_leaderboardId_Score; }
    const EpisodeTexts& LeaderboardIdTime() const { return m_leaderboardId_Time; }
    const EpisodeTexts& LeaderboardIdClearExp() const { return m_leaderboardId_ClearExp; }

private:
    void InitLeaderboardIds();
    // False (and logged) for an episode without entries, or before Initialize made the keys.
    bool CanUse(const char* operation, int episode) const;
    bool CanUse(const char* operation) const;

    bool m_bInitialized = false;
    JSceneManager* m_sceneManagerRef = nullptr;
    // The registered manager's serial, so that a scene that ended without clearing its
    // registration is noticed without touching it.
    uint64_t m_sceneSerial = 0;
    std::string m_leaderboardId_Exp;
    EpisodeTexts m_leaderboardId_Score;
    EpisodeTexts m_leaderboardId_Time;
    EpisodeTexts m_leaderboardId_ClearExp;
    std::string m_keySubmitExp;
    EpisodeTexts m_keySubmitScore;
    EpisodeTexts m_keySubmitTime;
    EpisodeTexts m_keySubmitClearExp;
};
