#pragma once

class XRangCapturer;

// The boomerang's end of a capture link (see XRangCapturer).
class XRangCaptive {
public:
    XRangCaptive() = default;
    XRangCaptive(const XRangCaptive&) = delete;
    XRangCaptive& operator=(const XRangCaptive&) = delete;
    // Frees the spot it is held at.
    virtual ~XRangCaptive();

    // Called by the capturer from its hit handler. A spot outside the capturer's spots is refused
    // (false, logged); a boomerang held elsewhere leaves that capturer first.
    bool CapturedBy(XRangCapturer& capturer, int spot);
    // Leaves the capturer: its spot is released (SetCapturingRang(spot, false)) and the link
    // cleared. Nothing when not held.
    void LeaveCapturer();

    // Null once the capturer let go or was destroyed.
    XRangCapturer* Capturer() const { return m_capturer; }
    int CaptureSpot() const { return m_spot; }

private:
    friend class XRangCapturer;
    // The capturer is going away: the link is cleared without calling back into it.
    void CapturerGone();

    XRangCapturer* m_capturer = nullptr;
    int m_spot = -1;
};
