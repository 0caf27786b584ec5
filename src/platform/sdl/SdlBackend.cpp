/*
 * Connects SDL to the game: input, window state, frame timing and a few questions about the
 * platform. PumpEvents drains the event queue through HandleEvent, which hands keys and touches
 * straight to the input but only records mouse, quit and suspend state; PumpEvents then reports
 * those once per frame. Pointer positions are converted to drawable pixels with the origin at the
 * bottom left, using the drawable size last read, so that size is refreshed whenever the window
 * changes.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/HostInput.h"
#include "platform/HostLog.h"
#include "platform/HostScreen.h"
#include "platform/IAudioDevice.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

// KMOD_ALT is a mask of both Alt keys, so the test is for any common bit rather than equality.
bool IsAltEnter(const SDL_KeyboardEvent& k) {
    return (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

// With both touch hints at 0, SDL makes neither kind of event out of the other, so one tap does
// not arrive twice.
void SdlBackend::SetHints() {
    // A touch is a touch and the mouse is the mouse; the game reads the one that fits the platform.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The phone's back key reaches the game (as Escape) instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Leaves high-DPI drawables allowed, which is why window points and drawable pixels are kept
    // apart in WindowToScreen.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
}

SdlBackend::SdlBackend(std::unique_ptr<SdlWindow> window, std::unique_ptr<IAudioDevice> audio)
    : m_window(std::move(window)), m_renderer(std::make_unique<GlRenderer>(*m_window)), m_audio(std::move(audio)) {
    ReadDrawableSize();
}

// The renderer's GL objects go before the window's context.
SdlBackend::~SdlBackend() {
    // The renderer was built on the window, so it has to be gone before the window is.
    m_renderer.reset();
    m_audio.reset();
    m_window.reset();
}

IRenderer* SdlBackend::Renderer() { return m_renderer.get(); }

void SdlBackend::ReadDrawableSize() {
    int w = 0, h = 0;
    m_window->DrawableSize(w, h);
    m_drawableWidth = w;
    m_drawableHeight = h;
}

void SdlBackend::ReadScreenSize(HostScreen& screen) {
    ReadDrawableSize();
    // A size with a zero side is not passed on; the screen keeps the one it had.
    if (m_drawableWidth > 0 && m_drawableHeight > 0) {
        screen.width = m_drawableWidth;
        screen.height = m_drawableHeight;
    }
}

// SDL counts y downwards and the result counts upwards. With an 800 x 600 window and a 1600 x 1200
// drawable, (100, 50) is scaled by 2 and becomes (200, 1200 - 100) = (200, 1100).
Vector2 SdlBackend::WindowToScreen(int x, int y) const {
    int ww = 0, wh = 0;
    if (SDL_Window* w = m_window->window()) SDL_GetWindowSize(w, &ww, &wh);
    // On a high-DPI display the drawable has more pixels than the window has points.
    const float sx = ww > 0 ? static_cast<float>(m_drawableWidth) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(m_drawableHeight) / static_cast<float>(wh) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(m_drawableHeight) - static_cast<float>(y) * sy};
}

void SdlBackend::HandleEvent(const SDL_Event& e, HostInput& input) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            m_quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            // Kept apart from m_minimized: either one suspends the game, and the end of one must
            // not cancel the other.
            m_background = true;
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            m_background = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    m_minimized = true;
                    // The release may never reach a hidden window, and the button would then stay
                    // down.
                    m_mouseDown = false;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    m_minimized = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    // Done at once, so that pointer events later in the same queue are converted
                    // with the new size.
                    ReadDrawableSize();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    m_quit = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_KeyboardEvent& k = e.key;
            // A held key counts as one press, and holding F11 does not switch back and forth.
            if (k.repeat) break;
            // These keys are used up here and do not reach the game.
            if (k.keysym.sym == SDLK_F11 || IsAltEnter(k)) {
                m_window->ToggleFullscreen();
                ReadDrawableSize();
                break;
            }
            if (k.keysym.sym == SDLK_p) input.PressKey(HostInput::Key::P);
            else if (k.keysym.sym == SDLK_UP) input.PressKey(HostInput::Key::UpArrow);
            else if (k.keysym.sym == SDLK_ESCAPE || k.keysym.sym == SDLK_AC_BACK)
                input.PressKey(HostInput::Key::Escape);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            m_mousePosition = WindowToScreen(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            m_mousePosition = WindowToScreen(e.button.x, e.button.y);
            m_mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
            // Keeps only the first change from what the last frame showed, with its position;
            // PumpEvents uses it if the button has changed back by the end of the queue.
            if (!m_bMouseTurned && m_mouseDown != m_bMouseShownDown) {
                m_bMouseTurned = true;
                m_mouseTurnPosition = m_mousePosition;
            }
            break;
        // Scaled by the drawable size directly, with y turned over: a finger at (0.25, 0.25) on a
        // 1600 x 1200 drawable is at (400, 900).
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window, top-left origin.
            const Vector2 p(e.tfinger.x * static_cast<float>(m_drawableWidth),
                            (1.0f - e.tfinger.y) * static_cast<float>(m_drawableHeight));
            const int64_t id = static_cast<int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) input.TouchDown(id, p);
            else if (e.type == SDL_FINGERMOTION) input.TouchMove(id, p);
            else input.TouchLift(id, p);
            break;
        }
        default:
            break;
    }
}

IBackend::FrameEvents SdlBackend::PumpEvents(HostInput& input, HostScreen& screen) {
    SDL_Event e;
    m_bMouseTurned = false;
    while (SDL_PollEvent(&e)) HandleEvent(e, input);
    // A button that went the other way and back within the frame: this frame shows the first
    // turn where it happened, the next one the button as it is now.
    if (m_bMouseTurned && m_mouseDown == m_bMouseShownDown) {
        // Say the last frame showed the button up and a full click arrives in one queue. This
        // frame reports it down where it was pressed; the next finds m_mouseDown false and reports
        // it up, so the click is not lost.
        m_bMouseShownDown = !m_mouseDown;
        input.SetMouse(m_mouseTurnPosition, m_bMouseShownDown);
    } else {
        m_bMouseShownDown = m_mouseDown;
        input.SetMouse(m_mousePosition, m_mouseDown);
    }
    // Runs after the real input, so what the script sets comes last. It gets the frame number
    // before the count goes up.
    if (m_script) m_script(m_frame, input);
    ++m_frame;

    ReadDrawableSize();
    if (m_scene) m_letterbox.Update(*m_scene, screen, m_drawableWidth, m_drawableHeight);
    if (m_drawableWidth > 0 && m_drawableHeight > 0) {
        screen.width = m_drawableWidth;
        screen.height = m_drawableHeight;
    }

    FrameEvents ev;
    ev.quitRequested = m_quit;
    ev.suspended = m_minimized || m_background;
    return ev;
}

// Time since the previous call. The first call has nothing to measure from and gives 1/60 s, as
// does a counter that has not moved, so the result is always above zero.
double SdlBackend::ElapsedSeconds() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const uint64_t last = m_lastCounter;
    m_lastCounter = now;
    if (last == 0 || now <= last) return 1.0 / 60.0;
    return static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::PaceFrame(int targetFrameRate) {
    if (targetFrameRate <= 0) return;
    // Where the display refreshes at the target rate, the swap already waits for it.
    if (!m_window->offscreen() && SDL_GL_GetSwapInterval() != 0) {
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(m_window->window());
        // A difference of 1 is accepted because refresh rates are whole numbers here, and a
        // display at 59.94 Hz may be given as 59.
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 &&
            std::abs(mode.refresh_rate - targetFrameRate) <= 1) {
            // Forgets the old deadline, so the limiter starts afresh if the window later moves to
            // a display with another rate.
            m_nextFrameCounter = 0;
            return;
        }
    }
    const uint64_t freq = SDL_GetPerformanceFrequency();
    // With a counter of 1,000,000,000 ticks a second and a target of 60, a period is 16,666,666
    // ticks.
    const uint64_t period = freq / static_cast<uint64_t>(targetFrameRate);
    uint64_t now = SDL_GetPerformanceCounter();
    // After a long frame the limiter starts again from now instead of racing to catch up.
    if (m_nextFrameCounter == 0 || now > m_nextFrameCounter + period) m_nextFrameCounter = now;
    // Counted from the last deadline, not from the present time, so small delays do not add up
    // from frame to frame.
    m_nextFrameCounter += period;
    while ((now = SDL_GetPerformanceCounter()) < m_nextFrameCounter) {
        // SDL_Delay may sleep longer than asked, so it is told one millisecond less: with 10.4 ms
        // left, ms is 10 and the sleep 9. The last stretch is spent in the loop with delays of 0.
        const uint64_t ms = (m_nextFrameCounter - now) * 1000 / freq;
        SDL_Delay(ms > 1 ? static_cast<uint32_t>(ms - 1) : 0);
    }
}

void SdlBackend::Present() {
    // An offscreen surface is shown to nobody.
    if (!m_window->offscreen()) m_window->SwapBuffers();
}

uint32_t SdlBackend::TickMilliseconds() { return SDL_GetTicks(); }

bool SdlBackend::IsMobile() const {
    const char* platform = SDL_GetPlatform();
    return std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0;
}

std::string SdlBackend::LanguageName(std::string_view code) {
    struct Entry {
        std::string_view code;
        const char* name;
    };
    static constexpr Entry kLanguages[] = {
        {"en", "English"},  {"ja", "Japanese"},   {"zh", "Chinese"}, {"ko", "Korean"},    {"fr", "French"},
        {"de", "German"},   {"es", "Spanish"},    {"it", "Italian"}, {"pt", "Portuguese"}, {"ru", "Russian"},
        {"nl", "Dutch"},    {"sv", "Swedish"},    {"pl", "Polish"},  {"tr", "Turkish"},   {"ar", "Arabic"},
        {"th", "Thai"},     {"vi", "Vietnamese"}, {"id", "Indonesian"},
    };
    // Cuts off region and encoding: "pt-BR" gives "pt" and "en_US.UTF-8" gives "en". Without a
    // separator the whole code is kept.
    const std::string_view lang = code.substr(0, code.find_first_of("_-.@"));
    // Lengths are compared first, so "eng" does not pass for "en", and the comparison stays inside
    // a view that need not end in a null character.
    for (const Entry& e : kLanguages)
        if (lang.size() == e.code.size() && SDL_strncasecmp(lang.data(), e.code.data(), lang.size()) == 0)
            return e.name;
    return "Unknown";
}

std::string SdlBackend::SystemLanguage() const {
    std::string name = "Unknown";
    // The list comes in order of preference and only its first entry counts. It belongs to the
    // caller, so it is freed once the name has been copied out.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) name = LanguageName(locales[0].language);
        SDL_free(locales);
    }
    return name;
}

bool SdlBackend::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    HostLog::Write("[host] url: cannot open \"" + url + "\": " + SDL_GetError());
    return false;
}
