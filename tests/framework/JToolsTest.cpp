/*
 * Tests the JTools helpers and JIntVector2, mostly with tables of inputs and expected results. The
 * curve tests compare the float, double and vector forms with each other and require the exact
 * target at the end. The wrap tests cover half-open ranges, the limits of each number type and
 * arguments that are logged and answered with min. Further tests cover colours, clamping,
 * per-frame steps, angles, circles and the services that depend on Initialize. LogCapture collects
 * log lines during its lifetime, so it is created just before the calls whose reports are counted.
 */
#include "framework/JTools.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "framework/JIntVector2.h"

namespace {

constexpr float EPS = 1e-5f;

// The call under test runs while the table is being built; ExpectCases only compares the stored
// result and uses the text to name a failing row.
struct FloatCase {
    const char* what;
    float got;
    float want;
};

void ExpectCases(const std::vector<FloatCase>& cases, float tolerance = EPS) {
    for (const FloatCase& c : cases) EXPECT_NEAR(c.got, c.want, tolerance) << c.what;
}

}  // namespace

// ---- Curves ----

TEST(JToolsCurves, ShapedValuesAndClamp) {
    // Power squares its base power - 1 times, so Power(2, 3) goes 2, 4, 16, and a power of 1 or
    // less returns the base. InterpolatePower(0, 100, 3, 0.5) is therefore 100 * 0.5^4 = 6.25, and
    // the Inv form mirrors it: 100 * (1 - 0.5^4) = 93.75. The sine curve at 0.5 is sin(45
    // degrees), and ease-in-out at 0.25 is (1 - cos(45 degrees)) / 2. The arc adds its height of
    // 20 to the linear 50 at the middle and nothing at either end.
    ExpectCases({
        {"Power(2, 3) is the fourth power", JTools::Power(2, 3), 16},
        {"Power(2, 1)", JTools::Power(2, 1), 2},
        {"Power(2, 0)", JTools::Power(2, 0), 2},
        {"Power(2, -5)", JTools::Power(2, -5), 2},
        {"Power(-3, 2) squares", JTools::Power(-3, 2), 9},
        {"InterpolatePower(0, 100, 3, 0.5)", JTools::InterpolatePower(0, 100, 3, 0.5f), 6.25f},
        {"InterpolatePower(0, 100, 1, 0.5) is linear", JTools::InterpolatePower(0, 100, 1, 0.5f), 50},
        {"InterpolatePowerInv(0, 100, 2, 0.5)", JTools::InterpolatePowerInv(0, 100, 2, 0.5f), 75},
        {"InterpolatePowerInv(0, 100, 3, 0.5)", JTools::InterpolatePowerInv(0, 100, 3, 0.5f), 93.75f},
        {"InterpolateSin(0, 10, 2) clamps high", JTools::InterpolateSin(0, 10, 2), 10},
        {"InterpolateSin(0, 10, -1) clamps low", JTools::InterpolateSin(0, 10, -1), 0},
        {"InterpolateSin(0, 10, 0.5)", JTools::InterpolateSin(0, 10, 0.5f), 7.0710678f},
        {"InterpolateSinInv(0, 10, 0.5)", JTools::InterpolateSinInv(0, 10, 0.5f), 2.9289322f},
        {"InterpolateEaseInOut(0, 1, 0.5)", JTools::InterpolateEaseInOut(0, 1, 0.5f), 0.5f},
        {"InterpolateEaseInOut(0, 1, 0.25)", JTools::InterpolateEaseInOut(0, 1, 0.25f), 0.14644661f},
        {"InterpolateLinear(10, 20, 0.3)", JTools::InterpolateLinear(10, 20, 0.3f), 13},
        {"InterpolateLinear(10, 20, 7) clamps", JTools::InterpolateLinear(10, 20, 7), 20},
        {"InterpolateLinear runs backwards", JTools::InterpolateLinear(20, 10, 0.25f), 17.5f},
        {"InterpolateSinArc(0, 100, 20, 0.5)", JTools::InterpolateSinArc(0, 100, 20, 0.5f), 70},
        {"InterpolateSinArc at 0", JTools::InterpolateSinArc(0, 100, 20, 0), 0},
        {"InterpolateSinArc at 1", JTools::InterpolateSinArc(0, 100, 20, 1), 100},
        {"InterpolateSinArc past 1 holds the end", JTools::InterpolateSinArc(0, 100, 20, 3), 100},
    });
}

