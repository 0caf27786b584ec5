/*
 * Answers the frame loop from preset values, and keeps opened addresses in a list instead of
 * opening them.
 */
#include "platform/NullBackend.h"

#include "platform/HostInput.h"
#include "platform/HostScreen.h"

NullBackend::NullBackend(int screenWidth, int screenHeight, std::unique_ptr<IAudioDevice> audio)
    : m_audioOverride(std::move(audio)), m_width(screenWidth), m_height(screenHeight) {}

void NullBackend::SetScreenSize(int width, int height) {
    m_width = width;
    m_height = height;
    m_screenChanged = true;
}

void NullBackend::ReadScreenSize(HostScreen& screen) {
    screen.width = m_width;
    screen.height = m_height;
}

IBackend::FrameEvents NullBackend::PumpEvents(HostInput& input, HostScreen& screen) {
    // Set from the start, so the first pump delivers the constructor's size; later pumps write
    // only after SetScreenSize.
    if (m_screenChanged) {
        screen.width = m_width;
        screen.height = m_height;
        m_screenChanged = false;
    }
    // Runs before the flags are read, so a quit requested by the script counts in the same frame.
    if (m_script) m_script(m_frame, input);
    ++m_frame;
    FrameEvents ev;
    ev.quitRequested = m_quit;
    ev.suspended = m_suspended;
    return ev;
}

bool NullBackend::OpenURL(const std::string& url) {
    m_openedUrls.push_back(url);
    return true;
}
