#include "platform/HostResources.h"

#include "platform/HostAudioClip.h"
#include "platform/HostFile.h"
#include "platform/HostLog.h"
#include "platform/IRenderer.h"
#include "platform/PngHeader.h"
#include "platform/SafeText.h"

namespace {
// No atlas comes near; a larger side is named as such rather than as a size mismatch.
constexpr int kMaxSide = 16384;

// Empty when the file is a PNG of the size its atlas is listed with, else why not. The atlas
// positions are cut for that size, and a file of another one may declare gigabytes of pixels:
// it is refused before anything decodes it.
std::string CheckPicture(const std::string& file, int width, int height) {
    int w = 0, h = 0;
    if (std::string why = PngHeader::Check(file, kMaxSide, &w, &h); !why.empty()) return why;
    if (w == width && h == height) return {};
    return "is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, not the " + std::to_string(width) +
           " x " + std::to_string(height) + " its atlas is listed with";
}

std::shared_ptr<HostTexture> WhiteTexture(const std::string& path, int w, int h) {
    auto tex = std::make_shared<HostTexture>();
    tex->path = path;
    // A side of 0 or less becomes 1, so the pixel buffer is never empty.
    tex->width = w > 0 ? w : 1;
    tex->height = h > 0 ? h : 1;
    tex->standIn = true;
    tex->opaque = true;
    // Four bytes of 255 per pixel make opaque white: 2 x 3 pixels take 24 bytes. The sides are
    // widened before they are multiplied, so the product is not worked out in int.
    tex->pixels.assign(static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height) * 4, 255);
    return tex;
}
}  // namespace

HostResources::HostResources(std::string assetRoot) : m_assetRoot(std::move(assetRoot)) {}

std::string HostResources::ResolveFile(const std::string& relativePath, std::string* why) const {
    // why is left untouched here, so the caller reports the resource as plainly missing.
    if (relativePath.empty() || m_assetRoot.empty()) return {};
    const std::string full = m_assetRoot + "/" + relativePath;
    // Opened non-blocking and checked, so that a FIFO or a device in the asset folder cannot
    // block the decoders that open the file after this.
    const HostFile::Result probe = HostFile::Probe(full, kMaxAssetBytes);
    if (probe.ok()) return full;
    if (why && probe.status != HostFile::Status::Missing) *why = probe.error;
    return {};
}

void HostResources::ReportMissingOnce(const std::string& what, const std::string& path, const std::string& why) {
    // The kind is part of the key, so a texture and a clip of the same path are each reported.
    if (!m_reported.insert(what + ":" + path).second) return;
    std::string line = "[host] resources: ";
    if (why.empty()) {
        line += "missing " + what + " " + SafeText::QuotePath(path);
        // Materials are looked up in a map and not on disk, so their reports neither name the
        // folder nor use up its one mention.
        if (!m_bFolderNamed && what != "material") {
            line += m_assetRoot.empty() ? " (there is no asset folder)"
                                        : " in the asset folder " + SafeText::QuotePath(m_assetRoot);
            m_bFolderNamed = true;
        }
    } else {
        line += what + " " + SafeText::QuotePath(path) + " " + why;
    }
    HostLog::Write(line + ", using a stand-in");
}

std::shared_ptr<HostTexture> HostResources::LoadTexture(const std::string& relativePath, int expectedWidth,
                                                        int expectedHeight) {
    // The key is the path alone: a later call with another expected size still gets the first
    // texture.
    if (auto it = m_textures.find(relativePath); it != m_textures.end()) return it->second;
    std::shared_ptr<HostTexture> tex;
    std::string why;
    const std::string file = ResolveFile(relativePath, &why);
    // The size is checked before the renderer is given the file; a non-empty why then skips
    // loading and becomes the text of the report.
    if (!file.empty()) why = CheckPicture(file, expectedWidth, expectedHeight);
    if (!file.empty() && why.empty()) {
        if (m_renderer) {
            tex = m_renderer->LoadTexture(file);
            if (tex)
                tex->folder = m_assetRoot;
            else
                why = "cannot be drawn";
        } else {
            // Without a renderer nothing is decoded, and the texture only carries the size it is
            // listed with.
            tex = std::make_shared<HostTexture>();
            tex->width = expectedWidth;
            tex->height = expectedHeight;
        }
    }
    if (tex) {
        tex->path = relativePath;
    } else {
        ReportMissingOnce("texture", relativePath, why);
        tex = WhiteTexture(relativePath, expectedWidth, expectedHeight);
    }
    m_textures.emplace(relativePath, tex);
    return tex;
}

void HostResources::RegisterMaterial(const std::string& path, HostMaterial material) {
    // Registering a path again assigns over the entry in place, so pointers LoadMaterial gave out
    // earlier stay valid and show the new material.
    m_materials[path] = std::move(material);
}

const HostMaterial* HostResources::LoadMaterial(const std::string& path) {
    // The pointer leads into the map, whose entries do not move when others are added.
    if (auto it = m_materials.find(path); it != m_materials.end()) return &it->second;
    ReportMissingOnce("material", path);
    return nullptr;
}

void HostResources::RegisterClip(const std::string& path, std::shared_ptr<HostAudioClip> clip) {
    if (clip) clip->path = path;
    m_clips[path] = std::move(clip);
}

std::shared_ptr<HostAudioClip> HostResources::LoadClip(const std::string& path) {
    // A null clip registered under the path is returned as it is, with no report and no search on
    // disk.
    if (auto it = m_clips.find(path); it != m_clips.end()) return it->second;
    std::shared_ptr<HostAudioClip> clip;
    std::string why;
    if (m_clipDecoder) {
        // The .wav is tried when the .ogg is missing, unusable or fails to decode. why keeps the
        // first problem met, so a broken .ogg is still the one named when no .wav exists.
        for (const char* ext : {".ogg", ".wav"}) {
            std::string bad;
            const std::string file = ResolveFile(path + ext, &bad);
            if (file.empty()) {
                if (why.empty() && !bad.empty()) why = "(" + std::string(ext) + ") " + bad;
                continue;
            }
            clip = m_clipDecoder(file);
            if (clip) break;
            // The decoder has said why.
            if (why.empty()) why = "(" + std::string(ext) + ") cannot be decoded";
        }
    }
    if (!clip) {
        ReportMissingOnce("clip", path, why);
        return nullptr;
    }
    clip->path = path;
    m_clips.emplace(path, clip);
    return clip;
}

// The silence is not put in the map: each call for a missing clip builds a new one, and a clip
// registered later under the path is found.
std::shared_ptr<HostAudioClip> HostResources::LoadClipOrStandIn(const std::string& path) {
    if (auto clip = LoadClip(path)) return clip;
    auto silent = std::make_shared<HostAudioClip>();
    silent->path = path;
    silent->standIn = true;
    // A tenth of the sample rate: a rate of 44100 would give 4410 zero samples.
    silent->samples.assign(static_cast<size_t>(silent->sampleRate / 10), 0);
    return silent;
}
