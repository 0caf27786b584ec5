#include <gtest/gtest.h>

#include "bosses/MudCrabTestSupport.h"
#include "platform_sdl/AllocationCounter.h"

using namespace boss_test;
using C = XBossMudCrab;

// Once built, the repeated part of the crab's script from its walk in at the bottom through the
// bubbles and the walk out allocates nothing, the 50 bubbles swelling, drifting and bursting from
// their pool. The sound is off: the test's audio device keeps a record of every clip played.
TEST(XBossMudCrabAllocation, WalksAndBubblesAllocateNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    PlayOptions options;
    options.bSoundOn = false;
    PlayFixture play(options);
    XBossMudCrab crab(&play.Game());
    const long beforeCreate = AllocationCount();
    crab.Create();
    ASSERT_GT(AllocationCount(), beforeCreate) << "building is where the allocations go";
    StartAttack(crab);
    // The first walks and bubbles set up whatever a first use sets up.
    crab.SetAttackStateCount(C::IDLE, 3);
    crab.SetAttackState(C::IDLE);
    ASSERT_GT(RunUntil(crab, [&] { return crab.StateCounter() == 7; }), 0);
    crab.SetAttackStateCount(C::IDLE, 15);
    crab.SetAttackState(C::IDLE);
    const long before = AllocationCount();
    // Entry 19 sets the count back to 12.
    ASSERT_GT(RunUntil(crab, [&] { return crab.StateCounter() == C::SCRIPT_REPEAT_COUNT; }), 0);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_EQ(crab.AttackStateCount(C::ATTACK_BUBBLE), 2) << "the stretch had its bubbles";
    crab.SetState(XBossBase::DEATH, true);
    const long beforeDeath = AllocationCount();
    RunFor(crab, 1.0f);
    EXPECT_EQ(AllocationCount() - beforeDeath, 0) << "every bubble bursting";
    crab.Destroy();
}
