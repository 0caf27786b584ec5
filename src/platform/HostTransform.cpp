#include "platform/HostTransform.h"

#include <cmath>

void HostTransform::SetRotationZ(float degrees) {
    if (degrees == m_rotZ) return;
    m_rotZ = degrees;
    // Single precision is plenty for screen pixels, and this runs for every turning sprite.
    ::sincosf(degrees * 0.017453292f, &m_sin, &m_cos);
}
