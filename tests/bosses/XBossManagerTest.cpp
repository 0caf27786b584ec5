#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/BossFightSupport.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossMoth.h"
#include "bosses/XBossMudCrab.h"
#include "bosses/XBossShark.h"
#include "bosses/XBossTurbanShell.h"
#include "bosses/XEffectLaserCharge.h"
#include "bosses/XEffectLaserFlash.h"
#include "framework/JSprite.h"
#include "game/XBulletLightning.h"
#include "game/XBulletManager.h"
#include "game/XBulletSmall.h"
#include "game/XMainChara.h"
#include "game/XParticle.h"
#include "game/XParticleManager.h"

using namespace boss_test;
using G = XGameManager;

namespace {
// Nothing of the moth shows or sounds: no piece, beam, flash or charge, no laser sound.
void ExpectNothingOfTheMothLeft(G& game, const XBossMoth& moth) {
    for (int p = 0; p < XBossMoth::NUM_PIECES; ++p)
        for (int side = 0; side < 2; ++side)
            if (const JSprite* s = moth.Piece(static_cast<XBossMoth::PIECE>(p), side)) {
                EXPECT_FALSE(s->Shown()) << p;
            }
    for (int side = 0; side < 2; ++side) {
        EXPECT_FALSE(moth.Lightning(side)->Shown());
        EXPECT_FALSE(moth.Flash(side)->Shown());
        EXPECT_FALSE(moth.Charge(side)->Shown());
    }
    EXPECT_TRUE(SoundStopped(game, game.AudioLaserLoop()));
    EXPECT_TRUE(SoundStopped(game, game.AudioLaserCharge()));
    EXPECT_FLOAT_EQ(SoundPitch(game, game.AudioWing()), 1.0f);
}
}  // namespace

// Every boss has its class: a stage without a boss has no boss and no beams, and counts as hidden;
// a type no boss has builds none.
TEST(XBossManager, StagesWithoutABossClassHaveNoBoss) {
    struct Case {
        int episode;
        int stage;
    };
    const Case cases[] = {{0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.episode) + "-" + std::to_string(c.stage));
        PlayOptions options;
        options.episode = c.episode;
        options.stage = c.stage;
        PlayFixture play(options);
        XBossManager& bosses = *play.Game().BossManager();
        EXPECT_EQ(bosses.Boss(), nullptr);
        EXPECT_EQ(bosses.BulletRefList(), nullptr);
        EXPECT_TRUE(bosses.IsHidden());
        bosses.Update(FRAME);
        EXPECT_EQ(bosses.Boss(), nullptr);
        if (c.stage == 11) {
            EXPECT_GT(play.StepUntilState(G::EPISODE_CLEAR, 60 * 20), 0) << "cleared at once";
        }
    }
    PlayFixture play;
    XBossManager& bosses = *play.Game().BossManager();
    for (int type : {-1, 5, 99}) EXPECT_EQ(bosses.CreateBoss(type), nullptr) << type;
    std::unique_ptr<XBossBase> moth = bosses.CreateBoss(XBossManager::MOTH);
    ASSERT_NE(dynamic_cast<XBossMoth*>(moth.get()), nullptr);
    EXPECT_EQ(moth->State(), XBossBase::HIDDEN);
    moth->Destroy();
    std::unique_ptr<XBossBase> shark = bosses.CreateBoss(XBossManager::SHARK);
    ASSERT_NE(dynamic_cast<XBossShark*>(shark.get()), nullptr);
    EXPECT_EQ(shark->State(), XBossBase::HIDDEN);
    shark->Destroy();
    std::unique_ptr<XBossBase> crab = bosses.CreateBoss(XBossManager::MUDCRAB);
    ASSERT_NE(dynamic_cast<XBossMudCrab*>(crab.get()), nullptr);
    EXPECT_EQ(crab->State(), XBossBase::HIDDEN);
    crab->Destroy();
    std::unique_ptr<XBossBase> shell = bosses.CreateBoss(XBossManager::TURBANSHELL);
    ASSERT_NE(dynamic_cast<XBossTurbanShell*>(shell.get()), nullptr);
    EXPECT_EQ(shell->State(), XBossBase::HIDDEN);
    shell->Destroy();
}

// The moth's stage: its boss warns from the stage's build, says what it carries, and its beams
// head the hero's collision list after it.
TEST(XBossManager, TheMothStageBuildsAWarningMoth) {
    PlayFixture play(BossStage(0));
    G& game = play.Game();
    XBossMoth* moth = BossOf<XBossMoth>(game);
    ASSERT_NE(moth, nullptr);
    EXPECT_EQ(moth->State(), XBossBase::WARNING);
    EXPECT_EQ(play.CountLog("Boss: Life=220, Exp=270, Gems=90"), 1);
    const std::vector<JScreenObj*>& heroList = game.MainChara()->CollideCheckObjList();
    ASSERT_GE(heroList.size(), 3u);
    EXPECT_EQ(heroList[0], moth);
    EXPECT_EQ(heroList[1], moth->Lightning(0));
    EXPECT_EQ(heroList[2], moth->Lightning(1));
    EXPECT_FALSE(game.BossManager()->IsHidden());
}

