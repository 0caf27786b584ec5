/*
 * Checks touches, taps, double taps and drags by running a host frame by frame against scripted
 * input. The fixture turns design positions into screen pixels through the main camera, feeds them
 * in as a mouse or a finger, and JInput turns them back. Run plays one frame per script entry and
 * records the state of touch 0, so result i belongs to entry i. Frames are 1/60 s long, which is
 * how frame counts stand for times. Some tests run single frames themselves, to act on the input
 * between them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/JInput.h"
#include "framework/JSceneManager.h"
#include "platform/HostCamera.h"
#include "support/TestHost.h"

namespace {
struct FrameResult {
    bool touched, started, ended, tap, doubleTap;
    Vector2 pos;
    Vector2 prev;
};

// A fitted scene whose mouse follows a script of design-pixel positions (nullopt = button up).
struct InputFixture {
    TestHost t;
    // Set by the scene factory during Start, so input() may only be used after that.
    JSceneManager* scene = nullptr;
    std::vector<std::optional<Vector2>> script;
    bool mobile = false;

    // The callbacks keep a pointer to this fixture, so it must stay where it was built.
    explicit InputFixture(int w = 640, int h = 1136, bool onPhone = false) : t(w, h), mobile(onPhone) {
        t.backend().SetMobile(onPhone);
        t.host().RegisterScene("Input", [this](Host& host) {
            host.CreateMainCamera();
            auto s = std::make_unique<JSceneManager>();
            scene = s.get();
            return s;
        });
        t.backend().SetInputScript([this](uint64_t frame, HostInput& in) {
            // Frames past the end of the script count as released.
            const std::optional<Vector2> p = frame < script.size() ? script[frame] : std::nullopt;
            const Vector2 px = p ? ToPixels(*p) : Vector2();
            if (mobile) {
                if (p) in.TouchDown(7, px), in.TouchMove(7, px);
                else in.TouchUp(7, px);
            } else {
                in.SetMouse(px, p.has_value());
            }
        });
        t.host().Start("Input");
    }
    Vector2 ToPixels(Vector2 design) {
        return t.host().scene().MainCamera()->WorldToScreenPoint(Vector3(design)).xy();
    }
    JInput& input() { return *scene->Input(); }
    std::vector<FrameResult> Run() {
        std::vector<FrameResult> out;
        for (size_t i = 0; i < script.size(); ++i) {
            t.host().RunFrame();
            const JInput& in = input();
            out.push_back({in.Touched(0), in.TouchStarted(0), in.TouchEnded(0), in.TapDetected(0),
                           in.DoubleTapDetected(0), in.TouchPos(0), in.TouchPosPrev(0)});
        }
        return out;
    }
    // A press held for `frames` frames moving from `from` by `move` in total, then `gap` frames up.
    void Press(int frames, Vector2 from, Vector2 move = {}, int gap = 1) {
        // The first frame is at the start and the last at the full move, so 12 frames cover the
        // distance in 11 steps. A one-frame press stays at the start, which avoids dividing by 0.
        for (int i = 0; i < frames; ++i)
            script.push_back(from + move * (frames > 1 ? float(i) / float(frames - 1) : 0.0f));
        for (int i = 0; i < gap; ++i) script.push_back(std::nullopt);
    }
};

int CountTaps(const std::vector<FrameResult>& r, bool doubles = false) {
    int n = 0;
    for (const FrameResult& f : r) n += doubles ? f.doubleTap : f.tap;
    return n;
}
}  // namespace

TEST(JInput, TapNeedsAShortStillTouch) {
    struct Case {
        const char* name;
        int frames;
        Vector2 move;
        bool tap;
    };
    // The time limit lies between 14 frames (0.233 s) and 16 frames (0.267 s). Movement counts as
    // straight distance, not per axis: (46, 46) is 65 px long and fails, though 50 px along one
    // axis passes.
    const Case cases[] = {
        {"14 frames", 14, {}, true},
        {"16 frames", 16, {}, false},
        {"moves 50 px", 12, {50, 0}, true},
        {"moves 64 px", 12, {64, 0}, false},
        {"moves 63.6 px diagonally", 12, {-45, 45}, true},
        {"moves 65 px diagonally", 12, {-46, 46}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputFixture f;
        f.script.push_back(std::nullopt);
        f.Press(c.frames, {100, -200}, c.move);
        const auto r = f.Run();
        EXPECT_EQ(CountTaps(r), c.tap ? 1 : 0);
        EXPECT_EQ(CountTaps(r, true), 0) << "the first tap of a scene is never a double tap";
    }
}

TEST(JInput, DoubleTapsChain) {
    InputFixture f;
    // 0.3 s (18 frames) between the end of one tap and the start of the next, in one spot.
    f.Press(5, {10, 10}, {}, 18);
    f.Press(5, {20, 10}, {}, 18);
    f.Press(5, {10, 20}, {}, 18);
    const auto r = f.Run();
    std::vector<std::pair<bool, bool>> taps;
    for (const FrameResult& x : r)
        if (x.tap) taps.emplace_back(x.tap, x.doubleTap);
    // The third tap pairs with the second, although that one already completed a double tap.
    EXPECT_EQ(taps, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {true, true}}));
}

TEST(JInput, NoDoubleTapAgainstTheStartOfTheScene) {
    // Without a last tap, a tap near the origin in the first 0.35 s must not pair with "time 0,
    // position 0".
    InputFixture f;
    f.Press(3, {1, 1});
    const auto r = f.Run();
    EXPECT_EQ(CountTaps(r), 1);
    EXPECT_EQ(CountTaps(r, true), 0);
}

TEST(JInput, StartEndAndPositions) {
    InputFixture f;
    f.script = {std::nullopt, Vector2(5, 6), Vector2(7, 8), std::nullopt};
    const auto r = f.Run();
    EXPECT_TRUE(r[1].started);
    EXPECT_EQ(r[1].prev, Vector2()) << "a drag skips the start frame";
    EXPECT_NEAR(r[2].pos.x, 7.0f, 1e-3f);
    EXPECT_TRUE(r[3].ended);
    EXPECT_EQ(r[3].pos, Vector2()) << "no position once lifted";
    // The last position while down, (7, 8), is kept separately, since the current position is
    // already cleared.
    EXPECT_NEAR(f.input().TouchEndPos(0).y, 8.0f, 1e-3f);
    EXPECT_EQ(f.input().TouchElapsedTime(0), 0.0f);
}

TEST(JInput, DisableWhileHeldEndsTheTouch) {
    InputFixture f;
    // The button is held through all five frames run here, so the end of the touch comes from
    // SetEnable alone.
    f.script.assign(10, Vector2(0, 0));
    f.t.host().RunFrame();
    f.t.host().RunFrame();
    ASSERT_TRUE(f.input().Touched(0));
    f.input().SetEnable(false);
    f.t.host().RunFrame();
    EXPECT_FALSE(f.input().Touched(0));
    EXPECT_TRUE(f.input().TouchEnded(0));
    EXPECT_TRUE(f.input().TapDetected(0)) << "a short touch ended by disabling still counts";
    f.t.host().RunFrame();
    EXPECT_FALSE(f.input().Touched(0));
    f.input().SetEnable(true);
    f.t.host().RunFrame();
    EXPECT_TRUE(f.input().TouchStarted(0)) << "a finger still down starts a new touch";
}

TEST(JInput, RecentMovementOfADrag) {
    InputFixture f;
    // 600 design px/s is 10 px a frame.
    for (int i = 0; i < 40; ++i) f.script.push_back(Vector2(-200.0f + 10.0f * i, 0));
    for (int i = 0; i < 10; ++i) f.script.push_back(std::nullopt);
    for (int i = 0; i < 40; ++i) f.t.host().RunFrame();
    // 0.1 s is 6 frames of 10 px, 60 px in all; the tolerance is one frame's step.
    Vector2 move = f.input().RetrieveTouchMove(0, 0.1f);
    EXPECT_NEAR(move.x, 60.0f, 10.0f);
    EXPECT_NEAR(move.y, 0.0f, 1e-3f);
    f.t.host().RunFrame();
    EXPECT_GT(f.input().RetrieveTouchMove(0, 0.1f).x, 0.0f) << "just after lifting the drag still shows";
    // That makes 8 frames since lifting, about 0.13 s, so the whole drag has left the 0.1 s
    // window.
    for (int i = 0; i < 7; ++i) f.t.host().RunFrame();
    EXPECT_EQ(f.input().RetrieveTouchMove(0, 0.1f), Vector2());
}

TEST(JInput, AFingerIdOutsideTheTouchListReadsAsUp) {
    InputFixture f(640, 1136, /*onPhone=*/true);
    f.script = {Vector2(0, 0)};
    f.t.host().RunFrame();
    ASSERT_TRUE(f.input().Touched(0));
    // A second finger (id 1) goes down, then the first lifts: one touch left, with id 1.
    HostInput& in = f.t.host().input();
    f.script.clear();
    // Replaces the fixture's script. Frame 0 has already run, so frame 1 is the next one.
    f.t.backend().SetInputScript([](uint64_t frame, HostInput& hin) {
        if (frame == 1) hin.TouchDown(8, {100, 100});
        if (frame == 2) hin.TouchUp(7, {320, 568});
    });
    f.t.host().RunFrame();
    EXPECT_TRUE(f.input().Touched(0));
    f.t.host().RunFrame();
    // One more frame after the lift, so that the ended touch is gone from the list.
    f.t.host().RunFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);
    // The remaining finger sits at place 0 of the list but keeps id 1, and must not be taken for
    // finger 0.
    EXPECT_FALSE(f.input().Touched(0));
}

