#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "EnemyTestSupport.h"
#include "game/XBulletManager.h"
#include "game/XMainChara.h"

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Random throws and drags on the lower half of the screen from the test's own seeded source, so
// that the game's random stream stays the game's.
class RandomPlayer {
public:
    explicit RandomPlayer(uint64_t seed) : m_rng(static_cast<std::mt19937::result_type>(seed)) {}

    // Before each frame.
    void Act(PlayFixture& play) {
        if (m_dragFrames > 0) {
            m_dragPos.x += m_dragStep;
            play.TouchMove(m_dragPos);
            if (--m_dragFrames == 0) play.TouchUp(m_dragPos);
            return;
        }
        if (Uniform(0.0f, 1.0f) > 0.08f) return;
        const Vector2 pos{Uniform(-300.0f, 300.0f), Uniform(-540.0f, -180.0f)};
        if (Uniform(0.0f, 1.0f) < 0.6f) {
            play.Tap(pos);
            return;
        }
        m_dragPos = pos;
        m_dragFrames = static_cast<int>(Uniform(8.0f, 40.0f));
        m_dragStep = (Uniform(-300.0f, 300.0f) - pos.x) / static_cast<float>(m_dragFrames);
        play.TouchDown(pos);
    }

private:
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_rng); }

    std::mt19937 m_rng;
    Vector2 m_dragPos;
    float m_dragStep = 0.0f;
    int m_dragFrames = 0;
};

// Where something of the play has no defined place: an enemy, the crab, a bullet or the hero.
std::string FirstUndefined(XGameManager& game) {
    for (XEnemyBase* enemy : game.EnemyManager()->EnemyList())
        if (!Finite(enemy->Pos()) || !std::isfinite(enemy->Rot())) return XEnemyKind::Of(enemy->Type()).name;
    if (const XEnemyBase* crab = game.EnemyManager()->EnemyCrab(); crab && !Finite(crab->Pos())) return "crab";
    const XBulletManager& bullets = *game.BulletManager();
    for (const auto* b : bullets.DropList())
        if (!Finite(b->Pos())) return "drop bullet";
    for (const auto* b : bullets.LaserList())
        if (!Finite(b->Pos()) || !std::isfinite(b->LengthCurrent())) return "laser";
    for (const auto* b : bullets.TrailList())
        if (!Finite(b->Pos())) return "trail bullet";
    for (const auto* b : bullets.SmallFrontList())
        if (!Finite(b->Pos())) return "small bullet";
    if (!Finite(game.MainChara()->Pos())) return "hero";
    return {};
}

constexpr int SOAK_FRAMES = 60 * 60;
constexpr int NON_BOSS_STAGES = 11;
}  // namespace

struct SoakCase {
    int episode;
    uint64_t seed;
};

class XEnemyRandomPlaySoak : public testing::TestWithParam<SoakCase> {};

// Every stage but the boss's, from its start, under random throws and drags for a fixed time,
// with three seeds: nothing of the play ever loses its place, and the play goes on to the home
// formation's attacks.
TEST_P(XEnemyRandomPlaySoak, RandomPlayKeepsEveryPlaceDefined) {
    const int episode = GetParam().episode;
    const uint64_t seed = GetParam().seed;
    for (int stage = 0; stage < NON_BOSS_STAGES; ++stage) {
        SCOPED_TRACE(testing::Message() << "stage " << episode + 1 << "-" << stage + 1 << " seed " << seed);
        PlayOptions options = InMode(XGlobal::GAMEMODE::RPG_MODE, seed);
        options.episode = episode;
        options.stage = stage;
        PlayFixture play(options);
        RandomPlayer player(seed * 7919u + static_cast<uint64_t>(episode * 100 + stage));
        int frame = 0;
        int attacks = 0;
        XGlobal::m_life = XGlobal::MAX_LIFE;
        for (; frame < SOAK_FRAMES && play.InGame(); ++frame) {
            // Every hit costs the hero a heart; it always has one more, so that the stage
            // plays on to its home formation's attacks.
            XGlobal::m_life = XGlobal::MAX_LIFE;
            player.Act(play);
            play.Step();
            if (!play.InGame()) break;
            for (const XEnemyBase* enemy : play.Game().EnemyManager()->EnemyList())
                if (enemy->State() == XEnemyBase::ATTACK && enemy->StateTime() <= kFrame) ++attacks;
            const std::string undefined = FirstUndefined(play.Game());
            ASSERT_TRUE(undefined.empty()) << undefined << " at frame " << frame;
        }
        EXPECT_EQ(frame, SOAK_FRAMES);
        // The play went on to the home formation's attacks.
        EXPECT_GT(attacks, 0);
    }
}

namespace {
std::vector<SoakCase> SoakCases() {
    std::vector<SoakCase> cases;
    for (int episode = 0; episode < 5; ++episode)
        for (uint64_t seed : {11u, 23u, 37u}) cases.push_back({episode, seed});
    return cases;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(EpisodesAndSeeds, XEnemyRandomPlaySoak, testing::ValuesIn(SoakCases()),
                         [](const testing::TestParamInfo<SoakCase>& info) {
                             return "Episode" + std::to_string(info.param.episode + 1) + "Seed" +
                                    std::to_string(info.param.seed);
                         });
