/*
 * Checks how a time display turns seconds into text and how it limits, keeps and draws its time.
 * The first test calls the static formatter through Format; the others use TimeFixture, which
 * creates the display in a small sprite scene with a font layer. Shown runs Transform before it
 * reads the visible glyphs. The fixture sets no mode, so a test that wants a time shown calls
 * SetMode first and SetTime after it, as a new mode resets the time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GlyphTestSupport.h"
#include "support/LogCapture.h"
#include "framework/JTimeDisplay.h"

namespace {
using MODE = JTimeDisplay::MODE;

std::string Format(double time, MODE mode) {
    JTimeDisplay::TimeText buffer;
    return std::string(JTimeDisplay::FormatTime(time, mode, buffer));
}

// The order of the members matters: the layer and the display are both built from scene, so scene
// must come first. Destroy runs in the destructor body, while all three still exist.
struct TimeFixture : ::testing::Test {
    SpriteTestScene scene;
    HostSpriteLayer& layer = AddFontLayer(scene);
    JTimeDisplay time{scene.manager()};

    TimeFixture() {
        time.Create(kFontLayer, "0123456789:.", {0, 0}, {120, 100}, {12, 1});
        time.SetDrawLayerOffset(20);
    }
    ~TimeFixture() override { time.Destroy(); }
    std::string Shown() {
        time.Transform();
        return VisibleText(time);
    }
};
}  // namespace

TEST(JTimeDisplayText, FormatsRoundedMillisecondsWithTruncatedTenths) {
    struct Case {
        double time;
        MODE mode;
        const char* text;
    };
    // 59.96 s is 59960 ms and its tenth is cut to 9, while 59.9996 s rounds to 60000 ms and
    // carries into the minute. Times past the largest text of a mode stop there: 6000 s would be
    // 100 minutes, so it gives 99:59.9.
    const Case cases[] = {
        {0, MODE::MM_SS_S, "00:00.0"},
        {0, MODE::HH_MM_SS_S, "00:00:00.0"},
        {0, MODE::H_MM_SS_S, "0:00:00.0"},
        {59.96, MODE::MM_SS_S, "00:59.9"},
        {59.9996, MODE::MM_SS_S, "01:00.0"},
        {3723.4, MODE::HH_MM_SS_S, "01:02:03.4"},
        {3723.4, MODE::H_MM_SS_S, "1:02:03.4"},
        {3723.4, MODE::MM_SS_S, "62:03.4"},
        {6000, MODE::MM_SS_S, "99:59.9"},
        {359999.9, MODE::HH_MM_SS_S, "99:59:59.9"},
        {1e12, MODE::H_MM_SS_S, "9:59:59.9"},
        {-5, MODE::MM_SS_S, "00:00.0"},
        {std::nan(""), MODE::MM_SS_S, "00:00.0"},
        {12, MODE::NONE, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.time, c.mode), c.text) << c.time;
}

TEST_F(TimeFixture, DisplayWritesTheTimeOfItsMode) {
    EXPECT_EQ(time.NumSpriteChars(), JTimeDisplay::MAX_TIMETEXTLENGTH);
    time.SetMode(MODE::HH_MM_SS_S);
    time.SetTime(3723.4);
    EXPECT_EQ(Shown(), "01:02:03.4");
    time.SetMode(MODE::MM_SS_S);
    EXPECT_DOUBLE_EQ(time.Time(), 0) << "a new mode resets the time";
    EXPECT_EQ(Shown(), "00:00.0");
    time.SetTime(6000);
    EXPECT_DOUBLE_EQ(time.Time(), 5999.9);
    time.SetTime(-1);
    EXPECT_DOUBLE_EQ(time.Time(), 0);

    time.SetTime(59);
    time.AddTime(0.5f);
    EXPECT_DOUBLE_EQ(time.Time(), 59.5);
    EXPECT_EQ(Shown(), "00:59.5");
    time.SetMode(MODE::MM_SS_S);
    EXPECT_DOUBLE_EQ(time.Time(), 59.5) << "the same mode keeps the time";
}

TEST_F(TimeFixture, LayoutIsMarkedOnlyByAChange) {
    time.SetMode(MODE::MM_SS_S);
    time.SetTime(12.5);
    time.Transform();
    // Setting the value already held must not ask for a new layout.
    time.SetTime(12.5);
    EXPECT_FALSE(time.TransformNeeded());
    time.Update(1.0f);
    EXPECT_DOUBLE_EQ(time.Time(), 12.5) << "Update never advances the time";
    EXPECT_FALSE(time.TransformNeeded());
}

TEST_F(TimeFixture, ModeNoneWritesNothing) {
    // No mode has been set yet, so the time stays at 0 whatever is passed in.
    time.SetTime(12);
    EXPECT_DOUBLE_EQ(time.Time(), 0);
    EXPECT_EQ(Shown(), "");
    time.SetText("1.2");
    EXPECT_EQ(Shown(), "1.2") << "the buffer is left as SetText wrote it";
    // A value that is no format behaves the same.
    time.SetMode(static_cast<MODE>(7));
    time.SetTime(5);
    EXPECT_DOUBLE_EQ(time.Time(), 0);
    EXPECT_EQ(Shown(), "1.2");
}

TEST_F(TimeFixture, SecondDrawLayerOffsetRebuildsAndRewrites) {
    time.SetMode(MODE::MM_SS_S);
    time.SetTime(75.25);
    EXPECT_EQ(Shown(), "01:15.2");
    time.SetDrawLayerOffset(50);
    // Layers fall from left to right: offset 50 plus 9 for the first sprite, plus 0 for the tenth.
    EXPECT_EQ(time.SpriteChar(0)->GetDrawLayer(), 59);
    EXPECT_EQ(time.SpriteChar(9)->GetDrawLayer(), 50);
    EXPECT_EQ(layer.QuadCount(), 10u);
    EXPECT_EQ(Shown(), "01:15.2");
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(DrawnGlyph(time, i).shown) << i;
}

TEST_F(TimeFixture, NotANumberIsReportedAndStoredAsZero) {
    LogCapture log;
    time.SetMode(MODE::MM_SS_S);
    time.SetTime(30);
    // The 30 set before shows that a NaN replaces the old time instead of leaving it.
    time.SetTime(std::nan(""));
    EXPECT_DOUBLE_EQ(time.Time(), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("[ERROR] JTimeDisplay.SetTime"), std::string::npos);
    EXPECT_EQ(Shown(), "00:00.0");
}
