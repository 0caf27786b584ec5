#include <gtest/gtest.h>

#include <cmath>

#include "title/TitleSteps.h"

using namespace TitleSteps;

namespace {
constexpr float kBandY = 90.0f;  // the cards' centre line
constexpr Vector2 kPlay{0.0f, -180.0f};

// The carousel open and taking input, with the first two episodes unlocked and the slot's episode
// as given.
struct Carousel {
    PlayFixture play;
    explicit Carousel(int episode = 0) : play(TitleOptions()) {
        XGlobal::m_bEpisodeUnlocked = {1, 1, 0, 0, 0};
        XGlobal::m_episode = episode;
        EXPECT_GT(UntilMainMenu(play), 0);
        play.Tap({0.0f, -360.0f});
        EXPECT_GT(UntilCarousel(play), 0);
    }
    XTitleOverlayEpisode& overlay() { return Episode(play); }
    // A drag along the band from x0 by dx in frames steps, then the release.
    void Drag(float x0, float dx, int frames, bool bRelease = true) {
        play.TouchDown({x0, kBandY});
        play.Step();
        for (int i = 1; i <= frames; ++i) {
            play.TouchMove({x0 + dx * static_cast<float>(i) / static_cast<float>(frames), kBandY});
            play.Step();
        }
        if (bRelease) {
            play.TouchUp({x0 + dx, kBandY});
            play.Step();
        }
    }
    void Settle() { play.StepSeconds(1.5f); }
};
}  // namespace

