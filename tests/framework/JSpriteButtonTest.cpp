#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/JAudioManager.h"
#include "framework/JAudioSource.h"
#include "framework/JInput.h"
#include "framework/JSpriteButton.h"
#include "platform/HostAudioClip.h"
#include "platform/HostCamera.h"
#include "platform/HostInput.h"
#include "platform/HostResources.h"
#include "support/SpriteTestScene.h"

namespace {
constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kLayer = "SpriteManager_Button";
const std::optional<Vector2> ON = Vector2(10, -10);
const std::optional<Vector2> OFF = Vector2(200, 0);
const std::optional<Vector2> UP = std::nullopt;

std::shared_ptr<HostAudioClip> LongClip() {
    auto clip = std::make_shared<HostAudioClip>();
    clip->sampleRate = 1000;
    clip->samples.assign(10000, 0);
    return clip;
}

// A button of radius 50 at the centre with three frames (up 0, down 1, disabled 2) and a sound for
// each edge, driven frame by frame through the mouse.
struct ButtonFixture : ::testing::Test {
    SpriteTestScene scene;
    HostSpriteLayer& layer = scene.AddLayer(kLayer, 256, 256);
    JSpriteButton button{scene.manager()};
    int soundDown = -1, soundUp = -1;

    ButtonFixture() {
        scene.host().resources().RegisterClip("Sound/Down", LongClip());
        scene.host().resources().RegisterClip("Sound/Up", LongClip());
        soundDown = audio().AddSound("Sound/Down", false);
        soundUp = audio().AddSound("Sound/Up", false);
        button.Create(kLayer);
        button.SetUVSize(64, 64);
        button.SetUVFrame(1, 64, 0);
        button.SetUVFrame(2, 128, 0);
        button.AddCollideCircle({0, 0}, 50);
        button.Transform();
        button.SetAudioDown("Sound/Down");
        button.SetAudioUp("Sound/Up");
    }
    ~ButtonFixture() override { button.Destroy(); }

    JAudioManager& audio() { return *scene.manager()->AudioManager(); }
    bool Played(int index) { return audio().Sound(index)->IsPlaying(); }

    // One frame: the mouse where the script says, the input read, the button updated. Returns the
    // edges as letters: D down, P pressed, R released, C clicked, d down sound, u up sound.
    std::string Frame(std::optional<Vector2> touch) {
        const HostCamera* camera = scene.host().scene().MainCamera();
        const Vector2 px = touch ? camera->WorldToScreenPoint(Vector3(*touch)).xy() : Vector2();
        scene.host().input().SetMouse(px, touch.has_value());
        scene.manager()->Input()->Update(kDt);
        button.Update(kDt);
        std::string out;
        if (button.IsButtonDown()) out += 'D';
        if (button.IsPressed()) out += 'P';
        if (button.IsReleased()) out += 'R';
        if (button.IsClicked()) out += 'C';
        if (Played(soundDown)) out += 'd';
        if (Played(soundUp)) out += 'u';
        audio().StopSoundAll();
        return out;
    }
};
}  // namespace

TEST_F(ButtonFixture, TouchScenarios) {
    struct Step {
        std::optional<Vector2> touch;
        std::string edges;
        std::function<void(JSpriteButton&)> before = nullptr;
    };
    struct Scenario {
        const char* name;
        std::vector<Step> steps;
        float lockout = 0.5f;
    };
    auto inputOff = [](JSpriteButton& b) { b.SetInputEnabled(false); };
    auto disable = [](JSpriteButton& b) { b.SetEnable(false); };
    const std::vector<Scenario> scenarios = {
        {"slide on", {{OFF, ""}, {ON, ""}, {ON, ""}, {UP, ""}}},
        {"slide off and back", {{ON, "DPd"}, {ON, "D"}, {OFF, "Ru"}, {ON, ""}, {UP, ""}}},
        {"lift on it", {{ON, "DPd"}, {ON, "D"}, {UP, "RCu"}, {UP, ""}}},
        {"lockout 0", {{ON, "DPd"}, {UP, "RCu"}, {ON, "DPd"}, {UP, "RCu"}}, 0.0f},
        {"input off while held", {{ON, "DPd"}, {ON, "R", inputOff}, {ON, ""}, {UP, ""}}},
        {"disabled while held", {{ON, "DPd"}, {ON, "", disable}, {UP, ""}}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        ButtonFixture* f = this;
        f->button.SetEnable(true);
        f->button.SetInputEnabled(true);
        f->button.SetInputDisableDurationAfterClick(s.lockout);
        for (size_t i = 0; i < s.steps.size(); ++i) {
            if (s.steps[i].before) s.steps[i].before(button);
            EXPECT_EQ(Frame(s.steps[i].touch), s.steps[i].edges) << "frame " << i;
        }
        // Clear any lockout before the next scenario.
        for (int i = 0; i < 40; ++i) Frame(UP);
    }
}

TEST_F(ButtonFixture, LockoutAfterAClickStartsInItsFrame) {
    button.SetInputDisableDurationAfterClick(0.5f);
    Frame(ON);
    EXPECT_EQ(Frame(UP), "RCu");
    EXPECT_FLOAT_EQ(button.GetInputDisableTimer(), 0.5f);
    // A touch that begins during the lockout never presses the button, not even after it.
    for (int i = 0; i < 20; ++i) Frame(UP);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Frame(ON), "") << "frame " << i;
    EXPECT_FLOAT_EQ(button.GetInputDisableTimer(), 0.0f);
    EXPECT_EQ(Frame(UP), "");
    EXPECT_EQ(Frame(ON), "DPd");

    // Counting from the frame after the click: 29 frames of 1/60 s leave it locked.
    EXPECT_EQ(Frame(UP), "RCu");
    for (int i = 0; i < 28; ++i) Frame(UP);
    EXPECT_EQ(Frame(ON), "");
    EXPECT_GT(button.GetInputDisableTimer(), 0.0f);
}

