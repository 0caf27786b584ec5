/*
 * Acts on the current host's scene so that callers can use objects by handle or name without
 * checking for them first. Every call resolves its object afresh and keeps no pointer; a failed
 * lookup comes back as a null handle, false or an empty optional.
 */
#include "framework/JSceneObjects.h"

#include "platform/Host.h"
#include "platform/HostSpriteLayer.h"

namespace {
HostObject* Get(ObjectHandle object) {
    // Host::Current() is asked for only once a host exists, so calls made outside its life do
    // nothing.
    if (!Host::Exists()) return nullptr;
    return Host::Current().scene().Get(object);
}
}  // namespace

ObjectHandle JSceneObjects::Find(std::string_view name) {
    if (!Host::Exists()) return {};
    HostObject* obj = Host::Current().scene().Find(name);
    return obj ? obj->handle() : ObjectHandle{};
}

bool JSceneObjects::SetRendererEnabled(ObjectHandle object, bool bEnabled) {
    HostObject* obj = Get(object);
    if (!obj) return false;
    obj->rendererEnabled = bEnabled;
    return true;
}

bool JSceneObjects::SetRendererEnabled(std::string_view name, bool bEnabled) {
    // An unknown name becomes a null handle and ends in the same false result as a vanished
    // object.
    return SetRendererEnabled(Find(name), bEnabled);
}

std::optional<Vector3> JSceneObjects::Position(ObjectHandle object) {
    HostObject* obj = Get(object);
    if (!obj) return std::nullopt;
    return obj->transform.position;
}

bool JSceneObjects::SetPosition(ObjectHandle object, Vector3 position) {
    HostObject* obj = Get(object);
    if (!obj) return false;
    obj->transform.position = position;
    return true;
}

bool JSceneObjects::SetLayerMaterial(std::string_view layerName, const std::string& materialPath) {
    if (!Host::Exists()) return false;
    Host& host = Host::Current();
    const HostMaterial* material = host.resources().LoadMaterial(materialPath);
    HostObject* layer = host.scene().FindSpriteLayer(layerName);
    if (!material || !layer) return false;
    layer->spriteLayer->SetMaterial(*material);
    return true;
}
