#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

// The window (or, headless, SDL's offscreen surface) with its OpenGL ES 3.0 context. It owns the
// SDL video subsystem for as long as it lives. The context has no depth buffer.
class SdlWindow {
public:
    struct Options {
        // 0 = fit the desktop (offscreen: the 640 x 1136 design screen).
        int width = 0, height = 0;
        bool offscreen = false;
        bool vsync = true;
    };

    // Null, with the reason in error, when there is no display or no GL ES 3.0 context.
    static std::unique_ptr<SdlWindow> Create(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return m_window; }
    bool offscreen() const { return m_offscreen; }
    // Between a borderless desktop-sized window and the window as it was; nothing offscreen.
    void ToggleFullscreen();
    void DrawableSize(int& w, int& h) const;
    void SwapBuffers();
    uint32_t windowId() const;

private:
    SdlWindow() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_offscreen = false;
    bool m_videoInitialized = false;
};
