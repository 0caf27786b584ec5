#include "platform/sdl/GlRenderer.h"

#include <SDL2/SDL.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/HostCamera.h"
#include "platform/HostLog.h"
#include "platform/HostScene.h"
#include "platform/HostScreen.h"
#include "platform/HostSpriteLayer.h"
#include "platform/HostTexture.h"
#include "platform/PngHeader.h"
#include "platform/SafeText.h"
#include "platform/sdl/GlShaders.h"
#include "platform/sdl/GlStatsOverlay.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlWindow.h"

namespace {
using Vertex = HostSpriteLayer::Vertex;

// Frames far larger than any screen are refused rather than allocated.
constexpr int kMaxTargetSide = 16384;

void SetBlend(HostMaterial::Blend blend) {
    if (blend == HostMaterial::Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Camera rectangles are normalised; a rectangle reaching outside the screen is cut to it.
int ToPixel(float normalised, int size) {
    if (!std::isfinite(normalised)) return 0;
    const float px = std::round(std::clamp(normalised, 0.0f, 1.0f) * static_cast<float>(size));
    return static_cast<int>(px);
}

struct PixelRect {
    int x0, y0, x1, y1;
};
PixelRect CameraPixels(const HostCamera& camera, int width, int height) {
    return {ToPixel(camera.rect.x, width), ToPixel(camera.rect.y, height),
            ToPixel(camera.rect.x + camera.rect.width, width), ToPixel(camera.rect.y + camera.rect.height, height)};
}

// How messages name a texture: by its asset path and folder, or by its file alone.
std::string TextureName(const HostTexture& texture) {
    std::string name = "texture " + SafeText::QuotePath(texture.path);
    if (!texture.folder.empty()) name += " in the asset folder " + SafeText::QuotePath(texture.folder);
    return name;
}

// Rows `pitch` bytes apart as GL's unpack state; false when GL cannot step over such rows.
bool SetUnpackRows(int width, int channels, int pitch) {
    const int packed = width * channels;
    if (pitch == packed) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        return true;
    }
    for (const int align : {2, 4, 8})
        if (pitch == (packed + align - 1) / align * align) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, align);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            return true;
        }
    if (pitch % channels == 0 && pitch > packed) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / channels);
        return true;
    }
    return false;
}
}  // namespace

GlRenderer::GlRenderer(SdlWindow& window) : m_window(window) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    m_ready = BuildPrograms();
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, m_whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    m_frameLayers.reserve(32);
    m_frameWarmTextures.reserve(32);
    m_frameCameras.reserve(8);
}

void GlRenderer::SetStatsOverlay(bool shown) {
    if (!shown) {
        m_overlay.reset();
    } else if (!m_overlay) {
        m_overlay = std::make_unique<GlStatsOverlay>();
        m_bWindowWatched = true;
    }
}

GlRenderer::~GlRenderer() {
    m_overlay.reset();
    for (GpuLayer& g : m_layers) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    for (auto& [id, tex] : m_textures) {
        glDeleteTextures(1, &id);
        if (auto alive = tex.lock()) alive->rendererId = 0;
    }
    glDeleteTextures(1, &m_whiteTexture);
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    if (m_colorBuffer) glDeleteRenderbuffers(1, &m_colorBuffer);
    glDeleteProgram(m_sprite.id);
    glDeleteProgram(m_silhouette.id);
}

template <class MakeText>
void GlRenderer::ReportOnce(std::string_view key, MakeText&& makeText) {
    if (m_reported.find(key) != m_reported.end()) return;
    m_reported.emplace(key);
    HostLog::Write("[host] renderer: " + std::string(makeText()));
}

bool GlRenderer::BuildPrograms() {
    std::string error;
    m_sprite.id = GlShaders::Link(GlShaders::kVertex, GlShaders::kSpriteFragment, error);
    if (!m_sprite.id) {
        ReportOnce("shader", [&] { return "sprite shader: " + error; });
        return false;
    }
    m_silhouette.id = GlShaders::Link(GlShaders::kVertex, GlShaders::kSilhouetteFragment, error);
    if (!m_silhouette.id) {
        ReportOnce("shader", [&] { return "silhouette shader: " + error; });
        return false;
    }
    for (Program* p : {&m_sprite, &m_silhouette}) {
        p->view = glGetUniformLocation(p->id, "uView");
        p->texture = glGetUniformLocation(p->id, "uTexture");
        p->flipV = glGetUniformLocation(p->id, "uFlipV");
    }
    return true;
}

