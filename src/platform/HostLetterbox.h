#pragma once
#include "platform/HostCamera.h"
#include "platform/ObjectHandle.h"

class HostScene;
struct HostScreen;

// Keeps what the main camera shows when the window changes size: the camera's picture keeps the
// aspect it had when its scene fitted it, centred, with black bars (the background camera's
// clear) where the window is wider or taller. A scene fits its camera once, at its start.
class HostLetterbox {
public:
    // Call with the screen still at its old size, before it takes the new one.
    void Update(HostScene& scene, const HostScreen& current, int newWidth, int newHeight);

    // The rectangle that shows a picture of the given aspect centred in a screen of that size.
    static HostCamera::Rect Fit(float aspect, int screenWidth, int screenHeight);

private:
    ObjectHandle m_camera;
    float m_aspect = 0.0f;
};
