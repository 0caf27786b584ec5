/*
 * Times are turned into text and back in one fixed form, with a point as the decimal separator
 * whatever locale is active, and these tests pin that form from both sides. Parse must consume the
 * whole text and yield a finite number or refuse it, and Format must write enough digits for Parse
 * to return the identical double. The last test takes the same guarantee through XGlobal's saving
 * and loading of best times, where the locale changes between the save and a later load.
 */
#include "global/XTimeText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "CommaLocale.h"
#include "support/GlobalStateGuard.h"
#include "support/LogCapture.h"
#include "global/XGlobal.h"
#include "support/TestHost.h"

namespace {

TEST(XTimeText, ParseAcceptsOneNumberWithWhiteSpaceAndSign) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // White space is allowed around the number but not followed by more text, and only one sign is
    // taken. Hexadecimal, NaN and infinity are refused, and so is 1e999, which is too large for a
    // double.
    const Case cases[] = {
        {"0", true, 0.0},
        {"5999.9", true, 5999.9},
        {" 12.5 ", true, 12.5},
        {"\t12.5\n", true, 12.5},
        {"+3", true, 3.0},
        {"-0.25", true, -0.25},
        {"1e-05", true, 1e-05},
        {"1.5E+3", true, 1500.0},
        {".5", true, 0.5},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"12.5s", false, 0},
        {"12.5 7", false, 0},
        {"12,5", false, 0},
        {"1.234,5", false, 0},
        {"+-3", false, 0},
        {"+", false, 0},
        {"0x10", false, 0},
        {"NaN", false, 0},
        {"nan", false, 0},
        {"-nan", false, 0},
        {"inf", false, 0},
        {"-Infinity", false, 0},
        {"1e999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // No accepted row has the value -42, so finding it afterwards proves that Parse did not
        // write to the target.
        double value = -42.0;
        EXPECT_EQ(XTimeText::Parse(c.text, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -42.0);  // a failed parse leaves the target alone
    }
}

TEST(XTimeText, FormatReadsBackToTheSameDouble) {
    // Includes awkward values: 0.1 and one third have no exact binary form, 4e-320 is below the
    // normal range of a double, and one literal has more digits than a double can keep.
    const double values[] = {0.0,   0.1,     1.0 / 3.0, 5999.9,  59.9996, 123.456789012345678,
                             1e-07, 1e+300, 2.5,       4e-320, 1234567.0};
    for (double v : values) {
        const std::string text = XTimeText::Format(v);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find(','), std::string::npos);
        double back = -1.0;
        ASSERT_TRUE(XTimeText::Parse(text, back));
        EXPECT_EQ(back, v);
    }
    EXPECT_EQ(XTimeText::Format(5999.9), "5999.9");
    EXPECT_EQ(XTimeText::Format(0.0), "0");
}

TEST(XTimeText, ExponentFormOnlyForVerySmallOrVeryLargeMagnitudes) {
    // Plain digits are used from 0.0001 up to below 1e15: the fifteen digits of 123456789012345
    // are written out, while 1e15 becomes "1E+15". The exponent has a sign and at least two
    // digits, as in "1E-05".
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {100000.0, "100000"},
        {1200000.0, "1200000"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {-0.0001, "-0.0001"},
        {6000.0, "6000"},
        {1e-05, "1E-05"},
        {-2.5e-07, "-2.5E-07"},
        {1e15, "1E+15"},
        {1e300, "1E+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XTimeText::Format(c.value), c.text);
        double back = 0.0;
        ASSERT_TRUE(XTimeText::Parse(c.text, back));
        EXPECT_EQ(back, c.value);
    }
}

TEST(XTimeText, SameFormUnderACommaDecimalLocale) {
    CommaLocale comma;
    {
        // The locale really is switched for the C++ streams.
        std::ostringstream probe;
        probe << 1.5;
        ASSERT_EQ(probe.str(), "1,5");
    }
    // The C locale may not have been switched, so its separator is checked only when it was; the
    // stream check above is unconditional.
    if (comma.CLocaleSwitched()) {
        ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
    }
    EXPECT_EQ(XTimeText::Format(1234.5), "1234.5");
    double value = 0.0;
    EXPECT_TRUE(XTimeText::Parse("1234.5", value));
    EXPECT_EQ(value, 1234.5);
    // The comma stays refused even while the locale itself uses it.
    EXPECT_FALSE(XTimeText::Parse("1234,5", value));
}

TEST(XTimeText, BestTimesRoundTripUnderACommaDecimalLocale) {
    GlobalStateGuard guard;
    TestHost host;
    LogCapture log;
    XGlobal::ResetProgress();
    XGlobal::m_bestTime = {12.5, 0.1, 5999.9, 1.0 / 3.0, 0.0};
    const auto times = XGlobal::m_bestTime;
    {
        // The inner block ends the comma locale before the second load further down.
        CommaLocale comma;
        XGlobal::SaveProgress();
        // Clears the times between saving and loading, so the values compared below can only have
        // come from the store.
        XGlobal::ResetProgress();
        XGlobal::LoadProgress();
    }
    EXPECT_EQ(host.prefs().GetString("Slot0_BestTime[0]"), "12.5");
    EXPECT_EQ(XGlobal::m_bestTime, times);
    EXPECT_EQ(log.Count("[ERROR] Out-Of-Limit detected!"), 0);

    // And a save written under one locale reads back under another.
    XGlobal::ResetProgress();
    XGlobal::LoadProgress();
    EXPECT_EQ(XGlobal::m_bestTime, times);
}

}  // namespace
