/*
 * Tests the round button and the sprites that belong to it: the press ring, which every button has
 * from Create on, and the label, cap label and medal, which are added on request. Make creates a
 * button and lays it out once; Frame runs a step of input, update and layout in that order. The
 * parts differ in which changes of scale, colour, alpha and draw layer they take from the button,
 * and the tests settle this part by part. Each test destroys its button while the scene still
 * exists.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WidgetScene.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/XRoundButton.h"

namespace {
using TYPE = XRoundButton::TYPE;
const std::string kLayer = XSpriteLayerNames::HUDTITLE;

struct RoundButtonTest : ::testing::Test {
    WidgetScene w;

    // A button of that type made and laid out at pos.
    std::unique_ptr<XRoundButton> Make(TYPE type, Vector2 pos = {}) {
        auto b = std::make_unique<XRoundButton>(w.manager(), type);
        b->Create(kLayer);
        b->SetPos(pos);
        // Laid out here so that the hit tests can run without stepping a frame.
        b->Transform();
        return b;
    }
    // A touch means the mouse is held at that design position, nullopt that it is up. A click
    // therefore takes two calls, one held on the button and one with the mouse up.
    void Frame(XRoundButton& b, std::optional<Vector2> touch) {
        w.Step(touch);
        b.Update(WidgetScene::kDt);
        b.Transform();
    }
};
}  // namespace

TEST_F(RoundButtonTest, SizesAndHitShapesByType) {
    // The ring value is the side of the ring sprite. Hits and misses are offsets from the button's
    // centre, not positions.
    struct Case {
        TYPE type;
        Vector2 size;
        float ring;
        std::vector<Vector2> hits, misses;
    };
    // ROUND has radius 64: (45, -45) is 63.6 away and hits, (50, 50) is 70.7 away and misses. The
    // waist of OVAL, with its circles at x = -32 and 32, reaches up to 55.4, between the 50 that
    // hits and the 60 that misses. SQUARE misses at (60, 60), inside its 144 wide picture, so its
    // corners take no touch.
    const std::vector<Case> cases = {
        {TYPE::ROUND, {128, 128}, 128, {{0, 0}, {63, 0}, {45, -45}}, {{0, 65}, {50, 50}}},
        {TYPE::SMALL, {80, 80}, 80, {{39, 0}, {0, -39}}, {{41, 0}, {30, 30}}},
        // Two circles 64 apart: both ends, and the waist where they overlap.
        {TYPE::OVAL, {192, 128}, 144, {{95, 0}, {-95, 0}, {0, 50}, {0, -50}}, {{0, 60}, {98, 0}, {90, 40}}},
        {TYPE::SQUARE, {144, 144}, 144, {{73, 0}, {0, -73}, {50, 50}}, {{0, 75}, {60, 60}}},
        // Rounded ends and the 190 x 108 middle, up to its corners.
        {TYPE::WIDE,
         {300, 112},
         144,
         {{148, 0}, {-148, 0}, {0, 53}, {0, -53}, {94, 53}, {-94, -53}},
         {{151, 0}, {0, 55}, {140, 40}, {-140, -40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Away from the centre, so that the shapes are placed relative to the button.
        const Vector2 at(100, -200);
        auto b = Make(c.type, at);
        EXPECT_EQ(b->GetSize(), c.size);
        // The atlas rectangle is as large as the button, one texel to a unit.
        EXPECT_EQ(b->GetUVSize(), JIntVector2(static_cast<int>(c.size.x), static_cast<int>(c.size.y)));
        EXPECT_EQ(b->RingEffect()->GetSize(), Vector2(c.ring, c.ring));
        for (Vector2 p : c.hits) EXPECT_TRUE(b->CheckCollision(at + p)) << p.x << ", " << p.y;
        for (Vector2 p : c.misses) EXPECT_FALSE(b->CheckCollision(at + p)) << p.x << ", " << p.y;
        b->Destroy();
    }
}

TEST_F(RoundButtonTest, PressThenSlideOffStillThrowsTheRing) {
    auto b = Make(TYPE::ROUND);
    const JSprite& ring = *b->RingEffect();
    EXPECT_EQ(ring.SpriteLayer(), &w.layer(XSpriteLayerNames::HUDPARTICLEFRONT));
    EXPECT_TRUE(SameRgb(QuadColor(ring), {0.8f, 0.6f, 0.4f, 1}));
    EXPECT_FLOAT_EQ(ring.GetAlpha(), 0.0f);
    EXPECT_TRUE(b->IsRingEffectFinished());

    Frame(*b, Vector2(10, 10));
    ASSERT_TRUE(b->IsPressed());
    EXPECT_TRUE(w.TakeButtonDownSound());
    // The ring starts with the frame after the press.
    EXPECT_FLOAT_EQ(ring.GetAlpha(), 0.0f);
    // The effect counts as running from the press on, although nothing of it is visible yet.
    EXPECT_FALSE(b->IsRingEffectFinished());

    // Slid off: released without a click.
    Frame(*b, Vector2(300, 300));
    EXPECT_FALSE(b->IsClicked());
    // The ring lasts 0.25 s, so a frame of 1/60 s is 4/60 of it. Alpha falls evenly to 0.933,
    // while the scale starts fast and slows down: 1.1 + 0.7 * (1 - 0.933 * 0.933) is about 1.19.
    const float ratio = 4.0f / 60.0f;
    EXPECT_NEAR(ring.GetAlpha(), 1.0f - ratio, 1e-4f);
    EXPECT_NEAR(ring.Scale().x, 1.1f + 0.7f * (1.0f - (1.0f - ratio) * (1.0f - ratio)), 1e-4f);
    EXPECT_EQ(ring.PosFinal(), b->PosFinal());

    float lastScale = ring.Scale().x;
    // i counts the ring's frames, the first being the slide off above. After frame 14 it is at
    // 14/15 of its time and still running.
    for (int i = 2; i <= 14; ++i) {
        Frame(*b, std::nullopt);
        EXPECT_FALSE(b->IsRingEffectFinished()) << "frame " << i;
        EXPECT_GT(ring.Scale().x, lastScale);
        lastScale = ring.Scale().x;
    }
    Frame(*b, std::nullopt);
    // The ring ends at frame 15, where rounding could leave a trace of time; this extra frame goes
    // past it.
    Frame(*b, std::nullopt);
    EXPECT_TRUE(b->IsRingEffectFinished());
    EXPECT_FLOAT_EQ(ring.GetAlpha(), 0.0f);
    // At 14/15 the scale is 1.1 + 0.7 * (1 - 1/225), about 1.797, so it approaches 1.8 from below.
    EXPECT_LT(lastScale, 1.8f);
    b->Destroy();
}

TEST_F(RoundButtonTest, SwellsWhileHeldButTheLabelDoesNot) {
    auto b = Make(TYPE::ROUND, {0, 100});
    b->AddLabel(0, 0);
    b->AddCapLabel(0, 0);
    // Half a second held is enough for the swelling to settle at 1.2.
    for (int i = 0; i < 30; ++i) Frame(*b, Vector2(0, 100));
    EXPECT_NEAR(b->ScaleOffset().x, 1.2f, 1e-3f);
    EXPECT_EQ(b->CapLabel()->ScaleOffset(), b->ScaleOffset());
    EXPECT_EQ(b->Label()->ScaleOffset(), Vector2::one());
    // The label hangs below the button at a fixed distance that the swelling does not stretch,
    // while the cap label stays on the centre and swells along.
    EXPECT_EQ(b->Label()->PosFinal(), Vector2(0, 100 - XRoundButton::ROUNDBUTTONTEXT_OFFSET));
    EXPECT_EQ(b->CapLabel()->PosFinal(), Vector2(0, 100));
    // A click, and the default lockout of half a second after it.
    Frame(*b, std::nullopt);
    EXPECT_NEAR(b->GetInputDisableTimer(), 0.5f, 1e-6f);
    b->Destroy();
}

TEST_F(RoundButtonTest, ColourAlphaAndDrawLayerReachOnlyTheirParts) {
    auto b = Make(TYPE::SQUARE);
    // Set before the parts are added, because each takes its layer from the button at that moment:
    // the label one below, the cap label one above and the medal two above.
    b->SetDrawLayer(100);
    b->AddLabel(0, 0);
    b->AddCapLabel(0, 0);
    b->AddMedal(40, 40, 15, 1);
    EXPECT_EQ(b->Label()->GetDrawLayer(), 99);
    EXPECT_EQ(b->CapLabel()->GetDrawLayer(), 101);
    EXPECT_EQ(b->Medal()->GetDrawLayer(), 102);
    // Later layer changes move the button alone.
    b->SetDrawLayer(300);
    EXPECT_EQ(b->GetDrawLayer(), 300);
    EXPECT_EQ(b->Label()->GetDrawLayer(), 99);
    EXPECT_EQ(b->Medal()->GetDrawLayer(), 102);

    // The colour passes to the cap label and the medal; the label stays white and the ring keeps
    // its own tint.
    b->SetColor(0.2f, 0.4f, 0.6f);
    const Color tint{0.2f, 0.4f, 0.6f, 1};
    EXPECT_TRUE(SameRgb(QuadColor(*b), tint));
    EXPECT_TRUE(SameRgb(QuadColor(*b->CapLabel()), tint));
    EXPECT_TRUE(SameRgb(QuadColor(*b->Medal()), tint));
    EXPECT_TRUE(SameRgb(QuadColor(*b->Label()), Color::white()));
    EXPECT_TRUE(SameRgb(QuadColor(*b->RingEffect()), {0.8f, 0.6f, 0.4f, 1}));

    // Alpha reaches the label too, unlike the colour, but not the ring, whose alpha belongs to its
    // effect.
    b->SetAlpha(0.5f);
    for (const JSprite* s : {static_cast<const JSprite*>(b.get()), b->Label(), b->CapLabel(), b->Medal()})
        EXPECT_FLOAT_EQ(s->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(b->RingEffect()->GetAlpha(), 0.0f);

    // The medal's alpha comes from its switch at every layout.
    b->SetAlpha(1.0f);
    EXPECT_FLOAT_EQ(b->Medal()->GetAlpha(), 1.0f);
    // SetAlpha has made the medal visible for the moment. Its switch is off until ShowMedal, so
    // this layout takes the alpha back to 0.
    b->Transform();
    EXPECT_FLOAT_EQ(b->Medal()->GetAlpha(), 0.0f);
    b->ShowMedal(true);
    b->Transform();
    EXPECT_FLOAT_EQ(b->Medal()->GetAlpha(), 1.0f);
    b->Destroy();
}

TEST_F(RoundButtonTest, MedalStandsOnTheButtonsPointAndTurnsWithIt) {
    auto b = Make(TYPE::ROUND, {100, 50});
    // The arguments are the point on the button, the medal's own rotation in degrees and the
    // picture frame, as the checks below show.
    b->AddMedal(40, 30, 15, 1);
    EXPECT_EQ(b->Medal()->UVFrameIndex(), 1);
    EXPECT_EQ(b->Medal()->GetSize(), Vector2(64, 96));
    EXPECT_FLOAT_EQ(b->Medal()->Rot(), 15.0f);
    EXPECT_EQ(QuadTexel(*b->Medal()), Vector2(static_cast<float>(WidgetParts::MEDAL.FrameX(1)),
                                              static_cast<float>(WidgetParts::MEDAL.FrameY(1))));
    b->SetScale(2.0f);
    b->SetRotation(90.0f);
    b->Transform();
    // (40, 30) scaled by 2 and turned a quarter anticlockwise.
    EXPECT_NEAR(b->Medal()->PosFinal().x, 100 - 60, 1e-3f);
    // Scaled, the point is (80, 60), and the quarter turn makes it (-60, 80). Added to the
    // button's (100, 50) this gives (40, 130).
    EXPECT_NEAR(b->Medal()->PosFinal().y, 50 + 80, 1e-3f);
    EXPECT_EQ(b->Medal()->Scale(), Vector2(2, 2));
    b->Destroy();
}

TEST_F(RoundButtonTest, CaptionsTakeTheLanguageVersion) {
    struct Case {
        XGlobal::LANGUAGE language;
        Vector2 label, capLabel;
    };
    // The label's versions lie side by side, 160 texels apart, from 100 to 580. The cap label's
    // are stacked downwards in steps of 48, from 600 to 456. Both steps equal the caption's own
    // width or height.
    const std::vector<Case> cases = {
        {XGlobal::LANGUAGE::ENGLISH, {100, 300}, {500, 600}},
        {XGlobal::LANGUAGE::JAPANESE, {260, 300}, {500, 552}},
        {XGlobal::LANGUAGE::CHINESE, {420, 300}, {500, 504}},
        {XGlobal::LANGUAGE::KOREAN, {580, 300}, {500, 456}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        // Must be in place before the captions are added, since that is when the version is
        // picked. The guard puts the old language back at the end of every pass.
        LanguageGuard language(c.language);
        auto b = Make(TYPE::OVAL);
        b->AddLabel(100, 300);
        b->AddCapLabel(500, 600);
        EXPECT_EQ(QuadTexel(*b->Label()), c.label);
        EXPECT_EQ(QuadTexel(*b->CapLabel()), c.capLabel);
        EXPECT_EQ(b->Label()->GetSize(), Vector2(160, 40));
        EXPECT_EQ(b->CapLabel()->GetSize(), Vector2(236, 48));
        b->Destroy();
    }
}

TEST_F(RoundButtonTest, ShowAndDestroyTakeEveryPart) {
    auto b = Make(TYPE::WIDE);
    b->AddLabel(0, 0);
    b->AddCapLabel(0, 0);
    b->AddMedal(0, 0, 0, 0);
    // Collected before Destroy, as the getters return null afterwards. The button must not be
    // asked for its parts again through these pointers once it is destroyed.
    const std::vector<const JSprite*> parts = {b.get(), b->RingEffect(), b->Label(), b->CapLabel(), b->Medal()};
    b->Show(false);
    for (const JSprite* s : parts) EXPECT_TRUE(QuadHidden(*s));
    b->Show(true);
    for (const JSprite* s : parts) EXPECT_FALSE(QuadHidden(*s));

    b->Destroy();
    EXPECT_EQ(b->RingEffect(), nullptr);
    EXPECT_EQ(b->Medal(), nullptr);
    EXPECT_EQ(w.layer(kLayer).QuadCount(), 0u);
    // The ring lies in a layer of its own, so an empty button layer alone would not show that its
    // quad is gone.
    EXPECT_EQ(w.layer(XSpriteLayerNames::HUDPARTICLEFRONT).QuadCount(), 0u);
    // Updated and laid out after its end, a button does nothing.
    b->Update(WidgetScene::kDt);
    b->Transform();
}

TEST(RoundButtonType, AnUnknownTypeMakesARoundButton) {
    WidgetScene w;
    XRoundButton b(w.manager(), static_cast<XRoundButton::TYPE>(7));
    // The type is already ROUND before Create, so the constructor replaces the bad value and
    // everything later sees a valid one.
    EXPECT_EQ(b.Type(), XRoundButton::TYPE::ROUND);
    b.Create(kLayer);
    EXPECT_EQ(b.GetSize(), Vector2(128, 128));
    b.Destroy();
}
