#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <ostream>

#include <gtest/gtest.h>

#include "bosses/BossTestSupport.h"

// A boss fought to its death on its stage in each mode, until the episode is clear: the run is
// shared (XBossFightTest.cpp), each boss's test source gives what differs and instantiates it.
namespace boss_test {

// One boss's part of the run, made once the scene is started.
class BossFight {
public:
    explicit BossFight(PlayFixture& play) : m_play(play), m_game(play.Game()) {}
    virtual ~BossFight() = default;
    BossFight(const BossFight&) = delete;
    BossFight& operator=(const BossFight&) = delete;

    // Score and time attack walk to the boss stage; then the stage's boss is taken.
    virtual void WalkTo(XGlobal::GAMEMODE mode) = 0;
    virtual XBossBase* Boss() const = 0;
    // Each frame of the fight, after the hero's own throw: the hits driven at what can be hurt and
    // the boss's checks along the way.
    virtual void OnFightFrame(int /*frame*/) {}
    // What the boss checks once it died, once its show has ended, and at the episode's clear.
    virtual void AfterDeath() {}
    virtual void AfterShow() {}
    virtual void AtClear() {}

protected:
    PlayFixture& m_play;
    XGameManager& m_game;
};

template <class B>
class FightOf : public BossFight {
public:
    using BossFight::BossFight;
    void WalkTo(XGlobal::GAMEMODE mode) override {
        WalkToBossStage<B>(m_play, mode);
        m_boss = BossOf<B>(m_game);
    }
    XBossBase* Boss() const override { return m_boss; }

protected:
    B* m_boss = nullptr;
};

struct BossFightCase {
    int episode;
    uint64_t seed;
    // Upper bounds of the fight, of the death show and of the wait for the episode's clear.
    int fightSeconds;
    int showSeconds;
    int clearSeconds;
    // The show lasts at least this long.
    float minShowSeconds;
    // Gems still carried after the show in time attack (the other modes drop them all).
    int gemsLeftInTimeAttack;
    // The manager reads hidden exactly when the boss is.
    bool bManagerHiddenWithBoss;
    std::unique_ptr<BossFight> (*make)(PlayFixture& play);
};

template <class Fight>
std::unique_ptr<BossFight> Make(PlayFixture& play) {
    return std::make_unique<Fight>(play);
}

struct BossFightParam {
    const BossFightCase* fight;
    XGlobal::GAMEMODE mode;
};

inline std::string ModeName(XGlobal::GAMEMODE mode) {
    switch (mode) {
        case XGlobal::GAMEMODE::RPG_MODE: return "RPG";
        case XGlobal::GAMEMODE::SCOREATTACK_MODE: return "ScoreAttack";
        case XGlobal::GAMEMODE::TIMEATTACK_MODE: return "TimeAttack";
    }
    return "Mode" + std::to_string(static_cast<int>(mode));
}

inline std::string FightName(const ::testing::TestParamInfo<BossFightParam>& info) { return ModeName(info.param.mode); }

// Printed by the test's name, without the case's address.
inline void PrintTo(const BossFightParam& param, std::ostream* out) { *out << ModeName(param.mode); }

inline auto InEveryMode(const BossFightCase& fight) {
    return ::testing::Values(BossFightParam{&fight, XGlobal::GAMEMODE::RPG_MODE},
                             BossFightParam{&fight, XGlobal::GAMEMODE::SCOREATTACK_MODE},
                             BossFightParam{&fight, XGlobal::GAMEMODE::TIMEATTACK_MODE});
}
}  // namespace boss_test

class XBossFight : public ::testing::TestWithParam<boss_test::BossFightParam> {};
