/*
 * Exercises a HostSpriteLayer against a real HostScene, checking where quad corners land and what
 * happens to a quad's slot, counts and draw order. Quads are added for scene objects that act as
 * their clients. The tests then change quad or client and read back corners, vertices or counters.
 * Moving a client changes nothing until TransformQuad is called, and changing a draw layer
 * reorders nothing until Sort is called. Quad ids stay tied to one quad, so a slot can be reused
 * without old ids reaching the new occupant.
 */
#include <gtest/gtest.h>

#include "platform/HostScene.h"
#include "platform/HostSpriteLayer.h"

namespace {
struct LayerFixture : ::testing::Test {
    // Must stay declared before layer, whose initialiser takes this address. Members are built in
    // declaration order and destroyed in reverse, so the scene outlives the layer that points at
    // it.
    HostScene scene;
    HostSpriteLayer layer{&scene, HostMaterial{}};

    // The client's transform is filled in before AddQuad, so the layer finds its final position,
    // turn and scale from the start. The quad itself still has zero size until SetSize.
    HostSpriteLayer::QuadId AddAt(Vector3 pos, float rotZ = 0.0f, Vector3 scale = Vector3::one()) {
        const ObjectHandle client = scene.Create("Sprite");
        HostObject* obj = scene.Get(client);
        obj->transform.position = pos;
        obj->transform.SetRotationZ(rotZ);
        obj->transform.localScale = scale;
        return layer.AddQuad(client);
    }
    // Corners run from top-left (0) through bottom-left (1) to bottom-right (2). The tolerance
    // absorbs the float error of the sine and cosine in rotated cases.
    void ExpectCorner(HostSpriteLayer::QuadId q, int i, float x, float y) {
        const Vector3 c = layer.GetCorner(q, i);
        EXPECT_NEAR(c.x, x, 1e-4f) << "corner " << i;
        EXPECT_NEAR(c.y, y, 1e-4f) << "corner " << i;
    }
};
}  // namespace

TEST_F(LayerFixture, NewQuadDefaults) {
    const auto q = AddAt({0, 0, 0});
    EXPECT_EQ(layer.GetWidth(q), 0.0f);
    EXPECT_EQ(layer.GetUV(q), Vector2());
    EXPECT_EQ(layer.GetUVDimensions(q), Vector2());
    EXPECT_EQ(layer.GetOffset(q), Vector3());
    EXPECT_EQ(layer.GetColor(q), Color::white());
    EXPECT_EQ(layer.GetDrawLayer(q), 0);
    EXPECT_FALSE(layer.IsHidden(q));
}

TEST_F(LayerFixture, CornersAreStoredUntilTheQuadIsTransformed) {
    const auto q = AddAt({100, 50, 0}, 90.0f, {2, 1, 1});
    layer.SetOffset(q, {10, 0, 0});
    layer.SetSize(q, 4, 2);
    // Local corner (offset -2, +1) scaled by (2, 1) is (16, 1); turned 90 degrees it is (-1, 16).
    ExpectCorner(q, 0, 99, 66);
    // Opposite corner by the same steps: (10 + 2, -1) scaled is (24, -1), turned it is (1, 24),
    // and the client at (100, 50) brings it to (101, 74). The offset is thus scaled and turned
    // together with the corner.
    ExpectCorner(q, 2, 101, 74);
    // The client moves but the stored corner must not, which is what the repeated check of (99,
    // 66) shows.
    scene.Get(layer.GetClient(q))->transform.position = Vector3(0, 0, 0);
    ExpectCorner(q, 0, 99, 66);
    layer.TransformQuad(q);
    ExpectCorner(q, 0, -1, 16);
    // Back to no offset in x and y (depth does not place corners): (-4, 1) turned is (-1, -4).
    layer.SetOffset(q, {0, 0, 5});
    layer.TransformQuad(q);
    ExpectCorner(q, 0, -1, -4);
}

TEST_F(LayerFixture, HiddenQuadsLieAtTheOriginAndComeBackWhole) {
    const auto q = AddAt({10, 10, 0});
    layer.SetSize(q, 2, 2);
    layer.TransformQuad(q);
    layer.SetHidden(q, true);
    for (int i = 0; i < 4; ++i) ExpectCorner(q, i, 0, 0);
    scene.Get(layer.GetClient(q))->transform.position = Vector3(20, 20, 0);
    // Transforming a hidden quad must not bring its corners back from the origin, yet the client's
    // new position must not be lost either.
    layer.TransformQuad(q);
    for (int i = 0; i < 4; ++i) ExpectCorner(q, i, 0, 0);
    layer.SetColor(q, Color(1, 0, 0, 0.5f));
    layer.SetHidden(q, false);
    // Showing the quad places it without another TransformQuad: client (20, 20) minus half of the
    // 2 by 2 size gives (19, 19), not the (9, 9) from before it was hidden.
    ExpectCorner(q, 1, 19, 19);
    EXPECT_EQ(layer.Vertices()[q.index * 4].r, 255);
    // Alpha is rounded, not truncated: 0.5 * 255 = 127.5 becomes 128. The colour was set while the
    // quad was hidden and still has to reach the vertices.
    EXPECT_EQ(layer.Vertices()[q.index * 4].a, 128);
}