// Three warning voices 0.85 s apart, then the attack once the last has stopped; a muted or
// missing voice reads as stopped, so the fight starts all the same.
TEST(XBossManager, ThreeWarningVoicesThenTheAttack) {
    struct Case {
        const char* what;
        bool bSoundOn;
        std::vector<std::string> missing;
        int voices;
    };
    const Case cases[] = {
        {"heard", true, {}, 3}, {"muted", false, {}, 0}, {"missing", true, {"Sound/VoiceWarning"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOptions options = BossStage(0);
        options.bSoundOn = c.bSoundOn;
        options.missingClips = c.missing;
        PlayFixture play(options);
        G& game = play.Game();
        XBossMoth* moth = BossOf<XBossMoth>(game);
        std::vector<float> voiceTimes;
        float warned = 0.0f;
        const int frames = play.StepUntil(
            [&] {
                if (play.CountPlayed("Sound/VoiceWarning") > static_cast<int>(voiceTimes.size()))
                    voiceTimes.push_back(moth->StateTime());
                if (moth->State() == XBossBase::WARNING) warned = moth->StateTime();
                return moth->State() != XBossBase::WARNING;
            },
            60 * 30);
        ASSERT_GT(frames, 0);
        EXPECT_EQ(moth->State(), XBossBase::ATTACK);
        EXPECT_EQ(moth->WarningCounter(), 3);
        ASSERT_EQ(static_cast<int>(voiceTimes.size()), c.voices);
        // Each 0.85 s wait may run one frame over: the timer is set anew, not carried.
        for (int i = 0; i < c.voices; ++i) {
            const float expected = FRAME + 0.85f * static_cast<float>(i);
            EXPECT_GE(voiceTimes[static_cast<size_t>(i)], expected - 0.5f * FRAME);
            EXPECT_LE(voiceTimes[static_cast<size_t>(i)], expected + (static_cast<float>(i) + 0.5f) * FRAME);
        }
        if (c.voices == 0) {
            EXPECT_LE(warned, 1.7f + 3.5f * FRAME) << "no wait for a voice that does not play";
        } else {
            EXPECT_GT(warned, 1.7f + 2.0f * FRAME) << "the last voice is heard out";
        }
        EXPECT_EQ(moth->Piece(XBossMoth::PIECE::BODY)->PosFinal(), Vector2(0.0f, 778.0f))
            << "shown above the play area";
    }
}

namespace {
// Fought with the hero's own boomerangs alone: the manager reads hidden only at the show's end,
// nothing of the boss is left, and the moth is kept, hidden, until the scene goes.
class MothFight : public FightOf<XBossMoth> {
public:
    using FightOf::FightOf;
    void AfterShow() override { ExpectNothingOfTheMothLeft(m_game, *m_boss); }
    void AtClear() override {
        EXPECT_EQ(m_game.BossManager()->Boss(), m_boss) << "kept, hidden, until the scene goes";
        ExpectNothingOfTheMothLeft(m_game, *m_boss);
    }
};
const BossFightCase kMothFight{0, 20, 900, 20, 60, 12.0f, 90, true, &Make<MothFight>};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Moth, XBossFight, InEveryMode(kMothFight), FightName);

// A retry in the middle of a sweep rebuilds the stage: the old moth leaves through state -1 (its
// beams, flashes, charges and laser sound end with it), its bullets and muzzle flashes are gone,
// and a new moth warns from the start with full life at the normal wing pitch.
TEST(XBossManager, ARetryMidFightLeavesNothingOfTheOldMoth) {
    PlayFixture play(BossStage(0));
    G& game = play.Game();
    XBossMoth* old = BossOf<XBossMoth>(game);
    KeepHeroOutOfTheFight(game);
    ASSERT_GT(play.StepUntil([&] { return old->AttackState() == XBossMoth::LASER_MOVE; }, 60 * 60), 0);
    play.StepSeconds(1.0f);
    ASSERT_TRUE(old->Lightning(0)->Shown());
    ASSERT_FALSE(SoundStopped(game, game.AudioLaserLoop()));
    old->SetLife(100);

    game.ResetForNewStage();
    XBossMoth* moth = BossOf<XBossMoth>(game);
    ASSERT_NE(moth, nullptr);
    EXPECT_EQ(moth->State(), XBossBase::WARNING);
    EXPECT_EQ(moth->Life(), 220);
    EXPECT_EQ(moth->WarningCounter(), 0);
    EXPECT_EQ(play.CountLog("Boss: Life=220, Exp=270, Gems=90"), 2);
    ExpectNothingOfTheMothLeft(game, *moth);
    for (const XBulletSmall* b : game.BulletManager()->SmallFrontList()) EXPECT_FALSE(b->Shown());
    EXPECT_EQ(game.MainChara()->CollideCheckObjList()[1], moth->Lightning(0)) << "the new beams, not the old";
    ASSERT_GT(play.StepUntil([&] { return moth->State() == XBossBase::ATTACK; }, 60 * 30), 0);
    EXPECT_EQ(moth->AttackStateCount(XBossMoth::WAIT_HIDDEN), 1);
}

// Leaving the scene mid-beam releases every quad the moth made.
TEST(XBossManager, LeavingMidBeamReleasesTheMoth) {
    PlayFixture play(BossStage(0));
    G& game = play.Game();
    XBossMoth* moth = BossOf<XBossMoth>(game);
    KeepHeroOutOfTheFight(game);
    ASSERT_GT(play.StepUntil([&] { return moth->AttackState() == XBossMoth::LASER_MOVE; }, 60 * 60), 0);
    game.SceneEnd();
    EXPECT_EQ(game.BossManager(), nullptr);
    for (const char* layer : {XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT, XGameLayers::PARTICLE_FRONT})
        EXPECT_EQ(play.Layer(layer)->QuadCount(), 0u) << layer;
}
