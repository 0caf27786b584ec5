#pragma once
#include <cstdint>

#include "platform/Color.h"
#include "platform/Vector3.h"

class HostObject;
struct HostScreen;

// An orthographic camera on a scene object. Its viewport rectangle is in normalised screen
// coordinates (0..1, origin at the lower-left corner).
class HostCamera {
public:
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 1.0f;
        float height = 1.0f;
        bool operator==(const Rect&) const = default;
    };
    enum class ClearFlags { SolidColor, DepthOnly, Nothing };

    HostCamera(const HostObject* owner, const HostScreen* screen) : m_owner(owner), m_screen(screen) {}

    Rect rect;
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    Color backgroundColor = Color::black();
    ClearFlags clearFlags = ClearFlags::SolidColor;
    uint32_t cullingMask = 0xffffffffu;

    // Width over height of the camera's own pixel rectangle.
    float aspect() const;
    // Screen pixels (origin lower-left, y up) to world units, through the rectangle, the size and
    // the owner's position.
    Vector3 ScreenToWorldPoint(Vector3 screenPos) const;
    Vector3 WorldToScreenPoint(Vector3 worldPos) const;

    Vector3 position() const;

private:
    const HostObject* m_owner;
    const HostScreen* m_screen;
};
