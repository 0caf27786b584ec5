#include "platform/HostTransform.h"

#include <cmath>

void HostTransform::SetRotationZ(float degrees) {
    if (degrees == m_rotZ) return;
    m_rotZ = degrees;
    // Single precision is plenty for screen pixels, and this runs for every turning sprite.
    float s = 0.0f, c = 1.0f;
    ::sincosf(degrees * 0.017453292f, &s, &c);
    m_cosSin = Vector2(c, s);
}
