#include "platform/HostResources.h"

#include <array>
#include <fstream>

#include "platform/HostAudioClip.h"
#include "platform/HostLog.h"
#include "platform/IRenderer.h"

namespace {
// Width and height from a PNG header, for backends that draw nothing.
bool ReadPngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return false;
    static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    for (int i = 0; i < 8; ++i)
        if (h[i] != kSig[i]) return false;
    auto be32 = [&](int at) {
        return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | uint32_t(h[at + 3]);
    };
    const uint32_t w = be32(16), hh = be32(20);
    if (w == 0 || hh == 0 || w > 16384 || hh > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(hh);
    return true;
}

std::shared_ptr<HostTexture> WhiteTexture(const std::string& path, int w, int h) {
    auto tex = std::make_shared<HostTexture>();
    tex->path = path;
    tex->width = w > 0 ? w : 1;
    tex->height = h > 0 ? h : 1;
    tex->standIn = true;
    tex->opaque = true;
    tex->pixels.assign(static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height) * 4, 255);
    return tex;
}
}  // namespace

HostResources::HostResources(std::string assetRoot) : m_assetRoot(std::move(assetRoot)) {}

std::string HostResources::ResolveFile(const std::string& relativePath) const {
    if (relativePath.empty() || m_assetRoot.empty()) return {};
    const std::string full = m_assetRoot + "/" + relativePath;
    std::ifstream in(full, std::ios::binary);
    return in.good() ? full : std::string();
}

void HostResources::ReportMissingOnce(const std::string& what, const std::string& path) {
    if (!m_reported.insert(what + ":" + path).second) return;
    HostLog::Write("[host] missing " + what + " \"" + path + "\", using a stand-in");
}

std::shared_ptr<HostTexture> HostResources::LoadTexture(const std::string& relativePath, int expectedWidth,
                                                        int expectedHeight) {
    if (auto it = m_textures.find(relativePath); it != m_textures.end()) return it->second;
    std::shared_ptr<HostTexture> tex;
    const std::string file = ResolveFile(relativePath);
    if (!file.empty()) {
        HostTexture::Decode decode = m_renderer ? m_renderer->ImageDecoder(file) : HostTexture::Decode();
        int w = 0, h = 0;
        if (ReadPngSize(file, w, h)) {
            // The header gives the size the scene needs now; the pixels wait until a layer uses
            // the texture, so that atlases no layer shows are never decoded.
            tex = std::make_shared<HostTexture>();
            tex->width = w;
            tex->height = h;
            tex->decode = std::move(decode);
        } else if (decode) {
            // Not a PNG header: only the decode can tell the size.
            HostImage image = decode();
            if (!image.empty()) {
                tex = std::make_shared<HostTexture>();
                tex->width = image.width;
                tex->height = image.height;
                tex->decode = [image = std::move(image)] { return image; };
            } else {
                HostLog::Write("[host] cannot read \"" + file + "\": " + image.error);
            }
        }
    }
    if (tex) {
        tex->path = relativePath;
    } else {
        ReportMissingOnce("texture", relativePath);
        tex = WhiteTexture(relativePath, expectedWidth, expectedHeight);
    }
    m_textures.emplace(relativePath, tex);
    return tex;
}

void HostResources::RegisterMaterial(const std::string& path, HostMaterial material) {
    m_materials[path] = std::move(material);
}

const HostMaterial* HostResources::LoadMaterial(const std::string& path) {
    if (auto it = m_materials.find(path); it != m_materials.end()) return &it->second;
    ReportMissingOnce("material", path);
    return nullptr;
}

void HostResources::RegisterClip(const std::string& path, std::shared_ptr<HostAudioClip> clip) {
    if (clip) clip->path = path;
    m_clips[path] = std::move(clip);
}

std::shared_ptr<HostAudioClip> HostResources::LoadClip(const std::string& path) {
    if (auto it = m_clips.find(path); it != m_clips.end()) return it->second;
    std::shared_ptr<HostAudioClip> clip;
    if (m_clipDecoder) {
        for (const char* ext : {".ogg", ".wav"}) {
            const std::string file = ResolveFile(path + ext);
            if (file.empty()) continue;
            clip = m_clipDecoder(file);
            if (clip) break;
        }
    }
    if (!clip) {
        ReportMissingOnce("clip", path);
        return nullptr;
    }
    clip->path = path;
    m_clips.emplace(path, clip);
    return clip;
}

std::shared_ptr<HostAudioClip> HostResources::LoadClipOrStandIn(const std::string& path) {
    if (auto clip = LoadClip(path)) return clip;
    auto silent = std::make_shared<HostAudioClip>();
    silent->path = path;
    silent->standIn = true;
    silent->samples.assign(static_cast<size_t>(silent->sampleRate / 10), 0);
    return silent;
}
