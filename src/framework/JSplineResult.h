#pragma once
#include "platform/Vector3.h"

// A point on a JSpline with the segment it lies in and the parameter within that segment.
struct JSplineResult {
    Vector3 pos;
    int nodeIndex = 0;
    float nodeRatio = 0.0f;

    void Reset() {
        pos = Vector3::zero();
        nodeIndex = 0;
        nodeRatio = 0.0f;
    }
};
