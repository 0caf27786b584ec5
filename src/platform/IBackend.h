#pragma once
#include <cstdint>
#include <string>

class HostInput;
class IAudioDevice;
class IRenderer;
struct HostScreen;

// A platform backend: the real one (window or offscreen) or the null one of unit tests.
class IBackend {
public:
    struct FrameEvents {
        bool quitRequested = false;
        // Minimised or in the background: frames do not advance and sound is held.
        bool suspended = false;
    };

    virtual ~IBackend() = default;

    // Reads pending events into the input state and the screen size.
    virtual FrameEvents PumpEvents(HostInput& input, HostScreen& screen) = 0;
    // The current drawable size, without reading events.
    virtual void ReadScreenSize(HostScreen& screen) = 0;
    // Seconds of real time since the previous call (the first call: one frame of the target rate).
    virtual double ElapsedSeconds() = 0;
    // Waits as needed to hold the target frame rate (no-op where vsync paces the frames).
    virtual void PaceFrame(int targetFrameRate) = 0;
    virtual void Present() = 0;

    virtual IAudioDevice& Audio() = 0;
    // Null when the backend draws nothing.
    virtual IRenderer* Renderer() = 0;

    virtual uint32_t TickMilliseconds() = 0;
    virtual bool IsMobile() const = 0;
    // A language name such as "English" or "Japanese".
    virtual std::string SystemLanguage() const = 0;
    // Opens an http or https address in the system's browser; false when refused or failed.
    virtual bool OpenURL(const std::string& url) = 0;
};
