/*
 * Opens one SDL window with an OpenGL ES 3.0 context, and later swaps its buffers, measures it and
 * switches it to fullscreen and back. Create goes in fixed steps: choose the driver, start SDL's
 * video, set the GL attributes, make the window, make the context, check its version. A step that
 * fails writes error and returns null, and the destructor then frees whatever the earlier steps
 * had made.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "platform/HostLog.h"

namespace {
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 1136;

// The largest window of the design aspect that fits the usable desktop with some room left.
void FitDesktop(int& width, int& height) {
    SDL_Rect bounds{0, 0, kDesignWidth, kDesignHeight};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) {
        width = kDesignWidth;
        height = kDesignHeight;
        return;
    }
    // Height leads and width follows. Usable bounds of 1920 x 1040 give height 936 and width 936 *
    // 640 / 1136 = 527. Bounds of 400 x 1000 would need width 507, so the width is cut to 400 and
    // the height becomes 400 * 1136 / 640 = 710.
    height = std::max(1, bounds.h * 9 / 10);
    width = std::max(1, height * kDesignWidth / kDesignHeight);
    if (width > bounds.w) {
        width = bounds.w;
        height = std::max(1, width * kDesignHeight / kDesignWidth);
    }
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const Options& options, std::string& error) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->m_offscreen = options.offscreen;

    if (options.offscreen) {
        // SDL picks its driver when video starts and a hint given later changes nothing, so a
        // running driver other than offscreen has to be refused.
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            const char* driver = SDL_GetCurrentVideoDriver();
            if (!driver || std::strcmp(driver, "offscreen") != 0) {
                error = std::string("video is already running on the driver \"") + (driver ? driver : "?") +
                        "\", not offscreen";
                return nullptr;
            }
        } else {
            // No other driver draws offscreen, and SDL_VIDEODRIVER in the environment (many CI
            // machines set "dummy") would win over a plain hint.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        }
    }
    const int initialized = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // A later window of this process picks its driver as the environment says again.
    if (options.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (initialized != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // Set only after a successful start, so that the destructor's quit matches this one init; SDL
    // counts the two against each other.
    w->m_videoInitialized = true;

    // The attributes are global to SDL and are read when the window and context are made, so they
    // are cleared and set before both.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int width = options.width, height = options.height;
    // One missing dimension replaces both: 800 x 0 is treated like 0 x 0.
    if (width <= 0 || height <= 0) {
        if (options.offscreen) {
            width = kDesignWidth;
            height = kDesignHeight;
        } else {
            FitDesktop(width, height);
        }
    }
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!options.offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    w->m_window = SDL_CreateWindow("VORLU", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w->m_window) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    w->m_context = SDL_GL_CreateContext(w->m_window);
    if (!w->m_context) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(w->m_window, static_cast<SDL_GLContext>(w->m_context)) != 0) {
        error = std::string("cannot use the OpenGL ES context: ") + SDL_GetError();
        return nullptr;
    }
    int major = 0;
    // Asks the context itself instead of relying on the attributes. If the query fails, major
    // stays 0 and the context is refused.
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        const GLubyte* version = glGetString(GL_VERSION);
        error = std::string("OpenGL ES 3.0 is needed, the context is ") +
                (version ? reinterpret_cast<const char*>(version) : "unknown");
        return nullptr;
    }
    // Applies to the current context, so it comes after SDL_GL_MakeCurrent. Without vsync the
    // window is still usable, so a failure is only logged.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        HostLog::Write(std::string("[host] window: vsync is not available: ") + SDL_GetError());
    return w;
}

// Context, then window, then video: each needs the next one while it is being freed. The checks
// let a half-built window from Create pass through here.
SdlWindow::~SdlWindow() {
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoInitialized) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::ToggleFullscreen() {
    if (m_offscreen || !m_window) return;
    // SDL's desktop-fullscreen flag contains the plain fullscreen bit, so a window in either mode
    // counts as full and goes back to windowed.
    const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        HostLog::Write(std::string("[host] window: cannot switch fullscreen: ") + SDL_GetError());
}

void SdlWindow::DrawableSize(int& w, int& h) const {
    w = h = 0;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &w, &h);
}

void SdlWindow::SwapBuffers() {
    if (m_window) SDL_GL_SwapWindow(m_window);
}

uint32_t SdlWindow::windowId() const { return m_window ? SDL_GetWindowID(m_window) : 0; }
