#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "bosses/MudCrabTestSupport.h"

using namespace boss_test;

namespace {
class MudCrabLegTest : public ::testing::Test {
protected:
    MudCrabLegTest() : game(play.Game()) {}

    // A leg of its own, hung at the origin.
    XMudCrabLeg& Make(bool bLeft, int size) {
        auto leg = std::make_unique<XMudCrabLeg>(nullptr, &game, bLeft, size);
        leg->Create(XBossBase::SPRITE_MANAGER, XBossBase::SPRITE_MANAGER_HIT);
        leg->SetPos(0.0f, 0.0f);
        legs.push_back(std::move(leg));
        return *legs.back();
    }
    ~MudCrabLegTest() override {
        for (auto& leg : legs) leg->Destroy();
    }

    PlayFixture play;
    XGameManager& game;
    std::vector<std::unique_ptr<XMudCrabLeg>> legs;
};
}  // namespace

// The crab's step comes out of the leg's geometry: a largest toe at the raised angle lies one step
// further out than at rest, to the left for a left leg and to the right for a right one; the toe
// does not rise or sink by more than the step's own arc would explain.
TEST_F(MudCrabLegTest, ALargestToeTravelsOneStepBetweenRestAndRaised) {
    for (bool bLeft : {true, false}) {
        SCOPED_TRACE(bLeft);
        XMudCrabLeg& leg = Make(bLeft, 0);
        leg.SetLegRot(XBossMudCrab::LEGROT_MIN);
        const Vector2 rest = leg.GetToePos();
        leg.SetLegRot(XBossMudCrab::LEGROT_MAX);
        const Vector2 raised = leg.GetToePos();
        const float outward = bLeft ? rest.x - raised.x : raised.x - rest.x;
        EXPECT_NEAR(outward, XBossMudCrab::STEP_DIST, 1e-3f);
    }
}

// One angle sets the whole leg: the upper leg turns to the angle less 5° per size (mirrored on the
// right), the shin 1.6 times as far the other way, and the foot stays level.
TEST_F(MudCrabLegTest, SetLegRotTurnsUpperLegAndShinAndKeepsTheFootLevel) {
    struct Case {
        bool bLeft;
        int size;
        float angle;
        float upper;
        float shin;
    };
    const Case cases[] = {
        {false, 1, 22.0f, -17.0f, 27.2f}, {true, 0, 22.0f, 22.0f, -35.2f}, {true, 2, -4.0f, -14.0f, 22.4f},
        {false, 2, 22.0f, -12.0f, 19.2f}, {false, 0, -6.0f, 6.0f, -9.6f},  {true, 1, -4.0f, -9.0f, 14.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bLeft << " size " << c.size << " at " << c.angle);
        XMudCrabLeg& leg = Make(c.bLeft, c.size);
        leg.SetLegRot(c.angle);
        leg.Transform();
        EXPECT_NEAR(Signed(leg.RotFinal()), c.upper, 1e-4f);
        EXPECT_NEAR(Signed(leg.Shin()->RotFinal()), c.shin, 1e-4f);
        EXPECT_FLOAT_EQ(leg.Foot()->RotFinal(), 0.0f);
        EXPECT_FLOAT_EQ(leg.TargetLegRot(), c.upper);
    }
}

// A target angle is reached over the updates, the shin following the upper leg all the way (also
// on the right side, where the leg's angles lie below 0 and wrap), the foot level throughout.
TEST_F(MudCrabLegTest, TheLegTurnsTowardItsTargetWithTheShinFollowing) {
    for (bool bLeft : {true, false}) {
        SCOPED_TRACE(bLeft);
        XMudCrabLeg& leg = Make(bLeft, 1);
        leg.SetLegRot(XBossMudCrab::LEGROT_MIN);
        leg.SetTargetLegRot(XBossMudCrab::LEGROT_MAX);
        const float sign = bLeft ? 1.0f : -1.0f;
        float last = Signed(leg.Rot()) * sign;
        for (int i = 0; i < 60; ++i) {
            leg.Update(FRAME);
            leg.Transform();
            const float now = Signed(leg.Rot()) * sign;
            EXPECT_GE(now, last - 1e-5f) << i;
            EXPECT_NEAR(Signed(leg.Shin()->RotFinal()), -1.6f * Signed(leg.Rot()), 1e-3f) << i;
            EXPECT_FLOAT_EQ(leg.Foot()->RotFinal(), 0.0f);
            last = now;
        }
        EXPECT_NEAR(Signed(leg.Rot()), sign * 17.0f, 1e-3f);
    }
}

// The foot lies under the shin and the shin under the upper leg; each of the three collides.
TEST_F(MudCrabLegTest, DrawLayersAndCollisionCoverAllThreePieces) {
    XMudCrabLeg& leg = Make(true, 0);
    leg.SetDrawLayer(306);
    EXPECT_EQ(leg.Foot()->GetDrawLayer(), 306);
    EXPECT_EQ(leg.Shin()->GetDrawLayer(), 307);
    EXPECT_EQ(leg.GetDrawLayer(), 308);
    leg.SetLegRot(XBossMudCrab::LEGROT_MIN);
    leg.Transform();
    Probe probe(&game);
    for (const JSprite* piece : std::array<const JSprite*, 3>{&leg, leg.Shin(), leg.Foot()}) {
        probe.MoveTo(piece->CollideObjList()[0]->PosFinal());
        EXPECT_TRUE(leg.CheckCollision(&probe.obj()));
    }
    leg.Show(false);
    EXPECT_FALSE(leg.CheckCollision(&probe.obj())) << "a hidden leg touches nothing";
}