TEST(JToolsCurves, PowerWithHugeExponentEndsAtItsLimit) {
    EXPECT_EQ(JTools::Power(0.5f, INT_MAX), 0.0f);
    EXPECT_EQ(JTools::Power(1.0f, INT_MAX), 1.0f);
    EXPECT_EQ(JTools::Power(2.0f, INT_MAX), std::numeric_limits<float>::infinity());
    // 39 squarings raise 0.999 to the power 2^39, far below the smallest float, so the result is
    // exactly 0.
    EXPECT_EQ(JTools::Power(0.999f, 40), 0.0f);
    // Even the most negative exponent counts as a power below 1 and returns the base.
    EXPECT_EQ(JTools::Power(2.0f, INT_MIN), 2.0f);
}

// The double and vector forms must use the same shape as the float form for every ratio.
TEST(JToolsCurves, FloatDoubleAndVectorFormsAgree) {
    // Holds one curve in its three forms as function pointers, so the same loop can run them all.
    // The plain function names in the table convert to these pointer types.
    struct Family {
        const char* name;
        float (*f)(float, float, float);
        double (*d)(double, double, float);  // null where the family has no double form
        Vector2 (*v)(Vector2, Vector2, float);
    };
    const Family families[] = {
        {"Linear", JTools::InterpolateLinear, JTools::InterpolateLinearD, JTools::InterpolateLinearV2},
        {"Sin", JTools::InterpolateSin, JTools::InterpolateSinD, JTools::InterpolateSinV2},
        {"SinInv", JTools::InterpolateSinInv, JTools::InterpolateSinInvD, JTools::InterpolateSinInvV2},
        {"EaseInOut", JTools::InterpolateEaseInOut, nullptr, JTools::InterpolateEaseInOutV2},
    };
    // The ratios run past both ends, so the forms must also agree on clamping.
    const float ratios[] = {-0.5f, 0.0f, 0.1f, 0.3f, 0.5f, 0.77f, 1.0f, 1.5f};
    for (const Family& fam : families) {
        for (float r : ratios) {
            const float f = fam.f(-40, 60, r);
            if (fam.d) {
                EXPECT_NEAR(fam.d(-40, 60, r), f, 1e-4) << fam.name << " ratio " << r;
            }
            // The two axes get different ranges, so a form that mixed up x and y would fail. The x
            // axis uses the same -40 to 60 as the float call.
            const Vector2 v = fam.v({-40, 10}, {60, 30}, r);
            EXPECT_NEAR(v.x, f, 1e-4f) << fam.name << " ratio " << r;
            EXPECT_NEAR(v.y, fam.f(10, 30, r), 1e-4f) << fam.name << " ratio " << r;
        }
    }
    // Powers 0 and 1 both leave the ratio unchanged, so they stand for the linear case.
    for (int power : {0, 1, 2, 3, 4}) {
        for (float r : ratios) {
            const float f = JTools::InterpolatePower(-40, 60, power, r);
            EXPECT_NEAR(JTools::InterpolatePowerD(-40, 60, power, r), f, 1e-4) << power << " " << r;
            EXPECT_NEAR(JTools::InterpolatePowerV2({-40, 0}, {60, 0}, power, r).x, f, 1e-4f) << power << " " << r;
            const float fi = JTools::InterpolatePowerInv(-40, 60, power, r);
            EXPECT_NEAR(JTools::InterpolatePowerInvD(-40, 60, power, r), fi, 1e-4) << power << " " << r;
            EXPECT_NEAR(JTools::InterpolatePowerInvV2({-40, 0}, {60, 0}, power, r).x, fi, 1e-4f) << power << " " << r;
        }
    }
}

// Callers rely on the clamp to land on the end value exactly, also for values that do not
// survive source + (target - source) in float.
TEST(JToolsCurves, EndOfEveryCurveIsTheTargetExactly) {
    // In float 1e-8 - 1 rounds to -1, so source + (target - source) would end at 0 instead of
    // 1e-8. Only returning the target itself at the end passes the exact comparisons below.
    const float source = 1.0f;
    const float target = 1e-8f;
    EXPECT_EQ(JTools::InterpolateLinear(source, target, 1.2f), target);
    EXPECT_EQ(JTools::InterpolateSin(source, target, 1.0f), target);
    EXPECT_EQ(JTools::InterpolateSinInv(source, target, 1.0f), target);
    EXPECT_EQ(JTools::InterpolateEaseInOut(source, target, 1.0f), target);
    EXPECT_EQ(JTools::InterpolatePower(source, target, 3, 1.0f), target);
    EXPECT_EQ(JTools::InterpolatePowerInv(source, target, 3, 1.0f), target);
    EXPECT_EQ(JTools::InterpolateLinearD(0.1, 0.3, 1.0f), 0.3);
    const Vector2 targetPos(0.3f, -7.1f);
    // The y axis shows the same loss with a large source: -7.1 - 1e7 rounds to -10000007, and
    // adding 1e7 back gives -7, not -7.1.
    EXPECT_EQ(JTools::InterpolateSinV2({0.1f, 1e7f}, targetPos, 1.2f), targetPos);
    EXPECT_EQ(JTools::InterpolateSinInvV2({0.1f, 1e7f}, targetPos, 1.0f), targetPos);
    EXPECT_EQ(JTools::InterpolatePowerInvV2({0.1f, 1e7f}, targetPos, 2, 5.0f), targetPos);
    // And the start is the source.
    EXPECT_EQ(JTools::InterpolateSinV2({0.1f, 1e7f}, targetPos, -1.0f), Vector2(0.1f, 1e7f));
}

