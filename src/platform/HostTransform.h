#pragma once
#include "platform/Vector3.h"

// A scene object's transform: position, rotation about z (degrees, counter-clockwise) and scale.
// TransformPoint applies scale first, then the rotation, then the translation.
class HostTransform {
public:
    Vector3 position;
    Vector3 localScale = Vector3::one();

    // Euler angles in degrees; only z is ever non-zero in this game.
    Vector3 eulerAngles() const { return {0.0f, 0.0f, m_rotZ}; }
    void SetEulerAngles(Vector3 e) { SetRotationZ(e.z); }
    float rotationZ() const { return m_rotZ; }
    void SetRotationZ(float degrees);

    Vector3 TransformPoint(Vector3 local) const;
    Vector2 TransformPoint(Vector2 local) const { return TransformPoint(Vector3(local)).xy(); }

private:
    float m_rotZ = 0.0f;
    // Cached so that transforming many points (quad corners, shape vertices) costs no trig.
    float m_cos = 1.0f;
    float m_sin = 0.0f;
};
