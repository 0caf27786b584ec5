#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/ObjectHandle.h"
#include "platform/Vector3.h"

// The scene's named objects as the game's scenes use them in their start steps and effects:
// layers switched on and off, the main camera moved for a shake, a layer's material swapped. The
// game's classes go through this instead of the host, and an object that is not there is simply
// not acted on.
class JSceneObjects {
public:
    static constexpr const char* MAIN_CAMERA = "Main Camera";

    JSceneObjects() = delete;

    // A null handle when the scene has no object of that name.
    static ObjectHandle Find(std::string_view name);
    // False when the object is gone.
    static bool SetRendererEnabled(ObjectHandle object, bool bEnabled);
    static bool SetRendererEnabled(std::string_view name, bool bEnabled);
    static std::optional<Vector3> Position(ObjectHandle object);
    static bool SetPosition(ObjectHandle object, Vector3 position);
    // Puts the material registered under the path on the sprite layer object; false, with the
    // layer's material kept, when there is no such material or no such layer.
    static bool SetLayerMaterial(std::string_view layerName, const std::string& materialPath);
};