// ---- Colours ----

TEST(JToolsColor, ConversionsClampAndAlphaIsAlwaysOne) {
    // The integer form clamps to 0..255 and divides by 255: 300 becomes 1, -20 becomes 0, and 51 /
    // 255 is 0.2. The float form clamps to 0..1.
    EXPECT_EQ(JTools::ConvertToColor(255, 128, 300), Color(1.0f, 128.0f / 255.0f, 1.0f, 1.0f));
    EXPECT_EQ(JTools::ConvertToColor(-20, 0, 51), Color(0.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(JTools::ConvertToColor(-0.5f, 0.5f, 2.0f), Color(0.0f, 0.5f, 1.0f, 1.0f));

    // Both colours have alpha 0.5, so the alpha of 1 expected below cannot come from blending
    // them.
    const Color half(0.0f, 1.0f, 0.5f, 0.5f);
    const Color other(1.0f, 0.0f, 0.5f, 0.5f);
    const Color mid = JTools::InterpolateColor(half, other, 0.25f);
    EXPECT_FLOAT_EQ(mid.r, 0.25f);
    EXPECT_FLOAT_EQ(mid.g, 0.75f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_EQ(mid.a, 1.0f);
    // A ratio outside 0..1 gives the channels of the nearer end, but still with alpha 1, so the
    // result is not a plain copy of that colour.
    EXPECT_EQ(JTools::InterpolateColor(half, other, 4.0f), Color(1.0f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(JTools::InterpolateColor(half, other, -4.0f), Color(0.0f, 1.0f, 0.5f, 1.0f));
}

// ---- Min, max, clamp ----

TEST(JToolsClamp, LowerBoundIsTestedFirstInEveryType) {
    // With min above max an amount below min gives min; one above both gives max.
    EXPECT_EQ(JTools::ClampI(5, 10, 0), 10);
    EXPECT_EQ(JTools::ClampI(15, 10, 0), 0);
    EXPECT_EQ(JTools::ClampI64(5, 10, 0), 10);
    EXPECT_EQ(JTools::ClampF(5, 10, 0), 10);
    EXPECT_EQ(JTools::ClampD(5, 10, 0), 10);
    EXPECT_EQ(JTools::ClampI(3, 0, 4), 3);
    // Cut down to 32 bits this amount would be -1 and clamp to 0, so the expected 4 shows that the
    // full width is kept.
    EXPECT_EQ(JTools::ClampI64(INT64_MAX, 0, 4), 4);
    EXPECT_EQ(JTools::ClampF(-0.5f, 0, 1), 0.0f);
    EXPECT_EQ(JTools::ClampD(1.5, 0, 1), 1.0);

    EXPECT_EQ(JTools::MinI(3, -2), -2);
    EXPECT_EQ(JTools::MaxI(3, -2), 3);
    EXPECT_EQ(JTools::MinI64(INT64_MIN, 0), INT64_MIN);
    EXPECT_EQ(JTools::MaxI64(INT64_MIN, 0), 0);
    EXPECT_EQ(JTools::MinF(0.5f, 0.25f), 0.25f);
    EXPECT_EQ(JTools::MaxD(0.5, 0.25), 0.5);
}

// ---- Wrap ----

TEST(JToolsWrap, IntegerForms) {
    // The values are held as 64-bit so that one table can feed both integer forms; each of them
    // also fits an int, which the casts below rely on.
    struct Case {
        std::int64_t amount, min, max, want;
    };
    // The range includes min and excludes max, so 4 in [0, 4) gives 0 and 3 in [-3, 3) gives -3.
    // An amount outside moves by whole periods: -13 in [10, 20) goes up by three periods of 10 to
    // 17.
    const Case cases[] = {
        {-1, 0, 4, 3},   {-8, 0, 4, 0},   {-4, 0, 4, 0},   {4, 0, 4, 0},   {9, 0, 4, 1},
        {3, 0, 4, 3},    {0, 0, 4, 0},    {-5, -3, 3, 1},  {7, -3, 3, 1},  {-3, -3, 3, -3},
        {3, -3, 3, -3},  {-13, 10, 20, 17}, {25, 10, 20, 15},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JTools::NormalizeI(static_cast<int>(c.amount), static_cast<int>(c.min), static_cast<int>(c.max)),
                  c.want)
            << c.amount << " in [" << c.min << ", " << c.max << ")";
        EXPECT_EQ(JTools::NormalizeI64(c.amount, c.min, c.max), c.want)
            << c.amount << " in [" << c.min << ", " << c.max << ")";
    }
}

// max - min and amount - min of the full range do not fit the type itself.
TEST(JToolsWrap, IntegerFormsOverTheWholeRangeDoNotOverflow) {
    // The period here is 2^32 - 1. INT_MAX equals the excluded end and wraps to the start, while
    // INT_MAX - 1 is the last value inside and stays.
    EXPECT_EQ(JTools::NormalizeI(INT_MAX, INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(JTools::NormalizeI(INT_MAX - 1, INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(JTools::NormalizeI(INT_MIN, 0, 360), 232);    // -2147483648 = -5965233 * 360 + 232
    EXPECT_EQ(JTools::NormalizeI(INT_MAX, -360, 0), -233);  // 2147483647 = 5965232 * 360 + 127
    // The same check at 64 bits, where the period 2^64 - 1 fits only an unsigned type.
    EXPECT_EQ(JTools::NormalizeI64(INT64_MAX, INT64_MIN, INT64_MAX), INT64_MIN);
    EXPECT_EQ(JTools::NormalizeI64(INT64_MIN, 0, 10), 2);   // ...808 ends in 8: -8 + 10
    // INT64_MAX ends in the digit 7, and a positive amount needs no further shift.
    EXPECT_EQ(JTools::NormalizeI64(INT64_MAX, 0, 10), 7);
}

TEST(JToolsWrap, RealForms) {
    struct Case {
        double amount, min, max, want;
    };
    // Negative amounts move up into the range: -370.5 + 720 = 349.5. With min at -180 the upper
    // end is excluded too, so 180 becomes -180 and 190 becomes -170. In the last row the period is
    // 0.5, so 1.25 falls to 0.75.
    const Case cases[] = {
        {-10, 0, 360, 350}, {360, 0, 360, 0},   {-360, 0, 360, 0},  {725, 0, 360, 5},  {0, 0, 360, 0},
        {359.5, 0, 360, 359.5}, {-720, 0, 360, 0}, {-370.5, 0, 360, 349.5}, {190, -180, 180, -170},
        {-180, -180, 180, -180}, {180, -180, 180, -180}, {-540, -180, 180, -180}, {1.25, 0.5, 1.0, 0.75},
    };
    for (const Case& c : cases) {
        // The float form gets a wider tolerance because values near 360 are about 3e-5 apart in
        // float.
        EXPECT_NEAR(JTools::NormalizeF(static_cast<float>(c.amount), static_cast<float>(c.min),
                                       static_cast<float>(c.max)),
                    c.want, 1e-4)
            << "F " << c.amount << " in [" << c.min << ", " << c.max << ")";
        EXPECT_NEAR(JTools::NormalizeD(c.amount, c.min, c.max), c.want, 1e-9)
            << "D " << c.amount << " in [" << c.min << ", " << c.max << ")";
    }
    // A remainder a hair below a whole turn rounds up to it; that is the start of the range.
    const float wrapped = JTools::NormalizeF(-1e-8f, 0, 360);
    // In float, 360 - 1e-8 is 360 itself, which the half-open range excludes, so the upper check
    // has to be strict.
    EXPECT_GE(wrapped, 0.0f);
    EXPECT_LT(wrapped, 360.0f);
}

// Values beyond any integer, and amounts far beyond the precision of the period, still land in
// [min, max) and are never pushed through an integer conversion.
TEST(JToolsWrap, HugeAmountsStayInRange) {
    // 3e9 is past the 32-bit integers and 1e19 past the signed 64-bit ones, so a conversion of
    // either would have no defined result.
    const float floats[] = {3e9f, -3e9f, 1e19f, -1e19f, 1e30f, -1e30f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest()};
    for (float amount : floats) {
        // The last range has a period of 3e38, close to the largest float. For the largest amount
        // even amount - min, about 4.4e38, would overflow to infinity.
        for (auto [min, max] : {std::pair{0.0f, 360.0f}, std::pair{-180.0f, 180.0f}, std::pair{-1e38f, 2e38f}}) {
            const float r = JTools::NormalizeF(amount, min, max);
            // Only membership in the range is tested, since neighbouring floats around 1e30 lie
            // much further apart than 360 and no particular remainder is meaningful.
            EXPECT_TRUE(r >= min && r < max) << amount << " in [" << min << ", " << max << ") gave " << r;
        }
    }
    const double doubles[] = {3e9, -1e19, 1e19, 1e300, -1e300, std::numeric_limits<double>::max()};
    for (double amount : doubles) {
        const double r = JTools::NormalizeD(amount, 0, 360);
        EXPECT_TRUE(r >= 0 && r < 360) << amount << " gave " << r;
    }
    // Here the truncated quotient is one off, which would put the remainder outside [0, p).
    struct Exact {
        float amount, period;
    };
    for (const Exact& c : {Exact{1819774.5f, 0.7f}, Exact{-1013700.06f, 0.7f}, Exact{-1819774.5f, 0.7f}}) {
        // fmod has no rounding error, and widening a float to double is exact, so this is a true
        // reference value. Its result takes the sign of the amount, so a negative one needs one
        // period added to land in [0, period).
        double want = std::fmod(static_cast<double>(c.amount), static_cast<double>(c.period));
        if (want < 0) want += static_cast<double>(c.period);
        EXPECT_EQ(JTools::NormalizeF(c.amount, 0, c.period), static_cast<float>(want)) << c.amount;
        // With min at 10 the addition of min may round as well, so this checks the bounds and not
        // an exact value.
        const float shifted = JTools::NormalizeF(c.amount, 10, 10 + c.period);
        EXPECT_TRUE(shifted >= 10 && shifted < 10 + c.period) << c.amount << " gave " << shifted;
    }
    // Double still has the precision for this one.
    EXPECT_EQ(JTools::NormalizeD(3e9, 0, 360), 120.0);
    // 3e9 is 8333333 * 360 + 120. The negative amount therefore leaves -120.5, and adding one
    // period gives 239.5.
    EXPECT_EQ(JTools::NormalizeD(-3e9 - 0.5, 0, 360), 239.5);
}

TEST(JToolsWrap, BadArgumentsLogAndGiveMin) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float amount, min, max;
    };
    // Each row breaks one condition: the amount must be finite, and max - min must be finite and
    // above zero.
    const Case cases[] = {
        {"NaN amount", nan, 0, 360},          {"infinite amount", inf, 0, 360},
        {"-infinite amount", -inf, 10, 20},   {"empty period", 5, 7, 7},
        {"negative period", 5, 9, 3},         {"NaN bound", 5, 0, nan},
        {"infinite bound", 5, 0, inf},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the count at the two lines of this row, one for each
        // call, in the order of the calls.
        LogCapture log;
        // The fallback is min exactly as passed, even where it lies above max or where max is NaN.
        EXPECT_EQ(JTools::NormalizeF(c.amount, c.min, c.max), c.min) << c.what;
        EXPECT_EQ(JTools::NormalizeD(c.amount, c.min, c.max), static_cast<double>(c.min)) << c.what;
        ASSERT_EQ(log.Lines().size(), 2u) << c.what;
        EXPECT_NE(log.Lines()[0].find("NormalizeF"), std::string::npos) << c.what;
        EXPECT_NE(log.Lines()[1].find("NormalizeD"), std::string::npos) << c.what;
    }
    LogCapture log;
    // A float period that overflows is no period, though the same bounds are fine in double.
    const float big = std::numeric_limits<float>::max();
    // The float period is twice the largest float and becomes infinite, so the call is logged and
    // returns min. In double the period is finite and 5 is already inside, so the next call adds
    // no line.
    EXPECT_EQ(JTools::NormalizeF(5, -big, big), -big);
    EXPECT_EQ(JTools::NormalizeD(5, -big, big), 5.0);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Drops the line just counted, so the list compared below holds only the integer reports.
    log.Clear();
    EXPECT_EQ(JTools::NormalizeI(5, 0, 0), 0);
    EXPECT_EQ(JTools::NormalizeI(5, 4, 0), 4);
    // With the bounds reversed over the full range, max - min does not fit 64 signed bits, yet the
    // period must still be seen as not positive.
    EXPECT_EQ(JTools::NormalizeI64(5, INT64_MAX, INT64_MIN), INT64_MAX);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[ERROR] JTools.NormalizeI: period is not positive",
                                                     "[ERROR] JTools.NormalizeI: period is not positive",
                                                     "[ERROR] JTools.NormalizeI64: period is not positive"}));
}

// ---- Per-frame approaches ----

TEST(JToolsApproach, StepsArriveExactlyAndStay) {
    // The step is speed times frame time, here 5. It is cut to the distance left, so a step never
    // goes past the target, and a value already there stays. A speed of 0 leaves the value where
    // it is, and the step works downwards as well.
    EXPECT_EQ(JTools::TranslateLinear(0, 10, 5, 1), 5);
    EXPECT_EQ(JTools::TranslateLinear(5, 10, 5, 1), 10);
    EXPECT_EQ(JTools::TranslateLinear(10, 10, 5, 1), 10);
    EXPECT_EQ(JTools::TranslateLinear(0, 10, 0, 1), 0);
    EXPECT_EQ(JTools::TranslateLinear(10, -10, 5, 1), 5);
    EXPECT_EQ(JTools::TranslateLinearD(0, 10, 5, 1), 5);
    EXPECT_EQ(JTools::TranslateLinearD(9, 10, 5, 1), 10);
    // The step is the larger of distance * 2 * 0.1 and the minimum 10 * 0.1 = 1. From 0 to 100
    // that is 20. At 99.5 the proportional part is only 0.1, so the minimum step applies, covers
    // the remaining 0.5 and lands on 100.
    EXPECT_NEAR(JTools::TranslateSmooth(0, 100, 2, 10, 0.1f), 20, EPS);
    EXPECT_EQ(JTools::TranslateSmooth(99.5f, 100, 2, 10, 0.1f), 100);
    EXPECT_NEAR(JTools::TranslateSmooth(100, 0, 2, 10, 0.1f), 80, EPS);
    EXPECT_NEAR(JTools::TranslateSmoothD(0, 100, 2, 10, 0.1), 20, 1e-12);
    EXPECT_EQ(JTools::TranslateSmoothD(99.5, 100, 2, 10, 0.1), 100);

    // Repeated frames end on the target itself and stay there.
    float value = 3.7f;
    int frames = 0;
    // The exact comparison is intended: the proportional part alone would only creep closer, and
    // the minimum step is what ends the approach on the target. The limit of 1000 frames turns an
    // approach that never arrives into a failure instead of an endless loop.
    while (value != -41.3f && frames < 1000) {
        value = JTools::TranslateSmooth(value, -41.3f, 3, 20, 1.0f / 60);
        ++frames;
    }
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(JTools::TranslateSmooth(value, -41.3f, 3, 20, 1.0f / 60), -41.3f);
}

TEST(JToolsApproach, VectorForms) {
    // The step follows the straight line to the target. The distance is 50, so a step of 10 covers
    // a fifth of it: 30 / 5 = 6 and 40 / 5 = 8.
    const Vector2 step = JTools::TranslateLinearV2({0, 0}, {30, 40}, 10, 1);
    EXPECT_NEAR(step.x, 6, EPS);
    EXPECT_NEAR(step.y, 8, EPS);
    EXPECT_EQ(JTools::TranslateLinearV2({29, 39}, {30, 40}, 10, 1), Vector2(30, 40));
    // Distance and speed are both zero here. Dividing by that distance would give NaN, which would
    // fail the comparison.
    EXPECT_EQ(JTools::TranslateLinearV2({30, 40}, {30, 40}, 0, 1), Vector2(30, 40));
    // Each axis has its own proportional step: y arrives while x is still on its way.
    const Vector2 smooth = JTools::TranslateSmoothV2({0, 0}, {100, 1}, 2, 10, 0.1f);
    EXPECT_NEAR(smooth.x, 20, EPS);
    // For y the proportional step is only 0.2, so the minimum step of 1 applies and covers the
    // whole distance.
    EXPECT_EQ(smooth.y, 1);
}

TEST(JToolsApproach, RotationsTakeTheShorterWayAndAreNotWrapped) {
    // The current angle is shifted by whole turns until it is within half a turn of the target,
    // and then stepped; the target stays as given. So 350 towards 10 starts from -10 and ends at
    // -5, and 10 towards 715 starts from 730 and ends at 725. The smooth form does the same shift:
    // -10 is 20 away, moves by 4 and gives -6. Results may lie outside 0..360, so a caller that
    // needs that range must wrap them.
    ExpectCases({
        {"350 -> 10 goes up through 360", JTools::TranslateLinearRot(350, 10, 50, 0.1f), -5},
        {"10 -> 350 goes down through 0", JTools::TranslateLinearRot(10, 350, 50, 0.1f), 365},
        {"no shift within half a turn", JTools::TranslateLinearRot(10, 150, 50, 0.1f), 15},
        {"two whole turns apart", JTools::TranslateLinearRot(730, 10, 50, 0.1f), 10},
        {"shift of two turns", JTools::TranslateLinearRot(10, 715, 50, 0.1f), 725},
        {"smooth 350 -> 10", JTools::TranslateSmoothRot(350, 10, 2, 10, 0.1f), -6},
        {"smooth 10 -> 350", JTools::TranslateSmoothRot(10, 350, 2, 10, 0.1f), 366},
        {"smooth arrives", JTools::TranslateSmoothRot(359.5f, 0, 2, 10, 0.1f), 0},
    });
}

// ---- Directions and angles ----

TEST(JToolsDirection, AnglesAndVectors) {
    // Angles are in degrees from straight up and grow anticlockwise, so left is 90 and right is
    // -90. Straight down may be 180 or -180, which is why that row compares the absolute value. A
    // little to the right of down lies near the negative end: 0.573 degrees short of -180.
    ExpectCases({
        {"up", JTools::ConvertDirToRot({0, 1}), 0},
        {"left", JTools::ConvertDirToRot({-1, 0}), 90},
        {"right", JTools::ConvertDirToRot({1, 0}), -90},
        {"down, either end of the range", std::fabs(JTools::ConvertDirToRot({0, -1})), 180},
        {"down and a bit right", JTools::ConvertDirToRot({0.01f, -1}), -179.42705f},
        {"length does not matter", JTools::ConvertDirToRot({-50, 50}), 45},
        {"Cross of x then y", JTools::Cross({1, 0}, {0, 1}), 1},
        {"Cross of y then x", JTools::Cross({0, 1}, {1, 0}), -1},
    }, 1e-4f);
    const float zero = JTools::ConvertDirToRot({0, 0});
    EXPECT_EQ(zero, 0.0f);
    // Negative zero equals 0.0f, so the sign needs a check of its own.
    EXPECT_FALSE(std::signbit(zero));

    struct DirCase {
        const char* what;
        Vector2 got;
        Vector2 want;
    };
    // ScaleDirRot and CropDirRot work on the angle and return a unit vector, whatever the input
    // length. (-3, 0) is at 90 degrees, and half of that is 45, or (-0.707, 0.707). (1, 0) is at
    // -90 and is cropped to -45. Perpendicular only turns the vector, so (3, 4) keeps its length
    // of 5.
    const DirCase dirs[] = {
        {"RotToDir(90)", JTools::ConvertRotToDir(90), {-1, 0}},
        {"RotToDir(-90)", JTools::ConvertRotToDir(-90), {1, 0}},
        {"RotToDir(180)", JTools::ConvertRotToDir(180), {0, -1}},
        {"ScaleDirRot halves the angle", JTools::ScaleDirRot({-3, 0}, 0.5f), {-0.70710677f, 0.70710677f}},
        {"ScaleDirRot of the zero vector is up", JTools::ScaleDirRot({0, 0}, 3), {0, 1}},
        {"CropDirRot below", JTools::CropDirRot({1, 0}, -45, 45), {0.70710677f, 0.70710677f}},
        {"CropDirRot above", JTools::CropDirRot({-1, -0.01f}, -45, 45), {-0.70710677f, 0.70710677f}},
        {"CropDirRot inside, normalised", JTools::CropDirRot({0, 5}, -45, 45), {0, 1}},
        {"Perpendicular right of up", JTools::Perpendicular({0, 1}, true), {1, 0}},
        {"Perpendicular left of up", JTools::Perpendicular({0, 1}, false), {-1, 0}},
        {"Perpendicular keeps length", JTools::Perpendicular({3, 4}, true), {4, -3}},
    };
    for (const DirCase& c : dirs) {
        EXPECT_NEAR(c.got.x, c.want.x, 1e-5f) << c.what;
        EXPECT_NEAR(c.got.y, c.want.y, 1e-5f) << c.what;
    }
    // The angles stop short of 180 on both sides, because at half a turn the way back could give
    // either sign.
    for (float rot : {-179.0f, -90.0f, -30.0f, 0.0f, 12.5f, 90.0f, 179.0f}) {
        EXPECT_NEAR(JTools::ConvertDirToRot(JTools::ConvertRotToDir(rot)), rot, 1e-3f) << rot;
    }
}

TEST(JToolsDirection, CircleOverlapIsStrict) {
    struct Case {
        Vector2 pos0;
        float radius0;
        Vector2 pos1;
        float radius1;
        bool want;
    };
    // Circles that only touch do not overlap. Offset (3, 4) is a distance of 5, equal to the radii
    // 3 + 2, so the answer is no; at a distance of 4 with the same radii it is yes. Two zero radii
    // at one point give 0 < 0, also no, but a single radius above zero is enough there.
    const Case cases[] = {
        {{0, 0}, 1, {2, 0}, 1, false},      {{0, 0}, 1, {1.9f, 0}, 1, true},  {{0, 0}, 3, {0, -4}, 2, true},
        {{0, 0}, 3, {3, 4}, 2, false},      {{5, 5}, 0, {5, 5}, 0, false},   {{5, 5}, 0.1f, {5, 5}, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JTools::CheckCollisionCircle(c.pos0, c.radius0, c.pos1, c.radius1), c.want)
            << c.pos0.ToString() << " r" << c.radius0 << " vs " << c.pos1.ToString() << " r" << c.radius1;
        // Swapping the circles must not change the answer.
        EXPECT_EQ(JTools::CheckCollisionCircle(c.pos1, c.radius1, c.pos0, c.radius0), c.want);
    }
}

// ---- Services ----

TEST(JToolsServices, ScratchTransformScalesThenRotatesThenTranslates) {
    JTools::Initialize();
    HostTransform& t = JTools::GetTransform();
    t.localScale = Vector3(2, 1, 1);
    t.SetRotationZ(90);
    t.position = Vector3(100, 50, 0);
    const Vector2 p = t.TransformPoint(Vector2(10, 0));
    // (10, 0) is scaled to (20, 0), turned by 90 degrees to (0, 20) and moved to (100, 70).
    // Rotating before scaling would leave y at 60, because the scale acts on x only.
    EXPECT_NEAR(p.x, 100, 1e-4f);
    EXPECT_NEAR(p.y, 70, 1e-4f);
    // Another Initialize keeps the one scratch object, so references held to it stay good.
    JTools::Initialize();
    // Compares addresses, not contents: what must survive is the object that t refers to.
    EXPECT_EQ(&JTools::GetTransform(), &t);
}

TEST(JToolsServices, AssertThrowsWithoutMessage) {
    EXPECT_NO_THROW(JTools::Assert(true));
    // A hand-written try block is used because the text of the exception is checked as well.
    // Without ADD_FAILURE the test would pass if Assert returned normally.
    try {
        JTools::Assert(false);
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "");
    }
}

// A fresh process, so that nothing has run Initialize yet.
TEST(JToolsServicesDeathTest, UseBeforeInitializeLogsAndStillWorks) {
    // The threadsafe style runs the test program again for each child. The default style may fork
    // this process instead, and the child would then inherit an Initialize done by an earlier
    // test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code, since a failed expectation inside it would not
    // count in the parent. All conditions are therefore gathered in one flag, and _Exit ends the
    // process at once. GetTransform must log once before Initialize and return the object that
    // Initialize then keeps.
    EXPECT_EXIT(
        {
            LogCapture log;
            HostTransform& t = JTools::GetTransform();
            const bool sameAfterInit = (JTools::Initialize(), &JTools::GetTransform() == &t);
            JTools::UnitRand();  // initialised now: no second report
            const bool ok = sameAfterInit && log.Lines().size() == 1 &&
                            log.Lines()[0] == "[ERROR] JTools.GetTransform called before Initialize";
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Needs a child of its own, as the first one has already run Initialize. Both draws must give
    // values in range, but only the first may log, so the report comes once and not for each
    // number.
    EXPECT_EXIT(
        {
            LogCapture log;
            const float u = JTools::UnitRand();
            const int i = JTools::RandomI(0, 10);
            const bool ok = u >= 0 && u < 1 && i >= 0 && i < 10 && log.Lines().size() == 1 &&
                            log.Lines()[0] == "[ERROR] JTools random number drawn before Initialize";
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(JToolsServices, LogReachesTheObserverWithTheTextAsGiven) {
    LogCapture log;
    JTools::Log("hello");
    JTools::Log("");
    // An empty text still counts as an entry, so the list has two elements.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"hello", ""}));
}

// ---- JIntVector2 ----

TEST(JIntVector2, TextFormAndConstants) {
    EXPECT_EQ(JIntVector2(3, -2).ToString(), "(3,-2)");
    EXPECT_EQ(JIntVector2::zero().ToString(), "(0,0)");
    EXPECT_EQ(JIntVector2::one(), JIntVector2(1, 1));
    // The longest component has eleven characters, and negating INT_MIN to print its digits would
    // overflow an int.
    EXPECT_EQ(JIntVector2(INT_MIN, INT_MAX).ToString(), "(-2147483648,2147483647)");
    JIntVector2 a(4, 5);
    JIntVector2 b = a;
    b.x = 9;
    EXPECT_EQ(a, JIntVector2(4, 5));  // a value: the copy is independent
    EXPECT_EQ(b, JIntVector2(9, 5));
    EXPECT_EQ(JIntVector2().x, 0);
}
