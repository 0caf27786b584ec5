#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "platform/HostCamera.h"
#include "platform/HostText.h"
#include "support/LogCapture.h"
#include "support/TestHost.h"

namespace {
// A scene that records its hooks.
class ProbeScene : public JSceneManager {
public:
    std::vector<std::string> calls;
    int updates = 0;
    float lastDt = 0.0f;
    bool escapeSeen = false;

    void DoUpdate(float dt) override {
        ++updates;
        lastDt = dt;
        escapeSeen = GetKeyDown(HostInput::Key::Escape);
    }
    void StateEnter() override {
        calls.push_back("enter " + std::to_string(State()) + " from " + std::to_string(StatePrev()));
    }
    void StateExit() override { calls.push_back("exit " + std::to_string(State())); }
    void AttachText(HostObject& obj) { UseDebugOutputText(obj); }
};

// Runs a scene on the null backend with a scripted key per frame.
struct SceneFixture {
    TestHost t;
    ProbeScene* scene = nullptr;
    std::vector<std::vector<HostInput::Key>> keysByFrame;

    explicit SceneFixture(int w = 640, int h = 1136) : t(w, h) {
        t.host().RegisterScene("Probe", [this](Host& host) {
            host.CreateMainCamera();
            auto s = std::make_unique<ProbeScene>();
            scene = s.get();
            return s;
        });
        t.backend().SetInputScript([this](uint64_t frame, HostInput& in) {
            if (frame < keysByFrame.size())
                for (HostInput::Key k : keysByFrame[frame]) in.PressKey(k);
        });
        t.host().Start("Probe");
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) t.host().RunFrame();
    }
};
}  // namespace

TEST(JSceneManager, CameraFitTable) {
    struct Case {
        int w, h;
        HostCamera::Rect rect;
        float orthoSize;
        float viewW, viewH;
    };
    const Case cases[] = {
        {720, 1440, {0.0f, 0.05625f, 1.0f, 0.8875f}, 568.0f, 640.0f, 1136.0f},
        {1080, 1920, {0.0f, 0.00078f, 1.0f, 0.99844f}, 568.0f, 640.0f, 1136.0f},
        {768, 1024, {0.0555556f, 0.0f, 0.8888889f, 1.0f}, 480.0f, 640.0f, 960.0f},
        {480, 800, {0.0f, 0.0f, 1.0f, 1.0f}, 533.3333f, 640.0f, 1066.667f},
        {640, 1136, {0.0f, 0.0f, 1.0f, 1.0f}, 568.0f, 640.0f, 1136.0f},
        {640, 960, {0.0f, 0.0f, 1.0f, 1.0f}, 480.0f, 640.0f, 960.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SceneFixture f(c.w, c.h);
        const HostCamera* cam = f.t.host().scene().MainCamera();
        EXPECT_NEAR(cam->rect.x, c.rect.x, 1e-5f);
        EXPECT_NEAR(cam->rect.y, c.rect.y, 1e-5f);
        EXPECT_NEAR(cam->rect.width, c.rect.width, 1e-5f);
        EXPECT_NEAR(cam->rect.height, c.rect.height, 1e-5f);
        EXPECT_NEAR(cam->orthographicSize, c.orthoSize, 1e-3f);
        EXPECT_NEAR(f.scene->ViewportSize().x, c.viewW, 0.01f);
        EXPECT_NEAR(f.scene->ViewportSize().y, c.viewH, 0.01f);
        EXPECT_EQ(f.scene->ViewportMinPos(), f.scene->ViewportSize() * -0.5f);
    }
}

TEST(JSceneManager, StartReportsAndBuildsTheBackgroundCamera) {
    LogCapture log;
    SceneFixture f(480, 800);
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "ScreenAspect=0.6");
    EXPECT_EQ(lines[1], "ScreenSize=(480, 800)");
    EXPECT_EQ(lines[2], "CameraAspect=0.6");
    EXPECT_EQ(lines[3], "ViewportSize=(640.0, 1066.7)");
    const HostObject* bg = f.t.host().scene().Find("Background Camera");
    ASSERT_TRUE(bg && bg->camera);
    EXPECT_EQ(bg->camera->depth, -2147483648.0f);
    EXPECT_EQ(bg->camera->cullingMask, 0u);
    EXPECT_EQ(bg->camera->backgroundColor, Color::black());
    EXPECT_TRUE(f.t.host().scene().IsValid(f.scene->SpriteTemplate()));
}

TEST(JSceneManager, PauseAndStepSequence) {
    using K = HostInput::Key;
    SceneFixture f;
    // frame 0 runs; 1 pauses (skipped); 2 skipped; 3 Up (skipped); 4 runs as a 1/60 step;
    // 5 skipped; 6 P again runs normally; 7 runs.
    f.keysByFrame = {{}, {K::P}, {}, {K::UpArrow}, {}, {}, {K::P}, {}};
    std::vector<int> ranAt;
    for (int frame = 0; frame < 8; ++frame) {
        const int before = f.scene->updates;
        f.Run(1);
        if (f.scene->updates != before) ranAt.push_back(frame);
    }
    EXPECT_EQ(ranAt, (std::vector<int>{0, 4, 6, 7}));
    EXPECT_FLOAT_EQ(f.scene->SceneTime(), 4.0f / 60.0f);
}

