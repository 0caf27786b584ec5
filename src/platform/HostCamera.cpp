/*
 * Maps points between screen pixels and world units for an orthographic camera. Both directions go
 * through a 0..1 position inside the camera's pixel rectangle and are centred on the owner's
 * position; z passes through unchanged.
 */
#include "platform/HostCamera.h"

#include "platform/HostObject.h"
#include "platform/HostScreen.h"

float HostCamera::aspect() const {
    const float w = rect.width * static_cast<float>(m_screen->width);
    const float h = rect.height * static_cast<float>(m_screen->height);
    return h > 0.0f ? w / h : 1.0f;
}

Vector3 HostCamera::position() const { return m_owner ? m_owner->transform.position : Vector3(); }

Vector3 HostCamera::ScreenToWorldPoint(Vector3 screenPos) const {
    const float pxW = rect.width * static_cast<float>(m_screen->width);
    const float pxH = rect.height * static_cast<float>(m_screen->height);
    const float pxX = rect.x * static_cast<float>(m_screen->width);
    const float pxY = rect.y * static_cast<float>(m_screen->height);
    // An empty rectangle would divide by zero; 0.5 takes its centre instead.
    const float nx = pxW > 0.0f ? (screenPos.x - pxX) / pxW : 0.5f;
    const float ny = pxH > 0.0f ? (screenPos.y - pxY) / pxH : 0.5f;
    // orthographicSize is half the visible height. With size 5 and a full 800x400 screen, the
    // aspect is 2 and halfW is 10, so pixel (800, 200) gives nx 1 and ny 0.5: 10 units right of
    // the camera and level with it.
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    const Vector3 p = position();
    return {p.x + (nx * 2.0f - 1.0f) * halfW, p.y + (ny * 2.0f - 1.0f) * halfH, screenPos.z};
}

Vector3 HostCamera::WorldToScreenPoint(Vector3 worldPos) const {
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    const Vector3 p = position();
    const float nx = halfW > 0.0f ? ((worldPos.x - p.x) / halfW + 1.0f) * 0.5f : 0.5f;
    const float ny = halfH > 0.0f ? ((worldPos.y - p.y) / halfH + 1.0f) * 0.5f : 0.5f;
    const float sw = static_cast<float>(m_screen->width);
    const float sh = static_cast<float>(m_screen->height);
    return {(rect.x + nx * rect.width) * sw, (rect.y + ny * rect.height) * sh, worldPos.z};
}
