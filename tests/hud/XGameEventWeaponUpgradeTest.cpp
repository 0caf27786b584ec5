#include <gtest/gtest.h>

#include <array>

#include "framework/JSprite.h"
#include "hud/XGameEventManager.h"
#include "hud/XGameEventWeaponUpgrade.h"
#include "hud/XWeaponUpgradeBox.h"
#include "play/XGameManager.h"
#include "support/OverlayDriver.h"
#include "support/PlayFixture.h"
#include "widgets/XRoundButton.h"

namespace {
using G = XGameManager;
using U = XGameEventWeaponUpgrade;

struct UpgradeTest : ::testing::Test {
    PlayFixture play;
    G& game = play.Game();
    U& upgrade = *game.GameEventManager()->GameEventWeaponUpgrade();
    XWeaponUpgradeBox& box = *upgrade.UpgradeBox();

    void SetUp() override { ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0); }
    // Straight to the upgrade with these points and levels, as a level-up leaves it.
    void Open(int points, std::array<int, 4> levels) {
        XGlobal::m_statPoints = points;
        XGlobal::m_statusRang = levels;
        box.RefreshStars();
        game.SetState(G::UPGRADE);
    }
    void Choose(int status) {
        ASSERT_TRUE(OverlayDriver::Tap(play, upgrade, *box.Button(status)));
        play.Step();
        ASSERT_EQ(upgrade.State(), U::UPGRADE) << status;
    }
};
}  // namespace

// Three points on one status: three flights of a second each, every one spending a point,
// raising the level, lighting a star and sounding; then the wait and the slide-out.
TEST_F(UpgradeTest, ThreePointsOnOneStatusReachLevelThree) {
    Open(3, {0, 0, 0, 0});
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        Choose(0);
        EXPECT_EQ(XGlobal::m_statPoints, 3 - n) << "spent as the upgrade begins";
        EXPECT_EQ(XGlobal::m_statusRang[0], n);
        EXPECT_EQ(box.Star(0, n)->UVFrameIndex(), 0) << "lit when the star lands";
        EXPECT_EQ(upgrade.FlyingStar()->Pos(), box.GetStartPosition(0, n));
        const int frames = play.StepUntil([&] { return upgrade.State() != U::UPGRADE; }, 120);
        EXPECT_NEAR(frames, 60, 1);
        EXPECT_EQ(box.Star(0, n)->UVFrameIndex(), 1);
        EXPECT_EQ(play.CountPlayed(U::AUDIO_WEAPONUPGRADE), n);
        EXPECT_EQ(upgrade.FlyingStar()->GetAlpha(), 0.0f);
        EXPECT_NEAR(upgrade.RingEffectTimer(), U::RINGEFFECT_DURATION, 1.5f * PlayFixture::FRAME);
    }
    EXPECT_EQ(upgrade.State(), U::WAIT);
    EXPECT_EQ(box.Star(0, 4)->UVFrameIndex(), 0);
    EXPECT_EQ(box.Star(1, 0)->UVFrameIndex(), 1) << "level 0 lights one star";
    ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
    EXPECT_EQ(play.Store().GetInt("Slot0_StatusRang[0]"), 0) << "stored only with the scene's save";
}

// A status at 4 cannot be chosen; taps on it, and taps during a flight, do nothing.
TEST_F(UpgradeTest, AFullStatusIsDisabledAndTapsDuringAFlightAreIgnored) {
    Open(2, {4, 1, 0, 0});
    ASSERT_TRUE(OverlayDriver::WaitForInput(play, upgrade));
    play.Step();
    EXPECT_FALSE(box.Button(0)->IsEnabled());
    EXPECT_TRUE(box.Button(1)->IsEnabled());
    ASSERT_TRUE(OverlayDriver::Tap(play, upgrade, *box.Button(0)));
    play.Step(3);
    EXPECT_EQ(upgrade.State(), U::INPUT);
    EXPECT_EQ(XGlobal::m_statPoints, 2);
    Choose(1);
    play.Step(10);
    play.Tap(box.Button(2)->PosFinal());
    play.Step(3);
    EXPECT_FALSE(box.Button(2)->IsEnabled()) << "the box is off while a star flies";
    ASSERT_GT(play.StepUntil([&] { return upgrade.State() == U::INPUT; }, 120), 0);
    play.Step(2);
    EXPECT_EQ(upgrade.State(), U::INPUT) << "the tap in flight was not kept for later";
    EXPECT_EQ(XGlobal::m_statusRang, (std::array<int, 4>{4, 2, 0, 0}));
    EXPECT_EQ(XGlobal::m_statPoints, 1);
}

// Nothing to raise, or nothing to spend: the box shows for the slide-in, a second and the
// slide-out, and unspent points stay.
TEST_F(UpgradeTest, NothingToDoLetsGoAfterOneAndAHalfSeconds) {
    struct Case {
        int points;
        std::array<int, 4> levels;
    };
    const Case cases[] = {{2, {4, 4, 4, 4}}, {0, {1, 0, 2, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Open(c.points, c.levels);
        const int frames = play.StepUntilState(G::PLAY, 200);
        EXPECT_NEAR(static_cast<float>(frames) * PlayFixture::FRAME, 1.5f, 0.05f);
        EXPECT_EQ(XGlobal::m_statPoints, c.points);
        EXPECT_EQ(XGlobal::m_statusRang, c.levels);
        EXPECT_EQ(play.CountPlayed(U::AUDIO_WEAPONUPGRADE), 0);
    }
}
