#include <gtest/gtest.h>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossCentipede.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossMoth.h"
#include "bosses/XCentipedeBodyPart.h"
#include "platform_sdl/AllocationCounter.h"

using namespace boss_test;

// Once built, a whole cycle of the moth's fight (hover, rise with its volleys, charge, beams,
// sweep, fade, hop and dive) allocates nothing. The sound is off: the test's audio device keeps a
// record of every clip played.
TEST(XBossAllocation, AFightCycleOfTheMothAllocatesNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    PlayOptions options;
    options.bSoundOn = false;
    PlayFixture play(options);
    XBossMoth moth(&play.Game());
    const long beforeCreate = AllocationCount();
    moth.Create();
    ASSERT_GT(AllocationCount(), beforeCreate) << "building is where the allocations go";
    StartAttack(moth);
    auto enterCount = [&](int state) { return moth.AttackStateCount(state); };
    // The first cycle sets up whatever a first use sets up.
    ASSERT_GT(RunUntil(moth, [&] { return enterCount(XBossMoth::WAIT_ACCEL) == 2; }), 0);
    const long before = AllocationCount();
    ASSERT_GT(RunUntil(moth, [&] { return enterCount(XBossMoth::WAIT_ACCEL) == 3; }), 0);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_EQ(moth.AttackStateCount(XBossMoth::LASER_MOVE), 2) << "the cycle had its sweep";
    moth.Destroy();
}

// Once built, the centipede's six paths (flames with their fireballs, the tail's shots, the leg
// rows stepping) and then its staged death with the gems (from the music's end on) allocate
// nothing, in whole Game frames of its stage (the bullets and particles go back to their pools
// there). The hero is kept out of its way.
TEST(XBossAllocation, TheCentipedesPathsAndDeathAllocateNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    PlayOptions options;
    options.bSoundOn = false;
    options.episode = 2;
    options.stage = 11;
    PlayFixture play(options);
    XGameManager& game = play.Game();
    auto* boss = BossOf<XBossCentipede>(game);
    ASSERT_NE(boss, nullptr);
    KeepHeroOutOfTheFight(game);
    auto paths = [&] { return boss->AttackStateCount(XBossCentipede::NORMAL); };
    // The first round of paths sets up whatever a first use sets up.
    ASSERT_GT(play.StepUntil([&] { return paths() == 7; }, 60 * 600), 0);
    const long before = AllocationCount();
    ASSERT_GT(play.StepUntil([&] { return paths() == 13; }, 60 * 600), 0);
    EXPECT_EQ(AllocationCount() - before, 0) << "a round of paths";
    for (int i = 0; i < boss->NumSegments(); ++i) boss->Segment(i)->SetLife(0);
    play.Step(2);
    ASSERT_EQ(boss->State(), XBossBase::DEATH);
    // Past the music's half-second fade, whose stop the test's audio device records.
    play.StepSeconds(0.6f);
    const long beforeDeath = AllocationCount();
    ASSERT_GT(play.StepUntil([&] { return boss->State() == XBossBase::HIDDEN; }, 60 * 30), 0);
    EXPECT_EQ(AllocationCount() - beforeDeath, 0) << "the death show";
}
