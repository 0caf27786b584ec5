#pragma once
#include "platform/Vector3.h"

// One node slot of a JSpline, made in advance by JSpline::Create and reused through Reset.
class JSplineData {
public:
    Vector3 pos;
    // Unit tangent; zero while the node is the only one.
    Vector3 velocity;
    // Chord length to the next node; 1 while the node is the only one, 0 on the last node.
    float distance = 0.0f;

    void Reset() {
        pos = Vector3::zero();
        velocity = Vector3::zero();
        distance = 0.0f;
    }
};
