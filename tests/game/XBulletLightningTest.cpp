/*
 * Checks the lightning beam, a sprite that draws nothing itself and carries two rows of 128 px
 * segments laid end to end. Create builds the segments; the beam's position, rotation and scale
 * show in where they lie after Transform, and Update scrolls their texture while the beam is
 * shown. The first row carries the collision; the second is mirrored and scrolls at 0.6 times the
 * speed. Each test builds its own beams in the fixture's scene and compares the segments, or hits
 * on a small circle, with worked numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "AtlasLayout.h"
#include "BulletScene.h"
#include "framework/JTools.h"
#include "game/XBulletLightning.h"
#include "support/LogCapture.h"

namespace {
constexpr float FRAME = BulletScene::FRAME;

class XBulletLightningTest : public ::testing::Test {
protected:
    // Declared before the target, which is built from its manager. Beams made inside a test are
    // gone before either of them.
    BulletScene scene;
    BulletTarget target{scene.manager()};
};
}  // namespace

TEST_F(XBulletLightningTest, SegmentsLieEndToEndAlongTheBeamsDirection) {
    struct Case {
        float rot;
        Vector2 scale;
        float length;
    };
    // Seven segments: 896 px at scale 1, following the rotation and scale y; rotation 90 points left.
    const Case cases[] = {
        {0.0f, {1, 1}, 896.0f}, {90.0f, {1, 1}, 896.0f}, {180.0f, {1, 0.5f}, 448.0f}, {-45.0f, {2, 1}, 896.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("rotation " + std::to_string(c.rot));
        XBulletLightning beam(scene.manager());
        beam.Create(XGameLayers::PARTICLE_FRONT, 7);
        EXPECT_FALSE(beam.Shown());
        const Vector2 pos(-100, -300);
        beam.SetPos(pos);
        beam.SetRotation(c.rot);
        beam.SetScale(c.scale);
        // A scale offset of the beam is its own, not the segments'.
        beam.SetScaleOffset(3.0f);
        beam.Show(true);
        beam.Transform();
        EXPECT_FLOAT_EQ(beam.Length(), c.length);

        const Vector2 dir = JTools::ConvertRotToDir(c.rot);
        const JSprite* last = beam.Segment(0, 6);
        ASSERT_NE(last, nullptr);
        // The last segment's centre is half a segment short of the beam's end: 896 - 64 = 832 px
        // from pos at scale y 1, and 448 - 32 = 416 at 0.5.
        const Vector2 lastCentre = pos + dir * (c.length - 64.0f * c.scale.y);
        EXPECT_NEAR(last->PosFinal().x, lastCentre.x, 1e-2f);
        EXPECT_NEAR(last->PosFinal().y, lastCentre.y, 1e-2f);
        // 48 px times the beam's scale x; a scale offset passed on to the segments would change
        // this width.
        EXPECT_NEAR(last->GetScaledSizeX(), 48.0f * c.scale.x, 1e-3f);

        // The first row collides along the whole length, 12 x scale x wide.
        struct Probe {
            float along;
            float across;
            bool bHit;
        };
        // With a target radius of 0.5, 1 px beyond an end leaves 0.5 px clear, and 0.6 px beyond
        // the side 0.1 px. At scale x 2 the half width is 12, so 11.4 hits and 12.6 misses.
        const Probe probes[] = {{1.0f, 0.0f, true},
                                {-1.0f, 0.0f, false},
                                {c.length - 1.0f, 0.0f, true},
                                {c.length + 1.0f, 0.0f, false},
                                {c.length / 2, 6.0f * c.scale.x - 0.6f, true},
                                {c.length / 2, 6.0f * c.scale.x + 0.6f, false}};
        // Measuring along dir and at right angles to it lets the same probes fit every rotation.
        const Vector2 side = JTools::Perpendicular(dir, true);
        for (const Probe& p : probes) {
            SCOPED_TRACE("along " + std::to_string(p.along) + ", across " + std::to_string(p.across));
            target.MoveTo(pos + dir * p.along + side * p.across);
            EXPECT_EQ(target.HitBy(beam), p.bHit);
        }
        beam.Destroy();
        EXPECT_EQ(beam.NumSegments(), 0);
    }
}

TEST_F(XBulletLightningTest, TheSecondRowIsMirroredAndNeverCollides) {
    XBulletLightning beam(scene.manager());
    beam.Create(XGameLayers::PARTICLE_FRONT, 2);
    for (int j = 0; j < 2; ++j) {
        // The first index picks the row, the second the segment within it.
        EXPECT_FALSE(beam.Segment(0, j)->UVFlippedH());
        EXPECT_FALSE(beam.Segment(0, j)->CollideObjList().empty());
        EXPECT_TRUE(beam.Segment(1, j)->UVFlippedH());
        EXPECT_TRUE(beam.Segment(1, j)->CollideObjList().empty());
    }
    // Two rows of two: row 2 and segment 2 are each one past the end and give null.
    EXPECT_EQ(beam.Segment(2, 0), nullptr);
    EXPECT_EQ(beam.Segment(0, 2), nullptr);
    // The beam sprite itself draws nothing.
    EXPECT_EQ(beam.GetSize(), Vector2());
}

TEST_F(XBulletLightningTest, EachRowScrollsAtItsOwnRateWrappingEvery128) {
    struct Case {
        float effectSpeed;
        int frames;
        float v0;
        float v1;
    };
    // v = -speed x time wrapped into [0, 128): row 1 at 0.6 times row 0.
    const Case cases[] = {
        {1000.0f, 1, 128.0f - 1000.0f / 60.0f, 128.0f - 10.0f},
        {1000.0f, 60, 24.0f, 40.0f},     // 1000 = 7 x 128 + 104; 600 = 4 x 128 + 88
        {-800.0f, 60, 32.0f, 96.0f},     // the other way: 800 = 6 x 128 + 32; 480 = 3 x 128 + 96
        {XBulletLightning::DEFAULT_EFFECT_SPEED, 30, 6.0f, 106.0f},  // 250 and 150 px
    };
    // One frame at 1000 moves row 0 by 16.7 px, from 0 round to 111.3, and row 1 by 10, to 118. In
    // the default case 250 = 128 + 122 leaves 6, and 150 = 128 + 22 leaves 106.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.effectSpeed) + " for " + std::to_string(c.frames) + " frames");
        XBulletLightning beam(scene.manager());
        beam.Create(XGameLayers::PARTICLE_FRONT, 7);
        // The default case leaves the setter out, so it checks the speed a new beam starts with.
        if (c.effectSpeed != XBulletLightning::DEFAULT_EFFECT_SPEED) beam.SetEffectSpeed(c.effectSpeed);
        beam.Show(true);
        for (int i = 0; i < c.frames; ++i) beam.Update(FRAME);
        for (int j = 0; j < 7; ++j) {
            // All segments of a row share one offset, or the pattern would jump at the joints. The
            // tolerance takes up the rounding of up to 60 added steps.
            EXPECT_NEAR(beam.Segment(0, j)->UVOffset().y, c.v0, 0.05f) << j;
            EXPECT_NEAR(beam.Segment(1, j)->UVOffset().y, c.v1, 0.05f) << j;
            EXPECT_FLOAT_EQ(beam.Segment(0, j)->UVOffset().x, 0.0f);
        }
    }
}

TEST_F(XBulletLightningTest, AHiddenBeamNeitherScrollsNorCollides) {
    XBulletLightning beam(scene.manager());
    beam.Create(XGameLayers::PARTICLE_FRONT, 7);
    beam.SetEffectSpeed(1000.0f);
    beam.Transform();
    // At rotation 0 the beam points up from the origin, so the target lies on it and only the
    // hidden state prevents a hit.
    target.MoveTo(Vector2(0, 100));
    for (int i = 0; i < 10; ++i) beam.Update(FRAME);
    EXPECT_FLOAT_EQ(beam.Segment(0, 0)->UVOffset().y, 0.0f);
    EXPECT_FLOAT_EQ(beam.Segment(0, 0)->StateTime(), 0.0f);
    EXPECT_FALSE(target.HitBy(beam));

    // Shown with its collision off it scrolls and draws, and still hurts nobody.
    beam.Show(true);
    beam.SetEnableCollision(false);
    beam.Update(FRAME);
    // One frame at 1000 wraps round to 111.3, so an offset that has scrolled is above 0.
    EXPECT_GT(beam.Segment(0, 0)->UVOffset().y, 0.0f);
    EXPECT_TRUE(beam.Segment(1, 6)->Shown());
    EXPECT_FALSE(target.HitBy(beam));
    beam.SetEnableCollision(true);
    // The switch works at once, with no update in between.
    EXPECT_TRUE(target.HitBy(beam));

    beam.SetAlpha(0.25f);
    // The alpha reaches the segments, the second row's too, without another Update or Transform.
    EXPECT_FLOAT_EQ(beam.Segment(1, 3)->GetAlpha(), 0.25f);
}

TEST_F(XBulletLightningTest, TheOverlaysBeamsCutTheirSegmentsFromTheirOwnAtlas) {
    struct Case {
        const char* layer;
        const AtlasRegion& region;
    };
    // Create is given only the layer's name, so it has to find the matching region itself.
    const Case cases[] = {{XGameLayers::PARTICLE_FRONT, Atlas::Particle::Lightning},
                          {XGameLayers::HUDPARTICLE_BACK, Atlas::HUDParticle::Lightning}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        XBulletLightning beam(scene.manager());
        beam.Create(c.layer, 2);
        const JSprite* segment = beam.Segment(1, 1);
        ASSERT_EQ(segment->SpriteLayer(), scene.scene().Layer(c.layer));
        // The quad's lower-left UV, in texels of the 1024 x 1024 atlas (the mirrored row starts
        // at the right edge).
        const Vector2 uv = segment->SpriteLayer()->GetUV(segment->Quad());
        EXPECT_NEAR(uv.x * 1024.0f, static_cast<float>(c.region.x + c.region.width), 1e-2f);
        EXPECT_NEAR(uv.y * 1024.0f, static_cast<float>(c.region.y), 1e-2f);
        EXPECT_EQ(segment->GetUVSize(), JIntVector2(48, 128));
    }
}

TEST_F(XBulletLightningTest, ANegativeSegmentCountIsReportedAndBuildsNone) {
    LogCapture log;
    XBulletLightning beam(scene.manager());
    beam.Create(XGameLayers::PARTICLE_FRONT, -3);
    // One error for the whole call, not one for each row or missing segment.
    EXPECT_EQ(log.CountErrors(), 1);
    EXPECT_EQ(beam.NumSegments(), 0);
    // Show, Update, Transform and the hit test all have to cope with empty rows.
    beam.Show(true);
    beam.Update(FRAME);
    beam.Transform();
    EXPECT_FALSE(target.HitBy(beam));
    EXPECT_FLOAT_EQ(beam.Length(), 0.0f);
}

TEST_F(XBulletLightningTest, ABeamBuiltAgainKeepsOnlyItsNewSegments) {
    HostSpriteLayer* layer = scene.scene().Layer(XGameLayers::PARTICLE_FRONT);
    // Taken before the beam exists, so the counts below include the beam's own quad: 1 + 2 x 7 =
    // 15 more with seven segments, 1 + 2 x 2 = 5 with two.
    const size_t before = layer->QuadCount();
    XBulletLightning beam(scene.manager());
    beam.Create(XGameLayers::PARTICLE_FRONT, 7);
    EXPECT_EQ(layer->QuadCount(), before + 1 + 2 * 7);
    beam.Create(XGameLayers::PARTICLE_FRONT, 2);
    EXPECT_EQ(beam.NumSegments(), 2);
    // The second Create has to give back the first one's quads; 19 more instead of 5 would mean
    // that the 14 old segments were left behind.
    EXPECT_EQ(layer->QuadCount(), before + 1 + 2 * 2);
    beam.Destroy();
    EXPECT_EQ(layer->QuadCount(), before);
}
