#include "platform/HostScene.h"

#include <utility>

#include "platform/HostCamera.h"
#include "platform/HostSoundSource.h"
#include "platform/HostSpriteLayer.h"
#include "platform/HostText.h"

HostObject::HostObject(std::string name) : m_name(std::move(name)) {}
HostObject::~HostObject() = default;

HostScene::HostScene() = default;
HostScene::~HostScene() = default;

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

    // Create may grow the slot table, so the template is not touched after this point.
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

HostObject* HostScene::Get(ObjectHandle handle) const {
    if (handle.index >= m_slots.size()) return nullptr;
    const Slot& slot = m_slots[handle.index];
    if (!slot.object || slot.destroyed || slot.generation != handle.generation) return nullptr;
    return slot.object.get();
}

HostObject* HostScene::Find(std::string_view name) const {
    for (const Slot& s : m_slots)
        if (s.object && !s.destroyed && s.object->name() == name) return s.object.get();
    return nullptr;
}

void HostScene::Destroy(ObjectHandle handle) {
    if (!Get(handle)) return;
    Slot& slot = m_slots[handle.index];
    slot.destroyed = true;
    if (slot.object->soundSource) slot.object->soundSource->Stop();
    m_pendingRelease.push_back(handle.index);
    --m_liveCount;
}

void HostScene::KeepAcrossLoads(ObjectHandle handle) {
    if (HostObject* obj = Get(handle)) obj->keepAcrossLoads = true;
}

HostCamera* HostScene::MainCamera() const {
    HostObject* obj = Find("Main Camera");
    return obj ? obj->camera.get() : nullptr;
}

void HostScene::UnloadScene() {
    for (Slot& s : m_slots)
        if (s.object && !s.destroyed && !s.object->keepAcrossLoads) Destroy(s.object->handle());
}

void HostScene::FlushDestroyed() {
    for (const uint32_t index : m_pendingRelease) {
        Slot& slot = m_slots[index];
        slot.object.reset();
        slot.destroyed = false;
        ++slot.generation;
        m_freeSlots.push_back(index);
    }
    m_pendingRelease.clear();
}