HostTexture::Decode GlRenderer::ImageDecoder(const std::string& filePath) const {
    const int maxSize = m_maxTextureSize;
    // Decodes on whatever thread runs it; logging waits for the renderer, which owns the log keys.
    return [filePath, maxSize] { return PngFile::Decode(filePath, maxSize); };
}

std::shared_ptr<HostTexture> GlRenderer::LoadTexture(const std::string& filePath) {
    // Before decoding: a file of a few megabytes can declare a picture of gigabytes.
    int width = 0, height = 0;
    if (const std::string why = PngHeader::Check(filePath, m_maxTextureSize, &width, &height); !why.empty()) {
        ReportOnce("load:" + filePath, [&] { return "cannot read \"" + filePath + "\", which " + why; });
        return nullptr;
    }
    // The header gives the size a scene needs now; the pixels wait until a frame draws them.
    auto tex = std::make_shared<HostTexture>();
    tex->path = filePath;
    tex->width = width;
    tex->height = height;
    tex->decode = ImageDecoder(filePath);
    return tex;
}

uint32_t GlRenderer::BindTexture(const std::shared_ptr<HostTexture>& texture) {
    if (!texture) return m_whiteTexture;
    if (texture->rendererId != 0) {
        for (const auto& [id, tex] : m_textures)
            if (id == texture->rendererId && tex.lock() == texture) return id;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    if (!UploadPixels(*texture)) {
        // An unusable texture still gets an id of its own (plain white), so it is looked at only once.
        static constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite);
        texture->topRowFirst = false;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Scrolling strips and beams move u past 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    texture->rendererId = id;
    // The GPU has its own copy now; atlases are large.
    std::vector<uint8_t>().swap(texture->pixels);
    m_textures.emplace_back(id, texture);
    return id;
}

bool GlRenderer::UploadPixels(HostTexture& texture) {
    if (texture.HasDecode()) {
        // The decoder's rows go to GL as they are, top row first: the shader turns v over.
        const HostImage image = texture.TakeImage();
        for (const std::string& warning : image.warnings)
            HostLog::Write("[host] renderer: " + TextureName(texture) + ": the PNG library warns: " +
                           SafeText::Escape(warning));
        if (image.empty()) {
            ReportOnce("tex:" + texture.path, [&] {
                return TextureName(texture) + " cannot be decoded: " + SafeText::Escape(image.error) +
                       "; a plain white stand-in is drawn instead";
            });
            return false;
        }
        if (image.width != texture.width || image.height != texture.height)
            ReportOnce("size:" + texture.path, [&] {
                return "\"" + texture.path + "\" changed size while loading; its pictures may be cut wrongly";
            });
        if (!SetUnpackRows(image.width, image.channels, image.pitch)) {
            ReportOnce("tex:" + texture.path, [&] { return "\"" + texture.path + "\" has rows GL cannot read"; });
            return false;
        }
        const bool rgb = image.channels == 3;
        glTexImage2D(GL_TEXTURE_2D, 0, rgb ? GL_RGB8 : GL_RGBA8, image.width, image.height, 0, rgb ? GL_RGB : GL_RGBA,
                     GL_UNSIGNED_BYTE, image.rows);
        texture.topRowFirst = true;
        if (rgb) texture.opaque = true;
        return true;
    }
    const size_t expected = static_cast<size_t>(std::max(texture.width, 0)) *
                            static_cast<size_t>(std::max(texture.height, 0)) * 4;
    const bool usable = !texture.pixels.empty() && texture.pixels.size() == expected &&
                        texture.width <= m_maxTextureSize && texture.height <= m_maxTextureSize;
    if (!usable) {
        ReportOnce("tex:" + texture.path,
                   [&] { return "texture \"" + texture.path + "\" has no usable pixels, drawn white"; });
        return false;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels.data());
    texture.topRowFirst = false;
    return true;
}

void GlRenderer::ReleaseDeadTextures() {
    for (size_t i = 0; i < m_textures.size();) {
        if (m_textures[i].second.expired()) {
            glDeleteTextures(1, &m_textures[i].first);
            m_textures[i] = m_textures.back();
            m_textures.pop_back();
        } else {
            ++i;
        }
    }
}

bool GlRenderer::EnsureTarget(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxTargetSide || height > kMaxTargetSide) {
        ReportOnce("size", [&] {
            return "screen size " + std::to_string(width) + " x " + std::to_string(height) +
                   " cannot be drawn; frames are skipped";
        });
        return false;
    }
    if (m_fbo && width == m_targetWidth && height == m_targetHeight) return true;
    if (!m_fbo) glGenFramebuffers(1, &m_fbo);
    if (!m_colorBuffer) glGenRenderbuffers(1, &m_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        ReportOnce("fbo", [&] {
            return "cannot make a frame buffer of " + std::to_string(width) + " x " + std::to_string(height);
        });
        m_targetWidth = m_targetHeight = 0;
        return false;
    }
    m_targetWidth = width;
    m_targetHeight = height;
    m_hasFrame = false;
    return true;
}