TEST_F(LayerFixture, MirroredUVs) {
    const auto q = AddAt({0, 0, 0});
    layer.SetUV(q, {0.3984375f, 0});
    // A negative width runs u backwards from its start: 0.3984375 - 0.015625 = 0.3828125 on the
    // right-hand corners. The v start belongs to the bottom edge, so the top-left corner gets 0 +
    // 0.03125.
    layer.SetUVDimensions(q, {-0.015625f, 0.03125f});
    const auto& v = layer.Vertices();
    EXPECT_FLOAT_EQ(v[q.index * 4 + 0].u, 0.3984375f);  // top-left takes the right edge of the frame
    EXPECT_FLOAT_EQ(v[q.index * 4 + 2].u, 0.3828125f);
    EXPECT_FLOAT_EQ(v[q.index * 4 + 0].v, 0.03125f);
    EXPECT_FLOAT_EQ(v[q.index * 4 + 1].v, 0.0f);
}

TEST_F(LayerFixture, SortIsStableAndOnlyOnRequest) {
    const auto a = AddAt({0, 0, 0});
    const auto b = AddAt({0, 0, 0});
    const auto c = AddAt({0, 0, 0});
    layer.SetDrawLayer(a, 5);
    layer.SetDrawLayer(b, 1);
    layer.SetDrawLayer(c, 5);
    // Still the order of adding, although b already has the lowest draw layer.
    EXPECT_EQ(layer.DrawOrder(), (std::vector<HostSpriteLayer::QuadId>{a, b, c}));
    layer.Sort();
    // The tie between a and c at layer 5 keeps their earlier order, with a first.
    EXPECT_EQ(layer.DrawOrder(), (std::vector<HostSpriteLayer::QuadId>{b, a, c}));
}

TEST_F(LayerFixture, RemovedSlotsAreReusedUnderANewId) {
    const auto a = AddAt({0, 0, 0});
    const auto b = AddAt({0, 0, 0});
    layer.SetColor(a, Color(0, 0, 0, 0));
    EXPECT_EQ(layer.TranslucentQuadCount(), 1u);
    layer.RemoveQuad(a);
    EXPECT_FALSE(layer.IsValid(a));
    // Empties the record of changed vertices, so a DirtyEnd of 0 below means that TransformQuad
    // touched nothing.
    layer.ClearChanges();
    layer.TransformQuad(a);
    EXPECT_EQ(layer.DirtyEnd(), 0u) << "a removed quad is not placed again";
    EXPECT_EQ(layer.QuadCount(), 1u);
    EXPECT_EQ(layer.TranslucentQuadCount(), 0u) << "a removed quad no longer counts";
    const auto c = AddAt({0, 0, 0});
    EXPECT_EQ(c.index, a.index) << "the slot is reused";
    // Same index but a different id: the rest of the id tells the new occupant from the removed
    // one.
    EXPECT_NE(c, a);
    EXPECT_EQ(layer.GetColor(c), Color::white()) << "a reused slot starts fresh";
    // Draw order follows adding, not slot numbers: c sits in the lower slot but comes after b.
    EXPECT_EQ(layer.DrawOrder(), (std::vector<HostSpriteLayer::QuadId>{b, c}));

    // The old id names nothing any more: calls on it leave the quad now in its slot alone.
    EXPECT_FALSE(layer.IsValid(a));
    layer.SetColor(a, Color(1, 0, 0, 0.5f));
    layer.SetSize(a, 50, 50);
    layer.SetSize(c, 10, 10);
    layer.ClearChanges();
    layer.TransformQuad(a);
    // Index 99 lies far beyond the two slots in use, so the call must reject it before reaching
    // any vertex.
    layer.TransformQuad({99, 1});
    EXPECT_EQ(layer.DirtyEnd(), 0u) << "neither an old id nor one that never was moves a quad";
    layer.SetSize(c, 0, 0);
    layer.RemoveQuad(a);
    EXPECT_TRUE(layer.IsValid(c));
    EXPECT_EQ(layer.GetColor(c), Color::white());
    EXPECT_EQ(layer.GetWidth(c), 0.0f);
    EXPECT_EQ(layer.QuadCount(), 2u);
    // Had the half-transparent colour set through the old id reached c, this count would be 1.
    EXPECT_EQ(layer.TranslucentQuadCount(), 0u);
    // Nor do ids that never were.
    layer.RemoveQuad({99, 1});
    // Reading through an unknown id gives a zero vector rather than failing.
    EXPECT_EQ(layer.GetCorner({99, 1}, 0), Vector3());
    EXPECT_FALSE(layer.IsValid(HostSpriteLayer::kNoQuad));
}

