// 10 000 moving, rotating quads in one layer, drawn headless: the batcher's path (client
// transforms, stored corners, the renderer's upload of the changed range and its draw call) next
// to a raw baseline that writes the same vertex bytes with a plain loop and uploads them once.
// The CPU pair compares the corner updates alone with the plain loop alone, no GL: the drawn pair
// is mostly driver time. Where each quad is in each frame comes from a table made beforehand, so
// that neither side pays for the benchmark's own motion. Run with SDL_VIDEODRIVER=offscreen where
// there is no display.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/HostCamera.h"
#include "platform/HostScene.h"
#include "platform/HostScreen.h"
#include "platform/HostSpriteLayer.h"
#include "platform/HostTexture.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/GlShaders.h"
#include "platform/sdl/SdlWindow.h"

namespace {
constexpr int kQuads = 10000;
constexpr int kWidth = 320;
constexpr int kHeight = 568;
// In the camera's units; WriteRawVertices uses half of it, 3, as the corner offset.
constexpr float kSize = 6.0f;
constexpr int kCycle = 32;  // frames of motion in the table, played over and over
using Vertex = HostSpriteLayer::Vertex;

// Where quad i is in frame `frame`: a small circle around its home, turning.
struct Motion {
    float x, y, angle;
};
// Homes form a grid of 100 columns 3 apart and 100 rows 5 apart, so x runs from -150 to 147 and y
// from -250 to 245. With the swing of 4 and a half diagonal of about 4.3 added, every quad stays
// inside the 320 by 568 view, and none drops out of the drawing work. Quad 205, for example, has
// its home at (-135, -240).
Motion MotionOf(int i, int frame) {
    const float t = static_cast<float>(frame) * (1.0f / 60.0f);
    const float hx = static_cast<float>(i % 100) * 3.0f - 150.0f;
    const float hy = static_cast<float>(i / 100) * 5.0f - 250.0f;
    return {hx + 4.0f * std::sin(t * 3.0f + static_cast<float>(i)),
            hy + 4.0f * std::cos(t * 2.0f + static_cast<float>(i)),
            std::fmod(t * 90.0f + static_cast<float>(i), 360.0f)};
}

// Both paths share this state. The renderer is built on the window, so it is declared after it and
// destroyed before it.
struct Bench {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    HostScene scene;
    HostScreen screen;
    HostSpriteLayer* layer = nullptr;
    std::vector<HostSpriteLayer::QuadId> quads;
    std::vector<HostObject*> clients;
    // Advanced by the batched and the raw path alike, before each lookup. A benchmark therefore
    // carries on from the row where the last one stopped.
    int frame = 0;

    std::vector<Motion> motions;  // kCycle frames of kQuads each

    // Returns the first of kQuads consecutive entries. Frame 33 wraps to row 1 and so starts at
    // entry 10 000. f must not be negative.
    const Motion* MotionsOf(int f) const { return &motions[static_cast<size_t>(f % kCycle) * kQuads]; }

    // The raw baseline's own buffers.
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0, texture = 0;
    GLint view = -1;
    std::vector<Vertex> raw;

    // The order matters: the window has to exist before the renderer and before any GL call.
    // Returns false if the window cannot be made or the raw program does not link.
    bool Init() {
        motions.reserve(static_cast<size_t>(kCycle) * kQuads);
        // Frames outside, quads inside: MotionsOf relies on one frame's quads lying next to each
        // other.
        for (int f = 0; f < kCycle; ++f)
            for (int i = 0; i < kQuads; ++i) motions.push_back(MotionOf(i, f));
        std::string error;
        SdlWindow::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        options.vsync = false;
        window = SdlWindow::Create(options, error);
        if (!window) {
            std::fprintf(stderr, "BatcherBench: %s\n", error.c_str());
            return false;
        }
        renderer = std::make_unique<GlRenderer>(*window);
        screen.width = kWidth;
        screen.height = kHeight;

        HostObject* cam = scene.Get(scene.Create("Main Camera"));
        // Half the height, 284, gives the batched path the same scale as the uView that RawFrame
        // sets.
        scene.AddCamera(cam->handle(), &screen).orthographicSize = kHeight / 2.0f;

        auto tex = std::make_shared<HostTexture>();
        tex->width = tex->height = 4;
        tex->pixels.assign(4 * 4 * 4, 255);
        HostMaterial material;
        material.mainTex = tex;
        HostObject* obj = scene.Get(scene.Create("SpriteManager_Bench"));
        layer = &scene.AddSpriteLayer(obj->handle(), material);
        for (int i = 0; i < kQuads; ++i) {
            const ObjectHandle client = scene.Create("Sprite");
            // These pointers only give the vector its 10 000 slots; the loop below fetches each
            // one again once all objects exist.
            clients.push_back(scene.Get(client));
            const auto q = layer->AddQuad(client);
            layer->SetUV(q, {0, 0});
            layer->SetUVDimensions(q, {1, 1});
            // As bytes this is 255, 128, 64, 191, the values WriteRawVertices stores. Change both
            // together.
            layer->SetColor(q, Color(1, 0.5f, 0.25f, 0.75f));
            layer->SetSize(q, kSize, kSize);
            quads.push_back(q);
        }
        // Client pointers stay valid: no object is created or destroyed after this point.
        for (int i = 0; i < kQuads; ++i) clients[i] = scene.Get(layer->GetClient(quads[i]));
        // Draws the new layer once ahead of all timing, so that the first upload of all its quads
        // is not measured.
        renderer->DrawFrame(scene, screen);

        std::string shaderError;
        program = GlShaders::Link(GlShaders::kVertex, GlShaders::kSpriteFragment, shaderError);
        view = glGetUniformLocation(program, "uView");
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     tex->pixels.empty() ? nullptr : tex->pixels.data());
        // The default minifying filter expects mipmaps. With level 0 alone the texture would count
        // as incomplete and not be sampled properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        std::vector<uint32_t> indices;
        // Two triangles for each quad over its four vertices: quad 1 gets 4, 5, 6 and 4, 6, 7.
        for (uint32_t q = 0; q < kQuads; ++q)
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
        raw.resize(static_cast<size_t>(kQuads) * 4);
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        // The vertex array records the layout and the index buffer, so it must be bound before
        // both are set, and vbo must be bound when SetVertexLayout runs.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // Only reserves room for the 40 000 vertices; RawFrame fills it on each call.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(raw.size() * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
        GlShaders::SetVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        // Unbound so that a later index buffer binding elsewhere cannot replace ibo in this vertex
        // array.
        glBindVertexArray(0);
        return program != 0;
    }

