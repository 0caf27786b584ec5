#include <gtest/gtest.h>

#include "bosses/MudCrabTestSupport.h"
#include "framework/JSprite.h"

using namespace boss_test;

namespace {
// Hits go through the crab, as a boomerang's do, so that the whole crab's flash shows.
class MudCrabAntennaTest : public MudCrabTest {
protected:
    MudCrabAntennaTest() : rang(&game) {
        SetPowerLevel(0);
        StartAttack(crab);
        crab.Update(FRAME);
    }
    bool HitAntenna(int side) { return rang.HitAt(crab, crab.Antenna(side)->GetCollidePos()); }

    Rang rang;
};
}  // namespace

// Each hit costs the antenna the power, flashes every part of the crab for 0.1 s and restarts the
// 3 s shake, which dies away to nothing.
TEST_F(MudCrabAntennaTest, AHitCostsThePowerFlashesTheCrabAndShakes) {
    XMudCrabAntenna& antenna = *crab.Antenna(0);
    ASSERT_TRUE(HitAntenna(0));
    EXPECT_EQ(crab.LastCollidedChildObj(), &antenna);
    EXPECT_EQ(antenna.Life(), 87);
    EXPECT_EQ(crab.Antenna(1)->Life(), 90);
    const JSprite* parts[] = {crab.Body(),           crab.UpperShell(), crab.LowerShell(),     crab.Antenna(1),
                              crab.Claw(1)->Wrist(), crab.Leg(1, 2),    crab.Leg(0, 0)->Foot()};
    for (const JSprite* part : parts) EXPECT_FLOAT_EQ(part->HitEffectDuration(), 0.1f);
    EXPECT_FLOAT_EQ(antenna.ShakeTimer(), 3.0f);
    RunFor(crab, 1.0f);
    EXPECT_NE(Signed(antenna.RotOffset()), 0.0f);
    ASSERT_TRUE(HitAntenna(0));
    EXPECT_FLOAT_EQ(antenna.ShakeTimer(), 3.0f) << "restarted";
    RunFor(crab, 3.1f);
    EXPECT_FLOAT_EQ(antenna.ShakeTimer(), 0.0f);
    EXPECT_FLOAT_EQ(antenna.RotOffset(), 0.0f);
    EXPECT_EQ(crab.Life(), 84 + 90) << "the crab's life is the sum";
}

// At no life left the antenna breaks in its next update: the explosion sound, the broken picture,
// and boomerangs pass it from then on. A hit in the frame before it breaks changes nothing.
TEST_F(MudCrabAntennaTest, ABrokenAntennaLetsBoomerangsPass) {
    XMudCrabAntenna& antenna = *crab.Antenna(1);
    SetPowerLevel(4);
    for (int i = 0; i < 13; ++i) ASSERT_TRUE(HitAntenna(1));
    ASSERT_EQ(antenna.Life(), 0);
    EXPECT_FALSE(antenna.Broken());
    EXPECT_TRUE(HitAntenna(1)) << "still there until its update";
    EXPECT_EQ(antenna.Life(), 0);
    EXPECT_FLOAT_EQ(antenna.ShakeTimer(), 3.0f) << "that hit did not restart the shake";
    play.ClearSounds();
    crab.Update(FRAME);
    EXPECT_TRUE(antenna.Broken());
    EXPECT_EQ(antenna.UVFrameIndex(), XMudCrabAntenna::FRAME_BROKEN);
    EXPECT_EQ(play.CountPlayed("Sound/EnemyExplode"), 1);
    EXPECT_FALSE(HitAntenna(1));
    EXPECT_EQ(crab.LastCollidedChildObj(), nullptr);
    EXPECT_EQ(crab.State(), XBossBase::ATTACK) << "one antenna left";
    crab.Update(FRAME);
    EXPECT_EQ(play.CountPlayed("Sound/EnemyExplode"), 1) << "it breaks once";
}

// The second break kills the crab: its life is 0 and the next update starts the death.
TEST_F(MudCrabAntennaTest, TheSecondBreakKillsTheCrab) {
    SetPowerLevel(4);
    for (int side : {0, 1})
        while (crab.Antenna(side)->Life() > 0) ASSERT_TRUE(HitAntenna(side));
    crab.Update(FRAME);
    EXPECT_EQ(crab.Life(), 0);
    crab.Update(FRAME);
    EXPECT_EQ(crab.State(), XBossBase::DEATH);
}