// A fast flick moves exactly one card from the selection however far the row went, clamped at the
// ends; a slow release takes the nearest card, and a tie keeps the lower index; the row snaps
// exactly onto the chosen card.
TEST(XTitleOverlayEpisode, FlicksMoveOneCardAndSlowReleasesTakeTheNearest) {
    struct Case {
        const char* what;
        int start;
        float dx;
        int frames;
        int expected;
    };
    const Case cases[] = {
        {"flick left", 1, -300.0f, 6, 2},      // 3000 px/s
        {"long flick left", 1, -1000.0f, 6, 2},
        {"flick right", 1, 300.0f, 6, 0},
        {"flick right at the start", 0, 300.0f, 6, 0},
        {"flick left at the end", 4, -300.0f, 6, 4},
        {"slow drag to the next", 1, -300.0f, 60, 2},  // 300 px/s
        {"slow short drag", 1, -150.0f, 60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Carousel car(c.start);
        EXPECT_EQ(car.overlay().SelectedEpisode(), c.start);
        EXPECT_FLOAT_EQ(car.overlay().DragOffset(), -432.0f * static_cast<float>(c.start)) << "centred at once";
        car.Drag(0.0f, c.dx, c.frames);
        car.Settle();
        EXPECT_EQ(car.overlay().SelectedEpisode(), c.expected);
        EXPECT_EQ(car.overlay().PageDots()->SelIndex(), c.expected);
        EXPECT_FLOAT_EQ(car.overlay().DragOffset(), -car.overlay().EpisodeOffset(c.expected));
    }
    // Exactly half way between cards 1 and 2, released without speed: the lower index.
    Carousel car(1);
    car.Drag(0.0f, -216.0f, 1, false);
    car.play.Step(12);  // held still for more than the flick window
    EXPECT_FLOAT_EQ(car.overlay().DragOffset(), -432.0f - 216.0f);
    EXPECT_FLOAT_EQ(std::fabs(car.overlay().Box(1)->PosFinal().x), std::fabs(car.overlay().Box(2)->PosFinal().x));
    car.play.TouchUp({-216.0f, kBandY});
    car.play.Step();
    EXPECT_EQ(car.overlay().SelectedEpisode(), 1);
}

// A touch moves nothing in its first frame; only a touch on the band drags: one on the back
// button does not, and one that starts below the band drags from when it enters it.
TEST(XTitleOverlayEpisode, OnlyATouchOnTheBandDragsAndNotInItsFirstFrame) {
    Carousel car(0);
    XTitleOverlayEpisode& o = car.overlay();
    EXPECT_TRUE(o.IsPosOnDragArea({0.0f, kBandY + 367.0f}));
    EXPECT_FALSE(o.IsPosOnDragArea({0.0f, kBandY + 368.0f}));
    EXPECT_FALSE(o.IsPosOnDragArea({0.0f, kBandY - 368.0f}));
    EXPECT_FALSE(o.IsPosOnDragArea({-200.0f, -360.0f}));

    car.play.TouchDown({100.0f, kBandY});
    car.play.Step();
    EXPECT_TRUE(o.DragAreaTouched());
    EXPECT_FLOAT_EQ(o.DragOffset(), 0.0f) << "the first frame of a touch";
    car.play.TouchMove({60.0f, kBandY});
    car.play.Step();
    EXPECT_FLOAT_EQ(o.DragOffset(), -40.0f) << "1:1 with the finger";
    car.play.TouchUp({60.0f, kBandY});
    car.Settle();

    // On the back button's height: below the band, so no drag, until it moves up onto the band.
    car.play.TouchDown({100.0f, -320.0f});
    car.play.Step();
    car.play.TouchMove({40.0f, -320.0f});
    car.play.Step();
    EXPECT_FLOAT_EQ(o.DragOffset(), 0.0f);
    car.play.TouchMove({20.0f, kBandY});
    car.play.Step();
    EXPECT_FLOAT_EQ(o.DragOffset(), -20.0f) << "drags from its last position off the band";
    car.play.TouchUp({20.0f, kBandY});
    car.Settle();
}

// A locked card can be centred but not played; an open card plays only within 64 px of the
// centre; Back stores the selection, locked or not, and the carousel reopens on it.
TEST(XTitleOverlayEpisode, LocksPlayReachAndWhatBackStores) {
    {
        Carousel car(0);
        car.Drag(0.0f, -300.0f, 6);
        car.Drag(0.0f, -300.0f, 6);
        car.Settle();
        ASSERT_EQ(car.overlay().SelectedEpisode(), 2);
        EXPECT_NEAR(car.overlay().Box(2)->PosFinal().x, 0.0f, 1e-3f);
        EXPECT_TRUE(car.overlay().Box(2)->ButtonPlay()->IsLocked());
        car.play.Tap(kPlay);
        car.play.Step(3);
        EXPECT_EQ(car.overlay().State(), XTitleOverlay::INPUT) << "a locked card does not play";

        car.play.PressKey(HostInput::Key::Escape);
        car.play.Step();
        EXPECT_EQ(XGlobal::m_episode, 2);
        EXPECT_EQ(car.play.Store().GetInt("Slot0_Episode", -1), 2);
        ASSERT_GT(UntilMainMenu(car.play), 0);
        car.play.Tap({0.0f, -360.0f});
        ASSERT_GT(UntilCarousel(car.play), 0);
        EXPECT_EQ(car.overlay().SelectedEpisode(), 2);
        EXPECT_FLOAT_EQ(car.overlay().DragOffset(), -864.0f);
    }
    {
        // Card 1 held 100 px off the centre: its play button does not take the tap; within 64 px
        // it does.
        Carousel car(1);
        XTitleOverlayEpisode& o = car.overlay();
        car.Drag(0.0f, 100.0f, 30, false);
        car.play.Step(2);
        EXPECT_FALSE(o.Box(1)->ButtonPlay()->IsInputEnabled());
        car.play.TouchUp({100.0f, kBandY});
        car.play.Step();
        ASSERT_EQ(o.SelectedEpisode(), 1);
        // Released far off, the snap runs back; half way the button is still out of reach.
        EXPECT_GT(std::fabs(o.Box(1)->PosFinal().x), 64.0f);
        car.Settle();
        EXPECT_TRUE(o.Box(1)->ButtonPlay()->IsInputEnabled());
        EXPECT_FALSE(o.Box(0)->ButtonPlay()->IsInputEnabled());
        car.play.Tap(kPlay);
        ASSERT_GT(car.play.StepUntil([&] { return o.State() == XTitleOverlayEpisode::FADE_OUT; }, 10), 0);
        EXPECT_EQ(o.Result(), XTitleOverlayEpisode::RESULT::EPISODE);
        EXPECT_EQ(XGlobal::m_episode, 1);
        EXPECT_EQ(car.play.Store().GetInt("Slot0_Episode", -1), 1);
        ASSERT_GT(UntilStageSelect(car.play), 0);
    }
}
