#pragma once
#include <array>
#include <string>

#include "global/XLeaderboard.h"
#include "platform/Color.h"

// The game-wide state shared by every scene for the whole run. A static class: nothing is ever
// instantiated, and the scenes read and write the members directly.
class XGlobal {
public:
    XGlobal() = delete;

    enum class LANGUAGE : int { ENGLISH = 0, JAPANESE = 1, CHINESE = 2, KOREAN = 3, MAX = 4 };
    enum class RANGSTATUS : int { SIZE = 0, SPEED = 1, POWER = 2, DISTANCE = 3, MAX = 4 };
    enum class GAMEMODE : int { RPG_MODE = 0, SCOREATTACK_MODE = 1, TIMEATTACK_MODE = 2 };

    // Limits.
    static constexpr int MAX_EXP = 999999999;
    static constexpr int MAX_SCORE = 999999999;
    static constexpr int MAX_POPUP_VALUE = 99999;
    static constexpr int MAX_LEVEL = 10;
    static constexpr int MIN_BOOMERANGS = 2;
    static constexpr int MAX_BOOMERANGS = 8;
    static constexpr int MAX_STONES = 40;
    static constexpr int MAX_STATPOINTS = 3;
    static constexpr int NUM_STAGES = 12;
    static constexpr int NUM_EPISODES = 5;
    static constexpr int MAX_MEDALS = 10;
    static constexpr int MAX_LIFE = 3;
    static constexpr int NUM_RANGSTATUSLEVEL = 5;
    static constexpr int NUM_SAVESLOTS = 4;
    static constexpr int NUM_RANGSTATUS = static_cast<int>(RANGSTATUS::MAX);
    static_assert(XLeaderboard::NUM_EPISODES == NUM_EPISODES);
    static_assert(XLeaderboard::MAX_SUBMIT_VALUE == MAX_EXP && XLeaderboard::MAX_SUBMIT_VALUE == MAX_SCORE);

    // Texture pixels per second; the tiled backgrounds move +x and -y by this much.
    static constexpr float BACKGROUND_TILE_SPEED = 12.0f;
    // Design pixels along the entry path between neighbours of a sweeping formation.
    static constexpr float ENEMY_GAP = 88.0f;

    static constexpr int VERSION_MAJOR = 1;
    static constexpr int VERSION_MINOR = 3;
    static constexpr int VERSION_MINI = 0;

    static constexpr const char* SPRITEMANAGER_DEBUGLETTERBOX = "SpriteManager_DebugLetterBox";
    static constexpr const char* SPRITEMANAGER_DEBUGGRID = "SpriteManager_DebugGrid";

    // Opened by the title's information overlay.
    static constexpr const char* URL_WEBSITE = "https://www.vorlu-games.example/";
    static constexpr const char* URL_OTHERAPPS = "https://www.vorlu-games.example/apps/";

    // Compiled-in debug switches; the layers they draw in are switched off at scene start.
    static constexpr bool DISPLAY_DEGUB_LETTERBOX = false;
    static constexpr bool DISPLAY_DEBUG_GRID = false;

    static inline const Color COLOR_HUD{1.0f, 0.8f, 0.3f, 1.0f};
    static inline const Color COLOR_POPUP{1.0f, 0.9f, 0.6f, 1.0f};
    static inline const Color COLOR_BONUS{1.0f, 0.66f, 0.51f, 1.0f};
    static inline const Color COLOR_YELLOW{1.0f, 1.0f, 0.65f, 1.0f};
    static inline const Color COLOR_YELLOW_DARK{0.6f, 0.6f, 0.0f, 1.0f};

    using EpisodeInts = std::array<int, NUM_EPISODES>;

    // Start-up and the play-through in progress (never stored).
    static inline bool m_bInitialized = false;
    static inline LANGUAGE m_language = LANGUAGE::ENGLISH;
    static inline bool m_bShowStageSelect = false;
    static inline int m_stage = 0;
    static inline int m_life = 0;
    static inline GAMEMODE m_gameMode = GAMEMODE::RPG_MODE;
    static inline XLeaderboard m_leaderboard;

    // Settings, stored once for all save slots.
    static inline bool m_bSoundOn = true;
    static inline bool m_bMusicOn = true;
    static inline int m_saveSlot = 0;

    // Progress of the chosen save slot. The arrays start at zero; the new-slot values come from
    // ResetProgress, which the start-up runs before anything reads them.
    static inline int m_episode = 0;
    static inline int m_statusExp = 0;
    static inline int m_statusLevel = 1;
    static inline int m_statPoints = 0;
    static inline bool m_bShowTutorial = true;
    static inline std::array<int, NUM_RANGSTATUS> m_statusRang{};
    static inline std::array<int, MAX_BOOMERANGS> m_bHasBoomerang{};
    static inline EpisodeInts m_stageUnlocked{};
    static inline EpisodeInts m_bEpisodeUnlocked{};
    static inline EpisodeInts m_bEpisodeCleared{};
    static inline EpisodeInts m_bScoreAttackCleared{};
    static inline EpisodeInts m_bTimeAttackCleared{};
    static inline EpisodeInts m_episodeClearExp{};
    static inline EpisodeInts m_scoreAttackClearExp{};
    static inline EpisodeInts m_timeAttackClearExp{};
    static inline EpisodeInts m_highScore{};
    static inline std::array<double, NUM_EPISODES> m_bestTime{};

    static bool IsRPGMode() { return m_gameMode == GAMEMODE::RPG_MODE; }
    static bool IsScoreAttackMode() { return m_gameMode == GAMEMODE::SCOREATTACK_MODE; }
    static bool IsTimeAttackMode() { return m_gameMode == GAMEMODE::TIMEATTACK_MODE; }

    // Boomerang episode + 2 is the reward of an episode's first clear; beyond the last boomerang
    // there is nothing to win, so it counts as owned.
    static bool HasRangForEpisode(int episode);
    static void AcquireRangForEpisode(int episode);
    static int GetRangCount();

    // An episode outside 0..4 answers locked / not completed (and is logged).
    static bool ScoreAttackLocked(int episode);
    static bool ScoreAttackCompleted(int episode);
    static bool TimeAttackLocked(int episode);
    static bool TimeAttackCompleted(int episode);
    static int GetScoreAttackMedalCount();
    static int GetTimeAttackMedalCount();

    static std::string GetVersion();
    static XLeaderboard& Leaderboard() { return m_leaderboard; }

    // Once per run, at the start of the first scene: frame pacing, tools, language, settings,
    // entry paths and campaign, leaderboard queue, and the stored slot's progress. Writes nothing
    // to the store; later calls return at once. Defined in src/startup, above the database it
    // builds, so that this library does not link the one above it.
    static void Initialize();

    // Saved settings and progress. Only the chosen slot's progress is ever in memory: loading
    // replaces all of it, saving writes all of it.
    static void LoadSettings();
    static void SaveSettings();
    static void ResetProgress();
    static void LoadProgress();
    static void SaveProgress();
    static void SaveSelectedEpisode();
    // For the slot boxes: read straight from the store, clamped rather than validated.
    static void LoadProgressSummary(int saveSlot, int& level, int& exp, int& numRangs);
    // NaN is out of every limit.
    static bool OutOfLimit(int value, int min, int max);
    static bool OutOfLimitD(double value, double min, double max);
};
