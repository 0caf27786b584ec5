/*
 * Feeds made-up SDL events to an offscreen backend and checks what the game would see of them.
 * Helpers push events onto SDL's queue, Frame starts a new input frame and pumps the queue, and
 * the tests then read the shared input and screen objects. State carries over from one Frame to
 * the next, so the order of pushes and frames within a test is part of what it checks. Positions
 * arrive with y pointing down and are expected in pixels with y pointing up. A last test, which
 * needs no window, maps locale codes to language names.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/HostCamera.h"
#include "platform/HostInput.h"
#include "platform/HostScene.h"
#include "platform/HostScreen.h"
#include "platform/NullAudioDevice.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlWindow.h"

namespace {

// An offscreen backend of 400 x 800 pixels fed with pushed SDL events.
class SdlBackendTest : public ::testing::Test {
protected:
    // With these sizes the quarter and half positions used below land on whole pixels, so they can
    // be compared exactly.
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 800;

    void SetUp() override {
        // Done before the window exists, because SDL reads many of its hints while it sets things
        // up.
        SdlBackend::SetHints();
        SdlWindow::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        options.vsync = false;
        std::string error;
        auto window = SdlWindow::Create(options, error);
        ASSERT_TRUE(window) << error;
        backend = std::make_unique<SdlBackend>(std::move(window), std::make_unique<NullAudioDevice>());
        // Gives the screen its size before the first frame is pumped.
        backend->ReadScreenSize(screen);
        // Opening a window queues events of its own; left there, they would be pumped together
        // with the first ones a test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The backend is declared first and would therefore be destroyed last; resetting it here ends
    // it while input and screen still exist.
    void TearDown() override { backend.reset(); }

    // BeginFrame has to come first, so that what the pump records belongs to the new frame. With
    // nothing pushed beforehand, a call simply lets one frame pass.
    IBackend::FrameEvents Frame() {
        input.BeginFrame();
        return backend->PumpEvents(input, screen);
    }

    // Pushes the press alone, never a release, so what the tests see are edges made by key-down
    // events.
    static void Key(SDL_Keycode sym, bool repeat = false, uint16_t mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    // Positions are fractions of the window, as SDL reports touches: (0.25, 0.25) on 400 x 800 is
    // pixel (100, 200) from the top, or (100, 600) with y up.
    static void Finger(uint32_t type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // Motion and button events are different members of SDL's event union, so the fields have to
    // be filled in through the one that matches the type.
    static void Mouse(uint32_t type, int x, int y, uint32_t which = 0, uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // The window event code matters only for SDL_WINDOWEVENT; other types leave it at 0.
    static void Push(uint32_t type, uint8_t windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<SdlBackend> backend;
    HostInput input;
    HostScreen screen;
};

}  // namespace

TEST_F(SdlBackendTest, KeysBecomeEdgesWithoutRepeats) {
    struct Case {
        SDL_Keycode sym;
        bool repeat;
        uint16_t mod;
        int expectedKey;  // -1 = none
    };
    // The back key of Android counts as Escape. Repeats give no edge, nor do the fullscreen keys
    // F11 and Alt+Enter, nor a key the game has no name for.
    const Case cases[] = {
        {SDLK_p, false, KMOD_NONE, static_cast<int>(HostInput::Key::P)},
        {SDLK_UP, false, KMOD_NONE, static_cast<int>(HostInput::Key::UpArrow)},
        {SDLK_ESCAPE, false, KMOD_NONE, static_cast<int>(HostInput::Key::Escape)},
        {SDLK_AC_BACK, false, KMOD_NONE, static_cast<int>(HostInput::Key::Escape)},
        {SDLK_p, true, KMOD_NONE, -1},
        {SDLK_UP, true, KMOD_NONE, -1},
        {SDLK_F11, false, KMOD_NONE, -1},
        {SDLK_RETURN, false, KMOD_LALT, -1},
        {SDLK_a, false, KMOD_NONE, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        Key(c.sym, c.repeat, c.mod);
        EXPECT_FALSE(Frame().quitRequested);
        // Goes through every key, so an edge on a wrong key fails too; with -1 no key may be down.
        for (int k = 0; k < static_cast<int>(HostInput::Key::Count); ++k)
            EXPECT_EQ(input.GetKeyDown(static_cast<HostInput::Key>(k)), k == c.expectedKey) << k;
        Frame();
        for (int k = 0; k < static_cast<int>(HostInput::Key::Count); ++k)
            EXPECT_FALSE(input.GetKeyDown(static_cast<HostInput::Key>(k))) << "an edge lasts one frame";
    }
    // The fullscreen keys change nothing offscreen.
    EXPECT_EQ(screen.width, kWidth);
    EXPECT_EQ(screen.height, kHeight);
}

TEST_F(SdlBackendTest, FingersGetSmallIdsAndPixelPositionsWithYUp) {
    // SDL's finger ids can be any number, here 9001 and 77, and are turned into 0 and 1 in order
    // of arrival. A y of 1.0 is the bottom edge and becomes 0.
    Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 77, 0.5f, 1.0f);
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 600));
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).position, Vector2(200, 0));

    Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
    Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
    Frame();
    // A lifted finger stays in the list for the frame that reports its end, so the other finger is
    // still at index 1.
    EXPECT_EQ(input.GetTouch(0).phase, HostInput::TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, HostInput::TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(1).position, Vector2(200, 400));

    // The freed id 0 goes to the next finger down.
    Finger(SDL_FINGERDOWN, 5, 0.0f, 0.0f);
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    // The ended touch has left the list and finger 77 has moved up to index 0, so the newcomer has
    // index 1 but id 0: index and id are not the same thing.
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).position, Vector2(0, 800));
}

TEST_F(SdlBackendTest, MouseLeftButtonStandsForAFingerAndTouchMiceAreIgnored) {
    Mouse(SDL_MOUSEMOTION, 100, 200);
    Frame();
    EXPECT_EQ(input.mousePosition(), Vector2(100, 600));
    EXPECT_FALSE(input.mouseButtonDown());

    Mouse(SDL_MOUSEBUTTONDOWN, 40, 0);
    Frame();
    EXPECT_TRUE(input.mouseButtonDown());
    EXPECT_EQ(input.mousePosition(), Vector2(40, 800));
    Frame();
    EXPECT_TRUE(input.mouseButtonDown()) << "held across frames";

    // Other buttons and the mouse SDL makes up from touches change nothing.
    Mouse(SDL_MOUSEBUTTONUP, 1, 1, 0, SDL_BUTTON_RIGHT);
    // If these were let through, the pointer would jump to (300, 500) and the button would come
    // up.
    Mouse(SDL_MOUSEMOTION, 300, 300, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONUP, 300, 300, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_TRUE(input.mouseButtonDown());
    EXPECT_EQ(input.mousePosition(), Vector2(40, 800));
    EXPECT_EQ(input.touchCount(), 0) << "the mouse makes no touches";

    Mouse(SDL_MOUSEBUTTONUP, 50, 10);
    Frame();
    EXPECT_FALSE(input.mouseButtonDown());
    EXPECT_EQ(input.mousePosition(), Vector2(50, 790));
}

// Taps and fast clicks often press and release between two frames; the game must still see them.
TEST_F(SdlBackendTest, APressAndReleaseWithinOneFrameIsSeenDownThenUp) {
    // The press takes the first frame, and the motion and release after it wait for the next one.
    // The position waits as well: (40, 800) first, not the later (45, 795) or (50, 790).
    Mouse(SDL_MOUSEBUTTONDOWN, 40, 0);
    Mouse(SDL_MOUSEMOTION, 45, 5);
    Mouse(SDL_MOUSEBUTTONUP, 50, 10);
    Frame();
    EXPECT_TRUE(input.mouseButtonDown());
    EXPECT_EQ(input.mousePosition(), Vector2(40, 800)) << "where it was pressed";
    Frame();
    EXPECT_FALSE(input.mouseButtonDown());
    EXPECT_EQ(input.mousePosition(), Vector2(50, 790));
    Frame();
    EXPECT_FALSE(input.mouseButtonDown());

    // A held button let go and pressed again before the next frame shows the release too.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Frame();
    // With the button already down, the release is the first change and is shown at x 110; the new
    // press at x 120 has to wait a frame.
    Mouse(SDL_MOUSEBUTTONUP, 110, 100);
    Mouse(SDL_MOUSEBUTTONDOWN, 120, 100);
    Frame();
    EXPECT_FALSE(input.mouseButtonDown());
    EXPECT_EQ(input.mousePosition(), Vector2(110, 700));
    Frame();
    EXPECT_TRUE(input.mouseButtonDown());
    EXPECT_EQ(input.mousePosition(), Vector2(120, 700));
    Mouse(SDL_MOUSEBUTTONUP, 120, 100);
    Frame();
    EXPECT_FALSE(input.mouseButtonDown());

    // A tap: Began where the finger went down, Ended where it lifted, one frame later.
    Finger(SDL_FINGERDOWN, 9, 0.25f, 0.25f);
    // The lift is at a different place from the touch, so the two frames can be told apart by
    // position too: (100, 600), then (200, 400).
    Finger(SDL_FINGERUP, 9, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, HostInput::TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 600));
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, HostInput::TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(200, 400));
    Frame();
    EXPECT_EQ(input.touchCount(), 0);

    // The same finger down again before the next frame is a finger that stays down.
    Finger(SDL_FINGERDOWN, 9, 0.25f, 0.25f);
    Finger(SDL_FINGERUP, 9, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    // Two frames give a held-back release the time to come out; the finger must then be resting at
    // its newest place instead of having ended.
    Frame();
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, HostInput::TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(200, 400));
    Finger(SDL_FINGERUP, 9, 0.5f, 0.5f);
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, HostInput::TouchPhase::Ended) << "a held finger lifts at once";
}

TEST_F(SdlBackendTest, MinimisedOrBackgroundSuspendsAndQuitIsReported) {
    struct Step {
        uint32_t type;
        uint8_t windowEvent;
        bool suspended;
    };
    // The steps build on each other. Being minimised or hidden and being in the background are
    // separate reasons to suspend: a move changes nothing, and restoring the window in the
    // background does not resume until the app returns to the foreground.
    const Step steps[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED, true},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false},
        {SDL_APP_DIDENTERBACKGROUND, 0, true},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, true},
        {SDL_APP_DIDENTERFOREGROUND, 0, false},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, true},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, false},
    };
    for (const Step& s : steps) {
        Push(s.type, s.windowEvent);
        const IBackend::FrameEvents ev = Frame();
        EXPECT_EQ(ev.suspended, s.suspended) << s.type << "/" << int(s.windowEvent);
        EXPECT_FALSE(ev.quitRequested);
    }
    Push(SDL_QUIT);
    EXPECT_TRUE(Frame().quitRequested);
}

TEST_F(SdlBackendTest, ResizedWindowKeepsTheCameraPictureAndScriptRunsAfterEvents) {
    // The first frame is pumped at 400 x 800, which gives the camera its shape of 0.5. The window
    // is then made square to see whether that shape survives.
    HostScene scene;
    HostObject* obj = scene.Get(scene.Create("Main Camera"));
    scene.AddCamera(obj->handle(), &screen);
    backend->SetScene(&scene);
    std::vector<uint64_t> scriptFrames;
    // The script runs within each pump and is handed a frame number that starts at 0, so two
    // frames must record 0 and 1.
    backend->SetInputScript([&](uint64_t frame, HostInput& in) {
        scriptFrames.push_back(frame);
        in.SetMouse(Vector2(1, 2), true);
    });
    Frame();
    EXPECT_EQ(input.mousePosition(), Vector2(1, 2)) << "the script has the last word";

    SDL_SetWindowSize(backend->window().window(), 800, 800);
    Frame();
    EXPECT_EQ(screen.width, 800);
    EXPECT_EQ(screen.height, 800);
    // The picture stays half as wide as it is high. In a square window it covers half the width,
    // leaving (1 - 0.5) / 2 = 0.25 free on its left.
    EXPECT_NEAR(obj->camera->aspect(), 0.5f, 1e-5f);
    EXPECT_NEAR(obj->camera->rect.x, 0.25f, 1e-5f);
    EXPECT_EQ(scriptFrames, (std::vector<uint64_t>{0, 1}));
}

TEST(SdlBackendSystem, LanguageNamesByLocaleCode) {
    // Two letters decide, in either case, provided the code ends there or a separator such as _, -
    // or @ follows. That is why "eng" is unknown although it begins like "en", as are codes
    // shorter than two letters.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "English"}, {"en_US", "English"},   {"ja_JP.UTF-8", "Japanese"}, {"zh-Hant", "Chinese"},
        {"KO", "Korean"},  {"fr@euro", "French"},  {"xx", "Unknown"},           {"", "Unknown"},
        {"e", "Unknown"},  {"eng", "Unknown"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(SdlBackend::LanguageName(code), name) << code;
}
