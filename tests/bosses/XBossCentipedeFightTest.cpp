#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossCentipede.h"
#include "bosses/XBossManager.h"
#include "bosses/XCentipedeBody.h"
#include "bosses/XCentipedeEnd.h"
#include "bosses/XCentipedeHead.h"
#include "game/XBulletFireball.h"
#include "game/XBulletManager.h"
#include "game/XBulletTrail.h"
#include "game/XMainChara.h"

using namespace boss_test;
using G = XGameManager;

namespace {
XCentipedeHead& HeadOf(const XBossCentipede& boss) { return dynamic_cast<XCentipedeHead&>(*boss.Segment(0)); }

// Nothing of the centipede shows or sounds: no segment or what it carries, no flame flash, no
// flame or charge sound.
void ExpectNothingOfTheCentipedeLeft(G& game, const XBossCentipede& boss) {
    for (int i = 0; i < boss.NumSegments(); ++i) EXPECT_FALSE(boss.Segment(i)->Shown()) << i;
    const XCentipedeHead& head = HeadOf(boss);
    for (int side = 0; side < 2; ++side) {
        EXPECT_FALSE(head.Tusk(side)->Shown());
        EXPECT_FALSE(head.Flash(side)->Shown());
    }
    for (int i = 2; i < XBossCentipede::INDEX_TAIL; ++i)
        EXPECT_FALSE(dynamic_cast<XCentipedeBody&>(*boss.Segment(i)).Legs()->Shown()) << i;
    const auto& tail = dynamic_cast<XCentipedeEnd&>(*boss.Segment(XBossCentipede::INDEX_TAIL));
    EXPECT_FALSE(tail.Gun()->Shown());
    EXPECT_FALSE(tail.Spike(0)->Shown());
    EXPECT_TRUE(SoundStopped(game, game.AudioFlamethrower()));
    EXPECT_TRUE(SoundStopped(game, game.AudioLaserCharge()));
}

// The last segment from the tail forward that still has life, or the head once all are broken.
int NextTarget(const XBossCentipede& boss) {
    for (int i = XBossCentipede::INDEX_TAIL; i >= 2; --i)
        if (boss.Segment(i)->Life() > 0) return i;
    return XBossCentipede::INDEX_HEAD;
}
}  // namespace

// The centipede's stage: it warns from the stage's build with its whole life and gem list, and
// heads the hero's collision list with no beams after it.
TEST(XBossCentipedeFight, TheStageBuildsAWarningCentipede) {
    PlayFixture play(BossStage(2));
    G& game = play.Game();
    XBossCentipede* boss = BossOf<XBossCentipede>(game);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->State(), XBossBase::WARNING);
    EXPECT_EQ(play.CountLog("Boss: Life=670, Exp=" + std::to_string(boss->TotalExp()) + ", Gems=95"), 1);
    EXPECT_EQ(game.MainChara()->CollideCheckObjList()[0], boss);
    EXPECT_TRUE(boss->BulletRefList().empty());
    ASSERT_GT(play.StepUntil([&] { return boss->State() == XBossBase::ATTACK; }, 60 * 30), 0);
    for (int i = 0; i < boss->NumSegments(); ++i) EXPECT_TRUE(boss->Segment(i)->Shown()) << i;
}

