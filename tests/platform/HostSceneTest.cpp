/*
 * Exercises the host's scene handling, frame timing, camera mapping and address filter. Small
 * scene components and a recording renderer append to a shared log of strings, and the tests
 * compare that log with the exact order expected for start, frame, draw and end. Some changes take
 * effect in two stages: a load asked for in a frame waits for the frame's end, and a destroyed
 * object stops resolving at once while its slot is freed by FlushDestroyed. The logs are declared
 * before the host, because ending a scene at shutdown still writes to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HostCamera.h"
#include "platform/HostSceneComponent.h"
#include "platform/HostScreen.h"
#include "platform/HostSpriteLayer.h"
#include "platform/IRenderer.h"
#include "platform/MemoryPrefStore.h"
#include "platform/NullBackend.h"
#include "support/TestHost.h"

namespace {
// A manager that records its calls and makes one object at start.
class RecordingScene : public HostSceneComponent {
public:
    RecordingScene(Host& host, std::string name, std::vector<std::string>& log)
        : m_host(host), m_name(std::move(name)), m_log(log) {}
    void OnSceneStart() override {
        m_log.push_back(m_name + ":start");
        m_object = m_host.scene().Create(m_name + "-object");
    }
    void OnFrame(const HostFrame&) override {
        m_log.push_back(m_name + ":frame");
        if (m_quit) m_host.Quit();
        if (!m_next.empty()) {
            m_host.LoadScene(m_next);
            // The load waits for the frame to end: this scene's objects are still there.
            m_log.push_back(m_host.scene().IsValid(m_object) ? "object-alive" : "object-gone");
            m_next.clear();
        }
    }
    void OnSceneEnd() override { m_log.push_back(m_name + ":end"); }

    std::string m_next;
    bool m_quit = false;
    // Made in OnSceneStart, so a test may copy it once Start has returned and check later whether
    // the object is still alive.
    ObjectHandle m_object;

private:
    Host& m_host;
    std::string m_name;
    std::vector<std::string>& m_log;
};
}  // namespace

TEST(HostScene, LoadIsAppliedAfterTheFrame) {
    std::vector<std::string> log;  // outlives the host, whose shutdown ends the scene
    TestHost t;
    RecordingScene* first = nullptr;
    ObjectHandle kept;
    t.host().RegisterScene("A", [&](Host& h) {
        auto s = std::make_unique<RecordingScene>(h, "A", log);
        // The host owns the scene, so this pointer is good only until the scene is replaced; the
        // test uses it before the first frame runs.
        first = s.get();
        return s;
    });
    t.host().RegisterScene("B", [&](Host& h) { return std::make_unique<RecordingScene>(h, "B", log); });
    ASSERT_TRUE(t.host().Start("A"));
    const ObjectHandle aObject = first->m_object;
    kept = t.host().scene().Create("kept");
    t.host().scene().KeepAcrossLoads(kept);

    first->m_next = "B";
    ASSERT_TRUE(t.host().RunFrame());
    ASSERT_TRUE(t.host().RunFrame());

    const std::vector<std::string> expected = {"A:start", "A:frame", "object-alive", "A:end", "B:start", "B:frame"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(t.host().scene().IsValid(aObject));
    EXPECT_TRUE(t.host().scene().IsValid(kept));
    EXPECT_EQ(t.host().currentSceneName(), "B");
    EXPECT_FALSE(t.host().LoadScene("Nowhere"));
}

namespace {
// Notes which scene's object each drawn frame shows.
class SeeingRenderer : public IRenderer {
public:
    explicit SeeingRenderer(std::vector<std::string>& log) : m_log(log) {}
    std::shared_ptr<HostTexture> LoadTexture(const std::string&) override { return nullptr; }
    // Looks the objects up by name at the moment of drawing, so the log shows which scene was
    // loaded then: a draw after the load would note B-object instead of A-object.
    void DrawFrame(const HostScene& scene, const HostScreen&) override {
        for (const char* name : {"A-object", "B-object"})
            if (scene.Find(name)) m_log.push_back(std::string("draw:") + name);
    }
    bool SaveScreenshot(const std::string&, std::string*) override { return false; }

private:
    std::vector<std::string>& m_log;
};

// A NullBackend that does hand out a renderer, which it owns as a member; the pointer stays valid
// as long as the backend.
class DrawingBackend : public NullBackend {
public:
    explicit DrawingBackend(std::vector<std::string>& log) : m_renderer(log) {}
    IRenderer* Renderer() override { return &m_renderer; }

private:
    SeeingRenderer m_renderer;
};
}  // namespace

TEST(HostScene, FrameThatAsksForALoadIsDrawnBeforeTheLoad) {
    std::vector<std::string> log;
    Host host(std::make_unique<DrawingBackend>(log), std::make_unique<MemoryPrefStore>());
    host.SetFixedFrameTime(1.0f / 60.0f);
    host.SetPacing(false);
    RecordingScene* first = nullptr;
    host.RegisterScene("A", [&](Host& h) {
        auto s = std::make_unique<RecordingScene>(h, "A", log);
        first = s.get();
        return s;
    });
    host.RegisterScene("B", [&](Host& h) { return std::make_unique<RecordingScene>(h, "B", log); });
    ASSERT_TRUE(host.Start("A"));
    first->m_next = "B";
    ASSERT_TRUE(host.RunFrame());
    ASSERT_TRUE(host.RunFrame());
    // Shut down by hand so that B:end is in the log before the comparison; the destructor would
    // run too late for it.
    host.Shutdown();

    const std::vector<std::string> expected = {"A:start", "A:frame", "object-alive", "draw:A-object", "A:end",
                                               "B:start", "B:frame", "draw:B-object", "B:end"};
    EXPECT_EQ(log, expected);
}

// Every frame runs; only the frames asked for, the last one of a run stopped early and the one that
// quits are drawn.
TEST(HostScene, FramesNobodyWatchesRunWithoutBeingDrawn) {
    std::vector<std::string> log;
    Host host(std::make_unique<DrawingBackend>(log), std::make_unique<MemoryPrefStore>());
    host.SetFixedFrameTime(1.0f / 60.0f);
    host.SetPacing(false);
    host.SetDrawEveryFrame(false);
    RecordingScene* scene = nullptr;
    host.RegisterScene("A", [&](Host& h) {
        auto s = std::make_unique<RecordingScene>(h, "A", log);
        scene = s.get();
        return s;
    });
    ASSERT_TRUE(host.Start("A"));
    ASSERT_TRUE(host.RunFrame());
    ASSERT_TRUE(host.RunFrame());
    // Two frames have run undrawn. The first call draws the later of them and the second finds it
    // drawn already, so the log gains one draw.
    host.DrawLastFrame();
    host.DrawLastFrame();
    host.DrawNextFrame();
    ASSERT_TRUE(host.RunFrame());
    host.DrawLastFrame();  // drawn already
    scene->m_quit = true;
    // RunFrame returns false for the frame that quits, and that frame is still drawn. Together
    // with the DrawLastFrame below it adds one draw, not two.
    EXPECT_FALSE(host.RunFrame());
    host.DrawLastFrame();

    // Four frames and three draws: the first frame is never shown. No A:end appears because the
    // host has not shut down yet.
    const std::vector<std::string> expected = {"A:start", "A:frame", "A:frame", "draw:A-object",
                                               "A:frame", "draw:A-object", "A:frame", "draw:A-object"};
    EXPECT_EQ(log, expected);
}

TEST(HostScene, CamerasAndLayersAreFoundAmongTheLiveOnesOnly) {
    HostScene scene;
    HostScreen screen;
    EXPECT_EQ(scene.MainCamera(), nullptr);
    const ObjectHandle plain = scene.Create("SpriteManager_Chara");
    // The same name is used twice on purpose: the object without a layer comes first, so a lookup
    // that stopped at the first name match would find the wrong one.
    const ObjectHandle layer = scene.Create("SpriteManager_Chara");
    scene.AddSpriteLayer(layer, HostMaterial{});
    EXPECT_EQ(scene.FindSpriteLayer("SpriteManager_Chara"), scene.Get(layer))
        << "an object of that name without a layer";
    EXPECT_EQ(scene.FindSpriteLayer("SpriteManager_Hud"), nullptr);

    scene.AddCamera(scene.Create("Background Camera"), &screen);
    EXPECT_EQ(scene.MainCamera(), nullptr);
    const ObjectHandle main = scene.Create("Main Camera");
    HostCamera& camera = scene.AddCamera(main, &screen);
    EXPECT_EQ(scene.MainCamera(), &camera);

    std::vector<std::string> cameras;
    scene.ForEachCamera([&](const HostObject& o) { cameras.push_back(o.name()); });
    EXPECT_EQ(cameras, (std::vector<std::string>{"Background Camera", "Main Camera"}));

    // The main camera's object is destroyed last and its slot is handed out first below, so the
    // two new objects land in the slots of main and then layer. The asserts on the indices make
    // sure that the checks really meet reused slots.
    scene.Destroy(layer);
    scene.Destroy(main);
    EXPECT_EQ(scene.MainCamera(), nullptr) << "gone at once, before the end of the frame";
    EXPECT_EQ(scene.FindSpriteLayer("SpriteManager_Chara"), nullptr);
    scene.FlushDestroyed();
    // New objects in the freed slots: only what is attached to them counts, and once.
    const ObjectHandle again = scene.Create("Main Camera");
    ASSERT_EQ(again.index, main.index);
    EXPECT_EQ(scene.MainCamera(), nullptr) << "no camera on the new object yet";
    const ObjectHandle layerAgain = scene.Create("SpriteManager_Chara");
    ASSERT_EQ(layerAgain.index, layer.index);
    EXPECT_EQ(scene.FindSpriteLayer("SpriteManager_Chara"), nullptr);
    scene.AddSpriteLayer(layerAgain, HostMaterial{});
    // Adding a layer a second time to the same object must not list the object twice.
    scene.AddSpriteLayer(layerAgain, HostMaterial{});
    int layers = 0;
    scene.ForEachSpriteLayer([&](const HostObject&) { ++layers; });
    EXPECT_EQ(layers, 1);
    EXPECT_NE(scene.Get(plain), nullptr);
}

TEST(HostScene, HandlesOfDestroyedObjectsStopResolvingAndSlotsAreReused) {
    HostScene scene;
    const ObjectHandle a = scene.Create("a");
    scene.Destroy(a);
    EXPECT_EQ(scene.Get(a), nullptr);
    EXPECT_EQ(scene.Find("a"), nullptr);
    scene.FlushDestroyed();
    const ObjectHandle b = scene.Create("b");
    // The index is the same while the old handle stays dead, so a handle must carry more than the
    // index to tell the slot's earlier object from its present one.
    EXPECT_EQ(b.index, a.index);
    EXPECT_EQ(scene.Get(a), nullptr) << "an old handle must not reach the slot's new object";
    EXPECT_NE(scene.Get(b), nullptr);
}

TEST(HostScene, CloneCopiesTheTemplateAtAPlace) {
    HostScene scene;
    const ObjectHandle templ = scene.Create("Sprite");
    scene.Get(templ)->transform.localScale = Vector3(2, 3, 1);
    const ObjectHandle c = scene.Clone(templ, Vector3(5, 6, 0), 90.0f);
    const HostObject* obj = scene.Get(c);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->transform.position, Vector3(5, 6, 0));
    EXPECT_EQ(obj->transform.localScale, Vector3(2, 3, 1));
    // The point is scaled, turned, then moved: (1, 0) times (2, 3) is (2, 0), a turn by 90 degrees
    // gives (0, 2), and adding (5, 6) gives (5, 8).
    const Vector2 p = obj->transform.TransformPoint(Vector2(1, 0));
    EXPECT_NEAR(p.x, 5.0f, 1e-5f);
    EXPECT_NEAR(p.y, 8.0f, 1e-5f);
}

TEST(HostTime, FrameTimeIsCappedAndNeverZero) {
    struct Case {
        double elapsed;
        float scale;
        float expected;
    };
    // Half a second is cut to the 0.04 cap, and so is the infinity that 1.0 / 0.0 gives. Zero and
    // negative times are raised to kMinDeltaTime, so code that divides by the frame time does not
    // meet a zero. The time scale applies too: 0.01 at scale 2 gives 0.02.
    const Case cases[] = {
        {0.016, 1.0f, 0.016f},  {0.5, 1.0f, 0.04f},   {0.0, 1.0f, HostTime::kMinDeltaTime},
        {-1.0, 1.0f, HostTime::kMinDeltaTime}, {0.01, 2.0f, 0.02f}, {1.0 / 0.0, 1.0f, 0.04f},
    };
    for (const Case& c : cases) {
        HostTime time;
        time.maximumDeltaTime = 0.04f;
        time.timeScale = c.scale;
        time.BeginFrame(c.elapsed);
        EXPECT_FLOAT_EQ(time.deltaTime(), c.expected) << "elapsed " << c.elapsed;
    }
}

TEST(HostCamera, ScreenToWorldHonoursRectAndPosition) {
    TestHost t(720, 1440);
    HostCamera& cam = t.host().CreateMainCamera();
    t.host().backend().ReadScreenSize(t.host().screen());
    // On the 720 x 1440 screen this rectangle starts at 0.05625 * 1440 = 81 pixels and is 0.8875 *
    // 1440 = 1278 high. 720 / 1278 is 0.5634, the same as 640 / 1136, and half the width shown is
    // 568 * 0.5634 = 320.
    cam.rect = {0.0f, 0.05625f, 1.0f, 0.8875f};
    cam.orthographicSize = 568.0f;
    EXPECT_NEAR(cam.aspect(), 640.0f / 1136.0f, 1e-4f);
    // The centre of the screen is the world origin; the top of the camera's rectangle is y 568.
    Vector3 centre = cam.ScreenToWorldPoint(Vector3(360, 720, 0));
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    Vector3 top = cam.ScreenToWorldPoint(Vector3(720, 1440 - 81, 0));
    EXPECT_NEAR(top.x, 320.0f, 0.1f);
    EXPECT_NEAR(top.y, 568.0f, 0.5f);
    t.host().scene().Find("Main Camera")->transform.position = Vector3(10, -20, 0);
    centre = cam.ScreenToWorldPoint(Vector3(360, 720, 0));
    EXPECT_NEAR(centre.x, 10.0f, 1e-3f);
    EXPECT_NEAR(centre.y, -20.0f, 1e-3f);
}

TEST(Host, OpensOnlyWebAddresses) {
    TestHost t;
    EXPECT_TRUE(t.host().OpenURL("https://example.org/"));
    EXPECT_FALSE(t.host().OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(t.host().OpenURL("javascript:alert(1)"));
    EXPECT_EQ(t.backend().OpenedURLs().size(), 1u);
}

namespace {
// Keeps what each frame call was handed.
class FrameRecorder : public HostSceneComponent {
public:
    void OnSceneStart() override {}
    void OnFrame(const HostFrame& frame) override {
        frames.push_back(frame);
        // Read during the frame, because frame.input points at the host's live input, where the
        // key press is gone one frame later; the copy in frames would not keep it.
        escapeDown.push_back(frame.input && frame.input->GetKeyDown(HostInput::Key::Escape));
    }
    void OnSceneEnd() override {}
    std::vector<HostFrame> frames;
    std::vector<bool> escapeDown;
};
}  // namespace

// The scene's frame call carries the frame time, the time scale and this frame's keys, so scene
// code needs nothing else from the host to run a frame.
TEST(HostScene, EachFrameHandsTheSceneItsTimeScaleAndKeys) {
    TestHost t;
    FrameRecorder* scene = nullptr;
    t.host().RegisterScene("A", [&](Host&) {
        auto s = std::make_unique<FrameRecorder>();
        scene = s.get();
        return s;
    });
    t.backend().SetInputScript([](uint64_t frame, HostInput& input) {
        // Frames are numbered from 0 here, so the key goes down in the second of the three frames,
        // which is what escapeDown shows.
        if (frame == 1) input.PressKey(HostInput::Key::Escape);
    });
    ASSERT_TRUE(t.host().Start("A"));
    t.host().time().timeScale = 0.5f;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(t.host().RunFrame());

    ASSERT_EQ(scene->frames.size(), 3u);
    for (const HostFrame& f : scene->frames) {
        EXPECT_FLOAT_EQ(f.deltaTime, 0.5f / 60.0f) << "scaled as the host's own frame time";
        EXPECT_FLOAT_EQ(f.timeScale, 0.5f);
        EXPECT_EQ(f.input, &t.host().input());
    }
    EXPECT_EQ(scene->escapeDown, (std::vector<bool>{false, true, false}));
}