GlRenderer::GpuLayer& GlRenderer::GpuFor(const HostObject& object) {
    for (GpuLayer& g : m_layers) {
        if (g.owner == object.handle()) {
            // The object swapped its batcher for another one: start over with it.
            if (g.layer != object.spriteLayer.get()) {
                g.layer = object.spriteLayer.get();
                g.fresh = true;
            }
            return g;
        }
    }
    GpuLayer g;
    g.owner = object.handle();
    g.layer = object.spriteLayer.get();
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    GlShaders::SetVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBindVertexArray(0);
    m_layers.push_back(g);
    return m_layers.back();
}

void GlRenderer::Upload(HostSpriteLayer& layer, GpuLayer& gpu) {
    const std::vector<Vertex>& vertices = layer.Vertices();
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    if (vertices.size() > gpu.vertexCapacity) {
        gpu.vertexCapacity = std::max<size_t>({vertices.size(), gpu.vertexCapacity * 2, 256});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.vertexCapacity * sizeof(Vertex)), nullptr,
                     GL_DYNAMIC_DRAW);
        gpu.fresh = true;
    }
    if (gpu.fresh) {
        if (!vertices.empty())
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                            vertices.data());
    } else if (layer.DirtyEnd() > layer.DirtyBegin()) {
        const size_t begin = std::min<size_t>(static_cast<size_t>(layer.DirtyBegin()) * 4, vertices.size());
        const size_t end = std::min<size_t>(static_cast<size_t>(layer.DirtyEnd()) * 4, vertices.size());
        if (end > begin)
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(begin * sizeof(Vertex)),
                            static_cast<GLsizeiptr>((end - begin) * sizeof(Vertex)), vertices.data() + begin);
    }
    if (gpu.fresh || layer.OrderChanged()) {
        const std::vector<HostSpriteLayer::QuadId>& order = layer.DrawOrder();
        m_indexScratch.resize(order.size() * 6);
        uint32_t* out = m_indexScratch.data();
        for (const HostSpriteLayer::QuadId q : order) {
            const uint32_t base = q.index * 4;
            *out++ = base;
            *out++ = base + 1;
            *out++ = base + 2;
            *out++ = base;
            *out++ = base + 2;
            *out++ = base + 3;
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        const size_t bytes = m_indexScratch.size() * sizeof(uint32_t);
        if (m_indexScratch.size() > gpu.indexCapacity) {
            gpu.indexCapacity = std::max<size_t>({m_indexScratch.size(), gpu.indexCapacity * 2, 384});
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.indexCapacity * sizeof(uint32_t)),
                         nullptr, GL_DYNAMIC_DRAW);
        }
        if (bytes) glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_indexScratch.data());
        gpu.indexCount = static_cast<uint32_t>(m_indexScratch.size());
    }
    glBindVertexArray(0);
    gpu.fresh = false;
    layer.ClearChanges();
}

void GlRenderer::ReleaseUnseenLayers() {
    for (size_t i = 0; i < m_layers.size();) {
        GpuLayer& g = m_layers[i];
        if (!g.seen) {
            glDeleteVertexArrays(1, &g.vao);
            glDeleteBuffers(1, &g.vbo);
            glDeleteBuffers(1, &g.ibo);
            m_layers[i] = m_layers.back();
            m_layers.pop_back();
        } else {
            g.seen = false;
            ++i;
        }
    }
}