    void MoveAndTransform() {
        const Motion* m = MotionsOf(++frame);
        for (int i = 0; i < kQuads; ++i) {
            HostTransform& t = clients[i]->transform;
            t.position = Vector3(m[i].x, m[i].y, 0.0f);
            t.SetRotationZ(m[i].angle);
            // Must follow the position and rotation, since the corners come from the client's
            // transform. The changes gather in the layer until DrawBatched.
            layer->TransformQuad(quads[i]);
        }
    }

    void DrawBatched() {
        renderer->DrawFrame(scene, screen);
        // GL may queue its commands; waiting here brings their execution into the measured time.
        glFinish();
    }

    // The same corners, colours and UVs written straight into a vertex array.
    void WriteRawVertices() {
        const Motion* m = MotionsOf(++frame);
        const float h = kSize * 0.5f;
        Vertex* v = raw.data();
        for (int i = 0; i < kQuads; ++i) {
            float s = 0.0f, c = 1.0f;
            ::sincosf(m[i].angle * 0.017453292f, &s, &c);
            // Top left, bottom left, bottom right, top right, the order the index pattern 0, 1, 2,
            // 0, 2, 3 needs to cover the quad.
            const float cx[4] = {-h, -h, h, h}, cy[4] = {h, -h, -h, h};
            const float cu[4] = {0, 0, 1, 1}, cv[4] = {1, 0, 0, 1};
            // Turns each corner about the centre, then moves it. At 90 degrees s is 1 and c is 0,
            // so the corner (-3, 3) lands at (-3, -3) from the centre. The pointer is unchecked:
            // raw must hold four vertices for each quad.
            for (int k = 0; k < 4; ++k)
                *v++ = {
                    m[i].x + cx[k] * c - cy[k] * s, m[i].y + cx[k] * s + cy[k] * c, cu[k], cv[k], 255, 128, 64, 191};
        }
    }

    void RawFrame() {
        WriteRawVertices();
        // Sets all the state it draws with, because the renderer may have run in between and left
        // other values.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program);
        // Scales to clip space: x = 160 becomes 1, and so does y = 284.
        const float vw[4] = {2.0f / kWidth, 2.0f / kHeight, 0.0f, 0.0f};
        glUniform4fv(view, 1, vw);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindVertexArray(vao);
        // The vertex array does not keep this binding, so the upload needs it set here.
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(raw.size() * sizeof(Vertex)), raw.data());
        glDrawElements(GL_TRIANGLES, kQuads * 6, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        glDisable(GL_BLEND);
        glFinish();
    }
};

// Init runs once, on the first call, outside the timed loops. A failure is kept too: later calls
// get null again and each benchmark skips itself. A working Bench lives until the process ends.
Bench* Shared() {
    static Bench* bench = [] {
        auto* b = new Bench();
        if (!b->Init()) {
            delete b;
            return static_cast<Bench*>(nullptr);
        }
        return b;
    }();
    return bench;
}

void BM_BatcherFrame(benchmark::State& state) {
    Bench* b = Shared();
    if (!b) return state.SkipWithError("no GL context");
    for (auto _ : state) {
        b->MoveAndTransform();
        b->DrawBatched();
    }
    state.counters["quads"] = kQuads;
}

void BM_BatcherCornerUpdates(benchmark::State& state) {
    Bench* b = Shared();
    if (!b) return state.SkipWithError("no GL context");
    for (auto _ : state) {
        b->MoveAndTransform();
        // Keeps the compiler from treating the vertex data as unused.
        benchmark::DoNotOptimize(b->layer->Vertices().data());
    }
    b->DrawBatched();  // hand the accumulated changes over before the next benchmark
}

void BM_BatcherUploadAndDraw(benchmark::State& state) {
    Bench* b = Shared();
    if (!b) return state.SkipWithError("no GL context");
    for (auto _ : state) {
        // Moving comes first, untimed, so that each timed draw has changed corners to upload.
        // Pausing has a cost of its own in every iteration.
        state.PauseTiming();
        b->MoveAndTransform();
        state.ResumeTiming();
        b->DrawBatched();
    }
}

void BM_RawVertexLoop(benchmark::State& state) {
    Bench* b = Shared();
    if (!b) return state.SkipWithError("no GL context");
    for (auto _ : state) {
        b->WriteRawVertices();
        benchmark::DoNotOptimize(b->raw.data());
    }
}

void BM_RawBaseline(benchmark::State& state) {
    Bench* b = Shared();
    if (!b) return state.SkipWithError("no GL context");
    for (auto _ : state) b->RawFrame();
    state.counters["quads"] = kQuads;
}
}  // namespace

BENCHMARK(BM_RawBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatcherFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawVertexLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatcherCornerUpdates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatcherUploadAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
