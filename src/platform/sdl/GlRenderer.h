#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <string>
#include <vector>

#include "platform/HostMaterial.h"
#include "platform/HostTexture.h"
#include "platform/IRenderer.h"
#include "platform/ObjectHandle.h"

class GlStatsOverlay;
class HostCamera;
class HostObject;
class HostSpriteLayer;
class SdlWindow;

// Draws the scene's cameras and sprite layers with OpenGL ES 3.0. Frames are drawn into an
// offscreen colour buffer of the screen's size and then copied to the window (unless the window
// is offscreen), so the last frame can be read back (screenshots, tests) whatever the window
// system did with its buffers.
// Each layer keeps one vertex buffer that is updated only where the batcher changed it, and an
// index buffer holding the batcher's drawing order.
class GlRenderer : public IRenderer {
public:
    struct FrameStats {
        int quadsDrawn = 0;
        int drawCalls = 0;
        // Real time between the last two frames, for the debug line only.
        double frameMilliseconds = 0.0;
    };

    explicit GlRenderer(SdlWindow& window);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // A PNG file whose header fits the GPU, to be decoded when first drawn.
    std::shared_ptr<HostTexture> LoadTexture(const std::string& filePath) override;
    // The decode of a PNG into RGB8 or RGBA8 rows with the top row first, as GL takes them
    // (drawing turns v over, so that atlas coordinates count from the lower-left corner). It
    // touches no GL state and owns what it needs, so it may run on any thread at any time.
    HostTexture::Decode ImageDecoder(const std::string& filePath) const;
    void DrawFrame(const HostScene& scene, const HostScreen& screen) override;
    bool SaveScreenshot(const std::string& filePath, std::string* why = nullptr) override;

    // The last drawn frame as RGBA8, first row at the top. False before the first frame.
    bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height) const;
    const FrameStats& lastFrameStats() const { return m_stats; }
    // Whether the shaders compiled; a renderer that is not ready clears to black and draws nothing.
    bool ready() const { return m_ready; }
    // The line of frame statistics over the window's picture (never in ReadFrame or screenshots);
    // off until the app asks for it.
    void SetStatsOverlay(bool shown);
    bool statsOverlayShown() const { return m_overlay != nullptr; }

private:
    struct GpuLayer {
        ObjectHandle owner;
        const HostSpriteLayer* layer = nullptr;
        uint32_t vao = 0, vbo = 0, ibo = 0;
        size_t vertexCapacity = 0;
        size_t indexCapacity = 0;
        uint32_t indexCount = 0;
        bool fresh = true;
        bool seen = false;
    };
    struct DrawLayer {
        const HostObject* object;
        HostSpriteLayer* layer;
        const GpuLayer* gpu;
    };
    struct Program {
        uint32_t id = 0;
        int view = -1;
        int texture = -1;
        int flipV = -1;
    };

    bool BuildPrograms();
    bool EnsureTarget(int width, int height);
    GpuLayer& GpuFor(const HostObject& object);
    void Upload(HostSpriteLayer& layer, GpuLayer& gpu);
    void ReleaseUnseenLayers();
    void DrawCamera(const HostCamera& camera, const HostObject& cameraObject, int width, int height);
    uint32_t BindTexture(const std::shared_ptr<HostTexture>& texture);
    // Into the bound texture: the decoded picture or the pixels made in code. False: unusable.
    bool UploadPixels(HostTexture& texture);
    void ReleaseDeadTextures();
    void PresentToWindow(int width, int height);
    // Logs the text that makeText builds, once per key; the text is only built the first time.
    template <class MakeText>
    void ReportOnce(std::string_view key, MakeText&& makeText);

    SdlWindow& m_window;
    Program m_sprite;
    Program m_silhouette;
    uint32_t m_whiteTexture = 0;
    uint32_t m_fbo = 0, m_colorBuffer = 0;
    int m_targetWidth = 0, m_targetHeight = 0;
    bool m_hasFrame = false;
    bool m_ready = false;
    int m_maxTextureSize = 0;

    std::vector<GpuLayer> m_layers;
    std::vector<DrawLayer> m_frameLayers;
    // Pictures of layers that show nothing yet, brought up ahead on a window someone watches.
    std::vector<const std::shared_ptr<HostTexture>*> m_frameWarmTextures;
    std::vector<std::pair<const HostCamera*, const HostObject*>> m_frameCameras;
    std::vector<uint32_t> m_indexScratch;
    // Textures this renderer made, so that a texture id left by another renderer is never bound.
    std::vector<std::pair<uint32_t, std::weak_ptr<HostTexture>>> m_textures;
    std::set<std::string, std::less<>> m_reported;

    FrameStats m_stats;
    uint64_t m_lastFrameCounter = 0;
    std::unique_ptr<GlStatsOverlay> m_overlay;
    // An offscreen window gets the frames once the stats line was shown in it.
    bool m_bWindowWatched = false;
};
