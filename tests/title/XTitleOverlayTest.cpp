#include <gtest/gtest.h>

#include <memory>

#include "AtlasLayout.h"
#include "global/XSpriteLayerNames.h"
#include "platform/HostSpriteLayer.h"
#include "title/TitleSteps.h"

using namespace TitleSteps;

namespace {
// A screen of the pattern with a darkening band and a back button and nothing else; its slide-out
// state is 4, as on a screen with an extra state before it.
class BandScreen : public XTitleOverlay {
public:
    explicit BandScreen(JSceneManager* m) : XTitleOverlay(m, SLIDE::HORIZONTAL, 4) {}
    int ResultOf() const { return ResultValue(); }

protected:
    void CreateParts() override {
        AddBand(Vector2(0.0f, 83.0f), 0.608f);
        AddBackButton(XSpriteLayerNames::HUDTITLE, 100);
    }
    void DestroyParts() override {}
    void UpdateParts(float) override {}
    void TransformParts() override {}
    void ShowParts(bool) override {}
    int ReadButtons() override { return RESULT_NONE; }
};

template <class T>
std::unique_ptr<XTitleOverlay> MakeScreen(JSceneManager* m) {
    return std::make_unique<T>(m);
}

// Quads alive and quads shown in the layers a title screen draws in.
struct QuadCounts {
    size_t live = 0;
    size_t visible = 0;
};
QuadCounts CountQuads(PlayFixture& play) {
    QuadCounts counts;
    for (const char* name : {XSpriteLayerNames::HUDFADE, XSpriteLayerNames::HUDGAME, XSpriteLayerNames::HUDTITLE,
                             XSpriteLayerNames::HUDPARTICLEFRONT}) {
        const HostSpriteLayer* layer = play.Layer(name);
        if (!layer) continue;
        counts.live += layer->QuadCount();
        counts.visible += layer->VisibleQuadCount();
    }
    return counts;
}
}  // namespace

// A screen hides every piece it made when it is hidden and gives back every quad when destroyed:
// a piece left out of its part list would stay on screen over the menus, or hold its quad.
TEST(XTitleOverlay, EveryScreenHidesAndGivesBackEveryPieceItMade) {
    struct Case {
        const char* name;
        std::unique_ptr<XTitleOverlay> (*make)(JSceneManager*);
    };
    const Case cases[] = {
        {"main", &MakeScreen<XTitleOverlayMain>},         {"settings", &MakeScreen<XTitleOverlaySettings>},
        {"info", &MakeScreen<XTitleOverlayInfo>},         {"episode", &MakeScreen<XTitleOverlayEpisode>},
        {"stage", &MakeScreen<XTitleOverlayStage>},       {"save slot", &MakeScreen<XTitleOverlaySaveSlot>},
        {"status", &MakeScreen<XTitleOverlayStatus>},     {"reset", &MakeScreen<XTitleOverlayReset>},
        {"reset done", &MakeScreen<XTitleOverlayResetDone>},
    };
    PlayFixture play(TitleOptions());
    ASSERT_GT(UntilMainMenu(play), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuadCounts before = CountQuads(play);
        std::unique_ptr<XTitleOverlay> screen = c.make(&play.Title());
        screen->Create();
        EXPECT_GT(CountQuads(play).live, before.live);
        EXPECT_EQ(CountQuads(play).visible, before.visible) << "made hidden";
        screen->Start();
        EXPECT_GT(CountQuads(play).visible, before.visible);
        // As on going hidden: the text displays put their glyphs away at their next layout.
        screen->Show(false);
        screen->Transform();
        EXPECT_EQ(CountQuads(play).visible, before.visible);
        screen->Destroy();
        EXPECT_EQ(CountQuads(play).live, before.live);
        EXPECT_EQ(CountQuads(play).visible, before.visible);
    }
}

