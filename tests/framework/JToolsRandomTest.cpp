/*
 * Tests the random functions of JTools, both at the extreme draws and as a statistical whole. The
 * helpers run the generator's output mix backwards, so NextDrawIs can set a state whose next draw
 * is a chosen 64-bit pattern. With that, the top and bottom draws are checked against the
 * half-open range [min, max). The remaining tests seed the generator and look at empty ranges,
 * distribution and replay. The generator state is shared by the whole process, so each test sets
 * what it needs before it draws.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "support/LogCapture.h"
#include "framework/JTools.h"

namespace {

// The generator is SplitMix64; undoing its output mix gives the state that makes the next draw
// any 64-bit pattern we like, so the extreme draws can be tested directly.
std::uint64_t UndoXorShift(std::uint64_t x, int shift) {
    std::uint64_t y = x;
    // The top shift bits of y are right from the start, and each pass makes the next shift bits
    // right. For a shift of 27 there are 64 / 27 + 1 = 3 passes, which is enough for 64 bits.
    for (int i = 0; i < 64 / shift + 1; ++i) y = x ^ (y >> shift);
    return y;
}

std::uint64_t InverseOdd(std::uint64_t c) {
    std::uint64_t x = c;  // right to 3 bits for any odd c; each Newton step doubles that
    // The good bits go 3, 6, 12, 24, 48, 96, so five steps cover 64 bits and the sixth is spare.
    // Unsigned overflow supplies the modulo 2^64.
    for (int i = 0; i < 6; ++i) x *= 2 - c * x;
    return x;
}

std::uint64_t StateBeforeDraw(std::uint64_t output) {
    // The mixing steps are undone last to first. The final subtraction takes off the increment the
    // generator adds to its state before mixing.
    std::uint64_t z = UndoXorShift(output, 31);
    z *= InverseOdd(0x94D049BB133111EBull);
    z = UndoXorShift(z, 27);
    z *= InverseOdd(0xBF58476D1CE4E5B9ull);
    z = UndoXorShift(z, 30);
    return z - 0x9E3779B97F4A7C15ull;
}

constexpr std::uint64_t TOP_DRAW = ~0ull;
constexpr std::uint64_t BOTTOM_DRAW = 0;

void NextDrawIs(std::uint64_t output) { JTools::SetRandomState(StateBeforeDraw(output)); }

}  // namespace

TEST(JToolsRandom, ForcedDrawsReachTheGenerator) {
    const std::uint64_t draws[] = {0x0123456789ABCDEFull, 0x8000000000000000ull, TOP_DRAW, BOTTOM_DRAW};
    for (std::uint64_t out : draws) {
        NextDrawIs(out);
        // UnitRand keeps the top 24 bits, as many as a float holds exactly, and divides by 2^24.
        // The top draw gives 16777215 / 16777216, still below 1.
        EXPECT_EQ(JTools::UnitRand(), static_cast<float>(out >> 40) / 16777216.0f) << std::hex << out;
    }
}

// The largest possible draw must stay below max, also where float rounding would reach it.
TEST(JToolsRandom, TopDrawNeverReturnsMax) {
    const float fmax = std::numeric_limits<float>::max();
    struct FCase {
        float min, max, want;
    };
    // For [-1, 1) the top draw gives 2 * (1 - 2^-24) - 1 = 1 - 2^-23 exactly. For [100, 100.5) the
    // sum would round to 100.5, so the float just below is wanted.
    const FCase floats[] = {
        {0, 1, 1.0f - 0x1p-24f},
        {1, 2, std::nextafter(2.0f, 1.0f)},  // 2 - 2^-24 rounds to 2 in float
        {-1, 1, 1.0f - 0x1p-23f},
        {100, 100.5f, std::nextafter(100.5f, 100.0f)},
        {16777216.0f, 16777218.0f, 16777216.0f},  // only min lies in the range
        {-fmax, fmax, static_cast<float>(static_cast<double>(fmax) * (1.0 - 0x1p-23))},  // no overflow
    };
    for (const FCase& c : floats) {
        NextDrawIs(TOP_DRAW);
        const float r = JTools::RandomF(c.min, c.max);
        EXPECT_EQ(r, c.want) << "[" << c.min << ", " << c.max << ")";
        EXPECT_LT(r, c.max);
    }
    NextDrawIs(TOP_DRAW);
    EXPECT_EQ(JTools::UnitRand(), 1.0f - 0x1p-24f);

    struct ICase {
        int min, max, want;
    };
    // The width of [INT_MIN, INT_MAX) is 2^32 - 1, which does not fit an int.
    const ICase ints[] = {
        {0, 10, 9}, {-5, 5, 4}, {0, 2, 1}, {0, INT_MAX, INT_MAX - 1}, {INT_MIN, INT_MAX, INT_MAX - 1}, {INT_MIN, 0, -1},
    };
    for (const ICase& c : ints) {
        NextDrawIs(TOP_DRAW);
        EXPECT_EQ(JTools::RandomI(c.min, c.max), c.want) << "[" << c.min << ", " << c.max << ")";
    }
    NextDrawIs(TOP_DRAW);
    EXPECT_TRUE(JTools::RandomB());
}

TEST(JToolsRandom, BottomDrawGivesMin) {
    NextDrawIs(BOTTOM_DRAW);
    EXPECT_EQ(JTools::UnitRand(), 0.0f);
    NextDrawIs(BOTTOM_DRAW);
    EXPECT_EQ(JTools::RandomF(-3, 7), -3.0f);
    NextDrawIs(BOTTOM_DRAW);
    EXPECT_EQ(JTools::RandomI(INT_MIN, INT_MAX), INT_MIN);
    NextDrawIs(BOTTOM_DRAW);
    EXPECT_FALSE(JTools::RandomB());
}

TEST(JToolsRandom, DegenerateRanges) {
    JTools::SetSeed(99);
    LogCapture log;
    for (int i = 0; i < 200; ++i) {
        // [3, 4) holds only 3. Equal bounds are accepted and give min without a log entry; only
        // max below min is reported.
        ASSERT_EQ(JTools::RandomI(3, 4), 3);
        ASSERT_EQ(JTools::RandomI(5, 5), 5);
        ASSERT_EQ(JTools::RandomI(INT_MAX, INT_MAX), INT_MAX);
        ASSERT_EQ(JTools::RandomF(2, 2), 2.0f);
    }
    EXPECT_TRUE(log.Lines().empty());
    // max below min has no range at all.
    EXPECT_EQ(JTools::RandomI(5, 2), 5);
    EXPECT_EQ(JTools::RandomI(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>(2, "[ERROR] JTools.RandomI: max is below min")));
}

TEST(JToolsRandom, DrawsAreUniformAndInRange) {
    // A fixed seed makes the counts the same on every run, so the bounds below cannot fail by
    // chance.
    JTools::SetSeed(20240601);
    constexpr int N = 60000;
    std::array<int, 6> buckets{};
    int heads = 0;
    double unitSum = 0;
    float lowest = 10, highest = -10;
    for (int i = 0; i < N; ++i) {
        const int k = JTools::RandomI(0, 6);
        ASSERT_TRUE(k >= 0 && k < 6) << k;
        ++buckets[static_cast<std::size_t>(k)];
        heads += JTools::RandomB() ? 1 : 0;
        const float u = JTools::UnitRand();
        ASSERT_TRUE(u >= 0.0f && u < 1.0f) << u;
        unitSum += u;
        const float f = JTools::RandomF(-2, 3);
        ASSERT_TRUE(f >= -2.0f && f < 3.0f) << f;
        lowest = std::fmin(lowest, f);
        highest = std::fmax(highest, f);
    }
    // Each bound is more than four standard deviations wide.
    for (int count : buckets) EXPECT_NEAR(count, N / 6, 400);
    // For heads the deviation is sqrt(60000 / 4), about 122, so 500 is just over four of them.
    EXPECT_NEAR(heads, N / 2, 500);
    EXPECT_NEAR(unitSum / N, 0.5, 0.006);
    // The lowest 0.01 of a range 5 wide should be hit about 120 times in 60000 draws.
    EXPECT_LT(lowest, -1.99f);
    EXPECT_GT(highest, 2.99f);
}

TEST(JToolsRandom, SeedAndStateReplayTheSequence) {
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 8; ++i) v.push_back(JTools::RandomF(-100, 100));
        // Values up to 999 are exact in float, so the cast hides no difference.
        v.push_back(static_cast<float>(JTools::RandomI(0, 1000)));
        return v;
    };
    JTools::SetSeed(7);
    const std::vector<float> first = draw();
    JTools::SetSeed(7);
    EXPECT_EQ(draw(), first);
    JTools::SetSeed(8);
    EXPECT_NE(draw(), first);

    // The state is saved in mid-sequence, so this replays from a point that no seed call set.
    const std::uint64_t saved = JTools::GetRandomState();
    const std::vector<float> next = draw();
    JTools::SetRandomState(saved);
    EXPECT_EQ(draw(), next);

    // A fixed seed survives the run's Initialize: it no longer reads the clock.
    JTools::SetSeed(7);
    JTools::Initialize();
    EXPECT_EQ(draw(), first);
}
