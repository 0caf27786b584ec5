/*
 * Checks how a whole number becomes glyphs, from the plain digit writer up to a display that
 * counts toward a target. The writer tests work on bare UTF-16 slots, while the display tests
 * build sprites on a font layer and read back the visible text. In the display tests a setter
 * stores a value, Transform brings it to the glyphs, and the checks follow. The rolling display
 * adds Update, which moves a running value that is rounded to give the number shown. Extreme
 * values, short buffers and odd frame times are covered along with the log lines they cause.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "GlyphTestSupport.h"
#include "support/LogCapture.h"
#include "framework/JDigitWriter.h"
#include "framework/JNumberDisplay.h"
#include "framework/JRollNumberDisplay.h"

namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
// Thirteen characters for the thirteen columns that Create asks for, so each glyph cell is 130 /
// 13 = 10 units wide. The only letter is a capital X.
constexpr char kMap[] = "0123456789+-X";

// Turns unused slots into '_' so that an expected string shows where the padding lies as well as
// the text.
std::string Slots(const std::u16string& slots) {
    std::string out;
    for (char16_t c : slots) out += c == JDigitWriter::NULLCHAR ? '_' : static_cast<char>(c);
    return out;
}

struct NumberFixture : ::testing::Test {
    SpriteTestScene scene;
    // Declared after scene because its initializer uses it; members are initialized in the order
    // of declaration.
    HostSpriteLayer& layer = AddFontLayer(scene);

    // A template so that the plain and the rolling display are set up alike.
    template <class T>
    void Create(T& display, int digits) {
        display.Create(kFontLayer, kMap, {0, 0}, {130, 10}, {13, 1});
        display.SetNumDigits(digits);
    }
};
}  // namespace

TEST(JDigitWriter, WritesFromTheRightKeepingTheLowestDigits) {
    struct Case {
        int64_t number;
        int digits;
        bool showZero;
        char16_t prefix, suffix;
        const char* slots;
    };
    // The length of the expected string also sets the number of slots, and text is packed against
    // the right end. For 15 with '+' in six slots the result is "___+15": an absent suffix takes
    // no slot. With 0 digits only the prefix is written, and kMin keeps its true last digit 8
    // here, unlike in Magnitude.
    const Case cases[] = {
        {7, 3, true, 0, 0, "__007"},   {7, 3, false, 0, 0, "____7"},  {0, 3, false, 0, 0, "____0"},
        {12345, 3, true, 0, 0, "__345"}, {-42, 2, true, 0, 0, "__42"}, {15, 3, false, u'+', 0, "___+15"},
        {15, 3, true, u'+', u'X', "+015X"}, {5, 0, true, u'-', 0, "_-"},
        {kMax, 19, true, 0, 0, "__9223372036854775807"}, {kMin, 19, true, 0, 0, "__9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " in " + std::to_string(c.digits));
        // Filled with '?' so that a slot Write leaves untouched would show up; unused slots have
        // to be overwritten with NULLCHAR.
        std::u16string slots(std::string(c.slots).size(), u'?');
        EXPECT_TRUE(JDigitWriter::Write(slots, c.number, c.digits, c.showZero, c.prefix, c.suffix));
        EXPECT_EQ(Slots(slots), c.slots);
    }
}

TEST(JDigitWriter, TooFewSlotsStopAtTheLeftEnd) {
    // Writing runs from the right: 4, 3 and 2 fill the three slots, so the 1 and the '+' are lost
    // and the result is false.
    std::u16string slots(3, u'?');
    EXPECT_FALSE(JDigitWriter::Write(slots, 1234, 4, true, u'+', 0));
    EXPECT_EQ(Slots(slots), "234");
    std::u16string none;
    EXPECT_FALSE(JDigitWriter::Write(none, 1, 1, true, 0, 0));
}

TEST(JDigitWriter, MagnitudeSaturatesAndDigitsAreCounted) {
    LogCapture log;
    EXPECT_EQ(JDigitWriter::Magnitude(-42), 42);
    EXPECT_EQ(JDigitWriter::Magnitude(kMax), kMax);
    EXPECT_TRUE(log.Lines().empty());
    // The smallest int64_t has no positive counterpart, so the result saturates at kMax and one
    // error is logged.
    EXPECT_EQ(JDigitWriter::Magnitude(kMin), kMax);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("[ERROR]"), std::string::npos);

    // Zero counts as one digit and a sign counts as none, so -5 gives 1.
    const std::pair<int64_t, int> counts[] = {{0, 1}, {9, 1}, {10, 2}, {-5, 1}, {999, 3}, {kMax, 19}, {kMin, 19}};
    for (const auto& [n, digits] : counts) EXPECT_EQ(JDigitWriter::CountDigits(n), digits) << n;
}

TEST_F(NumberFixture, ShowsDigitsPrefixAndSuffixAtEachLayout) {
    struct Case {
        int64_t number;
        int digits;
        bool showZero;
        char16_t prefix, suffix;
        const char* shown;
    };
    // Digits beyond the width are cut from the shown text only: 12345 in 3 digits shows "345"
    // while GetNumber still gives 12345. A lower-case suffix comes out as the capital in the map.
    const Case cases[] = {
        {7, 3, true, 0, 0, "007"},   {7, 3, false, 0, 0, "7"},         {0, 3, false, 0, 0, "0"},
        {345, 3, true, 0, 0, "345"}, {12345, 3, true, 0, 0, "345"},     {-42, 2, true, 0, 0, "42"},
        {15, 3, false, u'+', 0, "+15"}, {3, 2, true, u'-', u'x', "-03X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " in " + std::to_string(c.digits));
        // A fresh display for each case keeps the settings of one from leaking into the next.
        JNumberDisplay number(scene.manager());
        Create(number, c.digits);
        number.SetShowZero(c.showZero);
        number.SetPrefixChar(c.prefix);
        number.SetSuffixChar(c.suffix);
        number.SetNumber(c.number);
        number.Transform();
        EXPECT_EQ(VisibleText(number), c.shown);
        EXPECT_EQ(number.GetNumber(), c.number < 0 ? -c.number : c.number);
        // Empty slots take no room: the width is that of the visible characters.
        const float n = static_cast<float>(std::string(c.shown).size());
        EXPECT_FLOAT_EQ(number.GetDisplayWidth(), n * 10) << "width of " << c.shown;
        // ... nor in the layout: centred at 0, the first visible glyph starts the text.
        std::vector<float> centres;
        for (int i = 0; i < number.NumSpriteChars(); ++i)
            if (const GlyphQuad g = DrawnGlyph(number, i); g.shown) centres.push_back(g.centreX);
        // An ASSERT, since front() below needs at least one visible glyph.
        ASSERT_EQ(centres.size(), std::string(c.shown).size());
        // For "007", n is 3: the text spans -15 to 15 and the first centre lies half a glyph in,
        // at -10.
        EXPECT_FLOAT_EQ(centres.front(), -n * 5 + 5);
        number.Destroy();
    }
}

TEST_F(NumberFixture, SizingAndSettersMarkOnlyOnChange) {
    JNumberDisplay number(scene.manager());
    Create(number, 1);
    number.SetNewNumber(123);
    // SetNewNumber widens the display to fit: 123 takes 3 digits, and two more sprites are kept
    // for prefix and suffix, making 5.
    EXPECT_EQ(number.GetNumDigits(), 3);
    EXPECT_EQ(number.NumSpriteChars(), 5);
    number.Transform();
    EXPECT_EQ(VisibleText(number), "123");

    // These three calls repeat what is already held: -123 is stored as 123, and leading zeros on
    // and no prefix are the defaults. None may ask for a new transform.
    number.SetNumber(-123);
    number.SetShowZero(true);
    number.SetPrefixChar(0);
    EXPECT_FALSE(number.TransformNeeded());
    number.SetPrefixChar(u'x');
    EXPECT_EQ(number.GetPrefixChar(), u'X');
    EXPECT_TRUE(number.TransformNeeded());
    number.Destroy();
}

TEST_F(NumberFixture, ShowTextHoldsTheDigitsBack) {
    JNumberDisplay number(scene.manager());
    Create(number, 3);
    number.SetNumber(5);
    number.SetShowText(true);
    number.SetText("--");
    number.Transform();
    EXPECT_EQ(VisibleText(number), "--");
    // A number set while the text is on is remembered but not drawn; it appears as "006" once the
    // text is switched off.
    number.SetNumber(6);
    number.Transform();
    EXPECT_EQ(VisibleText(number), "--");
    number.SetShowText(false);
    number.Transform();
    EXPECT_EQ(VisibleText(number), "006");
    number.Destroy();
}

TEST_F(NumberFixture, SmallestInt64AndShortBuffersAreReportedNotOverrun) {
    LogCapture log;
    JNumberDisplay number(scene.manager());
    Create(number, 2);
    // The stored number is the saturated magnitude, so the text ends in 807 where the bare writer
    // gives 808.
    number.SetNewNumber(kMin);
    EXPECT_EQ(number.GetNumber(), kMax);
    EXPECT_EQ(number.GetNumDigits(), 19);
    number.Transform();
    EXPECT_EQ(VisibleText(number), "9223372036854775807");

    // Resized behind its back: the left-hand part is cut, reported once.
    log.Clear();
    number.SetNumDigits(4);
    number.SetPrefixChar(u'+');
    // Leaves three slots where four digits and a prefix are wanted, so 1234 shows as "234". The
    // next number is cut as well but adds no second log line.
    number.SetMaxTextLength(3);
    number.SetNumber(1234);
    number.Transform();
    EXPECT_EQ(VisibleText(number), "234");
    number.SetNumber(5678);
    number.Transform();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("[ERROR] JNumberDisplay"), std::string::npos);

    log.Clear();
    // A negative count is logged and becomes 0, leaving the two sprites for prefix and suffix.
    number.SetNumDigits(-1);
    EXPECT_EQ(number.GetNumDigits(), 0);
    EXPECT_EQ(number.NumSpriteChars(), 2);
    EXPECT_EQ(log.Lines().size(), 1u);
    // A count this large is refused with a second log line, and the previous count of 0 stays.
    number.SetNumDigits(INT_MAX);
    EXPECT_EQ(number.GetNumDigits(), 0);
    EXPECT_EQ(number.NumSpriteChars(), 2);
    EXPECT_EQ(log.Lines().size(), 2u);
    number.Destroy();
}

TEST_F(NumberFixture, RollingCountsTowardTheTargetAndEndsOnIt) {
    JRollNumberDisplay roll(scene.manager());
    Create(roll, 4);
    roll.SetShowZero(false);
    roll.SetTargetNumber(5);
    std::vector<int64_t> shown;
    // Each step of 0.1 s adds 1. The sixth update finds the count at its target and must not run
    // past it.
    for (int i = 0; i < 6; ++i) {
        roll.Update(0.1f);
        roll.Transform();
        shown.push_back(roll.GetNumber());
    }
    EXPECT_EQ(shown, (std::vector<int64_t>{1, 2, 3, 4, 5, 5}));
    EXPECT_EQ(VisibleText(roll), "5");

    roll.SetNumber(0);
    roll.SetTargetNumber(1000);
    // Crossing 1000 in a second gives 1000 / 60 = 16.67 for this frame, which is shown as 17.
    roll.Update(1.0f / 60.0f);
    EXPECT_EQ(roll.GetNumber(), 17);
    roll.Transform();
    EXPECT_EQ(VisibleText(roll), "17");
    roll.Destroy();
}

TEST_F(NumberFixture, RollingTargetsJumpsAndSwitch) {
    JRollNumberDisplay roll(scene.manager());
    Create(roll, 4);
    roll.SetTargetNumber(-20);
    EXPECT_EQ(roll.GetTargetNumber(), 20);
    // Half a second covers half of the 20; the next 0.05 s adds 1 and brings the running value
    // near 10.5... shown rounded up.
    roll.Update(0.5f);
    EXPECT_EQ(roll.GetNumber(), 10);
    roll.Update(0.05f);
    EXPECT_EQ(roll.GetNumber(), 11) << "10.5 shows as 11";

    // The same target changes nothing; a new one restarts from the whole number shown.
    roll.SetTargetNumber(20);
    EXPECT_NEAR(roll.GetRollingCurrent(), 10.5, 1e-6);
    roll.SetTargetNumber(30);
    EXPECT_DOUBLE_EQ(roll.GetRollingCurrent(), 11);

    roll.SetNumber(-20);
    EXPECT_EQ(roll.GetNumber(), 20);
    EXPECT_EQ(roll.GetTargetNumber(), 20);
    // Clears the pending transform, so that the check after Update can tell whether the number
    // moved again.
    roll.Transform();
    roll.Update(0.1f);
    EXPECT_FALSE(roll.TransformNeeded()) << "a jump ends the count";

    roll.SetTargetNumber(900);
    // With rolling off, even an update of 0.01 s goes the whole way to the target.
    roll.EnableRolling(false);
    roll.Update(0.01f);
    EXPECT_EQ(roll.GetNumber(), 900);
    roll.Destroy();
}

TEST_F(NumberFixture, RollingWithAFrameTimeThatIsNotANumberJumpsToTheTarget) {
    LogCapture log;
    JRollNumberDisplay roll(scene.manager());
    Create(roll, 4);
    roll.SetTargetNumber(300);
    // A NaN would spoil the running value for good, so the count ends on the target at once and
    // one error is logged.
    roll.Update(std::nanf(""));
    EXPECT_EQ(roll.GetNumber(), 300);
    EXPECT_EQ(roll.GetRollingCurrent(), 300.0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("[ERROR] JRollNumberDisplay"), std::string::npos);
    roll.Destroy();
}

TEST_F(NumberFixture, RollingToHugeTargetsLandsExactly) {
    JRollNumberDisplay roll(scene.manager());
    Create(roll, 19);
    // Not a double: the running value lands on 2^63, the shown number must still be the target.
    roll.SetTargetNumber(kMax - 1);
    roll.Update(1.0f);
    EXPECT_EQ(roll.GetNumber(), kMax - 1);
    roll.Update(1.0f);
    EXPECT_EQ(roll.GetNumber(), kMax - 1);

    // Halves round up, values beyond the int64_t range clamp to its ends, and NaN gives 0.
    // Converting such doubles directly would be undefined.
    const std::pair<double, int64_t> rounded[] = {
        {0.49, 0}, {0.5, 1}, {41.5, 42}, {1e30, kMax}, {std::nan(""), 0}, {-1e30, kMin}};
    for (const auto& [running, expected] : rounded)
        EXPECT_EQ(JRollNumberDisplay::RoundRunningValue(running), expected) << running;
    roll.Destroy();
}
