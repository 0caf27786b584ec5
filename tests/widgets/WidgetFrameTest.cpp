/*
 * Renders the shared widgets once without a visible window and compares the frame with a stored
 * picture. SetUp opens the renderer, gives the scene one layer per atlas and calls Build, which
 * creates the widgets, runs 40 steps of input, update and layout, and sorts the drawing order. The
 * test then checks the held button's state, reads the frame back through Draw, probes a few pixels
 * by design coordinates and ends with the whole picture. The widgets are owned by objects while
 * the other containers and pointers only refer to them, so TearDown destroys them before the scene
 * and the renderer go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AtlasLayout.h"
#include "framework/JInput.h"
#include "global/XSpriteLayerNames.h"
#include "platform/HostCamera.h"
#include "platform/HostFrame.h"
#include "platform/HostInput.h"
#include "platform_sdl/GlTestScene.h"
#include "platform_sdl/ReferencePicture.h"
#include "support/SpriteTestScene.h"
#include "widgets/WidgetParts.h"
#include "widgets/XHUDProgressBar.h"
#include "widgets/XHUDStatusExp.h"
#include "widgets/XHUDStatusLevel.h"
#include "widgets/XHUDStatusRangCount.h"
#include "widgets/XLockButton.h"
#include "widgets/XPageDots.h"
#include "widgets/XPictureFrame.h"
#include "widgets/XPopInNewRecord.h"
#include "widgets/XPopInTrophy.h"
#include "widgets/XRoundButton.h"
#include "widgets/XToggleButton.h"

// The shared widgets drawn headless in the built stand-in atlases, as a title screen would show
// them, against a reference picture.
namespace {
using TYPE = XRoundButton::TYPE;
// Column and Row hard-code the matching half scale and centre offsets, so a new frame size must be
// carried over there too.
constexpr int kWidth = 320;
constexpr int kHeight = 568;  // 640 x 1136 design pixels, half a pixel each
constexpr float kDt = 1.0f / 60.0f;
constexpr Color kBackColor{26 / 255.0f, 51 / 255.0f, 102 / 255.0f, 1.0f};
const std::string kGame = XSpriteLayerNames::HUDGAME;
const std::string kTitle = XSpriteLayerNames::HUDTITLE;
const std::string kRing = XSpriteLayerNames::HUDPARTICLEFRONT;

// ROUND and values without a case of their own share the round art, so there is a region to return
// for any input.
const AtlasRegion& ButtonArt(TYPE type) {
    switch (type) {
        case TYPE::SMALL: return Atlas::HUDTitle::ButtonSmall;
        case TYPE::OVAL: return Atlas::HUDTitle::ButtonOval;
        case TYPE::SQUARE: return Atlas::HUDTitle::ButtonSquare;
        case TYPE::WIDE: return Atlas::HUDTitle::ButtonWide;
        default: return Atlas::HUDTitle::ButtonRound;
    }
}

class WidgetFrame : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion only leaves the function it fires in. The wrapper makes SetUp return
        // as well, before the null renderer is used further down.
        ASSERT_NO_FATAL_FAILURE(OpenHeadlessRenderer(kWidth, kHeight, window, renderer));
        scene = std::make_unique<SpriteTestScene>(kWidth, kHeight);
        scene->host().scene().MainCamera()->backgroundColor = kBackColor;
        struct Layer {
            std::string name;
            const char* atlas;
            int order;
        };
        // The order ranks the layers among themselves, while the SetDrawLayer numbers given in
        // Build are sorted per layer at its end.
        for (const Layer& l : {Layer{kGame, Atlas::HUDGame::PATH, 0}, Layer{kTitle, Atlas::HUDTitle::PATH, 1},
                               Layer{kRing, Atlas::HUDParticle::PATH, 2}}) {
            const std::string path = std::string(VORLU_BINARY_DIR) + "/assets/" + l.atlas;
            HostMaterial material;
            material.name = l.name;
            material.mainTex = renderer->LoadTexture(path);
            // A missing atlas leaves SetUp here, so Build does not run. TearDown still runs after
            // a failed SetUp and must cope with empty lists and null pointers.
            ASSERT_NE(material.mainTex, nullptr) << path << " is missing: build the vorlu_assets target";
            scene->AddLayer(l.name, material).SetLayerOrder(l.order);
        }
        Build();
    }

    // The order matters: the widgets are destroyed while their scene still exists, the borrowed
    // pointers are dropped before their owners, and scene, renderer and window go in the reverse
    // order of their creation.
    void TearDown() override {
        for (JScreenObj* o : all) o->Destroy();
        all.clear();
        buttons.clear();
        objects.clear();
        scene.reset();
        renderer.reset();
        window.reset();
    }

    // Takes over the widget and returns a reference that holds until TearDown. Growing the vectors
    // moves the pointers, not the widget on the heap. The raw pointer is stored first, because o
    // is null once it has been moved from.
    template <class T>
    T& Keep(std::unique_ptr<T> o) {
        T& ref = *o;
        all.push_back(o.get());
        objects.push_back(std::move(o));
        return ref;
    }

    // Prepares a button with every frame of its shape's art. Its type is XRoundButton whatever was
    // passed in, so Build casts the result down to reach what a lock or toggle button adds.
    XRoundButton& AddButton(std::unique_ptr<XRoundButton> b, Vector2 pos) {
        b->Create(kTitle);
        const AtlasRegion& art = ButtonArt(b->Type());
        for (int f = 0; f < art.frames; ++f) b->SetUVFrame(f, art.FrameX(f), art.FrameY(f));
        b->SetupFrameIndex(0, 1, 2);
        b->SetUVFrameIndex(0, true);
        b->SetDrawLayer(100);
        b->SetPos(pos);
        buttons.push_back(b.get());
        return Keep(std::move(b));
    }

    void Build() {
        JSceneManager* m = scene->manager();
        // Buttons: every shape, one held down with its ring, one disabled, a locked one with the
        // padlock, a switch that is off and a medal.
        pressed = &AddButton(std::make_unique<XRoundButton>(m, TYPE::ROUND), {-200, 420});
        AddButton(std::make_unique<XRoundButton>(m, TYPE::SMALL), {-60, 420});
        AddButton(std::make_unique<XRoundButton>(m, TYPE::OVAL), {120, 420}).SetEnable(false);
        XRoundButton& square = AddButton(std::make_unique<XRoundButton>(m, TYPE::SQUARE), {-200, 240});
        square.AddMedal(50, 40, -15, 0);
        square.ShowMedal(true);
        AddButton(std::make_unique<XRoundButton>(m, TYPE::WIDE), {80, 240});
        auto& lock = static_cast<XLockButton&>(AddButton(std::make_unique<XLockButton>(m, TYPE::ROUND), {-200, 70}));
        // AddButton has set this layer through the base type; here it is set through the derived
        // one, which puts the padlock three above the button, at 103.
        lock.SetDrawLayer(100);
        lock.SetLocked(true);
        auto& toggle = static_cast<XToggleButton&>(AddButton(std::make_unique<XToggleButton>(m), {-40, 70}));
        // Set through the derived type again; the stop sign goes one above the button, to 101.
        toggle.SetDrawLayer(100);
        toggle.SetToggle(false);

        auto& frame = Keep(std::make_unique<XPictureFrame>(m));
        frame.CreatePictureFrame(kTitle, {4, 3}, true);
        frame.SetDrawLayer(10);
        frame.SetBackColor(0.3f, 0.45f, 0.8f);
        frame.SetFrameColor(1.0f, 0.85f, 0.4f);
        frame.SetPos(170, 60);

        auto& dots = Keep(std::make_unique<XPageDots>(m));
        dots.CreatePageDots(5);
        dots.SetDrawLayer(20);
        dots.SetSelIndex(1);
        dots.SetPos(0, -80);

        auto& level = Keep(std::make_unique<XHUDStatusLevel>(m));
        level.Create();
        level.SetDrawLayer(30);
        level.SetLevel(7);
        level.SetPos(-280, -160);
        auto& exp = Keep(std::make_unique<XHUDStatusExp>(m));
        exp.Create();
        exp.SetDrawLayer(30);
        exp.SetExp(12345);
        exp.SetNextExp(20000);
        exp.SetPos(-280, -220);
        auto& expMax = Keep(std::make_unique<XHUDStatusExp>(m));
        expMax.Create();
        expMax.SetDrawLayer(30);
        expMax.SetExp(987654);
        expMax.SetNextExpMax(true);
        expMax.SetPos(-280, -280);
        auto& rangs = Keep(std::make_unique<XHUDStatusRangCount>(m));
        rangs.Create();
        rangs.SetDrawLayer(30);
        rangs.SetNumRangs(5);
        rangs.SetAlignH(JScreenObj::HALIGN::LEFT);
        rangs.SetPos(120, -160);
        progress = &Keep(std::make_unique<XHUDProgressBar>(m));
        progress->Create();
        progress->SetDrawLayer(30);
        progress->SetProgressRate(0.6f);
        progress->SetPos(150, -240);

        auto& record = Keep(std::make_unique<XPopInNewRecord>(m));
        record.Create();
        record.SetPos(-120, -400);
        record.Start();
        auto& trophy = Keep(std::make_unique<XPopInTrophy>(m));
        trophy.Create();
        trophy.SetPos(140, -400);
        trophy.Start();

        // Hold the round button for a few frames: swollen, its ring on the way out. The pop-ins
        // have settled by then; the trophy is caught mid-rock.
        const Vector2 touch = pressed->Pos();
        // The mouse is up for 35 steps and held for the last five, i = 35 to 39. A pop takes 0.6
        // s, or about 36 steps, so 40 steps finish it, while the ring runs for 0.25 s, or 15
        // steps, and is still under way after five.
        for (int i = 0; i < 40; ++i) {
            const bool bHold = i >= 35;
            const HostCamera* camera = scene->host().scene().MainCamera();
            // The mouse takes screen pixels, so the button's position goes through the camera
            // first. It is set before OnFrame so that the updates below see this step's input.
            scene->host().input().SetMouse(camera->WorldToScreenPoint(Vector3(touch)).xy(), bHold);
            scene->manager()->OnFrame(HostFrame{kDt, 1.0f, &scene->host().input()});
            // Two passes, so that every widget has finished its update before the first one is
            // laid out.
            for (JScreenObj* o : all) o->Update(kDt);
            for (JScreenObj* o : all) o->Transform();
        }
        // Sorted once, after all draw layers have been set and before Draw renders the scene.
        for (const std::string& layer : {kGame, kTitle, kRing}) JSprite::SortDrawingOrder(layer);
    }

    // Renders the scene as Build left it. The read uses EXPECT because a fatal assertion cannot be
    // used in a function that returns a value, so after a failed read the caller still gets a
    // Frame.
    Frame Draw() {
        renderer->DrawFrame(scene->host().scene(), scene->host().screen());
        Frame f;
        EXPECT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
        return f;
    }
    // Design pixels (origin at the centre, y up) to the frame's pixel (first row at the top).
    static int Column(float x) { return static_cast<int>((x + 320.0f) * 0.5f); }
    // The design point (-155, 70) gives column 165 * 0.5 = 82.5, cut to 82, and row (568 - 70) *
    // 0.5 = 249. The far edges fall one past the end: x = 320 gives column 320, while the last one
    // is 319.
    static int Row(float y) { return static_cast<int>((568.0f - y) * 0.5f); }

    // Members are destroyed from the last to the first, so this order keeps the window and
    // renderer alive longer than the scene, and the scene longer than the widgets.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<SpriteTestScene> scene;
    // The owner of each widget; all lists the same widgets in the same order for the step loops.
    std::vector<std::unique_ptr<JScreenObj>> objects;
    std::vector<JScreenObj*> all;
    std::vector<XRoundButton*> buttons;
    // Borrowed from objects, valid from Build until TearDown.
    XRoundButton* pressed = nullptr;
    XHUDProgressBar* progress = nullptr;
};
}  // namespace

TEST_F(WidgetFrame, MatchesTheReferencePicture) {
    // These two come first so that a fault in the press or its timing is reported as such and not
    // as a picture that differs.
    ASSERT_TRUE(pressed->IsButtonDown());
    ASSERT_FALSE(pressed->IsRingEffectFinished());
    const Frame f = Draw();
    ASSERT_EQ(f.width, kWidth);
    // A locked button shows its disabled picture (grey) in the reddish tint beside the padlock.
    EXPECT_TRUE(Near(f.At(Column(-155), Row(70)), {128, 38, 51}, 12));
    // The bar fills 60 % of its track from the track's left end.
    const Rgb barColour{96, 208, 255};
    // The probes fall on columns 190, 240 and 260 of row 404, the first two in the filled part and
    // the third past its end. The third uses the wider tolerance of 40, so even a colour roughly
    // like the bar's fails there.
    EXPECT_TRUE(Near(f.At(Column(60), Row(-240)), barColour, 16));
    EXPECT_TRUE(Near(f.At(Column(160), Row(-240)), barColour, 16));
    EXPECT_FALSE(Near(f.At(Column(200), Row(-240)), barColour, 40));
    ExpectMatchesReferencePicture(*renderer, f, "widgets_frame");
}
