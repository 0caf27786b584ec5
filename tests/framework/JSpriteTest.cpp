/*
 * Drives JSprite through a test scene of host layers and reads back what it wrote to its quads: UV
 * rectangles, corners, colours, hidden flags, draw order and change records. Most tests start from
 * MakeSmall, which builds a sprite, transforms it and wipes the change records of two layers, so
 * later checks see just what the test itself caused. Setters for position, size, scale and
 * rotation take effect on the corners at the next Transform, while UV changes, Show and the hit
 * flash reach the quads at once. Later tests cover destroyed objects, absent layers and bad
 * arguments, where calls must do nothing or log a limited number of lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "framework/JSprite.h"
#include "support/SpriteTestScene.h"

namespace {
// Absolute tolerance. One texture pixel of a 1024 atlas is about 0.00098 in UV, roughly ten times
// this, so a UV that is off by a pixel still fails.
constexpr float kEps = 1e-4f;
constexpr float kFrame = 1.0f / 60.0f;
const std::string kChara = "SpriteManager_GameChara";
const std::string kHit = "SpriteManager_GameCharaHit";
const std::string kTall = "SpriteManager_Tall";

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

// Shared fixture with two square atlases and one tall one. The layers exist before a test body
// runs, so sprites can find them by name.
class JSpriteTest : public ::testing::Test {
protected:
    JSpriteTest()
        : chara(scene.AddLayer(kChara, 1024, 1024)), hit(scene.AddLayer(kHit, 1024, 1024)),
          tall(scene.AddLayer(kTall, 1024, 2048)) {}

    // A 16 x 32 sprite cut from the 1024 x 1024 atlas, transformed, with the layers' change
    // records cleared.
    void MakeSmall(JSprite& s, bool bWithHit = false) {
        if (bWithHit)
            s.Create(kChara, kHit);
        else
            s.Create(kChara);
        // Create sizes the sprite and its UV region to the whole atlas, so both must be cut down
        // to 16 x 32 here.
        s.SetSize(16, 32);
        s.SetUVSize(16, 32);
        s.Transform();
        // With the records cleared, DirtyBegin() == DirtyEnd() means nothing was written to the
        // layer since this point.
        chara.ClearChanges();
        hit.ClearChanges();
    }

    // Must stay ahead of the references: members are initialised in declaration order, and the
    // constructor binds the references to layers it adds to this scene.
    SpriteTestScene scene;
    HostSpriteLayer& chara;
    HostSpriteLayer& hit;
    HostSpriteLayer& tall;
};
}  // namespace

TEST_F(JSpriteTest, CreateShowsTheWholeAtlasAtItsNaturalSize) {
    JSprite s(scene.manager());
    s.Create(kTall);
    EXPECT_EQ(s.GetSize(), Vector2(1024, 2048));
    EXPECT_EQ(s.GetUVSize(), JIntVector2(1024, 2048));
    EXPECT_EQ(s.GetTextureSize(), JIntVector2(1024, 2048));
    EXPECT_EQ(s.GetNumUVFrames(), 1);
    EXPECT_EQ(tall.GetUV(s.Quad()), Vector2(0, 0));
    EXPECT_EQ(tall.GetUVDimensions(s.Quad()), Vector2(1, 1));
    // Create leaves the size flag raised, and the first Transform lowers it after placing the
    // corners.
    EXPECT_TRUE(s.SizeChangeNeeded());
    EXPECT_EQ(s.QuadHit(), HostSpriteLayer::kNoQuad);
    s.Transform();
    // A sprite at the origin is centred by default, so 1024 x 2048 reaches half its size to either
    // side: 512 and 1024.
    ExpectNear(s.FindMinPos(), Vector2(-512, -1024));
    ExpectNear(s.FindMaxPos(), Vector2(512, 1024));
    EXPECT_FALSE(s.SizeChangeNeeded());

    JSprite withHit(scene.manager());
    withHit.Create(kChara, kHit);
    ASSERT_NE(withHit.QuadHit(), HostSpriteLayer::kNoQuad);
    // The hit quad is built along with the main one but starts hidden; StartHitEffect is what
    // shows it.
    EXPECT_TRUE(hit.IsHidden(withHit.QuadHit()));
}

TEST_F(JSpriteTest, FrameToUV) {
    struct Case {
        const char* name;
        bool flipH, flipV;
        Vector2 offset;
        Vector2 uv, dim;
    };
    // The frame starts at pixel 392: 392 / 1024 = 0.3828125, and its size is 16 / 1024 = 0.015625
    // by 32 / 1024 = 0.03125. Mirroring starts at the far edge with a negative size: (392 + 16) /
    // 1024 = 0.3984375, width -0.015625. The offset case adds pixels before dividing: (392 + 8) /
    // 1024 = 0.390625.
    const Case cases[] = {
        {"plain", false, false, {0, 0}, {0.3828125f, 0}, {0.015625f, 0.03125f}},
        {"mirrored left-right", true, false, {0, 0}, {0.3984375f, 0}, {-0.015625f, 0.03125f}},
        {"mirrored top-bottom", false, true, {0, 0}, {0.3828125f, 0.03125f}, {0.015625f, -0.03125f}},
        {"offset by 8, 16 texture pixels", false, false, {8, 16}, {0.390625f, 0.015625f}, {0.015625f, 0.03125f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JSprite s(scene.manager());
        MakeSmall(s, true);
        s.SetUVFrame(0, 392, 0);
        s.SetUVFlipH(c.flipH);
        s.SetUVFlipV(c.flipV);
        s.SetUVOffset(c.offset.x, c.offset.y);
        // The main and the hit quad must carry the same UV rectangle, or the flash would show a
        // different picture from the sprite.
        for (HostSpriteLayer* layer : {&chara, &hit}) {
            const HostSpriteLayer::QuadId q = layer == &chara ? s.Quad() : s.QuadHit();
            ExpectNear(layer->GetUV(q), c.uv);
            ExpectNear(layer->GetUVDimensions(q), c.dim);
        }
    }
}

TEST_F(JSpriteTest, FramesAppendAndOffsetsWrap) {
    JSprite s(scene.manager());
    MakeSmall(s);
    // Create already defined frame 0, so index 1 is the next free one and appends.
    s.SetUVFrame(1, 16, 0);
    s.SetUVFrame(5, 64, 32);  // beyond the end: becomes frame 2
    EXPECT_EQ(s.GetNumUVFrames(), 3);
    s.SetUVFrameIndex(2, false);
    ExpectNear(chara.GetUV(s.Quad()), Vector2(64.0f / 1024, 32.0f / 1024));
    // Redefining the frame shown refreshes the quad at once.
    s.SetUVFrame(2, 128, 0);
    ExpectNear(chara.GetUV(s.Quad()), Vector2(128.0f / 1024, 0));

    // Offsets wrap by the 1024-pixel texture size into a non-negative range: -10 becomes 1014.
    // Shifting wraps too: 1020 + 10 = 1030 becomes 6.
    s.SetUVOffset(-10, 0);
    EXPECT_FLOAT_EQ(s.UVOffset().x, 1014.0f);
    s.SetUVOffsetY(1020);
    s.ShiftUVOffsetY(10);
    EXPECT_FLOAT_EQ(s.UVOffset().y, 6.0f);
}

TEST_F(JSpriteTest, PixelSnapping) {
    struct Case {
        bool bPixelPerfect;
        Vector2 pos, drawn;
    };
    for (const Case& c : {Case{true, {10.7f, -3.2f}, {9.5f, -2.5f}}, Case{false, {10.7f, -3.2f}, {10.7f, -3.2f}},
                          Case{true, {-0.4f, 0.9f}, {-0.5f, 0.5f}}}) {
        SCOPED_TRACE(c.bPixelPerfect);
        JSprite s(scene.manager());
        MakeSmall(s);
        s.SetPixelPerfect(c.bPixelPerfect);
        s.SetPos(c.pos);
        s.Transform();
        ExpectNear(s.GetSpriteTransform()->position.xy(), c.drawn);
        // The middle of the bounds equals the drawn position because the default alignment is
        // centred; this proves the corners were snapped along with the transform.
        ExpectNear((s.FindMinPos() + s.FindMaxPos()) * 0.5f, c.drawn);
    }

    // A move within the same pixel draws at the same place, raises no flag and leaves the shapes.
    JSprite s(scene.manager());
    MakeSmall(s);
    s.SetPixelPerfect(true);
    s.AddCollideCircle(Vector2(), 4);
    s.SetPos(10.7f, -3.2f);
    s.Transform();
    // Truncates to the same pixel (10, -3) as the position before it, so no flag is raised and the
    // next Transform has nothing to do.
    s.SetPos(10.2f, -3.9f);
    EXPECT_FALSE(s.TransformNeeded());
    s.Transform();
    // The circle holds the unsnapped position of the last Transform that did work, neither the
    // later 10.2 nor the drawn 9.5.
    ExpectNear(s.BoundingCircle()->PosFinal(), Vector2(10.7f, -3.2f));
    ExpectNear(s.GetSpriteTransform()->position.xy(), Vector2(9.5f, -2.5f));
}

// Left alignment adds half the width to the position. That term is stored when size or alignment
// is set, and is multiplied by the scale again when the corners are placed.
TEST_F(JSpriteTest, AlignmentTermKeepsTheScaleItWasComputedAt) {
    JSprite s(scene.manager());
    MakeSmall(s);
    s.SetAlignH(JScreenObj::HALIGN::LEFT);
    s.Transform();
    EXPECT_NEAR(s.FindMinPos().x, 0, kEps);
    EXPECT_NEAR(s.FindMaxPos().x, 16, kEps);
    // The stored term is 8, taken at scale 1. At scale 2 it becomes 16 and cancels the half width
    // of 16, so the left edge stays at 0.
    s.SetScale(2);
    s.Transform();
    EXPECT_NEAR(s.FindMinPos().x, 0, kEps);
    EXPECT_NEAR(s.FindMaxPos().x, 32, kEps);
    // The term is now 8 * 2 = 16 and is scaled once more to 32, so the edges lie at 32 - 16 = 16
    // and 32 + 16 = 48.
    s.SetSize(16, 32);  // sized again at scale 2: the term now holds twice the half width
    s.Transform();
    EXPECT_NEAR(s.FindMinPos().x, 16, kEps);
    EXPECT_NEAR(s.FindMaxPos().x, 48, kEps);
}

TEST_F(JSpriteTest, AlignmentEdges) {
    struct Case {
        JScreenObj::HALIGN h;
        JScreenObj::VALIGN v;
        Vector2 min, max;
    };
    using H = JScreenObj::HALIGN;
    using V = JScreenObj::VALIGN;
    // The position is the anchor and y points up. LEFT with BOTTOM grows right and up from (100,
    // 50) by 16 x 32; RIGHT with TOP grows left and down; CENTER spreads 8 and 16 to either side.
    const Case cases[] = {
        {H::LEFT, V::BOTTOM, {100, 50}, {116, 82}},
        {H::RIGHT, V::TOP, {84, 18}, {100, 50}},
        {H::CENTER, V::CENTER, {92, 34}, {108, 66}},
    };
    for (const Case& c : cases) {
        JSprite s(scene.manager());
        MakeSmall(s);
        s.SetPos(100, 50);
        s.SetAlignH(c.h);
        s.SetAlignV(c.v);
        s.Transform();
        ExpectNear(s.FindMinPos(), c.min);
        ExpectNear(s.FindMaxPos(), c.max);
    }
}

TEST_F(JSpriteTest, TurnedAndScaledCorners) {
    JSprite s(scene.manager());
    MakeSmall(s);
    s.SetSize(20, 10);
    s.SetPos(100, 0);
    s.SetScale(2);
    s.SetRotation(90);
    s.Transform();
    // Top-left (-10, 5), scaled to (-20, 10), turned a quarter to (-10, -20).
    ExpectNear(s.GetVertexPos(0), Vector2(90, -20));
    // The opposite corner: (10, -5), scaled to (20, -10), turned to (10, 20), then moved by 100 in
    // x.
    ExpectNear(s.GetVertexPos(2), Vector2(110, 20));
    // Corner indices run from 0 to 3; outside that range the answer is the zero vector.
    EXPECT_EQ(s.GetVertexPos(4), Vector2());
    EXPECT_EQ(s.GetVertexPos(-1), Vector2());
    // A hidden sprite reports zero bounds, so a caller must not take them for a real place.
    s.Show(false);
    EXPECT_EQ(s.FindMinPos(), Vector2());
    EXPECT_EQ(s.FindMaxPos(), Vector2());
}

TEST_F(JSpriteTest, HitFlashLastsItsDurationInFrames) {
    JSprite s(scene.manager());
    MakeSmall(s, true);
    s.SetPos(40, 0);
    s.Transform();
    s.StartHitEffect(0.1f);
    ASSERT_FALSE(hit.IsHidden(s.QuadHit()));
    EXPECT_EQ(hit.GetColor(s.QuadHit()), Color::white());
    // Corner 1 lies on the left edge: 40 - 16 / 2 = 32, so the hit quad sits where the moved
    // sprite is.
    EXPECT_NEAR(hit.GetCorner(s.QuadHit(), 1).x, 32, kEps);
    // Six frames of 1/60 s sum to 0.1 in float: the sixth update ends it.
    for (int frame = 1; frame <= 5; ++frame) {
        s.Update(kFrame);
        ASSERT_FALSE(hit.IsHidden(s.QuadHit())) << frame;
    }
    s.Update(kFrame);
    EXPECT_TRUE(hit.IsHidden(s.QuadHit()));
    // The end of the flash hides the hit quad alone; the main quad keeps showing.
    EXPECT_FALSE(chara.IsHidden(s.Quad()));
}

TEST_F(JSpriteTest, HitFlashOnAHiddenSpriteShowsOnlyOnceShown) {
    JSprite s(scene.manager());
    MakeSmall(s, true);
    s.Show(false);
    // The flash starts counting although its quad must stay hidden with the sprite.
    s.StartHitEffect(0.1f);
    EXPECT_TRUE(hit.IsHidden(s.QuadHit()));
    // These two updates use up flash time while hidden. With the three after Show(true) that makes
    // five of the six frames, so the next one ends the flash.
    s.Update(kFrame);
    s.Update(kFrame);
    s.Show(true);
    EXPECT_FALSE(hit.IsHidden(s.QuadHit()));
    s.Update(kFrame);
    s.Update(kFrame);
    s.Update(kFrame);
    EXPECT_FALSE(hit.IsHidden(s.QuadHit()));
    s.Update(kFrame);
    EXPECT_TRUE(hit.IsHidden(s.QuadHit()));
    // Hiding and showing after the flash leaves the hit quad hidden.
    s.Show(false);
    s.Show(true);
    EXPECT_TRUE(hit.IsHidden(s.QuadHit()));
}

TEST_F(JSpriteTest, HitFlashThatCannotRunDoesNothing) {
    JSprite withHit(scene.manager());
    MakeSmall(withHit, true);
    // NaN is in the list because it fails every ordered comparison, so a plain test for d <= 0
    // would let it through.
    for (float d : {0.0f, -1.0f, std::nanf("")}) {
        withHit.StartHitEffect(d);
        EXPECT_TRUE(hit.IsHidden(withHit.QuadHit())) << d;
        EXPECT_FLOAT_EQ(withHit.HitEffectDuration(), 0.0f);
    }
    JSprite plain(scene.manager());
    MakeSmall(plain);
    plain.StartHitEffect(0.1f);
    EXPECT_FLOAT_EQ(plain.HitEffectDuration(), 0.0f);
    // The one quad belongs to withHit. The sprite built without a hit layer must not gain a quad
    // when asked to flash.
    EXPECT_EQ(hit.QuadCount(), 1u);
}

TEST_F(JSpriteTest, ShowActsOnlyOnAChange) {
    JSprite s(scene.manager());
    MakeSmall(s);
    // The sprite is already shown, so the call must neither raise the size flag nor mark the quad
    // as changed.
    s.Show(true);
    EXPECT_FALSE(s.SizeChangeNeeded());
    EXPECT_EQ(chara.DirtyBegin(), chara.DirtyEnd());
    s.Show(false);
    EXPECT_TRUE(chara.IsHidden(s.Quad()));
    // A real change raises the flag, so that the next Transform deals with the corners again.
    EXPECT_TRUE(s.SizeChangeNeeded());
}

TEST_F(JSpriteTest, HiddenTransformMovesShapesButNotQuads) {
    JSprite s(scene.manager());
    MakeSmall(s);
    s.AddCollideCircle(Vector2(), 4);
    s.Show(false);
    // Uses up the flag that hiding raised, so the records cleared next contain nothing left over
    // from it.
    s.Transform();
    chara.ClearChanges();
    s.SetPos(50, 0);
    s.Transform();
    // Collision shapes follow the sprite even while it is hidden, and the flags are lowered as
    // usual, but the layer gets no write.
    ExpectNear(s.BoundingCircle()->PosFinal(), Vector2(50, 0));
    EXPECT_FALSE(s.TransformNeeded());
    EXPECT_FALSE(s.SizeChangeNeeded());
    EXPECT_EQ(chara.DirtyBegin(), chara.DirtyEnd());
    // Showing raises the size flag, which makes the next Transform write the corners for the
    // position set while hidden: 50 - 8 = 42.
    s.Show(true);
    s.Transform();
    ExpectNear(s.FindMinPos(), Vector2(42, -16));
}

TEST_F(JSpriteTest, UnchangedValuesWriteNothing) {
    JSprite s(scene.manager());
    MakeSmall(s, true);
    s.SetPos(10, 20);
    s.SetScale(1.5f);
    s.SetRotation(30);
    s.SetColor(0.5f, 0.5f, 0.5f);
    s.SetAlpha(0.5f);
    s.SetUVFrame(1, 16, 0);
    // Frame 1 is made current here, so that selecting it again below counts as no change.
    s.SetUVFrameIndex(1, false);
    s.Transform();
    chara.ClearChanges();
    hit.ClearChanges();

    s.SetPos(10, 20);
    s.SetScale(1.5f);
    // 390 degrees is the same angle as 30 once wrapped by 360, so it must not count as a change.
    s.SetRotation(390);
    s.SetSize(16, 32);
    s.SetAlignH(JScreenObj::HALIGN::CENTER);
    s.SetColor(0.5f, 0.5f, 0.5f);
    s.SetAlpha(0.5f);
    s.SetUVFrameIndex(1, false);
    s.SetUVSize(16, 32);
    s.Show(true);
    EXPECT_FALSE(s.TransformNeeded());
    EXPECT_FALSE(s.SizeChangeNeeded());
    s.Transform();
    // The records are compared after a further Transform, because a flag raised by mistake would
    // lead to a layer write only there.
    EXPECT_EQ(chara.DirtyBegin(), chara.DirtyEnd());
    EXPECT_EQ(hit.DirtyBegin(), hit.DirtyEnd());
}

TEST_F(JSpriteTest, FrameChangedIsAMulticastEventWithUnsubscribe) {
    JSprite s(scene.manager());
    MakeSmall(s);
    s.SetUVFrame(1, 16, 0);
    int first = 0, second = 0;
    const auto token = s.eventFrameChanged.Subscribe([&](JSprite& sender) {
        EXPECT_EQ(&sender, &s);
        ++first;
    });
    // The token is dropped on purpose: the handler stays subscribed without it, as the final count
    // of 4 shows.
    s.eventFrameChanged.Subscribe([&](JSprite&) { ++second; });

    s.SetUVFlipH(true);
    // The flag is already set, so this second call raises no event.
    s.SetUVFlipH(true);
    EXPECT_EQ(first, 1);
    s.SetUVFrameIndex(0, false);  // already shown
    EXPECT_EQ(first, 1);
    // With true as second argument the event is raised although frame 0 is already shown.
    s.SetUVFrameIndex(0, true);
    EXPECT_EQ(first, 2);
    s.SetUVFrameIndex(1, false);
    EXPECT_EQ(first, 3);
    EXPECT_TRUE(s.eventFrameChanged.Unsubscribe(token));
    // A token works once; a second removal reports false.
    EXPECT_FALSE(s.eventFrameChanged.Unsubscribe(token));
    s.SetUVFlipV(true);
    EXPECT_EQ(first, 3);
    // The second handler saw the same three events as the first, plus the vertical flip after the
    // first one had left.
    EXPECT_EQ(second, 4);
}

TEST_F(JSpriteTest, AlphaAndColour) {
    JSprite s(scene.manager());
    MakeSmall(s, true);
    struct Case {
        float set, stored;
    };
    // Alpha is held to 0..1, and NaN is stored as 0 so it can't spread into the vertex colours.
    for (const Case& c : {Case{1.5f, 1}, Case{-0.2f, 0}, Case{0.25f, 0.25f}, Case{std::nanf(""), 0}}) {
        s.SetAlpha(c.set);
        EXPECT_FLOAT_EQ(s.GetAlpha(), c.stored) << c.set;
    }
    s.SetAlpha(0.25f);
    // The alpha of the passed colour is ignored: the stored alpha stays 0.25, and GetColor reports
    // 1 in its place.
    s.SetColor(Color(0.2f, 0.3f, 0.4f, 0.9f));
    EXPECT_FLOAT_EQ(s.GetAlpha(), 0.25f);
    EXPECT_EQ(s.GetColor(), Color(0.2f, 0.3f, 0.4f, 1.0f));
    s.StartHitEffect(1.0f);
    // The flash is plain white whatever tint and alpha the sprite has.
    EXPECT_EQ(hit.GetColor(s.QuadHit()), Color::white());
}

TEST_F(JSpriteTest, DrawLayersAndSorting) {
    JSprite a(scene.manager()), b(scene.manager());
    MakeSmall(a, true);
    MakeSmall(b, true);
    a.SetDrawLayer(400);
    b.SetDrawLayer(100);
    EXPECT_EQ(a.GetDrawLayer(), 400);
    EXPECT_EQ(hit.GetDrawLayer(a.QuadHit()), 400);
    // Quad a was built first and stays in front of the list, even though its layer number is the
    // higher one, until the order is sorted.
    EXPECT_EQ(chara.DrawOrder().front(), a.Quad());  // nothing moves before the sort
    JSprite::SortDrawingOrder(kChara);
    EXPECT_EQ(chara.DrawOrder().front(), b.Quad());

    LogCapture log;
    // Sorting a layer that doesn't exist logs one line and does nothing else.
    JSprite::SortDrawingOrder("SpriteManager_Nowhere");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(JSpriteTest, DestroyReleasesQuadsAndCreateBuildsFreshOnes) {
    const size_t objectsBefore = scene.host().scene().LiveCount();
    JSprite s(scene.manager());
    MakeSmall(s, true);
    s.SetUVFrame(1, 16, 0);
    s.AddCollideCircle(Vector2(), 3);
    s.AddRefPoint(Vector2(1, 1));
    // One client object for each of the two quads; shapes and reference points add none.
    EXPECT_EQ(scene.host().scene().LiveCount(), objectsBefore + 2);
    s.Destroy();
    EXPECT_EQ(s.Quad(), HostSpriteLayer::kNoQuad);
    EXPECT_EQ(s.QuadHit(), HostSpriteLayer::kNoQuad);
    EXPECT_EQ(s.GetNumUVFrames(), 0);
    EXPECT_EQ(s.BoundingCircle(), nullptr);
    EXPECT_TRUE(s.RefPointList().empty());
    EXPECT_EQ(chara.QuadCount(), 0u);
    EXPECT_EQ(hit.QuadCount(), 0u);
    EXPECT_EQ(scene.host().scene().LiveCount(), objectsBefore);

    s.Create();  // the layer names are kept
    EXPECT_EQ(chara.QuadCount(), 1u);
    EXPECT_EQ(hit.QuadCount(), 1u);
    // The rebuilt sprite has the single default frame; the frame added before Destroy is gone.
    EXPECT_EQ(s.GetNumUVFrames(), 1);

    // A sprite built again keeps its scale on the new quads.
    s.SetScale(2);
    s.Destroy();
    s.Create();
    s.SetSize(16, 32);
    s.Transform();
    // Half of 16 x 32 is (8, 16), doubled by the kept scale to (16, 32).
    ExpectNear(s.FindMaxPos(), Vector2(16, 32));
}

TEST_F(JSpriteTest, SpriteGoneWithoutDestroyReleasesItsQuads) {
    {
        JSprite s(scene.manager());
        MakeSmall(s, true);
        s.Create();  // a second build replaces the first instead of orphaning it
        EXPECT_EQ(chara.QuadCount(), 1u);
    }
    // Leaving the block ran the destructor, which must give back both quads without an explicit
    // Destroy.
    EXPECT_EQ(chara.QuadCount(), 0u);
    EXPECT_EQ(hit.QuadCount(), 0u);
}

// A sprite used before it is built has nothing to reach; once built it must reach its new quads
// at once, though building creates objects without destroying any.
TEST_F(JSpriteTest, ASpriteUsedBeforeItIsBuiltReachesItsQuadsOnceBuilt) {
    JSprite s(scene.manager());
    s.SetPos(5, 5);
    s.SetRotation(10);
    // Runs with no quads at all, so anything the sprite remembers from a failed look-up here must
    // not outlive the Create below.
    s.Transform();
    EXPECT_EQ(s.GetSpriteTransform(), nullptr);
    MakeSmall(s, true);
    s.SetPos(20, 10);
    s.Transform();
    ASSERT_NE(s.GetSpriteTransform(), nullptr);
    ExpectNear(s.GetSpriteTransform()->position.xy(), Vector2(20, 10));
    // The rotation of 10 degrees set before the build turns the corners about the centre, so the
    // middle of the bounds is still the position.
    ExpectNear((s.FindMinPos() + s.FindMaxPos()) * 0.5f, Vector2(20, 10));
    s.StartHitEffect(1);
    EXPECT_FALSE(hit.IsHidden(s.QuadHit()));
    s.Destroy();
}

// Sprites keep their layers and clients from call to call; objects destroyed under them (a scene
// unloading, a client removed by hand) must stop being reached at once, whatever later takes their
// slots.
TEST_F(JSpriteTest, ObjectsDestroyedUnderASpriteAreNoLongerReached) {
    JSprite s(scene.manager());
    MakeSmall(s, true);
    s.SetPos(10, 10);
    s.Transform();
    HostScene& objects = scene.host().scene();
    // Removes the object that carries the sprite's transform, while the quad stays in its layer.
    objects.Destroy(chara.GetClient(s.Quad()));
    EXPECT_EQ(s.GetSpriteTransform(), nullptr);
    s.SetPos(20, 20);
    s.SetRotation(30);
    s.Transform();
    ExpectNear(s.GetVertexPos(1), Vector2(-8, -16));  // placed by its offset alone

    HostObject* layerObject = objects.FindSpriteLayer(kHit);
    ASSERT_NE(layerObject, nullptr);
    // From here on the test reads chara alone, since the fixture's hit refers to the layer whose
    // object goes away here.
    objects.Destroy(layerObject->handle());
    scene.EndFrame();
    // Slots freed above are taken by new objects, which the sprite must not mistake for its own.
    for (int i = 0; i < 4; ++i) objects.Create("Filler");
    EXPECT_EQ(s.SpriteLayerHit(), nullptr);
    s.StartHitEffect(1);
    s.SetPos(30, 30);
    s.Update(kFrame);
    s.Transform();
    // Losing the hit layer must not cost the sprite its main layer, which Destroy still needs to
    // give the quad back.
    EXPECT_EQ(s.SpriteLayer(), &chara);
    s.Destroy();
    EXPECT_EQ(chara.QuadCount(), 0u);
}

TEST_F(JSpriteTest, MissingLayerLogsOnceAndDoesNothing) {
    LogCapture log;
    JSprite s(scene.manager());
    s.Create("SpriteManager_Missing", "SpriteManager_AlsoMissing");
    EXPECT_EQ(log.Lines().size(), 2u);  // one per missing layer
    EXPECT_EQ(s.Quad(), HostSpriteLayer::kNoQuad);
    // The circle has no offset from the sprite, so the rotation and scale set below can't move its
    // centre.
    s.AddCollideCircle(Vector2(), 5);
    s.SetPos(30, 0);
    s.SetRotation(45);
    s.SetScale(2);
    s.SetSize(10, 10);
    s.SetColor(1, 0, 0);
    s.SetAlpha(0.5f);
    s.SetUVFrame(0, 16, 16);
    s.SetUVOffset(3, 3);
    s.SetUVFrameIndex(0, true);
    s.SetDrawLayer(3);
    s.Show(false);
    s.Show(true);
    s.StartHitEffect(1);
    s.Update(kFrame);
    s.Transform();
    // The count is still the two lines from Create: none of the calls above may log again, or a
    // missing layer would flood the log frame after frame.
    EXPECT_EQ(log.Lines().size(), 2u);
    // The shapes still follow the object.
    ExpectNear(s.BoundingCircle()->PosFinal(), Vector2(30, 0));
    EXPECT_EQ(s.GetVertexPos(0), Vector2());
    s.Destroy();

    // Without a scene manager there is no sprite template to clone the quad's client from.
    log.Clear();
    JSprite orphan(nullptr);
    orphan.Create(kChara);
    orphan.Transform();
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(orphan.Quad(), HostSpriteLayer::kNoQuad);
    EXPECT_EQ(chara.QuadCount(), 0u);
}

// UVs are pixels divided by the texture size, and offsets wrap by it. With a size of zero both
// would divide by zero, so the offset stays zero and the UV rectangle is left empty.
TEST_F(JSpriteTest, AtlasWithoutSizeNeverDivides) {
    scene.AddLayerWithoutTexture("SpriteManager_Blank");
    HostSpriteLayer& blank = *scene.Layer("SpriteManager_Blank");
    LogCapture log;
    JSprite s(scene.manager());
    s.Create("SpriteManager_Blank");
    s.SetUVSize(16, 16);
    s.SetUVOffset(5, 5);
    s.SetUVFlipH(true);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(s.UVOffset(), Vector2());
    EXPECT_EQ(blank.GetUV(s.Quad()), Vector2());
    EXPECT_EQ(blank.GetUVDimensions(s.Quad()), Vector2());
}

TEST_F(JSpriteTest, FrameOutsideTheDefinedOnesLogsOnceAndDoesNothing) {
    JSprite s(scene.manager());
    MakeSmall(s);
    s.SetUVFrame(0, 32, 0);
    int events = 0;
    s.eventFrameChanged.Subscribe([&](JSprite&) { ++events; });
    // Starts capturing after the setup, so the single line counted below can come from the bad
    // indices alone.
    LogCapture log;
    // Just index 0 exists. Passing true asks for an event even without a change, yet a bad index
    // must still raise none.
    for (int index : {1, -1, 7}) s.SetUVFrameIndex(index, true);
    s.SetUVFrame(-2, 0, 0);
    // Four bad calls, three selections and one definition at -2, share a single log line.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(s.GetUVFrameIndex(), 0);
    EXPECT_EQ(s.GetNumUVFrames(), 1);
    EXPECT_EQ(events, 0);
    ExpectNear(chara.GetUV(s.Quad()), Vector2(32.0f / 1024, 0));
}
