#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/BossFightSupport.h"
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

namespace {
// Since the boomerangs meet the segments only where the paths cross its column, and the head can
// be hurt only after the last of 21 segments, hits are driven straight at the segments, tail first,
// then at the head. The life bar reads the sum of the segments every frame, the show ends with
// every gem dropped (time attack too) and nothing of the boss is left.
class CentipedeFight : public FightOf<XBossCentipede> {
public:
    using FightOf::FightOf;
    void OnFightFrame(int frame) override {
        if (m_boss->State() != XBossBase::ATTACK) return;
        // Summed at the boss's update; the frame's thrown boomerangs hit after it.
        EXPECT_GE(m_boss->Life(), m_boss->TotalLife());
        if (frame % 3 == 0) m_rang.HitAt(*m_boss, m_boss->Segment(NextTarget(*m_boss))->PosFinal());
    }
    void AfterShow() override { ExpectNothingOfTheCentipedeLeft(m_game, *m_boss); }
    void AtClear() override { ExpectNothingOfTheCentipedeLeft(m_game, *m_boss); }

private:
    Rang m_rang{&m_game};
};
const BossFightCase kCentipedeFight{2, 23, 180, 40, 30, 0.2f * 22.0f + 1.2f + 12.0f, 0, false, &Make<CentipedeFight>};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Centipede, XBossFight, InEveryMode(kCentipedeFight), FightName);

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
