#pragma once
#include <cmath>

#include "platform/Vector2.h"
#include "platform/Vector3.h"

// A scene object's transform: position, rotation about z (degrees, counter-clockwise) and scale.
// TransformPoint applies scale first, then the rotation, then the translation.
class HostTransform {
public:
    Vector3 position;
    Vector3 localScale = Vector3::one();

    // Euler angles in degrees; only z is ever non-zero in this game.
    Vector3 eulerAngles() const { return {0.0f, 0.0f, m_rotZ}; }
    // Skips the trigonometry for the angle already set: the shared scratch transform is set to
    // the same angle for an object and then for each of its shapes.
    void SetEulerAngles(Vector3 e) {
        if (e.z != m_rotZ) SetRotationZ(e.z);
    }
    float rotationZ() const { return m_rotZ; }
    // Always works the rotation out; callers that often set an unchanged angle check first (a
    // sprite compares with its client's angle), so a turning quad pays no second comparison.
    void SetRotationZ(float degrees) {
        m_rotZ = degrees;
        // Single precision is plenty for screen pixels, and this runs for every turning sprite.
        // sincosf writes both, whatever the angle (NaN for one that is not finite).
        float s, c;
        ::sincosf(degrees * 0.017453292f, &s, &c);
        m_cosSin = Vector2(c, s);
    }
    // Cosine and sine of the rotation, kept so that transforming many points (quad corners, shape
    // vertices) costs no trigonometry.
    float cosZ() const { return m_cosSin.x; }
    float sinZ() const { return m_cosSin.y; }

    Vector3 TransformPoint(Vector3 local) const {
        const float sx = local.x * localScale.x;
        const float sy = local.y * localScale.y;
        const float c = m_cosSin.x, s = m_cosSin.y;
        return {position.x + sx * c - sy * s, position.y + sx * s + sy * c, position.z + local.z * localScale.z};
    }
    Vector2 TransformPoint(Vector2 local) const { return TransformPoint(Vector3(local)).xy(); }

private:
    float m_rotZ = 0.0f;
    // Written as one pair: readers load both at once, right after a turn.
    Vector2 m_cosSin{1.0f, 0.0f};
};
