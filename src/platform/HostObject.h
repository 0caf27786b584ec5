#pragma once
#include <memory>
#include <string>

#include "platform/HostTransform.h"
#include "platform/ObjectHandle.h"

class HostCamera;
class HostSpriteLayer;
class HostSoundSource;
struct HostText;

// A scene object: a name, a transform and the optional components the game uses.
class HostObject {
public:
    explicit HostObject(std::string name);
    ~HostObject();
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    const std::string& name() const { return m_name; }
    ObjectHandle handle() const { return m_handle; }

    HostTransform transform;
    // Kept when the next scene loads.
    bool keepAcrossLoads = false;
    // Whether the object's drawing component (a sprite layer) is drawn.
    bool rendererEnabled = true;

    std::unique_ptr<HostCamera> camera;
    std::unique_ptr<HostSpriteLayer> spriteLayer;
    std::unique_ptr<HostSoundSource> soundSource;
    std::unique_ptr<HostText> text;

private:
    friend class HostScene;
    std::string m_name;
    ObjectHandle m_handle;
};
