#include <gtest/gtest.h>

#include <set>

#include "global/XGlobal.h"
#include "hud/HUDScene.h"
#include "hud/XGameHUDPopupManager.h"
#include "support/LogCapture.h"

namespace {
constexpr float kColumnX = 276.0f;
constexpr float kColumnY = 490.0f;

class Popups : public ::testing::Test {
protected:
    void SetUp() override {
        column.Create();
        column.SetPos(kColumnX, kColumnY);
        column.Reset();
    }
    void TearDown() override { column.Destroy(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.Frame();
            column.Update(HUDScene::kDt);
            column.Transform();
        }
    }
    const XPopupNumber& Number(int i) const { return *column.Popup(i); }
    // Steps until number i has hidden itself; the frames stepped.
    int StepUntilHidden(int i) {
        for (int n = 1; n <= 300; ++n) {
            Step();
            if (!Number(i).Shown()) return n;
        }
        return -1;
    }

    HUDScene scene;
    XGameHUDPopupManager column{scene.manager()};
};
}  // namespace

TEST_F(Popups, GainsOfOneFrameStackInTheOrderReportedAndCloseUpOneLineAFrame) {
    for (int value : {100, 200, 300}) column.AddPopup(value, false);
    ASSERT_EQ(column.SlotList(), (std::vector<int>{0, 1, 2}));
    // They start off the right edge of the play area, each on the line below the last.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Number(i).Pos().x, 370.0f + 24.0f);
        EXPECT_FLOAT_EQ(Number(i).Pos().y, kColumnY - 30.0f * static_cast<float>(i));
        EXPECT_EQ(Number(i).GetNumber(), 100 * (i + 1));
    }
    Step(60);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Number(i).Pos().x, kColumnX, 0.5f) << "glided in to the column";
        EXPECT_NEAR(Number(i).Pos().y, kColumnY - 30.0f * static_cast<float>(i), 0.01f);
    }
    // All three finish in the same frame; their lines are freed in three successive frames.
    ASSERT_GT(StepUntilHidden(0), 0);
    EXPECT_FALSE(Number(1).Shown());
    EXPECT_FALSE(Number(2).Shown());
    EXPECT_EQ(column.SlotList().size(), 3u);
    Step();
    EXPECT_EQ(column.SlotList().size(), 2u);
    Step();
    EXPECT_EQ(column.SlotList().size(), 1u);
    Step();
    EXPECT_TRUE(column.SlotList().empty());
}

