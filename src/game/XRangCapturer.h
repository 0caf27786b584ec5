#pragma once
#include <array>

#include "platform/Vector2.h"

class XRangCaptive;

// Something that catches boomerangs and holds them at its capture spots (the jellyfish). The link
// to a held boomerang is two-way: whichever of the two goes first breaks it, so neither side is
// ever left pointing at a destroyed object.
class XRangCapturer {
public:
    static constexpr int MAX_CAPTURE_SPOTS = 2;

    XRangCapturer() = default;
    XRangCapturer(const XRangCapturer&) = delete;
    XRangCapturer& operator=(const XRangCapturer&) = delete;
    // Lets go of every boomerang still held.
    virtual ~XRangCapturer();

    // Whether spot `spot` still holds its boomerang; the boomerang leaves its captured state as
    // soon as this turns false.
    virtual bool IsCapturingRang(int spot) const = 0;
    // Where a held boomerang sits (the spot's position after the last transform).
    virtual Vector2 GetCapturedPos(int spot) const = 0;
    // The capturer's final rotation, added to the held boomerang's wobble.
    virtual float GetCapturerRotFinal() const = 0;
    virtual void SetCapturingRang(int spot, bool bCapturing) = 0;

    // The boomerang held at the spot, or null.
    XRangCaptive* CaptiveAt(int spot) const;
    // Every held boomerang is told it is free; the capturer's Destroy calls it.
    void ReleaseCaptives();

private:
    friend class XRangCaptive;
    std::array<XRangCaptive*, MAX_CAPTURE_SPOTS> m_captives{};
};
