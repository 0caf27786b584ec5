#include "game/XRangCaptive.h"

#include <string>

#include "framework/JTools.h"
#include "game/XRangCapturer.h"

XRangCaptive::~XRangCaptive() {
    // Only the link goes here: the capturer may already be half destroyed when both go together,
    // so no virtual call into it.
    if (m_capturer) m_capturer->m_captives[static_cast<size_t>(m_spot)] = nullptr;
    m_capturer = nullptr;
}

bool XRangCaptive::CapturedBy(XRangCapturer& capturer, int spot) {
    if (spot < 0 || spot >= XRangCapturer::MAX_CAPTURE_SPOTS) {
        JTools::Log("[ERROR] Capture spot out of range: " + std::to_string(spot));
        return false;
    }
    LeaveCapturer();
    XRangCaptive*& slot = capturer.m_captives[static_cast<size_t>(spot)];
    if (slot && slot != this) slot->CapturerGone();
    slot = this;
    m_capturer = &capturer;
    m_spot = spot;
    return true;
}

void XRangCaptive::LeaveCapturer() {
    if (!m_capturer) return;
    XRangCapturer* capturer = m_capturer;
    const int spot = m_spot;
    capturer->m_captives[static_cast<size_t>(spot)] = nullptr;
    m_capturer = nullptr;
    m_spot = -1;
    capturer->SetCapturingRang(spot, false);
}

void XRangCaptive::CapturerGone() {
    m_capturer = nullptr;
    m_spot = -1;
}