TEST_F(ButtonFixture, DisabledLookAndNoEdges) {
    button.SetupFrameIndex(0, 1, 2);
    button.SetupScaleOffset(1.0f, 1.2f, 0.8f);
    button.SetDisabledColor(0.5f, 0.25f, 0.125f);
    EXPECT_EQ(layer.GetColor(button.Quad()), Color::white()) << "the tint waits for SetEnable(false)";
    button.SetEnable(false);
    EXPECT_EQ(button.GetUVFrameIndex(), 2);
    EXPECT_EQ(layer.GetColor(button.Quad()), Color(0.5f, 0.25f, 0.125f, 1.0f));
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Frame(i < 20 ? ON : UP), "") << "frame " << i;
    EXPECT_FLOAT_EQ(button.ScaleOffset().x, 0.8f);
    EXPECT_EQ(button.GetUVFrameIndex(), 2);

    button.SetEnable(true);
    EXPECT_EQ(layer.GetColor(button.Quad()), Color::white());
    EXPECT_EQ(button.GetUVFrameIndex(), 0);
    EXPECT_EQ(Frame(ON), "DPd");
    EXPECT_EQ(button.GetUVFrameIndex(), 1);
}

TEST_F(ButtonFixture, HiddenButtonKeepsItsFlagsButHitsNothing) {
    button.SetInputDisableDurationAfterClick(0.0f);
    EXPECT_EQ(Frame(ON), "DPd");
    button.Show(false);
    EXPECT_EQ(Frame(ON), "DP") << "a hidden button reads no input";
    EXPECT_EQ(Frame(UP), "DP");
    button.Show(true);
    // The touch ended on the button while it was hidden.
    EXPECT_EQ(Frame(UP), "RCu");

    // Input off as the finger lifts: released without a sound, and a click only while shown.
    EXPECT_EQ(Frame(ON), "DPd");
    button.SetInputEnabled(false);
    EXPECT_EQ(Frame(UP), "RC");
    button.Show(false);
    EXPECT_TRUE(button.IsReleased());
    EXPECT_FALSE(button.IsClicked());
}

TEST_F(ButtonFixture, ScaleOffsetEasesTowardTheDownTarget) {
    button.SetupScaleOffset(1.0f, 1.2f, 1.0f);
    std::vector<float> offsets;
    for (int i = 0; i < 16; ++i) {
        Frame(ON);
        offsets.push_back(button.ScaleOffset().x);
    }
    EXPECT_FLOAT_EQ(offsets[0], 1.0f) << "the press frame eases from the state before it";
    EXPECT_NEAR(offsets[1], 1.0867f, 1e-4);
    EXPECT_NEAR(offsets[2], 1.1358f, 1e-4);
    EXPECT_NEAR(offsets[3], 1.1636f, 1e-4);
    EXPECT_NE(offsets[13], 1.2f) << "13 easing frames after the press are not enough";
    for (size_t i = 14; i < offsets.size(); ++i) EXPECT_EQ(offsets[i], 1.2f) << "frame " << i;
    EXPECT_EQ(button.ScaleOffset().y, button.ScaleOffset().x);
}

TEST_F(ButtonFixture, DownDurationCountsFromTheFrameAfterThePress) {
    EXPECT_EQ(Frame(ON), "DPd");
    EXPECT_FLOAT_EQ(button.GetButtonDownDuration(), 0.0f);
    for (int i = 0; i < 300; ++i) Frame(ON);
    EXPECT_NEAR(button.GetButtonDownDuration(), 5.0f, 1e-3f);
    EXPECT_EQ(Frame(UP), "RCu");
    EXPECT_GT(button.GetButtonDownDuration(), 5.0f) << "counted from the state before the lift";
    Frame(UP);
    EXPECT_FLOAT_EQ(button.GetButtonDownDuration(), 0.0f);
}

TEST_F(ButtonFixture, ShownStateFramesAndSounds) {
    // Without frame numbers the sprite's frame is never touched.
    button.SetUVFrameIndex(2, false);
    Frame(ON);
    Frame(UP);
    EXPECT_EQ(button.GetUVFrameIndex(), 2);

    // SetButtonDown draws the button as pressed until the next update decides again.
    button.SetInputDisableDurationAfterClick(0.0f);
    for (int i = 0; i < 40; ++i) Frame(UP);
    button.SetupFrameIndex(0, 1, 2);
    button.SetButtonDown(true);
    EXPECT_EQ(button.GetUVFrameIndex(), 1);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_FALSE(Played(soundDown));
    // The last touch ended on the button, so the raise counts as a click.
    EXPECT_EQ(Frame(UP), "RCu");
    EXPECT_EQ(button.GetUVFrameIndex(), 0);

    // An unregistered path plays nothing.
    button.SetAudioDown("Sound/Nowhere");
    EXPECT_EQ(Frame(ON), "DP");
}