TEST(JSceneManager, HoldingUpWhilePausedRunsNoFurtherFrames) {
    using K = HostInput::Key;
    SceneFixture f;
    // Key-down is an edge: pressing Up in three frames in a row keeps every one of them skipped,
    // and only the frame after the last press runs.
    f.keysByFrame = {{K::P}, {K::UpArrow}, {K::UpArrow}, {K::UpArrow}, {}, {}};
    f.Run(6);
    EXPECT_EQ(f.scene->updates, 1);
}

TEST(JSceneManager, FramesPerSecondWindows) {
    SceneFixture f;
    f.t.host().SetFixedFrameTime(0.02f);
    f.Run(24);
    EXPECT_EQ(f.scene->FPS(), 0);
    f.Run(1);
    EXPECT_EQ(f.scene->FPS(), 50);
}

TEST(JSceneManager, SetStateHasNoSameStateGuard) {
    SceneFixture f;
    f.scene->SetState(2);
    f.Run(3);
    EXPECT_GT(f.scene->StateTime(), 0.0f);
    f.scene->SetState(2);
    EXPECT_EQ(f.scene->StateTime(), 0.0f);
    EXPECT_EQ(f.scene->StatePrev(), 2);
    EXPECT_EQ(f.scene->calls, (std::vector<std::string>{"exit -1", "enter 2 from -1", "exit 2", "enter 2 from 2"}));
}

TEST(JSceneManager, StateTimeOnlyRunsInARealState) {
    SceneFixture f;
    f.Run(3);
    EXPECT_EQ(f.scene->StateTime(), 0.0f);
    EXPECT_FLOAT_EQ(f.scene->SceneTime(), 3.0f / 60.0f);
}

TEST(JSceneManager, ReportTextKeepsTheLastSixtyLines) {
    SceneFixture f;
    HostScene& scene = f.t.host().scene();
    HostObject* obj = scene.Get(scene.Create("_DebugOutput"));
    obj->text = std::make_unique<HostText>();
    f.scene->AttachText(*obj);
    for (int i = 1; i <= 61; ++i) f.scene->DebugOutput("line " + std::to_string(i));
    const std::string& text = obj->text->text;
    EXPECT_EQ(text.rfind("line 2\n", 0), 0u) << "the first line is dropped";
    EXPECT_NE(text.find("line 61\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 60);
    f.scene->ClearDebugOutput();
    EXPECT_TRUE(text.empty());
}

// The mean is truncated, not rounded: at 1/60 s a frame each term is 59.999996 as a float.
// A time scale so large that the sum overflows reads as the largest int, not as 0.
TEST(JSceneManager, FramesPerSecondMeanIsTruncatedAndClamped) {
    struct Case {
        const char* what;
        float frameTime;
        float timeScale;
        int frames;
        int fps;
    };
    const Case cases[] = {
        {"60 Hz reads 59", 1.0f / 60.0f, 1.0f, 31, 59},
        {"the time scale cancels out", 0.02f, 0.5f, 51, 50},
        {"an overflowing sum saturates", 1.0f / 60.0f, 3e38f, 2, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneFixture f;
        f.t.host().SetFixedFrameTime(c.frameTime);
        f.t.host().time().timeScale = c.timeScale;
        f.Run(c.frames);
        EXPECT_EQ(f.scene->FPS(), c.fps);
    }
}

// The step memory survives an unpaused stretch: after a pause that ended right behind an Up
// press, the frame that pauses again runs as a step, and the next one is skipped.
TEST(JSceneManager, PauseFrameRunsAfterAnEarlierPauseEndedOnAStep) {
    using K = HostInput::Key;
    SceneFixture f;
    // 0 pauses (skipped); 1 Up (skipped); 2 P again (runs normally); 3 runs; 4 P pauses and runs
    // as a step since the last paused frame saw Up; 5 skipped.
    f.keysByFrame = {{K::P}, {K::UpArrow}, {K::P}, {}, {K::P}, {}};
    std::vector<int> ranAt;
    for (int frame = 0; frame < 6; ++frame) {
        const int before = f.scene->updates;
        f.Run(1);
        if (f.scene->updates != before) ranAt.push_back(frame);
    }
    EXPECT_EQ(ranAt, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(f.scene->DebugPaused());
}

// A frame runs on the time and keys it is handed, not on what the host holds: the host's own
// input has no key down here, the handed one has.
TEST(JSceneManager, RunsOnTheFrameItIsHanded) {
    SceneFixture f;
    EXPECT_FALSE(f.scene->GetKeyDown(HostInput::Key::Escape)) << "no frame yet, no keys";
    HostInput keys;
    keys.PressKey(HostInput::Key::Escape);
    f.scene->SceneFrame({0.25f, 1.0f, &keys});
    EXPECT_EQ(f.scene->updates, 1);
    EXPECT_FLOAT_EQ(f.scene->lastDt, 0.25f);
    EXPECT_TRUE(f.scene->escapeSeen);
    EXPECT_FLOAT_EQ(f.scene->SceneTime(), 0.25f);

    keys.PressKey(HostInput::Key::P);
    f.scene->SceneFrame({0.25f, 1.0f, &keys});
    EXPECT_TRUE(f.scene->DebugPaused()) << "the debug keys come from the handed frame too";

    f.scene->SceneFrame({0.5f, 1.0f, nullptr});
    EXPECT_FALSE(f.scene->GetKeyDown(HostInput::Key::Escape)) << "a frame without input has no keys";
}
