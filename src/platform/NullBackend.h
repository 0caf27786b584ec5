#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/IBackend.h"
#include "platform/NullAudioDevice.h"

// The backend of unit tests: no window, a scripted clock, scripted input, sound recorded by the
// null audio device, nothing drawn (the sprite layers keep their quads for inspection).
class NullBackend : public IBackend {
public:
    // Called at the start of every frame with the frame number (from 0) to press keys and touch.
    using InputScript = std::function<void(uint64_t frame, HostInput& input)>;

    // `audio` replaces the null audio device (tests of a real device's loopback output).
    explicit NullBackend(int screenWidth = 640, int screenHeight = 1136, std::unique_ptr<IAudioDevice> audio = nullptr);

    void SetInputScript(InputScript script) { m_script = std::move(script); }
    // Real seconds reported for every frame (1/60 by default).
    void SetFrameSeconds(double seconds) { m_frameSeconds = seconds; }
    void SetScreenSize(int width, int height);
    void SetSuspended(bool suspended) { m_suspended = suspended; }
    void RequestQuit() { m_quit = true; }
    void SetMobile(bool mobile) { m_mobile = mobile; }
    void SetSystemLanguage(std::string language) { m_language = std::move(language); }
    void SetTickMilliseconds(uint32_t ms) { m_tickMs = ms; }

    NullAudioDevice& NullAudio() { return m_audio; }
    const std::vector<std::string>& OpenedURLs() const { return m_openedUrls; }
    uint64_t FramesPumped() const { return m_frame; }

    FrameEvents PumpEvents(HostInput& input, HostScreen& screen) override;
    void ReadScreenSize(HostScreen& screen) override;
    double ElapsedSeconds() override { return m_frameSeconds; }
    void PaceFrame(int) override {}
    void Present() override {}
    IAudioDevice& Audio() override { return m_audioOverride ? *m_audioOverride : m_audio; }
    IRenderer* Renderer() override { return nullptr; }
    uint32_t TickMilliseconds() override { return m_tickMs; }
    bool IsMobile() const override { return m_mobile; }
    std::string SystemLanguage() const override { return m_language; }
    bool OpenURL(const std::string& url) override;

private:
    NullAudioDevice m_audio;
    std::unique_ptr<IAudioDevice> m_audioOverride;
    InputScript m_script;
    std::vector<std::string> m_openedUrls;
    std::string m_language = "English";
    double m_frameSeconds = 1.0 / 60.0;
    uint64_t m_frame = 0;
    uint32_t m_tickMs = 12345;
    int m_width;
    int m_height;
    bool m_screenChanged = true;
    bool m_suspended = false;
    bool m_quit = false;
    bool m_mobile = false;
};
