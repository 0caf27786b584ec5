#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HostObject.h"
#include "platform/ObjectHandle.h"
#include "platform/Vector3.h"

class HostCamera;

// The objects of the running scene(s). Objects are addressed by handles; a destroyed object stops
// resolving at once, and its storage is released at the end of the frame so that code still
// running in that frame never sees freed memory.
class HostScene {
public:
    HostScene();
    ~HostScene();

    ObjectHandle Create(std::string name);
    // A new object with the template's name (plus " (Clone)"), flags and copyable components, at
    // the given position and z rotation.
    ObjectHandle Clone(ObjectHandle templ, Vector3 position, float rotZ);
    HostObject* Get(ObjectHandle handle) const;
    bool IsValid(ObjectHandle handle) const { return Get(handle) != nullptr; }
    // A live object of that name (the first in slot order; the game keeps its names unique).
    HostObject* Find(std::string_view name) const;
    void Destroy(ObjectHandle handle);
    void KeepAcrossLoads(ObjectHandle handle);

    // The camera of the object "Main Camera", if there is one.
    HostCamera* MainCamera() const;

    // Destroys every object not kept across loads.
    void UnloadScene();
    // Releases the storage of objects destroyed during the frame.
    void FlushDestroyed();

    size_t LiveCount() const { return m_liveCount; }

    // Visits live objects in slot order.
    template <class F>
    void ForEach(F&& f) const {
        for (const Slot& s : m_slots)
            if (s.object && !s.destroyed) f(*s.object);
    }

private:
    struct Slot {
        std::unique_ptr<HostObject> object;
        uint32_t generation = 1;
        bool destroyed = false;
    };
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    std::vector<uint32_t> m_pendingRelease;
    size_t m_liveCount = 0;
};
