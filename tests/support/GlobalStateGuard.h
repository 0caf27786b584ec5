/*
 * Saves a set of XGlobal statics when built and writes them back when destroyed, so a test can
 * change them freely within the guard's scope. State holds the saved values and Refs holds
 * references to the live statics under the same member names, which lets one Copy template work in
 * both directions. A new static needs an entry in State, Refs, Live and Copy. The lists of
 * XDatabase are outside its reach, so tests clear those themselves.
 */
#pragma once
#include "global/XGlobal.h"

// XGlobal is process-wide; every test that touches it restores what it found, so that the test
// order never matters and the static initial values stay observable.
class GlobalStateGuard {
public:
    GlobalStateGuard() { Copy(m_saved, Live()); }
    // Live returns a temporary, but its members are references, so assigning to them writes into
    // XGlobal itself.
    ~GlobalStateGuard() { Copy(Live(), m_saved); }
    // A copy would restore the same values a second time, at the end of its own life, over
    // whatever had been set since.
    GlobalStateGuard(const GlobalStateGuard&) = delete;
    GlobalStateGuard& operator=(const GlobalStateGuard&) = delete;

private:
    struct State {
        bool initialized;
        XGlobal::LANGUAGE language;
        bool showStageSelect;
        int stage;
        int life;
        XGlobal::GAMEMODE gameMode;
        bool soundOn;
        bool musicOn;
        int saveSlot;
        int episode;
        int statusExp;
        int statusLevel;
        int statPoints;
        bool showTutorial;
        // decltype follows the declaration in XGlobal, so a change of size or element type there
        // needs no edit here.
        decltype(XGlobal::m_statusRang) statusRang;
        decltype(XGlobal::m_bHasBoomerang) hasBoomerang;
        XGlobal::EpisodeInts stageUnlocked, episodeUnlocked, episodeCleared, scoreAttackCleared,
            timeAttackCleared, episodeClearExp, scoreAttackClearExp, timeAttackClearExp, highScore;
        decltype(XGlobal::m_bestTime) bestTime;
    };

    // Reference members cannot be rebound, so Refs has no usable assignment of its own and Copy
    // goes member by member.
    struct Refs {
        bool& initialized;
        XGlobal::LANGUAGE& language;
        bool& showStageSelect;
        int& stage;
        int& life;
        XGlobal::GAMEMODE& gameMode;
        bool& soundOn;
        bool& musicOn;
        int& saveSlot;
        int& episode;
        int& statusExp;
        int& statusLevel;
        int& statPoints;
        bool& showTutorial;
        decltype(XGlobal::m_statusRang)& statusRang;
        decltype(XGlobal::m_bHasBoomerang)& hasBoomerang;
        XGlobal::EpisodeInts &stageUnlocked, &episodeUnlocked, &episodeCleared, &scoreAttackCleared,
            &timeAttackCleared, &episodeClearExp, &scoreAttackClearExp, &timeAttackClearExp, &highScore;
        decltype(XGlobal::m_bestTime)& bestTime;
    };

    static Refs Live() {
        using G = XGlobal;
        // Values bind to the members of Refs by position, so the order must follow its
        // declaration. A reference left without a value does not compile.
        return {G::m_bInitialized,     G::m_language,           G::m_bShowStageSelect,
                G::m_stage,            G::m_life,               G::m_gameMode,
                G::m_bSoundOn,         G::m_bMusicOn,           G::m_saveSlot,
                G::m_episode,          G::m_statusExp,          G::m_statusLevel,
                G::m_statPoints,       G::m_bShowTutorial,      G::m_statusRang,
                G::m_bHasBoomerang,    G::m_stageUnlocked,      G::m_bEpisodeUnlocked,
                G::m_bEpisodeCleared,  G::m_bScoreAttackCleared, G::m_bTimeAttackCleared,
                G::m_episodeClearExp,  G::m_scoreAttackClearExp, G::m_timeAttackClearExp,
                G::m_highScore,        G::m_bestTime};
    }

    // The forwarding reference accepts both targets: the lvalue m_saved when saving and the
    // temporary Refs when restoring.
    template <typename To, typename From>
    static void Copy(To&& to, const From& from) {
        // Unlike a gap in Live, a member left out of this list still compiles, and its static
        // would then silently keep the test's value.
        to.initialized = from.initialized;
        to.language = from.language;
        to.showStageSelect = from.showStageSelect;
        to.stage = from.stage;
        to.life = from.life;
        to.gameMode = from.gameMode;
        to.soundOn = from.soundOn;
        to.musicOn = from.musicOn;
        to.saveSlot = from.saveSlot;
        to.episode = from.episode;
        to.statusExp = from.statusExp;
        to.statusLevel = from.statusLevel;
        to.statPoints = from.statPoints;
        to.showTutorial = from.showTutorial;
        to.statusRang = from.statusRang;
        to.hasBoomerang = from.hasBoomerang;
        to.stageUnlocked = from.stageUnlocked;
        to.episodeUnlocked = from.episodeUnlocked;
        to.episodeCleared = from.episodeCleared;
        to.scoreAttackCleared = from.scoreAttackCleared;
        to.timeAttackCleared = from.timeAttackCleared;
        to.episodeClearExp = from.episodeClearExp;
        to.scoreAttackClearExp = from.scoreAttackClearExp;
        to.timeAttackClearExp = from.timeAttackClearExp;
        to.highScore = from.highScore;
        to.bestTime = from.bestTime;
    }

    // Zeroed first, then filled by the constructor body before any test code can run.
    State m_saved{};
};
