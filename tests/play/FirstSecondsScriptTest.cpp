#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HeroPlaySupport.h"
#include "app/InputScript.h"

// The player's first seconds as an input file plays them on the desktop, with the mouse (screen
// pixels from the lower-left corner of a 640 x 1136 screen, so the strip lies near y = 120): the
// hero flies in, the player drags it right, then clicks twice; both boomerangs fly out and come
// back to the hands.
namespace {

const char* kFirstSeconds = R"(# drag right 60 px on the strip, well after the hero flies in
230 mouse 320 120 down
231 mouse 323 120 down
232 mouse 326 121 down
233 mouse 329 121 down
234 mouse 332 122 down
235 mouse 335 122 down
236 mouse 338 123 down
237 mouse 341 123 down
238 mouse 344 124 down
239 mouse 347 124 down
240 mouse 350 125 down
241 mouse 353 125 down
242 mouse 356 126 down
243 mouse 359 126 down
244 mouse 362 127 down
245 mouse 365 127 down
246 mouse 368 128 down
247 mouse 371 128 down
248 mouse 374 129 down
249 mouse 377 129 down
250 mouse 380 130 down
266 mouse 380 130 up
# two taps
280 mouse 400 100 down
282 mouse 400 100 up
300 mouse 250 140 down
302 mouse 250 140 up
)";

struct Timeline {
    int normal = -1;
    int throw0 = -1, return0 = -1, hold0 = -1;
    int throw1 = -1, return1 = -1, hold1 = -1;
};

void Mark(int& at, bool bNow, int frame) {
    if (at < 0 && bNow) at = frame;
}

}  // namespace

TEST(FirstSecondsScript, FlyInDragTwoTapsBothBoomerangsOutAndBack) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse(kFirstSeconds, "first-seconds.txt", script, error)) << error;
    PlayFixture f;
    f.UseInputScript([&script](uint64_t frame, HostInput& input) { script.Apply(frame, input); });

    Timeline t;
    float xBeforeDrag = 0.0f;
    for (int frame = 0; frame < 460; ++frame) {
        f.Step();
        const int hero = Hero(f).State();
        EXPECT_NE(hero, XMainChara::DEATH) << frame;
        EXPECT_LE(std::fabs(Hero(f).Pos().x), 302.0f);
        Mark(t.normal, hero == XMainChara::NORMAL, frame);
        if (frame == 229) xBeforeDrag = Hero(f).Pos().x;
        Mark(t.throw0, Rang(f, 0).State() == XBoomerang::THROW, frame);
        Mark(t.return0, Rang(f, 0).State() == XBoomerang::RETURN, frame);
        Mark(t.hold0, t.return0 >= 0 && Rang(f, 0).State() == XBoomerang::HOLD, frame);
        Mark(t.throw1, Rang(f, 1).State() == XBoomerang::THROW, frame);
        Mark(t.return1, Rang(f, 1).State() == XBoomerang::RETURN, frame);
        Mark(t.hold1, t.return1 >= 0 && Rang(f, 1).State() == XBoomerang::HOLD, frame);
        if (frame == 260) {
            // 60 px of drag at 1.6 hero pixels per dragged pixel; the first frame of the touch
            // and the vertical wobble move nothing.
            EXPECT_NEAR(Hero(f).Pos().x - xBeforeDrag, 96.0f, 0.05f);
            EXPECT_EQ(Rang(f, 0).State(), XBoomerang::HOLD) << "the long drag is no tap";
        }
    }
    // 0.3 s of fade-in and 3 s of climb.
    EXPECT_GT(t.normal, 180);
    EXPECT_LT(t.normal, 230);
    // A tap is seen in the frame its touch ends; the first throws the left hand's boomerang.
    EXPECT_EQ(t.throw0, 282);
    EXPECT_EQ(t.throw1, 302);
    // Up 440 px at 700 px/s: 0.629 s, 38 frames of flight, the first in the frame of the throw;
    // then down to the hand from 440 px above.
    EXPECT_EQ(t.return0 - t.throw0, 37);
    EXPECT_EQ(t.return1 - t.throw1, 37);
    EXPECT_NEAR(t.hold0 - t.return0, 38, 2);
    EXPECT_NEAR(t.hold1 - t.return1, 38, 2);
    EXPECT_EQ(Rang(f, 0).State(), XBoomerang::HOLD);
    EXPECT_EQ(Rang(f, 1).State(), XBoomerang::HOLD);
    EXPECT_EQ(f.CountPlayed("Sound/RangThrow"), 2);
    EXPECT_EQ(f.CountPlayed("Sound/RangCatch"), 2);
    // The drag scrolled the strip's pattern.
    EXPECT_NE(Bar(f).BarUVOffset(), 0.0f);
}
