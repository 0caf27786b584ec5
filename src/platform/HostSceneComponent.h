#pragma once
#include "platform/HostFrame.h"

// A scene's manager as the host sees it: called once when the scene starts, once per frame and
// once when it ends.
class HostSceneComponent {
public:
    virtual ~HostSceneComponent() = default;
    virtual void OnSceneStart() = 0;
    virtual void OnFrame(const HostFrame& frame) = 0;
    virtual void OnSceneEnd() = 0;
};