// Stage 3-12 in each mode (score and time attack walk the episode from its first stage, its
// enemies put away) until the centipede dies. The hero throws by taps on the touch strip; since its
// boomerangs meet the segments only where the paths cross its column, and the head can be hurt
// only after the last of 21 segments, hits are also driven straight at the segments, tail first,
// then at the head. The hero is kept out of the boss's way, so that the fight cannot end in a game
// over. The life bar reads the sum of the segments every
// frame, the show ends with every gem dropped (time attack too), the episode is clear and nothing
// of the boss is left.
TEST(XBossCentipedeFight, TheCentipedeDiesAndTheEpisodeIsClearInEveryMode) {
    for (XGlobal::GAMEMODE mode :
         {XGlobal::GAMEMODE::RPG_MODE, XGlobal::GAMEMODE::SCOREATTACK_MODE, XGlobal::GAMEMODE::TIMEATTACK_MODE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        PlayOptions options = BossStage(2, mode);
        options.seed = 23;
        PlayFixture play(options);
        G& game = play.Game();
        ASSERT_NO_FATAL_FAILURE(WalkToBossStage<XBossCentipede>(play, mode));
        XBossCentipede* boss = BossOf<XBossCentipede>(game);
        ASSERT_NE(boss, nullptr);
        KeepHeroOutOfTheFight(game);
        Rang rang(&game);
        int frame = 0;
        const int fought = play.StepUntil(
            [&] {
                ++frame;
                if (frame % 12 == 0) play.Tap({game.MainChara()->Pos().x, -460.0f});
                if (boss->State() == XBossBase::ATTACK) {
                    // Summed at the boss's update; the frame's thrown boomerangs hit after it.
                    EXPECT_GE(boss->Life(), boss->TotalLife());
                    if (frame % 3 == 0) {
                        const XCentipedeBodyPart& target = *boss->Segment(NextTarget(*boss));
                        rang.HitAt(*boss, target.PosFinal());
                    }
                }
                return boss->State() == XBossBase::DEATH;
            },
            60 * 180);
        ASSERT_GT(fought, 0) << "life left " << boss->Life();
        EXPECT_EQ(boss->Life(), 0);
        const int shown = play.StepUntil([&] { return game.BossManager()->IsHidden(); }, 60 * 40);
        ASSERT_GT(shown, 0);
        EXPECT_GE(static_cast<float>(shown) * FRAME, 0.2f * 22.0f + 1.2f + 12.0f - FRAME);
        EXPECT_EQ(boss->NumStones(), 0) << "the gems drop in every mode";
        ExpectNothingOfTheCentipedeLeft(game, *boss);
        ASSERT_GT(play.StepUntilState(G::EPISODE_CLEAR, 60 * 30), 0);
        ExpectNothingOfTheCentipedeLeft(game, *boss);
    }
}

// A retry in the middle of the flame rebuilds the stage: the old centipede leaves through state
// -1, no flame sound, charge sound, flash or fireball is left behind, and the new one warns from
// the start with its whole life.
TEST(XBossCentipedeFight, ARetryDuringTheFlameLeavesNothingOfTheOld) {
    PlayFixture play(BossStage(2));
    G& game = play.Game();
    XBossCentipede* old = BossOf<XBossCentipede>(game);
    KeepHeroOutOfTheFight(game);
    ASSERT_GT(play.StepUntil([&] { return old->State() == XBossBase::ATTACK; }, 60 * 30), 0);
    old->StartPath(5, 1.0f);
    ASSERT_GT(play.StepUntil([&] { return old->Segment(0)->State() == XCentipedeBodyPart::FLAME_ON; }, 60 * 5), 0);
    ASSERT_FALSE(SoundStopped(game, game.AudioFlamethrower()));
    old->Segment(5)->SetLife(0);

    game.ResetForNewStage();
    XBossCentipede* boss = BossOf<XBossCentipede>(game);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->State(), XBossBase::WARNING);
    EXPECT_EQ(boss->Life(), 670);
    EXPECT_EQ(boss->PathIndex(), 0);
    EXPECT_FLOAT_EQ(boss->SpeedScale(), 1.0f);
    ExpectNothingOfTheCentipedeLeft(game, *boss);
    for (const XBulletFireball* b : game.BulletManager()->FireballList()) EXPECT_FALSE(b->Shown());
    for (const XBulletTrail* b : game.BulletManager()->TrailList()) EXPECT_FALSE(b->Shown());
    ASSERT_GT(play.StepUntil([&] { return boss->State() == XBossBase::ATTACK; }, 60 * 30), 0);
    EXPECT_EQ(boss->AttackStateCount(XBossCentipede::NORMAL), 1);
}

// Leaving the scene mid-flame releases every quad the centipede made and its flame sound.
TEST(XBossCentipedeFight, LeavingMidFlameReleasesTheCentipede) {
    PlayFixture play(BossStage(2));
    G& game = play.Game();
    XBossCentipede* boss = BossOf<XBossCentipede>(game);
    KeepHeroOutOfTheFight(game);
    ASSERT_GT(play.StepUntil([&] { return boss->State() == XBossBase::ATTACK; }, 60 * 30), 0);
    boss->StartPath(5, 1.0f);
    ASSERT_GT(play.StepUntil([&] { return boss->Segment(0)->State() == XCentipedeBodyPart::FLAME_CHARGE; }, 60 * 5), 0);
    play.Step(2);
    ASSERT_FALSE(SoundStopped(game, game.AudioLaserCharge()));
    play.ClearSounds();
    game.SceneEnd();
    EXPECT_EQ(game.BossManager(), nullptr);
    bool bChargeStopped = false;
    for (const NullAudioDevice::Event& e : play.Audio().Events())
        if (e.kind == NullAudioDevice::Event::Kind::Stop && e.path == "Sound/LaserCharge") bChargeStopped = true;
    EXPECT_TRUE(bChargeStopped);
    for (const char* layer : {XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT, XGameLayers::PARTICLE_BACK})
        EXPECT_EQ(play.Layer(layer)->QuadCount(), 0u) << layer;
}