TEST(JInput, PositionsGoThroughTheCamera) {
    struct Case {
        int w, h;
        Vector2 pixel;
        Vector3 cameraPos;
        Vector2 expected;
    };
    // On 720 x 1440 the scale is 720 / 640 = 1.125, so the 1136 design height takes 1278 pixels
    // and leaves 81 above and below.
    const Case cases[] = {
        {640, 1136, {320, 568}, {}, {0, 0}},
        // 720 x 1440 is letterboxed: the camera covers pixels 81 to 1359 in y.
        {720, 1440, {720, 1359}, {}, {320, 568}},
        {720, 1440, {0, 81}, {}, {-320, -568}},
        // A shaken camera moves what the finger touches.
        {640, 1136, {320, 568}, {12, -7, 0}, {12, -7}},
    };
    for (const Case& c : cases) {
        InputFixture f(c.w, c.h);
        f.t.host().scene().Find("Main Camera")->transform.position = c.cameraPos;
        // Raw pixels are used here instead of ToPixels, which goes through the same camera and
        // would cancel out its error.
        f.t.backend().SetInputScript([&](uint64_t, HostInput& in) { in.SetMouse(c.pixel, true); });
        f.t.host().RunFrame();
        EXPECT_NEAR(f.input().TouchPos(0).x, c.expected.x, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(f.input().TouchPos(0).y, c.expected.y, 0.5f) << c.w << "x" << c.h;
    }
}
