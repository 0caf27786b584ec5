/*
 * Breaks capture links from the holder's side, clearing both ends: the captive's back pointer
 * through CapturerGone, then the slot itself.
 */
#include "game/XRangCapturer.h"

#include "game/XRangCaptive.h"

XRangCapturer::~XRangCapturer() { ReleaseCaptives(); }

XRangCaptive* XRangCapturer::CaptiveAt(int spot) const {
    if (spot < 0 || spot >= MAX_CAPTURE_SPOTS) return nullptr;
    return m_captives[static_cast<size_t>(spot)];
}

void XRangCapturer::ReleaseCaptives() {
    for (XRangCaptive*& captive : m_captives) {
        if (captive) captive->CapturerGone();
        captive = nullptr;
    }
}
