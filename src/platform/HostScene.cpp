/*
 * Keeps scene objects in reusable slots addressed by index and generation. Create fills a slot,
 * Destroy marks it so that Get stops resolving it, and FlushDestroyed later frees the object and
 * returns the slot to the free list. The flush must therefore run when nothing still uses a raw
 * pointer to a destroyed object. The camera and layer lists are sorted by slot index and may hold
 * dead handles until the flush, so their readers resolve each handle through Get. The link epoch
 * is shared by all scenes.
 */
#include "platform/HostScene.h"

#include <algorithm>
#include <utility>

#include "platform/HostCamera.h"
#include "platform/HostSoundSource.h"
#include "platform/HostSpriteLayer.h"
#include "platform/HostText.h"

HostObject::HostObject(std::string name) : m_name(std::move(name)) {}
// Defined here because the unique_ptr members need their component types complete, and the header
// only declares those.
HostObject::~HostObject() = default;

HostScene::HostScene() { ++s_linkEpoch; }
HostScene::~HostScene() { ++s_linkEpoch; }

ObjectHandle HostScene::Create(std::string name) {
    uint32_t index;
    if (!m_freeSlots.empty()) {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& slot = m_slots[index];
    slot.object = std::make_unique<HostObject>(std::move(name));
    slot.destroyed = false;
    slot.object->m_handle = ObjectHandle{index, slot.generation};
    ++m_liveCount;
    return slot.object->m_handle;
}

// The clone gets no camera, sprite layer or keepAcrossLoads from the template, and its rotation
// comes from rotZ alone. A dead template gives an empty handle.
ObjectHandle HostScene::Clone(ObjectHandle templ, Vector3 position, float rotZ) {
    const HostObject* src = Get(templ);
    if (!src) return {};
    const std::string srcName = src->name();
    const bool rendererEnabled = src->rendererEnabled;
    const Vector3 scale = src->transform.localScale;
    std::unique_ptr<HostSoundSource> sound;
    if (src->soundSource) sound = src->soundSource->CloneSettings();
    std::unique_ptr<HostText> text;
    if (src->text) text = std::make_unique<HostText>(*src->text);

    const ObjectHandle h = Create(srcName + " (Clone)");
    HostObject* obj = Get(h);
    obj->rendererEnabled = rendererEnabled;
    obj->transform.position = position;
    obj->transform.localScale = scale;
    obj->transform.SetRotationZ(rotZ);
    obj->soundSource = std::move(sound);
    obj->text = std::move(text);
    return h;
}

HostObject* HostScene::Find(std::string_view name) const {
    for (const Slot& s : m_slots)
        if (s.object && !s.destroyed && s.object->name() == name) return s.object.get();
    return nullptr;
}

void HostScene::Destroy(ObjectHandle handle) {
    // A second Destroy of the same object stops here; otherwise its slot would be queued twice and
    // later handed to two objects.
    if (!Get(handle)) return;
    Slot& slot = m_slots[handle.index];
    slot.destroyed = true;
    ++s_linkEpoch;
    // The object lives on until the flush, so its sound is stopped now instead of playing until
    // then.
    if (slot.object->soundSource) slot.object->soundSource->Stop();
    m_pendingRelease.push_back(handle.index);
    --m_liveCount;
}

void HostScene::KeepAcrossLoads(ObjectHandle handle) {
    if (HostObject* obj = Get(handle)) obj->keepAcrossLoads = true;
}

void HostScene::Enlist(std::vector<ObjectHandle>& list, ObjectHandle handle) {
    if (std::find(list.begin(), list.end(), handle) != list.end()) return;
    // Inserting by index keeps the list in slot order whatever the order of attachment: 5 goes
    // between 2 and 7. The "first in slot order" lookups rely on this.
    const auto at = std::lower_bound(list.begin(), list.end(), handle,
                                     [](ObjectHandle a, ObjectHandle b) { return a.index < b.index; });
    list.insert(at, handle);
}

void HostScene::Unlist(std::vector<ObjectHandle>& list, uint32_t index) {
    list.erase(std::remove_if(list.begin(), list.end(), [index](ObjectHandle h) { return h.index == index; }),
               list.end());
}

HostCamera& HostScene::AddCamera(ObjectHandle object, const HostScreen* screen) {
    HostObject* obj = Get(object);
    obj->camera = std::make_unique<HostCamera>(obj, screen);
    Enlist(m_cameraObjects, object);
    // The new camera may come earlier in slot order than the cached one, so the next lookup
    // searches again.
    m_mainCamera = {};
    return *obj->camera;
}

HostSpriteLayer& HostScene::AddSpriteLayer(ObjectHandle object, HostMaterial material) {
    HostObject* obj = Get(object);
    // Only a replacement leaves old layer pointers dangling; a first layer invalidates nothing.
    if (obj->spriteLayer) ++s_linkEpoch;
    obj->spriteLayer = std::make_unique<HostSpriteLayer>(this, std::move(material));
    Enlist(m_layerObjects, object);
    return *obj->spriteLayer;
}

HostObject* HostScene::MainCameraObject() const {
    static constexpr std::string_view kName = "Main Camera";
    // The cached handle still goes through Get, so a destroyed main camera leads to a new search.
    if (HostObject* cached = Get(m_mainCamera); cached && cached->camera) return cached;
    m_mainCamera = {};
    for (const ObjectHandle h : m_cameraObjects) {
        HostObject* o = Get(h);
        if (o && o->camera && o->name() == kName) {
            m_mainCamera = h;
            return o;
        }
    }
    return nullptr;
}

HostCamera* HostScene::MainCamera() const {
    HostObject* obj = MainCameraObject();
    return obj ? obj->camera.get() : nullptr;
}

HostObject* HostScene::FindSpriteLayer(std::string_view name) const {
    for (const ObjectHandle h : m_layerObjects)
        if (HostObject* o = Get(h); o && o->spriteLayer && o->name() == name) return o;
    return nullptr;
}

void HostScene::UnloadScene() {
    // Destroy only marks slots and queues them, so m_slots does not change size during this walk.
    for (Slot& s : m_slots)
        if (s.object && !s.destroyed && !s.object->keepAcrossLoads) Destroy(s.object->handle());
}

void HostScene::FlushDestroyed() {
    for (const uint32_t index : m_pendingRelease) {
        Slot& slot = m_slots[index];
        if (!m_cameraObjects.empty()) Unlist(m_cameraObjects, index);
        if (!m_layerObjects.empty()) Unlist(m_layerObjects, index);
        slot.object.reset();
        slot.destroyed = false;
        // Raised before the slot can be reused: an old handle {3, 1} no longer matches slot 3 at
        // generation 2.
        ++slot.generation;
        m_freeSlots.push_back(index);
    }
    m_pendingRelease.clear();
}
