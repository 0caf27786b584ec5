#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/SceneLayers.h"
#include "game/XParticleManager.h"
#include "platform/HostScene.h"
#include "platform/HostSpriteLayer.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

namespace {
// What the scene's objects hold: quads per layer and the objects that are neither layers nor
// cameras (sprite clients, sound sources, templates).
struct Census {
    std::map<std::string, size_t> quads;
    std::multiset<std::string> others;
    size_t soundSources = 0;
};

Census Take(Host& host) {
    Census c;
    host.scene().ForEach([&](const HostObject& o) {
        if (o.spriteLayer) {
            c.quads[o.name()] += o.spriteLayer->QuadCount();
        } else if (!o.camera) {
            c.others.insert(o.name());
        }
        if (o.soundSource) ++c.soundSources;
    });
    return c;
}
}  // namespace

// Nothing of a play-through goes with the scene: the end step releases every quad, sound source
// and object the scene built, the bullet pools, the boss and the fader's hourglass included.
TEST(XGameManagerEnd, TheEndStepReleasesEverythingTheSceneBuilt) {
    PlayOptions options;
    options.stage = 11;  // a boss with its beam
    PlayFixture play(options);
    XGameManager& game = play.Game();
    play.Step(60);
    game.ParticleManager()->CreateExplosion({0, 0}, 1.0f, false);
    const Census running = Take(play.host());
    ASSERT_GT(running.quads.at("SpriteManager_GameChara"), 0u);
    ASSERT_GT(running.soundSources, 0u);

    game.SceneEnd();
    const Census ended = Take(play.host());
    for (const auto& [layer, quads] : ended.quads) EXPECT_EQ(quads, 0u) << layer;
    EXPECT_EQ(ended.soundSources, 0u);
    EXPECT_TRUE(ended.others.empty()) << "left: " << *ended.others.begin();
    EXPECT_EQ(XGlobal::Leaderboard().SceneManager(), nullptr);
    EXPECT_EQ(game.MainChara(), nullptr);
    EXPECT_EQ(game.StageInfo(), nullptr);
    game.SceneEnd();  // the host's own end step follows; a second one finds nothing to do
}

// Game, Game again, then the title stand-in, whose tap starts Game once more: every visit builds
// the same scene and leaves nothing of the one before.
TEST(XGameManagerEnd, ReloadingTheSceneAndLeavingForTheTitleLeavesNothingBehind) {
    PlayFixture play;
    play.Step(90);
    const Census first = Take(play.host());

    ASSERT_TRUE(play.host().LoadScene("Game"));
    play.Step();
    ASSERT_TRUE(play.InGame());
    EXPECT_EQ(play.Game().State(), XGameManager::FADEIN) << "a fresh scene";
    play.Step(89);
    const Census second = Take(play.host());
    EXPECT_EQ(second.quads, first.quads);
    EXPECT_EQ(second.others, first.others);
    EXPECT_EQ(second.soundSources, first.soundSources);

    ASSERT_TRUE(play.host().LoadScene("Title"));
    play.Step();
    ASSERT_EQ(play.SceneName(), "Title");
    const Census title = Take(play.host());
    // Opened as after a play-through: on the stage select, whose first stage button starts stage 1
    // in the role-playing mode.
    XGlobal::m_bShowStageSelect = true;
    ASSERT_TRUE(play.host().LoadScene("Title"));
    play.Step();
    EXPECT_EQ(Take(play.host()).others, title.others) << "the Game scene left objects in the title";
    EXPECT_EQ(Take(play.host()).quads, title.quads);

    XGlobal::m_gameMode = XGlobal::GAMEMODE::SCOREATTACK_MODE;
    XGlobal::m_stage = 12;
    play.StepSeconds(1.2f);
    play.Tap({-234.0f, 288.0f});
    ASSERT_GT(play.StepUntil([&] { return play.InGame(); }, 120), 0);
    EXPECT_TRUE(XGlobal::IsRPGMode());
    EXPECT_EQ(XGlobal::m_stage, 0);
    play.Step(89);
    const Census again = Take(play.host());
    EXPECT_EQ(again.quads, first.quads);
    EXPECT_EQ(again.others, first.others);
}