// A quad keeps its client's transform between frames; once the client is gone (and its slot holds
// a new object) the quad is placed by its offset alone, never by what took the client's place.
TEST_F(LayerFixture, QuadOutlivingItsClientStandsAtItsOffset) {
    const auto q = AddAt({100, 50, 0});
    layer.SetOffset(q, {10, 0, 0});
    layer.SetSize(q, 4, 2);
    ExpectCorner(q, 0, 108, 51);
    const ObjectHandle client = layer.GetClient(q);
    scene.Destroy(client);
    // The destroyed client's slot has to be released before Create, or the successor could not
    // land in it and the test would prove nothing.
    scene.FlushDestroyed();
    const ObjectHandle successor = scene.Create("Other");
    ASSERT_EQ(successor.index, client.index) << "the client's slot is reused";
    scene.Get(successor)->transform.position = Vector3(-300, -300, 0);
    layer.TransformQuad(q);
    // Offset 10 minus half the width of 4 is 8, and half the height of 2 is 1. Following the
    // successor at (-300, -300) would give (-292, -299) instead.
    ExpectCorner(q, 0, 8, 1);
    ExpectCorner(q, 2, 12, -1);
}

// The count the renderer skips a layer by: a quad counts while it is shown and not wholly
// transparent, whatever order those change in.
TEST_F(LayerFixture, VisibleQuadsAreThoseShownAndNotWhollyTransparent) {
    const auto a = AddAt({0, 0, 0});
    const auto b = AddAt({0, 0, 0});
    EXPECT_EQ(layer.VisibleQuadCount(), 2u);
    struct Step {
        const char* what;
        void (*change)(HostSpriteLayer&, HostSpriteLayer::QuadId);
        size_t visible;
    };
    // The steps run in order on the same quad and build on each other, so their order matters.
    // Quad b stays visible throughout and supplies the 1 that remains. Visibility is judged on the
    // alpha byte: 0.01 * 255 = 2.55 leaves a nonzero byte, while 0.001 * 255 = 0.255 rounds to 0.
    const Step steps[] = {
        {"hidden", [](HostSpriteLayer& l, HostSpriteLayer::QuadId q) { l.SetHidden(q, true); }, 1},
        {"hidden again", [](HostSpriteLayer& l, HostSpriteLayer::QuadId q) { l.SetHidden(q, true); }, 1},
        {"made clear while hidden",
         [](HostSpriteLayer& l, HostSpriteLayer::QuadId q) { l.SetColor(q, Color(1, 1, 1, 0)); }, 1},
        {"shown but clear", [](HostSpriteLayer& l, HostSpriteLayer::QuadId q) { l.SetHidden(q, false); }, 1},
        {"faint", [](HostSpriteLayer& l, HostSpriteLayer::QuadId q) { l.SetColor(q, Color(1, 1, 1, 0.01f)); }, 2},
        {"below a byte", [](HostSpriteLayer& l, HostSpriteLayer::QuadId q) { l.SetColor(q, Color(1, 1, 1, 0.001f)); },
         1},
        {"opaque", [](HostSpriteLayer& l, HostSpriteLayer::QuadId q) { l.SetColor(q, Color::white()); }, 2},
        {"removed", [](HostSpriteLayer& l, HostSpriteLayer::QuadId q) { l.RemoveQuad(q); }, 1},
        {"removed twice", [](HostSpriteLayer& l, HostSpriteLayer::QuadId q) { l.RemoveQuad(q); }, 1},
    };
    for (const Step& s : steps) {
        s.change(layer, a);
        EXPECT_EQ(layer.VisibleQuadCount(), s.visible) << s.what;
    }
    layer.SetColor(b, Color(0, 0, 0, 0));
    EXPECT_EQ(layer.VisibleQuadCount(), 0u);
    AddAt({0, 0, 0});
    EXPECT_EQ(layer.VisibleQuadCount(), 1u) << "a quad in a reused slot starts shown";
}
