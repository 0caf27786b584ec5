#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/HostMaterial.h"

struct HostAudioClip;
class IRenderer;

// Resources by path under the asset folder: textures, materials ("Material/<name>"), sound and
// music clips ("Sound/<name>", "Music/<name>", found as .ogg or .wav). Everything is loaded once
// and shared. A missing resource is logged once.
class HostResources {
public:
    using ClipDecoder = std::function<std::shared_ptr<HostAudioClip>(const std::string& filePath)>;

    explicit HostResources(std::string assetRoot = {});

    const std::string& assetRoot() const { return m_assetRoot; }
    void SetAssetRoot(std::string root) { m_assetRoot = std::move(root); }
    void SetRenderer(IRenderer* renderer) { m_renderer = renderer; }
    void SetClipDecoder(ClipDecoder decoder) { m_clipDecoder = std::move(decoder); }

    // A texture by file path relative to the asset root ("Atlas/GameChara.png"), whose PNG header
    // must declare the expected size. A missing or unreadable file, or one of another size, gives
    // a plain white stand-in of the expected size (1 x 1 when that is not positive).
    std::shared_ptr<HostTexture> LoadTexture(const std::string& relativePath, int expectedWidth, int expectedHeight);

    // Materials are declared by the scene tables (name, texture, blend) and looked up by path.
    void RegisterMaterial(const std::string& path, HostMaterial material);
    // Null (logged once) when no such material was declared.
    const HostMaterial* LoadMaterial(const std::string& path);

    // Null (logged once) when the clip cannot be found or decoded.
    std::shared_ptr<HostAudioClip> LoadClip(const std::string& path);
    // As LoadClip, but a short silent stand-in instead of null.
    std::shared_ptr<HostAudioClip> LoadClipOrStandIn(const std::string& path);
    // Tests and tools: a clip under a path without any file.
    void RegisterClip(const std::string& path, std::shared_ptr<HostAudioClip> clip);

    // "<root>/<relative>" when it names a regular file of at most kMaxAssetBytes that can be
    // opened, else empty (with the reason in why, when given).
    std::string ResolveFile(const std::string& relativePath, std::string* why = nullptr) const;

    // No picture or sound of the game comes near; a larger file is not one of its assets.
    static constexpr size_t kMaxAssetBytes = 256u << 20;

private:
    // why: empty when nothing was found, else what was wrong with what was found.
    void ReportMissingOnce(const std::string& what, const std::string& path, const std::string& why = {});

    std::string m_assetRoot;
    IRenderer* m_renderer = nullptr;
    ClipDecoder m_clipDecoder;
    std::map<std::string, std::shared_ptr<HostTexture>> m_textures;
    std::map<std::string, HostMaterial> m_materials;
    std::map<std::string, std::shared_ptr<HostAudioClip>> m_clips;
    std::set<std::string> m_reported;
    // The asset folder is named in the first report of a missing file only.
    bool m_bFolderNamed = false;
};
