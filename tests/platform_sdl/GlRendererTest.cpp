/*
 * Draws small hand-built scenes with the GL renderer into an offscreen window and judges the
 * result by single pixels of the frame read back. A test adds layers and quads to the fixture's
 * scene, calls Draw and probes world positions through AtWorld; many then change the scene and
 * draw again, which also tests what the renderer carries from one frame to the next. Some tests
 * look at texture decode state, captured log lines or the allocation count as well. Picture files
 * are written to the build directory first and reach the layers through textures that hold a
 * decode function.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "GlTestScene.h"
#include "PngTestFiles.h"
#include "support/PngHeaderFile.h"
#include "platform/HostLog.h"

namespace {
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};

// Replaces the log's sink for its lifetime and puts the previous one back at the end, so
// overlapping instances must end in reverse order of creation. The sink captures this, so the
// object has to stay where it was built. lines is declared before m_previous and is therefore
// constructed before the sink that appends to it goes in.
class LogLines {
public:
    LogLines() : m_previous(HostLog::SetSink([this](std::string_view l) { lines.emplace_back(l); })) {}
    ~LogLines() { HostLog::SetSink(m_previous); }
    // Counts lines holding the text, not occurrences: a line that has it twice still adds one.
    int Containing(std::string_view part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    int Count(std::string_view line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    std::vector<std::string> lines;

private:
    HostLog::Sink m_previous;
};

// One camera over the whole 200 x 300 screen, 1 world unit per pixel, origin at the centre.
class RendererTest : public GlSceneFixture {
protected:
    // A failed ASSERT in the base SetUp returns from that function alone, so the failure is
    // checked again here before going on.
    void SetUp() override {
        GlSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        // The orthographic size is half the visible height: 2 x 150 units over 300 pixels gives
        // the one unit per pixel that AtWorld relies on.
        AddCamera("Main Camera", 0.0f, {}, 150.0f);
    }
    // Moves the centred origin to a corner and flips y, because a Frame's first row is the top
    // one. World (-60, 50) becomes column 40 and row 299 - 200 = 99.
    static Rgb AtWorld(const Frame& f, float x, float y) {
        return f.At(static_cast<int>(x + 100.0f), kHeight - 1 - static_cast<int>(y + 150.0f));
    }
    HostSpriteLayer& WhiteLayer(const char* name = "Layer", int order = 0) {
        return *AddLayerObject(name, Solid(0xffffffff), order).spriteLayer;
    }
    // The quad is centred on its position and reaches 10 units to each side, so squares 60 apart
    // leave background between them.
    HostSpriteLayer::QuadId Square(HostSpriteLayer& layer, float x, float y, Color c = Color::white()) {
        return AddQuad(layer, {x, y}, {20, 20}, {0, 0}, {1, 1}, c);
    }
};
}  // namespace

namespace {
// SDL wraps the caller's pixels without copying them, so they must outlive the surface, and
// freeing the surface leaves them alone. Rows are taken as tightly packed, with a pitch of w *
// bytesPerPixel. A failure is recorded without stopping the test, and the path is returned all the
// same.
std::string WritePng(const std::string& name, const uint8_t* pixels, int w, int h, Uint32 format, int bytesPerPixel) {
    const std::string path = std::string(VORLU_BINARY_DIR) + "/" + name;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), w, h, bytesPerPixel * 8,
                                                        w * bytesPerPixel, format);
    EXPECT_NE(s, nullptr);
    if (s) {
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }
    return path;
}

// Gives the texture a size and a decode function but no pixels, so the picture stays undecoded
// until something calls that function. The size is taken from the caller and not compared with the
// file.
std::shared_ptr<HostTexture> FileTexture(const GlRenderer& renderer, const std::string& path, int w, int h) {
    auto tex = std::make_shared<HostTexture>();
    tex->path = path;
    tex->width = w;
    tex->height = h;
    tex->decode = renderer.ImageDecoder(path);
    return tex;
}
}  // namespace

// Each frame uploads only what the batcher marked; every step checks what must and must not show.
TEST_F(RendererTest, LaterFramesShowExactlyTheChangesMade) {
    HostSpriteLayer& layer = WhiteLayer();
    const auto q0 = Square(layer, -60, 0);
    const auto q1 = Square(layer, 0, 0);
    const auto q2 = Square(layer, 60, 0);
    Frame f = Draw();
    for (float x : {-60.0f, 0.0f, 60.0f}) EXPECT_TRUE(Near(AtWorld(f, x, 0), kWhite, 0));

    layer.SetColor(q1, Color(1, 0, 0, 1));
    f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, 0, 0), kRed, 0)) << "a change in the middle of the buffer";
    EXPECT_TRUE(Near(AtWorld(f, -60, 0), kWhite, 0));
    EXPECT_TRUE(Near(AtWorld(f, 60, 0), kWhite, 0));

    // Enough quads to outgrow the vertex buffer; the last one lands at a known spot.
    for (int i = 0; i < 150; ++i) Square(layer, -90.0f + (i % 10) * 2.0f, 100, Color(0, 0, 1, 1));
    // With the 150 blue squares this makes 154 quads. The blue ones stay within x -100 to -62 and
    // y 90 to 110, clear of the probed points.
    const auto last = Square(layer, 60, -100, Color(0, 1, 0, 1));
    f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, 60, -100), kGreen, 0)) << "quads past the first buffer's size";
    EXPECT_TRUE(Near(AtWorld(f, 0, 0), kRed, 0)) << "old contents survive the buffer's growth";

    layer.RemoveQuad(q0);
    // The client's transform is written directly, without telling the layer, so the quad keeps its
    // old place until TransformQuad reads the position again.
    scene.Get(layer.GetClient(q2))->transform.position = Vector3(60, 50, 0);
    f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, -60, 0), kBlack, 0)) << "a removed quad is gone";
    EXPECT_TRUE(Near(AtWorld(f, 60, 50), kBlack, 0)) << "a moved client is not followed until transformed";
    EXPECT_TRUE(Near(AtWorld(f, 60, 0), kWhite, 0));
    layer.TransformQuad(q2);
    layer.SetHidden(last, true);
    f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, 60, 50), kWhite, 0));
    EXPECT_TRUE(Near(AtWorld(f, 60, 0), kBlack, 0));
    EXPECT_TRUE(Near(AtWorld(f, 60, -100), kBlack, 0)) << "hidden";
    layer.SetHidden(last, false);
    f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, 60, -100), kGreen, 0)) << "shown again";

    // A removed slot is reused by the next quad, at its own place.
    const auto reused = Square(layer, -60, -50, Color(1, 0, 0, 1));
    EXPECT_EQ(reused.index, q0.index);
    f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, -60, -50), kRed, 0));
    EXPECT_TRUE(Near(AtWorld(f, -60, 0), kBlack, 0));
}

// Both squares lie at the same spot, so the one drawn last gives the pixel. A higher draw layer
// brings the red one to the top, but not before Sort.
TEST_F(RendererTest, DrawingOrderChangesOnlyWhenSorted) {
    HostSpriteLayer& layer = WhiteLayer();
    const auto below = Square(layer, 0, 0, Color(1, 0, 0, 1));
    Square(layer, 0, 0, Color(0, 1, 0, 1));
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kGreen, 0)) << "insertion order: the later quad on top";
    layer.SetDrawLayer(below, 9);
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kGreen, 0)) << "a draw layer waits for the sort";
    layer.Sort();
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kRed, 0));
}

TEST_F(RendererTest, SwitchedOffLayersKeepUpWithTheirChanges) {
    HostObject& object = AddLayerObject("Layer", Solid(0xffffffff), 0);
    const auto q = Square(*object.spriteLayer, 0, 0);
    object.rendererEnabled = false;
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kBlack, 0));
    object.spriteLayer->SetColor(q, Color(0, 1, 0, 1));
    // The pixels of this frame are not looked at. It is drawn with the layer off to give the
    // renderer a chance to lose the pending colour change, which must still take effect once the
    // layer is on.
    Draw();
    object.rendererEnabled = true;
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kGreen, 0)) << "the change made while off shows when on";
}

TEST_F(RendererTest, ReplacedLayersAndMaterialsAreNotDrawnStale) {
    // Solid reads the packed colour as RGBA from the top byte down: 0xff0000ff is opaque red, and
    // 0x00ff00ff further on is opaque green.
    HostObject& first = AddLayerObject("Background", Solid(0xff0000ff), 0);
    Square(*first.spriteLayer, 0, 0);
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kRed, 0));

    HostMaterial swapped = first.spriteLayer->material();
    swapped.mainTex = Solid(0x00ff00ff);
    first.spriteLayer->SetMaterial(swapped);
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kGreen, 0)) << "a material swapped at run time";

    // The object goes with the scene; a new one may take its slot.
    scene.Destroy(first.handle());
    scene.FlushDestroyed();
    HostSpriteLayer& second = *AddLayerObject("Background", Solid(0xffffffff), 0).spriteLayer;
    Square(second, 50, 50);
    const Frame f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, 0, 0), kBlack, 0)) << "nothing of the destroyed layer";
    EXPECT_TRUE(Near(AtWorld(f, 50, 50), kWhite, 0));
}

TEST_F(RendererTest, CamerasClearAndDrawByTheirSettings) {
    HostSpriteLayer& layer = WhiteLayer();
    Square(layer, 0, 0);
    HostCamera& main = *scene.MainCamera();
    main.backgroundColor = Color(0, 0, 1, 1);
    // A second camera drawn later over the right half, clearing nothing and looking elsewhere.
    AddCamera("Overlay Camera", 5.0f, {0.5f, 0.0f, 0.5f, 1.0f}, 150.0f, Color(1, 0, 0, 1), 0xffffffffu,
              Vector3(-50, 0, 0))
        .clearFlags = HostCamera::ClearFlags::Nothing;
    const Frame f = Draw();
    EXPECT_TRUE(Near(f.At(20, 150), {0, 0, 255}, 0)) << "left half: the main camera's clear colour";
    EXPECT_TRUE(Near(f.At(95, 150), kWhite, 0)) << "left half: the quad through the main camera";
    // Through the second camera (centre 150 px, looking at x = -50) the quad lies at 150 + 50 px.
    EXPECT_TRUE(Near(f.At(195, 150), kWhite, 0));
    // Column 150 is the middle of the second camera's view, and the quad covers columns 90 to 110
    // through one camera and 190 onwards through the other. The blue here is therefore the main
    // camera's clear; a clear by the overlay would have left red.
    EXPECT_TRUE(Near(f.At(150, 150), {0, 0, 255}, 0)) << "the second camera did not clear";
    // The one layer is drawn once through each of the two cameras.
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, 2);
}

// The whole frame is cleared only where no camera clears all of it; nothing of an earlier frame
// shows through either way.
TEST_F(RendererTest, WhatNoCameraClearsIsBlack) {
    HostSpriteLayer& layer = WhiteLayer();
    const auto q = Square(layer, 0, 0);
    HostCamera& main = *scene.MainCamera();
    main.backgroundColor = Color(0, 0, 1, 1);
    Frame f = Draw();
    EXPECT_TRUE(Near(f.At(2, 2), {0, 0, 255}, 0)) << "the full-screen camera's clear is the frame's";
    EXPECT_TRUE(Near(AtWorld(f, 0, 0), kWhite, 0));

    // With no camera clearing, the renderer has to clear the frame itself, or the blue and the
    // quad of the frame before would still be there.
    main.clearFlags = HostCamera::ClearFlags::Nothing;
    layer.RemoveQuad(q);
    f = Draw();
    EXPECT_TRUE(Near(f.At(2, 2), kBlack, 0));
    EXPECT_TRUE(Near(AtWorld(f, 0, 0), kBlack, 0)) << "the removed quad of the last frame";

    main.clearFlags = HostCamera::ClearFlags::SolidColor;
    main.rect = {0.0f, 0.0f, 0.5f, 1.0f};
    f = Draw();
    EXPECT_TRUE(Near(f.At(2, 2), {0, 0, 255}, 0));
    EXPECT_TRUE(Near(f.At(kWidth - 3, 2), kBlack, 0)) << "a camera over part of the screen clears only that part";
}

TEST_F(RendererTest, PicturesDecodeOnlyOnceAFrameDrawsThem) {
    const uint8_t rgba[4] = {0, 255, 0, 255};
    const std::string path = WritePng("one_green.png", rgba, 1, 1, SDL_PIXELFORMAT_RGBA32, 4);
    // The three layers share a file but have a texture object each, so the decode state of one
    // says nothing about the others.
    HostObject& shown = AddLayerObject("Shown", FileTexture(*renderer, path, 1, 1), 0);
    HostObject& empty = AddLayerObject("Empty", FileTexture(*renderer, path, 1, 1), 1);
    HostObject& off = AddLayerObject("Off", FileTexture(*renderer, path, 1, 1), 2);
    Square(*shown.spriteLayer, -50, 0);
    Square(*off.spriteLayer, 50, 0);
    off.rendererEnabled = false;
    const Frame f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, -50, 0), kGreen, 0));
    EXPECT_TRUE(Near(AtWorld(f, 50, 0), kBlack, 0));
    const HostTexture& shownTex = *shown.spriteLayer->material().mainTex;
    // Drawing uses up the decode function and leaves a non-zero rendererId behind as the mark of
    // an uploaded picture.
    EXPECT_FALSE(shownTex.HasDecode());
    EXPECT_NE(shownTex.rendererId, 0u);
    EXPECT_TRUE(empty.spriteLayer->material().mainTex->HasDecode()) << "a layer without quads";
    EXPECT_TRUE(off.spriteLayer->material().mainTex->HasDecode()) << "a layer switched off";

    off.rendererEnabled = true;
    EXPECT_TRUE(Near(AtWorld(Draw(), 50, 0), kGreen, 0));
    EXPECT_FALSE(off.spriteLayer->material().mainTex->HasDecode());
}

// A layer whose every quad is hidden or wholly transparent changes no pixel: its picture is not
// decoded until something of it shows, and the frame is the same as if it had been drawn.
TEST_F(RendererTest, LayersShowingNothingLeaveTheirPicturesUndecoded) {
    const uint8_t rgba[4] = {0, 255, 0, 255};
    const std::string path = WritePng("one_green_unseen.png", rgba, 1, 1, SDL_PIXELFORMAT_RGBA32, 4);
    HostSpriteLayer& white = WhiteLayer("Under", 0);
    Square(white, 0, 0);
    HostSpriteLayer& unseen = *AddLayerObject("Unseen", FileTexture(*renderer, path, 1, 1), 1).spriteLayer;
    const auto hidden = Square(unseen, 0, 0);
    unseen.SetHidden(hidden, true);
    const auto clear = Square(unseen, 50, 0, Color(1, 1, 1, 0));
    EXPECT_EQ(unseen.VisibleQuadCount(), 0u);
    Frame f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, 0, 0), kWhite, 0));
    EXPECT_TRUE(Near(AtWorld(f, 50, 0), kBlack, 0));
    EXPECT_TRUE(unseen.material().mainTex->HasDecode());

    unseen.SetColor(clear, Color(1, 1, 1, 1));
    EXPECT_EQ(unseen.VisibleQuadCount(), 1u);
    f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, 50, 0), kGreen, 0));
    EXPECT_TRUE(Near(AtWorld(f, 0, 0), kWhite, 0)) << "the hidden quad still leaves no mark";
    EXPECT_FALSE(unseen.material().mainTex->HasDecode());
    // One quad goes and the other is shown, so the count ends at 1 again. It would be 2 if
    // removing a visible quad did not take it off the count.
    unseen.RemoveQuad(clear);
    unseen.SetHidden(hidden, false);
    EXPECT_EQ(unseen.VisibleQuadCount(), 1u);
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kGreen, 0));
}

// On a window someone watches (here the stats line makes it so), a layer that shows nothing yet
// still has its picture brought up in the scene's first frame, so that it does not stall the frame
// it first shows in; the frame itself is the same.
TEST_F(RendererTest, WatchedWindowsBringUpThePicturesOfLayersShowingNothingAhead) {
    const uint8_t rgba[4] = {0, 255, 0, 255};
    const std::string path = WritePng("one_green_ahead.png", rgba, 1, 1, SDL_PIXELFORMAT_RGBA32, 4);
    // Switched on before the first Draw, because bringing pictures up ahead belongs to the scene's
    // first frame.
    renderer->SetStatsOverlay(true);
    HostSpriteLayer& white = WhiteLayer("Under", 0);
    Square(white, 0, 0);
    HostObject& unseenObject = AddLayerObject("Unseen", FileTexture(*renderer, path, 1, 1), 1);
    HostSpriteLayer& unseen = *unseenObject.spriteLayer;
    const auto hidden = Square(unseen, 0, 0);
    unseen.SetHidden(hidden, true);
    HostObject& offObject = AddLayerObject("Off", FileTexture(*renderer, path, 1, 1), 2);
    Square(*offObject.spriteLayer, 50, 0);
    offObject.rendererEnabled = false;
    Frame f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, 0, 0), kWhite, 0));
    const HostTexture& tex = *unseen.material().mainTex;
    EXPECT_FALSE(tex.HasDecode());
    EXPECT_NE(tex.rendererId, 0u) << "uploaded while nothing of it shows";
    EXPECT_TRUE(offObject.spriteLayer->material().mainTex->HasDecode()) << "a layer switched off waits";

    unseen.SetHidden(hidden, false);
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kGreen, 0));
    renderer->SetStatsOverlay(false);
}

TEST_F(RendererTest, UnusableCamerasAndScreensDrawNothingAndSayWhy) {
    LogLines log;
    WhiteLayer();
    Square(*scene.Find("Layer")->spriteLayer, 0, 0);
    scene.MainCamera()->orthographicSize = 0.0f;
    const Frame f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, 0, 0), kBlack, 0));
    Draw();
    EXPECT_EQ(log.Containing("orthographic size"), 1) << "reported once, not every frame";

    screen.width = 0;
    // Calls DrawFrame directly, since Draw also expects a frame to be read back.
    renderer->DrawFrame(scene, screen);
    EXPECT_EQ(log.Containing("cannot be drawn"), 1);
    screen.width = kWidth;
    scene.MainCamera()->rect = {0.2f, 0.2f, -0.5f, 0.5f};
    Draw();  // an empty rectangle is skipped, not handed to GL
}

TEST_F(RendererTest, SteadyFramesAllocateNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    HostSpriteLayer& a = WhiteLayer("A", 0);
    HostSpriteLayer& b = WhiteLayer("B", 1);
    std::vector<HostSpriteLayer::QuadId> quads;
    // Odd indices go to layer a and even ones to b, so quads[1] and quads[3] below belong to a and
    // quads[0] to b. An id has to be used with the layer that gave it out.
    for (int i = 0; i < 50; ++i) quads.push_back(Square(i % 2 ? a : b, -90.0f + i * 3.0f, 0));
    // A mask of 0 lets no layer through, so this camera adds a pass that draws no quads. Its depth
    // of -100 puts it before the main camera at 0.
    AddCamera("Background Camera", -100.0f, {}, 1.0f, Color::black(), 0u);
    // Puts a colour change, a quad removed and added again, and a moved quad into one frame, so
    // several update paths run while the number of quads stays the same.
    auto frame = [&](int n) {
        a.SetColor(quads[1], Color(1, 0, 0, 1));
        // A new drawing order (the slot comes back at the end) makes the index buffer rebuild.
        const ObjectHandle client = a.GetClient(quads[3]);
        a.RemoveQuad(quads[3]);
        quads[3] = a.AddQuad(client);
        a.SetSize(quads[3], 20, 20);
        scene.Get(b.GetClient(quads[0]))->transform.position = Vector3(0, static_cast<float>(n), 0);
        b.TransformQuad(quads[0]);
        // Draw would not do here: its read-back fills a new vector, which would be counted as an
        // allocation.
        renderer->DrawFrame(scene, screen);
    };
    frame(0);  // the first frame makes the buffers and the batcher its free list
    const long before = AllocationCount();
    for (int n = 1; n < 4; ++n) frame(n);
    EXPECT_EQ(AllocationCount() - before, 0);
}

TEST_F(RendererTest, TexturesWithoutUsablePixelsDrawWhite) {
    LogLines log;
    auto broken = std::make_shared<HostTexture>();
    broken->path = "Atlas/Broken.png";
    broken->width = 64;
    broken->height = 64;  // the null backend's kind of texture: a size and no pixels
    HostSpriteLayer& layer = *AddLayerObject("Layer", broken, 0).spriteLayer;
    Square(layer, 0, 0, Color(0, 1, 0, 1));
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kGreen, 0));
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kGreen, 0));
    EXPECT_EQ(log.Containing("Atlas/Broken.png"), 1) << "once, not every frame";
}


// Decoded rows go to GL untouched, top row first; drawing still counts v from the bottom row.
TEST_F(RendererTest, DecodedPicturesDrawWithTheFirstRowAtTheBottom) {
    // Top row red, bottom row blue, as an image file stores them (top first).
    const uint8_t rgba[2 * 2 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 128};
    const std::string path = WritePng("two_rows.png", rgba, 2, 2, SDL_PIXELFORMAT_RGBA32, 4);
    const HostImage image = renderer->ImageDecoder(path)();
    ASSERT_FALSE(image.empty()) << image.error;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.channels, 4);
    EXPECT_EQ(image.rows[0], 255) << "the file's first row, red, where the file has it";
    // Offset pitch + 2 is the blue byte of the second row's first pixel, and pitch + 7 is the
    // alpha of its second pixel (4 + 3). Stepping by pitch allows for padded rows.
    EXPECT_EQ(image.rows[image.pitch + 2], 255) << "then the blue row";
    EXPECT_EQ(image.rows[image.pitch + 7], 128) << "alpha kept";

    HostSpriteLayer& layer = *AddLayerObject("Layer", FileTexture(*renderer, path, 2, 2), 0).spriteLayer;
    AddQuad(layer, {-30, 0}, {40, 40}, {0, 0}, {1, 0.5f});     // v 0 .. 0.5: the bottom row
    AddQuad(layer, {30, 0}, {40, 40}, {0, 0.5f}, {1, 0.5f});   // v 0.5 .. 1: the top row
    const Frame f = Draw();
    // This quad spans x -50 to -10, so -40 lies at u = 0.25, the middle of the left texel. That
    // keeps clear of the right texel, whose alpha of 128 would darken the blue.
    EXPECT_TRUE(Near(AtWorld(f, -40, 0), {0, 0, 255}, 8));
    EXPECT_TRUE(Near(AtWorld(f, 30, 0), kRed, 8));
}

// A picture without alpha stays three bytes a pixel and, being opaque, covers what lies under it
// exactly as blending would; a quad of lower alpha over it is still blended.
TEST_F(RendererTest, PicturesWithoutAlphaAreOpaque) {
    // Three RGB pixels make a row of 9 bytes, which is not a multiple of GL's default row
    // alignment of 4. A row step that is off by a byte would move the 200 into another channel and
    // show as a wrong colour.
    const uint8_t rgb[3 * 3 * 3] = {0, 200, 0, 0, 200, 0, 0, 200, 0, 0, 200, 0, 0, 200, 0,
                                    0, 200, 0, 0, 200, 0, 0, 200, 0, 0, 200, 0};
    const std::string path = WritePng("green_rgb.png", rgb, 3, 3, SDL_PIXELFORMAT_RGB24, 3);
    const HostImage image = renderer->ImageDecoder(path)();
    ASSERT_FALSE(image.empty()) << image.error;
    EXPECT_EQ(image.channels, 3);

    HostSpriteLayer& under = WhiteLayer("Under", 0);
    Square(under, 0, 0, Color(1, 0, 0, 1));
    HostObject& over = AddLayerObject("Over", FileTexture(*renderer, path, 3, 3), 1);
    AddQuad(*over.spriteLayer, {0, 0}, {40, 40}, {0, 0}, {1, 1});
    Frame f = Draw();
    EXPECT_TRUE(Near(AtWorld(f, 0, 0), {0, 200, 0}, 0));
    EXPECT_TRUE(over.spriteLayer->material().mainTex->opaque);

    const auto faded = AddQuad(*over.spriteLayer, {0, 0}, {40, 40}, {0, 0}, {1, 1});
    over.spriteLayer->SetColor(faded, Color(1, 1, 1, 0.5f));
    // The front of the drawing order is the quad added first, at full alpha. It has to go, or its
    // opaque green would hide the red that should show through the faded one.
    over.spriteLayer->RemoveQuad(over.spriteLayer->DrawOrder().front());
    f = Draw();
    // Half of 255 red from below gives about 128, and half of the picture's 200 green gives 100.
    EXPECT_TRUE(Near(AtWorld(f, 0, 0), {128, 100, 0}, 2)) << "half of the red below shows through";
}

TEST_F(RendererTest, UnreadablePicturesDrawWhiteAndSayWhyOnce) {
    LogLines log;
    EXPECT_TRUE(renderer->ImageDecoder(std::string(VORLU_BINARY_DIR) + "/no_such_picture.png")().empty());
    const std::string junk = std::string(VORLU_BINARY_DIR) + "/not_a_picture.png";
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before the decoder opens the file.
    std::ofstream(junk) << "this is not a picture";
    const HostImage image = renderer->ImageDecoder(junk)();
    EXPECT_TRUE(image.empty());
    EXPECT_FALSE(image.error.empty());

    HostSpriteLayer& layer = *AddLayerObject("Layer", FileTexture(*renderer, junk, 8, 8), 0).spriteLayer;
    Square(layer, 0, 0, Color(0, 1, 0, 1));
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kGreen, 0));
    EXPECT_TRUE(Near(AtWorld(Draw(), 0, 0), kGreen, 0));
    EXPECT_EQ(log.Containing("texture \"" + junk + "\" cannot be decoded: it is not a PNG file"), 1);
}

// Each damaged picture gets one line of the game's own, which names its file in the asset folder
// and says what is drawn instead; what the PNG library says comes in that line or in lines of
// their own, never on stderr.
TEST_F(RendererTest, DamagedPicturesAreNamedInTheAssetFolderOnceAndNothingGoesToStderr) {
    // Grey 200 at full alpha can be told from the plain white that is drawn for a picture that
    // fails.
    std::vector<uint8_t> rgba(16 * 16 * 4, 200);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    const std::string bytes = ReadBytes(WritePng("damage.png", rgba.data(), 16, 16, SDL_PIXELFORMAT_RGBA32, 4));
    const std::string folder = std::string(VORLU_BINARY_DIR) + "/damaged-assets";
    std::filesystem::create_directories(folder + "/Atlas");
    // The % holds the place of the file name. It comes before the folder, so the search in the
    // lambda meets it first even if the folder's path has a % of its own.
    const std::string named = "[host] renderer: texture \"Atlas/%\" in the asset folder \"" + folder + "\"";
    auto line = [&](const char* file, const std::string& rest) {
        std::string l = named;
        return l.replace(l.find('%'), 1, file) + rest;
    };
    struct Case {
        const char* file;
        std::string bytes;
        std::string line;
    };
    // The first two cannot be decoded and are replaced by white. The third is damaged in a text
    // chunk alone and still gives its picture, so its line is just a warning.
    const Case cases[] = {
        {"Truncated.png", Damaged(bytes, Damage::Truncated),
         line("Truncated.png", " cannot be decoded: the file ends early; a plain white stand-in is drawn instead")},
        {"Flipped.png", Damaged(bytes, Damage::FlippedBits),
         line("Flipped.png", " cannot be decoded: IDAT: CRC error; a plain white stand-in is drawn instead")},
        {"Text.png", WithDamagedTextChunk(bytes), line("Text.png", ": the PNG library warns: tEXt: CRC error")},
    };
    LogLines log;
    StderrCapture stderrText;
    float x = -60.0f;
    for (const Case& c : cases) {
        WriteBytes(folder + "/Atlas/" + c.file, c.bytes);
        auto tex = FileTexture(*renderer, folder + "/Atlas/" + c.file, 16, 16);
        // The decode function was made with the full path. path and folder are overwritten
        // afterwards so that the log can name the file relative to the asset folder.
        tex->path = std::string("Atlas/") + c.file;
        tex->folder = folder;
        Square(*AddLayerObject(c.file, tex, 0).spriteLayer, x, 0);
        x += 60.0f;
    }
    // All three decode at once, each on a worker of its own.
    const Frame f = Draw();
    // A second frame would add further lines if the damage were reported per frame.
    Draw();
    EXPECT_EQ(stderrText.Stop(), "");
    EXPECT_TRUE(Near(AtWorld(f, -60, 0), kWhite, 0)) << "the stand-in";
    EXPECT_TRUE(Near(AtWorld(f, 60, 0), {200, 200, 200}, 1)) << "the picture past its damaged text";
    ASSERT_EQ(log.lines.size(), 3u);
    for (const Case& c : cases)
        EXPECT_EQ(log.Count(c.line), 1) << c.line << "\nnot in:\n" << log.lines[0] << "\n" << log.lines[1] << "\n"
                                        << log.lines[2];
    std::filesystem::remove_all(folder);
}

TEST_F(RendererTest, PictureDeclaringMoreThanTheGpuTakesIsRefusedBeforeDecoding) {
    struct Case {
        const char* file;
        uint32_t width;
        uint32_t height;
        const char* why;
    };
    // Too large both ways, too large in one direction, and zero in one. The first text stops at
    // "more than the" because the limit that follows depends on the GPU.
    const Case cases[] = {
        {"huge.png", 20000, 20000, "which declares 20000 x 20000 pixels, more than the"},
        {"tall.png", 1, 20000, "which declares 1 x 20000 pixels"},
        {"no-size.png", 0, 16, "which declares a size of 0 x 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = std::string(VORLU_BINARY_DIR) + "/" + c.file;
        WritePngHeaderOnly(path, c.width, c.height);
        LogLines log;
        EXPECT_EQ(renderer->LoadTexture(path), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("cannot read \"" + path + "\", " + c.why), std::string::npos) << log.lines[0];
        std::remove(path.c_str());
    }
}

TEST_F(RendererTest, ScreenshotIsTheLastFrame) {
    const std::string path = std::string(VORLU_BINARY_DIR) + "/screenshot_test.png";
    // Removes the file of an earlier run, so that the picture loaded further down is one written
    // by this run.
    std::remove(path.c_str());
    {
        LogLines log;
        EXPECT_FALSE(renderer->SaveScreenshot(path)) << "nothing drawn yet";
        EXPECT_EQ(log.Containing("no frame"), 1);
    }
    Square(WhiteLayer(), 0, 0, Color(1, 0, 0, 0.5f));
    const Frame f = Draw();
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // Brings the pixels into R, G, B, A byte order whatever layout IMG_Load chose. Rows are then
    // stepped by pitch, since SDL may pad them.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(s->w, kWidth);
    ASSERT_EQ(s->h, kHeight);
    const auto* px = static_cast<const uint8_t*>(s->pixels);
    const Rgb expected = f.At(100, 150);
    const uint8_t* at = px + 150 * s->pitch + 100 * 4;
    EXPECT_TRUE(Near({at[0], at[1], at[2]}, expected, 0));
    EXPECT_EQ(at[3], 255) << "a screenshot is opaque";
    // Red at alpha 0.5 over the black background gives about 128. The blending has thus gone into
    // the colour, while the file's own alpha stays at 255.
    EXPECT_TRUE(Near(expected, {128, 0, 0}, 2));
    SDL_FreeSurface(s);
}