// Sideways in from the right edge (fast start) and out to the left (slow start), 0.25 s each; the
// carousel comes up from below and leaves upward; a band stays put and darkens to 0.5.
TEST(XTitleOverlay, SlidePositionsAndTheBandFollowTheirCurves) {
    PlayFixture play(TitleOptions());
    XTitleOverlayMain& main = Main(play);
    main.Start();
    EXPECT_FLOAT_EQ(main.PosFinal().x, 640.0f);
    main.Update(0.125f);
    EXPECT_FLOAT_EQ(main.PosFinal().x, 160.0f);
    EXPECT_FLOAT_EQ(main.ButtonPlay()->PosFinal().x, 160.0f) << "parts move with the screen";
    main.Update(0.125f);
    EXPECT_EQ(main.State(), XTitleOverlay::INPUT);
    EXPECT_FLOAT_EQ(main.PosFinal().x, 0.0f);

    XTitleOverlayEpisode& episode = Episode(play);
    episode.Start();
    EXPECT_FLOAT_EQ(episode.PosFinal().y, -1136.0f);
    episode.Update(0.125f);
    EXPECT_FLOAT_EQ(episode.PosFinal().y, -284.0f);
    EXPECT_FLOAT_EQ(episode.PosFinal().x, 0.0f);

    BandScreen band(&play.Title());
    band.Create();
    band.Start();
    ASSERT_NE(band.Band(), nullptr);
    band.Update(0.125f);
    EXPECT_FLOAT_EQ(band.PosFinal().x, 160.0f);
    EXPECT_FLOAT_EQ(band.Band()->GetAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(band.Band()->PosFinal().x, 0.0f) << "the band does not slide";
    EXPECT_FLOAT_EQ(band.Band()->PosFinal().y, 83.0f);
    EXPECT_FLOAT_EQ(band.Band()->Scale().y, 0.608f);
    band.Update(0.125f);
    EXPECT_FLOAT_EQ(band.Band()->GetAlpha(), XTitleOverlayManager::BACKFADE_ALPHA);
    EXPECT_EQ(band.State(), XTitleOverlay::INPUT);

    // Out: the back key, then a quarter and a half of the slide.
    play.PressKey(HostInput::Key::Escape);
    play.Step();
    band.Update(0.0f);
    ASSERT_EQ(band.State(), 4);
    band.Update(0.125f);
    EXPECT_FLOAT_EQ(band.PosFinal().x, -160.0f);
    EXPECT_FLOAT_EQ(band.Band()->GetAlpha(), 0.25f);
    band.Update(0.125f);
    EXPECT_TRUE(band.IsHidden());
    EXPECT_FALSE(band.ButtonBack()->Shown());
    EXPECT_EQ(band.ResultOf(), XTitleOverlay::RESULT_BACK) << "kept while hidden";
    band.Destroy();
}

// Only INPUT reads the buttons: a press released while the menu slides in leads nowhere, and the
// result of the last opening stays until the next INPUT begins.
TEST(XTitleOverlay, AButtonReleasedDuringTheSlideDoesNothing) {
    PlayFixture play(TitleOptions());
    ASSERT_GT(play.StepUntil([&] { return Main(play).State() == XTitleOverlay::FADE_IN; }), 0);
    // The play button passes under a held touch as the menu slides in; released before INPUT.
    play.TouchDown({0.0f, -360.0f});
    play.Step(8);
    play.TouchUp({0.0f, -360.0f});
    play.Step();
    EXPECT_NE(Main(play).State(), XTitleOverlayMain::FADE_OUT);
    play.Step(30);
    EXPECT_EQ(Main(play).State(), XTitleOverlay::INPUT);
    EXPECT_EQ(play.Title().State(), XTitleManager::MAIN_MENU);
}

// The subtitle and the button captions show the display language's version: the subtitle one
// 64-texel step down per language from the English on top, the captions one 160-texel step right.
TEST(XTitleOverlay, TheMainMenuShowsTheLanguagesVersionOfItsTexts) {
    PlayFixture play(TitleOptions());
    const AtlasRegion& sub = Atlas::HUDTitle::TitleSubTitle;
    const AtlasRegion& label = Atlas::HUDTitle::LabelPlay;
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        XGlobal::m_language = static_cast<XGlobal::LANGUAGE>(language);
        XTitleOverlayMain menu(&play.Title());
        menu.Create();
        const HostSpriteLayer& layer = *menu.SpriteSubTitle()->SpriteLayer();
        const Vector2 uv = layer.GetUV(menu.SpriteSubTitle()->Quad());
        EXPECT_FLOAT_EQ(uv.y * 2048.0f, static_cast<float>(sub.FrameY(3) - 64 * language));
        const JSprite& caption = *menu.ButtonPlay()->Label();
        const Vector2 uvLabel = caption.SpriteLayer()->GetUV(caption.Quad());
        EXPECT_FLOAT_EQ(uvLabel.x * 2048.0f, static_cast<float>(label.x + 160 * language));
        menu.Destroy();
    }
}
