#include <gtest/gtest.h>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossMoth.h"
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
