#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bosses/XBossBase.h"
#include "bosses/XBossManager.h"
#include "framework/JAudioManager.h"
#include "framework/JScreenObj.h"
#include "global/XGlobal.h"
#include "game/XBoomerang.h"
#include "game/XMainChara.h"
#include "platform/HostSoundSource.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// Frames of 1/60 s of a boss driven by hand on a started Game scene (whose own stage has no boss
// unless the options name one). The scene itself is not stepped, so nothing else moves.
namespace boss_test {
constexpr float FRAME = 1.0f / 60.0f;

inline int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

inline void RunFor(XBossBase& boss, float seconds) {
    for (int i = Frames(seconds); i > 0; --i) boss.Update(FRAME);
}

// Frames updated until the condition held (checked after each), or -1.
inline int RunUntil(XBossBase& boss, const std::function<bool()>& condition, int maxFrames = 60 * 120) {
    for (int i = 1; i <= maxFrames; ++i) {
        boss.Update(FRAME);
        if (condition()) return i;
    }
    return -1;
}

// From its Create straight into its attack, shown, as after the warning.
inline void StartAttack(XBossBase& boss) {
    boss.SetState(XBossBase::WARNING, true);
    boss.SetState(XBossBase::ATTACK, true);
}

// The twelfth stage of the episode (0-based), in the mode.
inline PlayOptions BossStage(int episode, XGlobal::GAMEMODE mode = XGlobal::GAMEMODE::RPG_MODE) {
    PlayOptions options;
    options.mode = mode;
    options.episode = episode;
    options.stage = 11;
    return options;
}

// The scene's boss as that kind, or null.
template <class Boss>
Boss* BossOf(XGameManager& game) {
    return dynamic_cast<Boss*>(game.BossManager()->Boss());
}

// Score and time attack play the episode from its first stage, so they walk to its boss stage with
// every stage's enemies put away; the role-playing mode starts on it.
template <class Boss>
void WalkToBossStage(PlayFixture& play, XGlobal::GAMEMODE mode) {
    if (mode == XGlobal::GAMEMODE::RPG_MODE) return;
    EXPECT_EQ(BossOf<Boss>(play.Game()), nullptr);
    ASSERT_GT(play.StepUntil(
                  [&] {
                      play.HideEnemies();
                      return XGlobal::m_stage == 11;
                  },
                  60 * 900),
              0);
}

// The hero flies on untouched: the boss, its beams and every bullet leave its collision list (until
// the next stage build), for tests of the fight that must not end in a game over.
inline void KeepHeroOutOfTheFight(XGameManager& game) { game.MainChara()->ResetCollideCheckObjList(); }

// A small shown circle that stands for the hero or a boomerang in a collision test.
class Probe {
public:
    explicit Probe(JSceneManager* manager, Vector2 pos = Vector2(), float radius = 4.0f) : m_obj(manager) {
        m_obj.AddCollideCircle(Vector2(), radius);
        MoveTo(pos);
    }
    void MoveTo(Vector2 pos) {
        m_obj.SetPos(pos);
        m_obj.Transform();
    }
    JScreenObj& obj() { return m_obj; }

private:
    JScreenObj m_obj;
};

// A boomerang at a point, tested and handled the way its swept step does: the boss's own
// collision test, then its hit handler when that found something.
class Rang {
public:
    explicit Rang(JSceneManager* manager) : m_rang(manager) { m_rang.AddCollideCircle(Vector2(), 15.0f); }
    // Whether the boss reported the hit; its handler has run when it did.
    bool HitAt(XBossBase& boss, Vector2 pos) {
        m_rang.SetPos(pos);
        m_rang.Transform();
        if (!boss.CheckCollision(&m_rang)) return false;
        EXPECT_TRUE(boss.ProcessHit(m_rang));
        return true;
    }
    XBoomerang& rang() { return m_rang; }

private:
    XBoomerang m_rang;
};

inline std::vector<float> PitchesPlayed(PlayFixture& play, const std::string& path) {
    std::vector<float> pitches;
    for (const NullAudioDevice::Event& e : play.Audio().Events())
        if (e.kind == NullAudioDevice::Event::Kind::Play && e.path == path) pitches.push_back(e.pitch);
    return pitches;
}

inline const JAudioSource* Sound(XGameManager& game, int index) { return game.AudioManager()->Sound(index); }
inline bool SoundStopped(XGameManager& game, int index) { return game.AudioManager()->SoundStopped(index); }
inline float SoundPitch(XGameManager& game, int index) {
    const JAudioSource* s = Sound(game, index);
    return s && s->HostSource() ? s->HostSource()->pitch() : -1.0f;
}
}  // namespace boss_test
