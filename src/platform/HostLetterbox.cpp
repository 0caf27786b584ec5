#include "platform/HostLetterbox.h"

#include <cmath>

#include "platform/HostScene.h"
#include "platform/HostScreen.h"

HostCamera::Rect HostLetterbox::Fit(float aspect, int screenWidth, int screenHeight) {
    HostCamera::Rect r;
    if (!(aspect > 0.0f) || !std::isfinite(aspect) || screenWidth <= 0 || screenHeight <= 0) return r;
    const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    if (screenAspect > aspect) {
        r.width = aspect / screenAspect;
        r.x = (1.0f - r.width) * 0.5f;
    } else {
        r.height = screenAspect / aspect;
        r.y = (1.0f - r.height) * 0.5f;
    }
    return r;
}

void HostLetterbox::Update(HostScene& scene, const HostScreen& current, int newWidth, int newHeight) {
    HostObject* object = scene.MainCameraObject();
    if (!object || !object->camera) {
        m_camera = {};
        return;
    }
    if (object->handle() != m_camera) {
        // A new scene: remember the picture it fitted to the screen it started on.
        m_camera = object->handle();
        m_aspect = object->camera->aspect();
    }
    // A minimised window can report an empty drawable; the picture waits for a real size.
    if (newWidth <= 0 || newHeight <= 0) return;
    if (newWidth == current.width && newHeight == current.height) return;
    object->camera->rect = Fit(m_aspect, newWidth, newHeight);
}