void GlRenderer::DrawFrame(const HostScene& scene, const HostScreen& screen) {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (m_lastFrameCounter)
        m_stats.frameMilliseconds =
            static_cast<double>(now - m_lastFrameCounter) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    m_lastFrameCounter = now;
    m_stats.quadsDrawn = 0;
    m_stats.drawCalls = 0;

    const int width = screen.width, height = screen.height;
    if (!EnsureTarget(width, height)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);

    // Every batcher hands its changes over once per frame, drawn or not, so that nothing is
    // uploaded twice and a layer switched on again shows its current state.
    m_frameLayers.clear();
    m_frameCameras.clear();
    scene.ForEachCamera([&](const HostObject& object) { m_frameCameras.emplace_back(object.camera.get(), &object); });
    m_frameWarmTextures.clear();
    // On a window someone watches, a menu or overlay that first shows mid-scene should not stall
    // its first frame on a decode; headless runs read few frames and keep their memory low instead.
    const bool bWarmUnseen = !m_window.offscreen() || m_bWindowWatched;
    const size_t layersBefore = m_layers.size();
    scene.ForEachSpriteLayer([&](const HostObject& object) {
        GpuLayer& gpu = GpuFor(object);
        gpu.seen = true;
        Upload(*object.spriteLayer, gpu);
        // A layer whose quads are all hidden or wholly transparent would change no pixel: it is
        // not drawn, and its atlas waits until something of it shows (or is brought up ahead).
        if (!object.rendererEnabled) return;
        if (object.spriteLayer->VisibleQuadCount() > 0) {
            m_frameLayers.push_back({&object, object.spriteLayer.get(), nullptr});
        } else if (bWarmUnseen && gpu.indexCount > 0) {
            const auto& tex = object.spriteLayer->material().mainTex;
            if (tex && tex->rendererId == 0) m_frameWarmTextures.push_back(&tex);
        }
    });
    const bool layersChanged = m_layers.size() != layersBefore;
    const size_t live = m_layers.size();
    ReleaseUnseenLayers();
    if (layersChanged || m_layers.size() != live) ReleaseDeadTextures();
    // Pointers into m_layers are only taken now that it no longer changes this frame.
    for (DrawLayer& d : m_frameLayers)
        for (const GpuLayer& g : m_layers)
            if (g.owner == d.object->handle()) d.gpu = &g;

    // Pictures decode only once a frame draws them (atlases no layer shows never do), each on a
    // worker of its own; each is uploaded as its layer is drawn, and its decoded copy freed.
    for (const DrawLayer& d : m_frameLayers)
        if (d.gpu && d.gpu->indexCount > 0)
            if (const auto& tex = d.layer->material().mainTex; tex && tex->rendererId == 0) tex->StartDecoding();
    for (const std::shared_ptr<HostTexture>* tex : m_frameWarmTextures) (*tex)->StartDecoding();

    // What no camera covers is black, even when no camera clears; a camera that clears the whole
    // screen does that anyway.
    bool cleared = false;
    if (m_ready)
        for (const auto& entry : m_frameCameras) {
            const PixelRect r = CameraPixels(*entry.first, width, height);
            if (entry.first->clearFlags == HostCamera::ClearFlags::SolidColor && r.x0 == 0 && r.y0 == 0 &&
                r.x1 == width && r.y1 == height)
                cleared = true;
        }
    if (!cleared) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Insertion sorts: a handful of entries, stable, and no allocation.
    for (size_t i = 1; i < m_frameLayers.size(); ++i)
        for (size_t j = i; j > 0 && m_frameLayers[j - 1].layer->layerOrder() > m_frameLayers[j].layer->layerOrder();
             --j)
            std::swap(m_frameLayers[j - 1], m_frameLayers[j]);
    for (size_t i = 1; i < m_frameCameras.size(); ++i)
        for (size_t j = i; j > 0 && m_frameCameras[j - 1].first->depth > m_frameCameras[j].first->depth; --j)
            std::swap(m_frameCameras[j - 1], m_frameCameras[j]);

    if (m_ready) {
        for (const auto& [camera, object] : m_frameCameras) DrawCamera(*camera, *object, width, height);
        for (const std::shared_ptr<HostTexture>* tex : m_frameWarmTextures) BindTexture(*tex);
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    m_hasFrame = true;
    PresentToWindow(width, height);
}

void GlRenderer::DrawCamera(const HostCamera& camera, const HostObject& cameraObject, int width, int height) {
    const auto [x0, y0, x1, y1] = CameraPixels(camera, width, height);
    if (x1 <= x0 || y1 <= y0) return;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    if (camera.clearFlags == HostCamera::ClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Cameras see every layer unless their mask is empty (the background camera).
    if (camera.cullingMask == 0) return;
    const float halfH = camera.orthographicSize;
    const float halfW = halfH * static_cast<float>(x1 - x0) / static_cast<float>(y1 - y0);
    if (!(halfH > 0.0f) || !std::isfinite(halfH)) {
        // Keyed by name: the camera's settings may be fixed and broken again, one line is enough.
        ReportOnce(cameraObject.name(), [&] {
            return "camera \"" + cameraObject.name() + "\" has orthographic size " + std::to_string(halfH) +
                   "; it draws nothing";
        });
        return;
    }
    const Vector3 p = cameraObject.transform.position;
    const float view[4] = {1.0f / halfW, 1.0f / halfH, -p.x / halfW, -p.y / halfH};

    for (const DrawLayer& d : m_frameLayers) {
        if (!d.gpu || d.gpu->indexCount == 0) continue;
        const HostMaterial& material = d.layer->material();
        const Program& program = material.shader == HostMaterial::Shader::Silhouette ? m_silhouette : m_sprite;
        glUseProgram(program.id);
        glUniform4fv(program.view, 1, view);
        glUniform1i(program.texture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, BindTexture(material.mainTex));
        glUniform1f(program.flipV, material.mainTex && material.mainTex->topRowFirst ? 1.0f : 0.0f);
        // Opaque texels under opaque vertex colours replace what is below: blending would give the
        // same bytes at the cost of reading the frame back.
        const bool opaque = material.shader == HostMaterial::Shader::Sprite &&
                            material.blend == HostMaterial::Blend::Alpha &&
                            (!material.mainTex || material.mainTex->opaque) && d.layer->TranslucentQuadCount() == 0;
        if (opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            SetBlend(material.blend);
        }
        glBindVertexArray(d.gpu->vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.gpu->indexCount), GL_UNSIGNED_INT, nullptr);
        ++m_stats.drawCalls;
        m_stats.quadsDrawn += static_cast<int>(d.gpu->indexCount / 6);
    }
    glBindVertexArray(0);
}

void GlRenderer::PresentToWindow(int width, int height) {
    // Nobody looks at an offscreen window, unless for the stats line, which is drawn there alone;
    // the frame stays in the frame buffer for ReadFrame either way.
    if (m_window.offscreen() && !m_bWindowWatched) return;
    int dw = 0, dh = 0;
    m_window.DrawableSize(dw, dh);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (dw > 0 && dh > 0) {
        glBlitFramebuffer(0, 0, width, height, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT,
                          (dw == width && dh == height) ? GL_NEAREST : GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (m_overlay && dw > 0 && dh > 0) m_overlay->Draw(m_stats, dw, dh);
}

bool GlRenderer::ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (!m_hasFrame || !m_fbo) return false;
    width = m_targetWidth;
    height = m_targetHeight;
    const size_t row = static_cast<size_t>(width) * 4;
    rgba.resize(row * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL gives the bottom row first; turned over in place, so that a frame is held once.
    std::vector<uint8_t> swap(row);
    for (int y = 0, z = height - 1; y < z; ++y, --z) {
        uint8_t* top = &rgba[row * static_cast<size_t>(y)];
        uint8_t* bottom = &rgba[row * static_cast<size_t>(z)];
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    // The frame is opaque; blending leaves alpha traces that a picture file should not carry.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

bool GlRenderer::SaveScreenshot(const std::string& filePath, std::string* why) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadFrame(rgba, w, h)) {
        if (why)
            *why = "no frame was drawn yet";
        else
            HostLog::Write("[host] renderer: no frame drawn yet, no screenshot \"" + filePath + "\"");
        return false;
    }
    std::string error;
    if (PngFile::Write(filePath, rgba.data(), w, h, error)) return true;
    if (why)
        *why = error;
    else
        HostLog::Write("[host] renderer: cannot write \"" + filePath + "\": " + error);
    return false;
}
