#include "platform/HostTransform.h"

#include <cmath>

void HostTransform::SetRotationZ(float degrees) {
    if (degrees == m_rotZ) return;
    m_rotZ = degrees;
    const double r = static_cast<double>(degrees) * 0.017453292519943295;
    m_cos = static_cast<float>(std::cos(r));
    m_sin = static_cast<float>(std::sin(r));
}

Vector3 HostTransform::TransformPoint(Vector3 local) const {
    const float sx = local.x * localScale.x;
    const float sy = local.y * localScale.y;
    return {position.x + sx * m_cos - sy * m_sin, position.y + sx * m_sin + sy * m_cos,
            position.z + local.z * localScale.z};
}
