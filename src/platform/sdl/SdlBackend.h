#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/HostLetterbox.h"
#include "platform/IBackend.h"
#include "platform/Vector2.h"

class GlRenderer;
class HostScene;
class IAudioDevice;
class SdlWindow;
union SDL_Event;

// The real backend on SDL2: a window (or an offscreen surface) drawn by OpenGL ES, sound through
// the given device. Events become the host's input: the mouse (its left button stands for a finger
// on desktop), real touches by SDL's finger ids, the keys P, Up and Escape (the phone's back key
// is Escape) as key-down edges without repeats; F11 and Alt+Enter toggle fullscreen. A minimised
// window or an app in the background suspends the frames. A click or tap whose press and release
// both come between two frames is seen down (Began) in one frame and released (Ended) in the next.
class SdlBackend : public IBackend {
public:
    // Called at the start of every frame, after the real events, with the frame number (from 0).
    using InputScript = std::function<void(uint64_t frame, HostInput& input)>;

    // Hints that must be set before SDL's video starts (before SdlWindow::Create).
    static void SetHints();

    // Owns a GlRenderer made from the window.
    SdlBackend(std::unique_ptr<SdlWindow> window, std::unique_ptr<IAudioDevice> audio);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // The scene whose main camera keeps its picture when the window changes size.
    void SetScene(HostScene* scene) { m_scene = scene; }
    void SetInputScript(InputScript script) { m_script = std::move(script); }

    SdlWindow& window() { return *m_window; }
    GlRenderer& renderer() { return *m_renderer; }

    FrameEvents PumpEvents(HostInput& input, HostScreen& screen) override;
    void ReadScreenSize(HostScreen& screen) override;
    double ElapsedSeconds() override;
    void PaceFrame(int targetFrameRate) override;
    void Present() override;
    IAudioDevice& Audio() override { return *m_audio; }
    IRenderer* Renderer() override;
    uint32_t TickMilliseconds() override;
    bool IsMobile() const override;
    std::string SystemLanguage() const override;
    bool OpenURL(const std::string& url) override;

    // "English", "Japanese", ... for a locale's language code ("en", "ja_JP"); "Unknown" else.
    static std::string LanguageName(std::string_view code);

private:
    void HandleEvent(const SDL_Event& e, HostInput& input);
    // Window coordinates (origin top-left) to drawable pixels (origin bottom-left, y up).
    Vector2 WindowToScreen(int x, int y) const;
    void ReadDrawableSize();

    std::unique_ptr<SdlWindow> m_window;
    std::unique_ptr<GlRenderer> m_renderer;
    std::unique_ptr<IAudioDevice> m_audio;
    HostScene* m_scene = nullptr;
    InputScript m_script;
    HostLetterbox m_letterbox;
    uint64_t m_frame = 0;
    int m_drawableWidth = 0;
    int m_drawableHeight = 0;
    Vector2 m_mousePosition;
    bool m_mouseDown = false;
    // What the game was last told, and where the button first went the other way since: a
    // press released before the next frame is still shown down for one frame.
    bool m_bMouseShownDown = false;
    bool m_bMouseTurned = false;
    Vector2 m_mouseTurnPosition;
    bool m_quit = false;
    bool m_minimized = false;
    bool m_background = false;
    uint64_t m_lastCounter = 0;
    uint64_t m_nextFrameCounter = 0;
};
