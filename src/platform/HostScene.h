#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HostMaterial.h"
#include "platform/HostObject.h"
#include "platform/ObjectHandle.h"
#include "platform/Vector3.h"

class HostCamera;
class HostSpriteLayer;
struct HostScreen;

// The objects of the running scene(s). Objects are addressed by handles; a destroyed object stops
// resolving at once, and its storage is released at the end of the frame so that code still
// running in that frame never sees freed memory. An object keeps its address for its whole life,
// however many objects are made after it.
//
// Cameras and sprite layers are attached through the scene, which keeps their objects in short
// lists: the renderer and the frame code visit those instead of every object, and a layer is found
// by name among the layers only.
class HostScene {
public:
    HostScene();
    ~HostScene();

    ObjectHandle Create(std::string name);
    // A new object with the template's name (plus " (Clone)"), flags and copyable components, at
    // the given position and z rotation.
    ObjectHandle Clone(ObjectHandle templ, Vector3 position, float rotZ);
    HostObject* Get(ObjectHandle handle) const {
        if (handle.index >= m_slots.size()) return nullptr;
        const Slot& slot = m_slots[handle.index];
        if (!slot.object || slot.destroyed || slot.generation != handle.generation) return nullptr;
        return slot.object.get();
    }
    bool IsValid(ObjectHandle handle) const { return Get(handle) != nullptr; }
    // A live object of that name (the first in slot order; the game keeps its names unique).
    HostObject* Find(std::string_view name) const;
    void Destroy(ObjectHandle handle);
    void KeepAcrossLoads(ObjectHandle handle);

    // Gives the object a camera (replacing one it had) and lists it among the cameras.
    HostCamera& AddCamera(ObjectHandle object, const HostScreen* screen);
    // Gives the object a sprite layer (replacing one it had) and lists it among the layers.
    HostSpriteLayer& AddSpriteLayer(ObjectHandle object, HostMaterial material);

    // The camera of the object "Main Camera", if there is one (the first in slot order).
    HostCamera* MainCamera() const;
    HostObject* MainCameraObject() const;
    // A live sprite-layer object of that name.
    HostObject* FindSpriteLayer(std::string_view name) const;

    // Visit the live objects that carry a camera / a sprite layer, in slot order.
    template <class F>
    void ForEachCamera(F&& f) const {
        for (const ObjectHandle h : m_cameraObjects)
            if (const HostObject* o = Get(h); o && o->camera) f(*o);
    }
    template <class F>
    void ForEachSpriteLayer(F&& f) const {
        for (const ObjectHandle h : m_layerObjects)
            if (const HostObject* o = Get(h); o && o->spriteLayer) f(*o);
    }

    // Destroys every object not kept across loads.
    void UnloadScene();
    // Releases the storage of objects destroyed during the frame.
    void FlushDestroyed();

    size_t LiveCount() const { return m_liveCount; }

    // Moves on whenever an object pointer looked up before may have stopped being good: an object
    // destroyed, a sprite layer replaced, a scene made or gone. Hot paths keep what they looked
    // up together with this value and look again only when it moved.
    static uint64_t LinkEpoch() { return s_linkEpoch; }

    // Visits live objects in slot order.
    template <class F>
    void ForEach(F&& f) const {
        for (const Slot& s : m_slots)
            if (s.object && !s.destroyed) f(*s.object);
    }

private:
    static void Enlist(std::vector<ObjectHandle>& list, ObjectHandle handle);
    static void Unlist(std::vector<ObjectHandle>& list, uint32_t index);

    struct Slot {
        std::unique_ptr<HostObject> object;
        uint32_t generation = 1;
        bool destroyed = false;
    };
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    std::vector<uint32_t> m_pendingRelease;
    size_t m_liveCount = 0;
    std::vector<ObjectHandle> m_cameraObjects;
    std::vector<ObjectHandle> m_layerObjects;
    mutable ObjectHandle m_mainCamera;
    // Starts above the 0 that stands for "never looked up".
    inline static uint64_t s_linkEpoch = 1;
};