TEST_F(Popups, WhenTheTopNumberFinishesTheOthersGlideUpOneLine) {
    column.AddPopup(1, false);
    Step(60);
    column.AddPopup(2, false);
    column.AddPopup(3, false);
    ASSERT_GT(StepUntilHidden(0), 0);
    ASSERT_TRUE(Number(1).Shown());
    Step();
    EXPECT_EQ(column.SlotList(), (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(Number(1).TargetPos().y, kColumnY);
    EXPECT_FLOAT_EQ(Number(2).TargetPos().y, kColumnY - 30.0f);
    Step(35);
    EXPECT_NEAR(Number(1).Pos().y, kColumnY, 0.5f);
    EXPECT_NEAR(Number(2).Pos().y, kColumnY - 30.0f, 0.5f);
}

TEST_F(Popups, ABonusStartsLargeAndShrinksAndEveryNumberFadesWhileDriftingUp) {
    column.AddPopup(20000, true);
    column.AddPopup(50, false);
    const XPopupNumber& bonus = Number(0);
    const XPopupNumber& plain = Number(1);
    EXPECT_FLOAT_EQ(bonus.Scale().x, XPopupNumber::BONUS_SCALE);
    EXPECT_FLOAT_EQ(plain.Scale().x, 1.0f);
    const Color colour = bonus.GetTextColor();
    EXPECT_FLOAT_EQ(colour.g, XGlobal::COLOR_BONUS.g);
    EXPECT_FLOAT_EQ(plain.GetTextColor().g, XGlobal::COLOR_POPUP.g);
    Step(20);
    EXPECT_LT(bonus.Scale().x, 1.1f) << "normal size within a third of a second";
    EXPECT_FLOAT_EQ(plain.Scale().x, 1.0f);

    Step(100);  // 2 s minus a few frames: fading
    EXPECT_LT(bonus.Alpha(), 1.0f);
    EXPECT_GT(bonus.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(bonus.TargetPos().y, kColumnY);
    EXPECT_GT(bonus.Pos().y, kColumnY + 5.0f) << "drifting toward 18 px above its line";
    EXPECT_LT(bonus.Pos().y, kColumnY + 18.0f);
    ASSERT_GT(StepUntilHidden(0), 0);
    EXPECT_GE(bonus.StateTime(), XPopupNumber::TOTAL_DURATION);
}

TEST_F(Popups, AFullPoolDropsTheTwentyFirstWithAReport) {
    LogCapture log;
    for (int i = 0; i < XGameHUDPopupManager::NUM_POPUPITEMS; ++i) column.AddPopup(i + 1, false);
    EXPECT_EQ(column.FindAvailableObj(), -1);
    column.AddPopup(21, false);
    EXPECT_EQ(log.Count("[ERROR] Pop-up not available"), 1);
    EXPECT_EQ(column.SlotList().size(), 20u);
    for (int i = 0; i < XGameHUDPopupManager::NUM_POPUPITEMS; ++i) EXPECT_EQ(Number(i).GetNumber(), i + 1);
}

TEST_F(Popups, ValuesOverFiveDigitsShowTheirLowestFive) {
    column.AddPopup(1234567, false);
    Step();
    EXPECT_EQ(Number(0).GetNumDigits(), 5);
    std::u16string shown;
    for (char16_t c : Number(0).Text())
        if (c != 0) shown += c;
    EXPECT_EQ(shown, u"+34567");
}

// A number that has finished can be handed out again before its old line has left the list (a
// gain in the very frame it finished). Left in the list, that old entry would hold an empty line
// above it for another 2 s, and a gain in each frame it finishes would push it one line lower
// every time. Its old entry goes when it is handed out again.
TEST_F(Popups, ANumberHandedOutAgainBeforeItsLineIsFreedTakesOneLineOnly) {
    column.AddPopup(1, false);
    Step(5);
    column.AddPopup(2, false);
    ASSERT_GT(StepUntilHidden(0), 0);
    // The same frame's gain (the play update runs after the HUD's) takes number 0 again.
    column.AddPopup(3, false);
    EXPECT_EQ(column.SlotList(), (std::vector<int>{1, 0}));
    EXPECT_FLOAT_EQ(Number(0).Pos().y, kColumnY - 30.0f) << "it starts on the line it takes";
    Step();
    EXPECT_FLOAT_EQ(Number(1).TargetPos().y, kColumnY) << "no empty line above";
    EXPECT_FLOAT_EQ(Number(0).TargetPos().y, kColumnY - 30.0f);
}

TEST_F(Popups, AGainInEveryFrameANumberFinishesKeepsItOnTheTopLine) {
    column.AddPopup(1, false);
    for (int cycle = 0; cycle < 6; ++cycle) {
        ASSERT_GT(StepUntilHidden(0), 0);
        column.AddPopup(1, false);
        Step();
        EXPECT_EQ(column.SlotList(), (std::vector<int>{0})) << "cycle " << cycle;
        EXPECT_FLOAT_EQ(Number(0).TargetPos().y, kColumnY) << "cycle " << cycle;
    }
}

TEST_F(Popups, UnderASteadyStreamEveryShownNumberHasALineOfItsOwn) {
    // Gains at awkward intervals, some landing in the frame a number finishes.
    for (int frame = 0; frame < 1200; ++frame) {
        if (frame % 7 == 0 || frame % 120 == 119) column.AddPopup(frame, false);
        Step();
        std::set<float> lines;
        int shown = 0;
        for (int i = 0; i < XGameHUDPopupManager::NUM_POPUPITEMS; ++i) {
            if (!Number(i).Shown()) continue;
            ++shown;
            lines.insert(Number(i).TargetPos().y);
        }
        ASSERT_EQ(static_cast<int>(lines.size()), shown) << "frame " << frame;
        ASSERT_LE(column.SlotList().size(), static_cast<size_t>(XGameHUDPopupManager::NUM_POPUPITEMS))
            << "frame " << frame;
    }
}

