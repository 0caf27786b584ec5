/*
 * Drives a boss life bar on its own against a stub scene, checking how a life value becomes lit
 * units and how the bar slides between x -640 and 0. The fixture creates and destroys the bar
 * around a test, and frames pass only through its step helper, so states can be pinned to exact
 * frame counts. The scene's state, set by hand, decides when a requested slide-in may begin.
 */
#include <gtest/gtest.h>

#include "hud/HUDScene.h"
#include "hud/XGameHUDBossLife.h"

namespace {
using STATE = XGameHUDBossLife::STATE;

class BossLife : public ::testing::Test {
protected:
    void SetUp() override {
        bar.Create();
        bar.SetPosY(484.0f);
    }
    void TearDown() override { bar.Destroy(); }
    // One frame is the scene first, then the bar's update, then its transform; the sprite
    // positions and hidden quads are read after that.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.Frame();
            bar.Update(HUDScene::kDt);
            bar.Transform();
        }
    }
    // Frame 0 is a lit unit and frame 1 an empty one, so this counts what is drawn, independently
    // of UnitLife().
    int FullUnits() const {
        int n = 0;
        for (int i = 0; i < XGameHUDBossLife::MAX_LIFEBAR; ++i) n += bar.Unit(i)->GetUVFrameIndex() == 0 ? 1 : 0;
        return n;
    }

    // Declared before the bar, whose constructor takes the scene's manager; members are destroyed
    // in reverse, so the scene also outlives the bar.
    HUDScene scene;
    XGameHUDBossLife bar{scene.manager()};
};
}  // namespace

TEST_F(BossLife, UnitsAreTheLifeInTwentiethsRoundedUp) {
    struct Case {
        int life, max, units;
    } const cases[] = {
        {450, 450, 20}, {428, 450, 20}, {427, 450, 19},  // 427 / 450 x 20 + 1 falls just short of 20
        {1, 450, 1},    {0, 450, 0},    {-5, 450, 0},    {500, 450, 20}, {225, 450, 11},
        {1, 0, 20},     {0, 0, 0},  // a boss without a maximum: full while alive, no division
    };
    for (const Case& c : cases) {
        bar.SetLife(c.life, c.max);
        EXPECT_EQ(bar.UnitLife(), c.units) << c.life << " of " << c.max;
        EXPECT_EQ(FullUnits(), c.units) << c.life << " of " << c.max;
        // The first unit past the lit ones must be empty. With all 20 lit there is no unit 20, so
        // the last one, 19, is checked as lit instead.
        EXPECT_EQ(bar.Unit(c.units == 20 ? 19 : c.units)->GetUVFrameIndex(), c.units == 20 ? 0 : 1);
    }
}

TEST_F(BossLife, AValueWithTheSameUnitCountChangesNoSprite) {
    bar.SetLife(450, 450);
    int changes = 0;
    for (int i = 0; i < XGameHUDBossLife::MAX_LIFEBAR; ++i)
        bar.Unit(i)->eventFrameChanged.Subscribe([&changes](JSprite&) { ++changes; });
    // 430 / 450 x 20 + 1 is 20.1, still 20 units; 400 gives 18.8, so 18 stay lit and two sprites
    // change.
    bar.SetLife(430, 450);
    EXPECT_EQ(changes, 0);
    bar.SetLife(400, 450);
    EXPECT_EQ(changes, 2) << "units 18 and 19 empty";
}

TEST_F(BossLife, WaitsForTheSceneToLeaveItsFadeInThenSlidesInFastFirst) {
    EXPECT_EQ(bar.Pos().x, -640.0f);
    EXPECT_FALSE(bar.Shown());
    scene.manager()->SetState(0);
    bar.StartShow();
    EXPECT_TRUE(bar.IsShown());
    EXPECT_TRUE(bar.Shown()) << "leaving HIDDEN shows the bar where it stands";
    Step(10);
    EXPECT_EQ(bar.State(), STATE::FADE_IN_START);
    EXPECT_EQ(bar.Pos().x, -640.0f);
    scene.manager()->SetState(2);
    // This frame only moves the state on; the slide itself then takes 30 updates, split in two
    // below.
    Step();
    ASSERT_EQ(bar.State(), STATE::FADE_IN);
    Step(15);
    EXPECT_NEAR(bar.Pos().x, -640.0f * 0.25f, 1.0f) << "three quarters of the way at half time";
    Step(15);
    EXPECT_EQ(bar.State(), STATE::SHOWN);
    EXPECT_EQ(bar.Pos().x, 0.0f);
    // At rest the caption stands 11 px in from the left edge, the units 13 px apart after it.
    EXPECT_FLOAT_EQ(bar.LabelSprite()->Pos().x, -309.0f);
    EXPECT_FLOAT_EQ(bar.LabelSprite()->Pos().y, 484.0f);
    EXPECT_FLOAT_EQ(bar.Unit(0)->Pos().x, -309.0f + 65.0f + 1.0f + 8.0f);
    // Unit 0 stands at -235, so the last unit, 19 steps of 13 further, stands at 12.
    EXPECT_FLOAT_EQ(bar.Unit(1)->Pos().x - bar.Unit(0)->Pos().x, 13.0f);
    EXPECT_FALSE(QuadHidden(*bar.Unit(19)));
}

TEST_F(BossLife, ASlideOutHidesTheBarAtTheEdgeAndASlideInStartsWhereItIs) {
    scene.manager()->SetState(2);
    bar.StartShow();
    Step(40);
    ASSERT_EQ(bar.State(), STATE::SHOWN);
    bar.StartHide();
    EXPECT_FALSE(bar.IsShown()) << "a bar on its way out counts as not shown";
    Step(15);
    const float midX = bar.Pos().x;
    EXPECT_LT(midX, 0.0f);
    EXPECT_GT(midX, -320.0f) << "slow start";
    bar.StartShow();
    Step();  // FADE_IN_START to FADE_IN
    Step();
    EXPECT_GT(bar.Pos().x, midX) << "the slide-in begins from the current x";
    EXPECT_LT(bar.Pos().x, 0.0f);

    Step(40);
    bar.StartHide();
    // A slide-out has no waiting state to pass through, so it ends on the 30th update after
    // StartHide(), where a slide-in needs 31.
    Step(29);
    EXPECT_EQ(bar.State(), STATE::FADE_OUT);
    Step();
    EXPECT_EQ(bar.State(), STATE::HIDDEN) << "hidden in the frame it reaches -640";
    EXPECT_EQ(bar.Pos().x, -640.0f);
    EXPECT_TRUE(QuadHidden(*bar.LabelSprite()));
    EXPECT_TRUE(QuadHidden(*bar.Unit(0)));
}
