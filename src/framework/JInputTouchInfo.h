#pragma once
#include "platform/Vector2.h"

// One sample of a touch index's position history.
struct JInputTouchInfo {
    float time = 0.0f;
    bool bTouched = false;
    Vector2 touchPos;

    void Reset() {
        time = 0.0f;
        bTouched = false;
        touchPos = Vector2::zero();
    }
};
