/*
 * Plays whole stages under seeded random input and checks after each frame that enemies,
 * boomerangs and hero are at finite positions and that no error was logged by the end.
 * RandomPlayer sends its touches before a frame, the scene steps, then CountNonFinite looks at the
 * result. One test plays the stages that hold certain kinds, once per episode and seed; the other
 * brings up the crab of each episode's third stage. A run ends after 25 seconds of play, or
 * earlier when the stage is cleared or the hero dies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "EnemyTestSupport.h"
#include "game/XBulletManager.h"
#include "game/XRangManager.h"

namespace {
// The kinds whose stages this soak plays.
const std::set<ENEMYTYPE> kKinds = {ENEMYTYPE::JELLYFISH, ENEMYTYPE::JELLYFISH_KING, ENEMYTYPE::RABBIT,
                                    ENEMYTYPE::MUSHROOM,  ENEMYTYPE::BUTTERFLY,      ENEMYTYPE::SEAURCHIN};

// The non-boss stages of an episode that hold one of the kinds (read from a scene's campaign).
std::vector<int> StagesWithKinds(int episode) {
    EnemyScene scene;
    std::vector<int> stages;
    const XEpisodeInfo* ep = XDatabase::GetEpisodeInfo(episode);
    // An unknown episode gives a null pointer, and with it an empty list. The indices count from 0
    // and come out in rising order.
    for (int s = 0; ep && s < static_cast<int>(ep->m_stageList.size()); ++s) {
        const XStageInfo& stage = *ep->m_stageList[static_cast<size_t>(s)];
        if (stage.IsBossStage()) continue;
        bool bHolds = false;
        for (const auto& wave : stage.m_waveList)
            for (const auto& formation : wave->m_formationList)
                for (const auto& slot : formation->m_enemyList) bHolds = bHolds || kKinds.count(slot->m_enemyType) > 0;
        if (bHolds) stages.push_back(s);
    }
    return stages;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Random throws and drags on the lower half of the screen, from their own seeded source.
class RandomPlayer {
public:
    explicit RandomPlayer(uint64_t seed) : m_random(static_cast<std::mt19937::result_type>(seed)) {}

    // Called once before each step. While the finger is down it drags, and lifts with a chance of
    // 1 in 40, so a drag lasts about 40 frames on average. While it is up, a tap comes with a
    // chance of 1 in 8; only without a tap is a new drag tried, at 1 in 30.
    void BeforeFrame(PlayFixture& play) {
        if (m_bDown) {
            m_pos = Clamp(m_pos + Vector2(Uniform(-40.0f, 40.0f), Uniform(-10.0f, 10.0f)));
            play.TouchMove(m_pos);
            if (Chance(1.0f / 40.0f)) {
                play.TouchUp(m_pos);
                m_bDown = false;
            }
        } else if (Chance(1.0f / 8.0f)) {
            play.Tap(Clamp({Uniform(-300.0f, 300.0f), Uniform(-540.0f, -120.0f)}));
        } else if (Chance(1.0f / 30.0f)) {
            m_pos = Clamp({Uniform(-300.0f, 300.0f), Uniform(-540.0f, -120.0f)});
            play.TouchDown(m_pos);
            m_bDown = true;
        }
    }

private:
    // Taps and drag starts are drawn inside these bounds already; it is the steps of a long drag
    // that could wander out.
    static Vector2 Clamp(Vector2 p) {
        return {JTools::ClampF(p.x, -310.0f, 310.0f), JTools::ClampF(p.y, -550.0f, -110.0f)};
    }
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_random); }
    bool Chance(float p) { return Uniform(0.0f, 1.0f) < p; }

    std::mt19937 m_random;
    // Carries a drag from one frame to the next. m_pos has a meaning only while this is true.
    bool m_bDown = false;
    Vector2 m_pos;
};

struct SoakCase {
    int episode;
    uint64_t seed;
};

class XEnemyKindSoak : public testing::TestWithParam<SoakCase> {};
}  // namespace

namespace {
// Every enemy of the stage, the crab, the boomerangs and the hero at finite places; reports the
// first one that is not.
int CountNonFinite(XGameManager& game, int frame) {
    int bad = 0;
    // A copy, so the crab can be appended without changing the manager's own list.
    std::vector<XEnemyBase*> enemies = game.EnemyManager()->EnemyList();
    if (XEnemyBase* crab = game.EnemyManager()->EnemyCrab()) enemies.push_back(crab);
    for (const XEnemyBase* enemy : enemies) {
        if (Finite(enemy->Pos()) && Finite(enemy->PosFinal()) && std::isfinite(enemy->Rot())) continue;
        if (bad++ == 0) ADD_FAILURE() << "enemy type " << static_cast<int>(enemy->Type()) << " at frame " << frame;
    }
    for (const auto& rang : game.RangManager()->BoomerangList())
        if (!Finite(rang->Pos()) && bad++ == 0) ADD_FAILURE() << "boomerang at frame " << frame;
    if (!Finite(game.MainChara()->Pos()) && bad++ == 0) ADD_FAILURE() << "hero at frame " << frame;
    return bad;
}
}  // namespace

TEST(XEnemyKindSoakCrab, TheThirdStageOfEachEpisodeWithItsCrabWalkingUnderRandomPlay) {
    for (int episode = 0; episode < 5; ++episode) {
        SCOPED_TRACE(testing::Message() << "episode " << episode + 1);
        PlayOptions options = InMode(XGlobal::GAMEMODE::RPG_MODE, static_cast<uint64_t>(episode) + 11u);
        options.episode = episode;
        EnemyScene scene(options);
        // The first two stages clear at once, so the third is the crab's.
        scene.EmptyStage();
        // Rebuild starts the first stage anew, now empty. The second stage is emptied after that,
        // before play reaches it.
        scene.Rebuild();
        XDatabase::GetStageInfo(episode, 1)->m_waveList.clear();
        // Stages count from 0, so 2 is the third. The limit is two minutes of play.
        ASSERT_GT(scene.play.StepUntil([&] { return XGlobal::m_stage == 2; }, 60 * 60 * 2), 0);
        XEnemyBase* crab = scene.Manager().EnemyCrab();
        ASSERT_NE(crab, nullptr);
        crab->StartAttack();
        RandomPlayer player(static_cast<uint64_t>(episode) * 104729u + 1u);
        int bad = 0;
        for (int frame = 0; frame < 60 * 25; ++frame) {
            player.BeforeFrame(scene.play);
            scene.play.Step();
            ASSERT_TRUE(scene.play.InGame());
            XGameManager& game = scene.Game();
            // Two clears are already behind it from the empty stages, so only a third one ends the
            // run.
            if (game.StageClearCount() > 2 || game.State() == XGameManager::GAMEOVER) break;
            bad += CountNonFinite(game, frame);
        }
        EXPECT_EQ(bad, 0);
        EXPECT_EQ(scene.play.CountLog("[ERROR]"), 0);
    }
}

TEST_P(XEnemyKindSoak, StagesPlayUnderRandomThrowsAndDragsWithoutANonFinitePosition) {
    constexpr int kFrames = 60 * 25;
    const SoakCase c = GetParam();
    const std::vector<int> stages = StagesWithKinds(c.episode);
    for (int stage : stages) {
        SCOPED_TRACE(testing::Message() << "stage " << c.episode + 1 << "-" << stage + 1 << " seed " << c.seed);
        PlayOptions options = InMode(XGlobal::GAMEMODE::RPG_MODE, c.seed);
        options.episode = c.episode;
        options.stage = stage;
        EnemyScene scene(options);
        // The stage is part of the seed, so the stages of one case get different input while each
        // run can be repeated: seed 1 gives 7919 for stage 0 and 7920 for stage 1.
        RandomPlayer player(c.seed * 7919u + static_cast<uint64_t>(stage));
        int bad = 0;
        int frame = 0;
        for (; frame < kFrames; ++frame) {
            player.BeforeFrame(scene.play);
            scene.play.Step();
            // A fatal check: it leaves the test before Game() is used outside of play.
            ASSERT_TRUE(scene.play.InGame());
            XGameManager& game = scene.Game();
            // The stage cleared or the hero died: the soak of this stage is over.
            if (game.StageClearCount() > 0 || game.State() == XGameManager::GAMEOVER) break;
            bad += CountNonFinite(game, frame);
        }
        EXPECT_EQ(bad, 0);
        EXPECT_EQ(scene.play.CountLog("[ERROR]"), 0);
    }
}

// Five episodes with three seeds each make 15 cases. The name counts episodes from 1 and uses
// letters and digits only, as GoogleTest asks of parameter names; {0, 2} becomes Episode1Seed2.
INSTANTIATE_TEST_SUITE_P(EpisodesAndSeeds, XEnemyKindSoak,
                         testing::Values(SoakCase{0, 1}, SoakCase{0, 2}, SoakCase{0, 3}, SoakCase{1, 1}, SoakCase{1, 2},
                                         SoakCase{1, 3}, SoakCase{2, 1}, SoakCase{2, 2}, SoakCase{2, 3},
                                         SoakCase{3, 1}, SoakCase{3, 2}, SoakCase{3, 3}, SoakCase{4, 1},
                                         SoakCase{4, 2}, SoakCase{4, 3}),
                         [](const testing::TestParamInfo<SoakCase>& info) {
                             return "Episode" + std::to_string(info.param.episode + 1) + "Seed" +
                                    std::to_string(info.param.seed);
                         });
