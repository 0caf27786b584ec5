#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "game/XRangCaptive.h"
#include "game/XRangCapturer.h"
#include "support/LogCapture.h"

namespace {
// A capturer with two spots, as the king jellyfish has.
class Capturer : public XRangCapturer {
public:
    bool IsCapturingRang(int spot) const override { return spots[static_cast<size_t>(spot)]; }
    Vector2 GetCapturedPos(int spot) const override { return {static_cast<float>(spot) * 10.0f, 0.0f}; }
    float GetCapturerRotFinal() const override { return 0.0f; }
    void SetCapturingRang(int spot, bool bCapturing) override {
        spots[static_cast<size_t>(spot)] = bCapturing;
        // Counts calls whatever bCapturing is, so the tests can tell a release made once from one
        // made twice or not at all.
        ++released;
    }
    std::array<bool, MAX_CAPTURE_SPOTS> spots{};
    int released = 0;
};

class Captive : public XRangCaptive {};
}  // namespace

TEST(XRangCapture, LeavingReleasesTheSpotOnce) {
    Capturer capturer;
    Captive rang;
    // Set by hand: CapturedBy does not mark the spot, as the count of exactly one call after
    // leaving shows.
    capturer.spots[1] = true;
    ASSERT_TRUE(rang.CapturedBy(capturer, 1));
    EXPECT_EQ(rang.Capturer(), &capturer);
    EXPECT_EQ(rang.CaptureSpot(), 1);
    EXPECT_EQ(capturer.CaptiveAt(1), &rang);
    rang.LeaveCapturer();
    EXPECT_FALSE(capturer.spots[1]);
    EXPECT_EQ(capturer.released, 1);
    EXPECT_EQ(capturer.CaptiveAt(1), nullptr);
    EXPECT_EQ(rang.Capturer(), nullptr);
    EXPECT_EQ(rang.CaptureSpot(), -1);
    rang.LeaveCapturer();
    EXPECT_EQ(capturer.released, 1);
}

// Whichever end goes first breaks the link; the sanitizer build shows the other end never touches
// freed memory.
TEST(XRangCapture, EitherEndGoingFirstLeavesTheOtherSafe) {
    {
        Captive rang;
        {
            // The inner scope destroys this end first. The derived part is gone by the time the
            // base destructor runs, so the link has to be cut without calling the overrides above.
            Capturer capturer;
            rang.CapturedBy(capturer, 0);
        }
        EXPECT_EQ(rang.Capturer(), nullptr) << "a destroyed capturer lets its boomerang go";
        rang.LeaveCapturer();
    }
    {
        Capturer capturer;
        {
            Captive rang;
            rang.CapturedBy(capturer, 0);
        }
        EXPECT_EQ(capturer.CaptiveAt(0), nullptr);
        // Must cope with a spot whose boomerang has already been destroyed.
        capturer.ReleaseCaptives();
    }
    {
        Capturer capturer;
        Captive a, b;
        a.CapturedBy(capturer, 0);
        b.CapturedBy(capturer, 1);
        capturer.ReleaseCaptives();
        EXPECT_EQ(a.Capturer(), nullptr);
        EXPECT_EQ(b.Capturer(), nullptr);
        EXPECT_EQ(capturer.released, 0) << "a capturer that lets go needs no call back";
    }
}

TEST(XRangCapture, ASecondCaptureMovesTheBoomerangAndABadSpotIsRefused) {
    Capturer first, second;
    Captive rang, other;
    rang.CapturedBy(first, 0);
    rang.CapturedBy(second, 1);
    EXPECT_EQ(first.CaptiveAt(0), nullptr);
    EXPECT_EQ(first.released, 1) << "it left the first capturer's spot";
    EXPECT_EQ(second.CaptiveAt(1), &rang);

    // Taking an occupied spot has to cut the earlier holder loose as well, or two boomerangs would
    // point to the same spot.
    other.CapturedBy(second, 1);
    EXPECT_EQ(second.CaptiveAt(1), &other);
    EXPECT_EQ(rang.Capturer(), nullptr) << "the spot holds one boomerang";

    LogCapture log;
    // The spots are 0 and 1, so 2 and -1 are the nearest wrong values on either side. A refusal
    // leaves the boomerang free.
    EXPECT_FALSE(rang.CapturedBy(second, 2));
    EXPECT_FALSE(rang.CapturedBy(second, -1));
    EXPECT_EQ(log.CountContaining("Capture spot out of range"), 2);
    EXPECT_EQ(rang.Capturer(), nullptr);
}
