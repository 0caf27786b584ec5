/*
 * Checks which changes to a scene move the value of StateTrace::HashQuads. Each case builds a new
 * two-layer scene, hashes it twice to show that the result is stable, applies one change through
 * the scene or its layers, and hashes again. The table says whether the value must differ, so a
 * property added to the hash or left out of it should get a row here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/StateTrace.h"
#include "platform/HostScene.h"
#include "platform/HostSpriteLayer.h"

namespace {

// Two layers of two quads each, one quad hidden: the smallest scene in which every part of a
// layer's look can move on its own.
struct TwoLayers {
    HostScene scene;
    // back and front point to objects held by the scene above and are kept across later Create
    // calls, so they rely on those objects staying in place.
    HostObject* back;
    HostObject* front;
    // a and b belong to the back layer, hidden and c to the front one. An id is only passed to the
    // layer that gave it.
    HostSpriteLayer::QuadId a, b, hidden, c;
    // Kept because two cases move the object itself and not its quad.
    ObjectHandle clientA;

    TwoLayers() {
        back = scene.Get(scene.Create("SpriteManager_Back"));
        front = scene.Get(scene.Create("SpriteManager_Front"));
        // The layers must be attached before the first Add below, which dereferences spriteLayer.
        scene.AddSpriteLayer(back->handle(), HostMaterial{"Material/Back", nullptr, HostMaterial::Blend::Alpha,
                                                          HostMaterial::Shader::Sprite});
        scene.AddSpriteLayer(front->handle(), HostMaterial{"Material/Front", nullptr, HostMaterial::Blend::Alpha,
                                                           HostMaterial::Shader::Sprite});
        clientA = scene.Create("A");
        scene.Get(clientA)->transform.position = {10.0f, 20.0f, 0.0f};
        a = Add(*back->spriteLayer, clientA, 32.0f);
        b = Add(*back->spriteLayer, scene.Create("B"), 16.0f);
        hidden = Add(*front->spriteLayer, scene.Create("Hidden"), 8.0f);
        front->spriteLayer->SetHidden(hidden, true);
        c = Add(*front->spriteLayer, scene.Create("C"), 64.0f);
    }
    // Every quad gets the same UV rectangle and a square size, so the four differ in client and
    // size: 32, 16, 8 and 64.
    static HostSpriteLayer::QuadId Add(HostSpriteLayer& layer, ObjectHandle client, float size) {
        const HostSpriteLayer::QuadId q = layer.AddQuad(client);
        layer.SetSize(q, size, size);
        layer.SetUVRect(q, {0.25f, 0.5f}, {0.125f, 0.125f});
        return q;
    }
    HostSpriteLayer& Back() { return *back->spriteLayer; }
    HostSpriteLayer& Front() { return *front->spriteLayer; }
};

}  // namespace

// Whatever a player could see of a layer moves the hash, down to one bit of a float; a hidden
// quad's look does not, and neither does hashing itself.
TEST(StateTrace, QuadHashMovesWithEveryVisibleChangeOnly) {
    struct Case {
        const char* what;
        std::function<void(TwoLayers&)> change;
        bool moves;
    };
    const Case cases[] = {
        {"nothing", [](TwoLayers&) {}, false},
        {"a position by one bit",
         [](TwoLayers& s) {
             HostTransform& t = s.scene.Get(s.clientA)->transform;
             // The next float above 10 is 10 + 2^-20, about 0.00000095 more, so a hash taken over
             // rounded or printed values would miss it.
             t.position.x = std::nextafter(t.position.x, 100.0f);
             // Called after the move, so that the quad takes up its client's new position.
             s.Back().TransformQuad(s.a);
         },
         true},
        {"a rotation",
         [](TwoLayers& s) {
             s.scene.Get(s.clientA)->transform.SetRotationZ(90.0f);
             s.Back().TransformQuad(s.a);
         },
         true},
        {"a size", [](TwoLayers& s) { s.Back().SetSize(s.b, 16.0f, 17.0f); }, true},
        {"a UV", [](TwoLayers& s) { s.Back().SetUVRect(s.b, {0.25f, 0.625f}, {0.125f, 0.125f}); }, true},
        {"a colour", [](TwoLayers& s) { s.Front().SetColor(s.c, Color{1.0f, 0.5f, 1.0f, 1.0f}); }, true},
        {"an alpha", [](TwoLayers& s) { s.Front().SetColor(s.c, Color{1.0f, 1.0f, 1.0f, 0.5f}); }, true},
        {"a draw layer", [](TwoLayers& s) { s.Front().SetDrawLayer(s.c, 3); }, true},
        {"the drawing order",
         [](TwoLayers& s) {
             // The draw layer is raised first and Sort applies it, which puts a behind b in the
             // drawing sequence. The case before sets a draw layer without sorting.
             s.Back().SetDrawLayer(s.a, 1);
             s.Back().Sort();
         },
         true},
        {"a quad shown", [](TwoLayers& s) { s.Front().SetHidden(s.hidden, false); }, true},
        {"a quad hidden", [](TwoLayers& s) { s.Back().SetHidden(s.b, true); }, true},
        {"a quad removed", [](TwoLayers& s) { s.Back().RemoveQuad(s.b); }, true},
        {"a layer's renderer off", [](TwoLayers& s) { s.front->rendererEnabled = false; }, true},
        {"a layer's order", [](TwoLayers& s) { s.Front().SetLayerOrder(5); }, true},
        {"a layer's material",
         [](TwoLayers& s) {
             // Only the material's name differs from the one the layer started with; the texture
             // is null in both, so the name has to count.
             s.Back().SetMaterial(HostMaterial{"Material/MatBack02", nullptr, HostMaterial::Blend::Alpha,
                                               HostMaterial::Shader::Sprite});
         },
         true},
        {"a layer's blending",
         [](TwoLayers& s) {
             // Here the name stays the same and only the blend mode differs.
             s.Back().SetMaterial(HostMaterial{"Material/Back", nullptr, HostMaterial::Blend::Additive,
                                               HostMaterial::Shader::Sprite});
         },
         true},
        {"a hidden quad's colour and UV",
         [](TwoLayers& s) {
             // The quad stays hidden throughout. Showing it is a case of its own above, and that
             // one must move the hash.
             s.Front().SetColor(s.hidden, Color{0.0f, 0.0f, 0.0f, 0.5f});
             s.Front().SetUVRect(s.hidden, {0.0f, 0.0f}, {1.0f, 1.0f});
         },
         false},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the changes from adding up.
        TwoLayers scene;
        const uint64_t before = StateTrace::HashQuads(scene.scene);
        // Hashing twice before the change shows that the call leaves the scene as it was;
        // otherwise a difference found later could come from the hashing itself.
        EXPECT_EQ(StateTrace::HashQuads(scene.scene), before) << c.what;
        c.change(scene);
        if (c.moves) EXPECT_NE(StateTrace::HashQuads(scene.scene), before) << c.what;
        else EXPECT_EQ(StateTrace::HashQuads(scene.scene), before) << c.what;
    }
}
