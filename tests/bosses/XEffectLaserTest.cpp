#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "bosses/XEffectLaserCharge.h"
#include "AtlasLayout.h"
#include "bosses/XEffectLaserFlash.h"
#include "framework/JTools.h"
#include "game/XGameLayers.h"
#include "support/SpriteTestScene.h"

namespace {
constexpr float FRAME = 1.0f / 60.0f;

class EffectScene {
public:
    EffectScene() {
        m_scene.AddLayer(XGameLayers::PARTICLE_FRONT, 1024, 1024);
        m_scene.AddLayer(XGameLayers::HUDPARTICLE_BACK, 1024, 1024);
    }
    JSceneManager* manager() { return m_scene.manager(); }
    HostSpriteLayer* layer() { return m_scene.Layer(XGameLayers::PARTICLE_FRONT); }

private:
    SpriteTestScene m_scene;
};

// How far the drawn corners of a square sprite lie from its centre, whatever its angle.
float CornerReach(const JSprite& sprite) {
    float reach = 0.0f;
    for (int i = 0; i < 4; ++i) reach = std::max(reach, Vector2::Distance(sprite.GetVertexPos(i), sprite.PosFinal()));
    return reach;
}

template <class Effect>
std::unique_ptr<Effect> Make(EffectScene& scene, Vector2 pos, float scale) {
    auto effect = std::make_unique<Effect>(scene.manager());
    effect->Create(XGameLayers::PARTICLE_FRONT);
    effect->SetPos(pos);
    effect->SetScale(scale, 5.0f);  // only the x scale counts
    effect->SetScaleOffset(3.0f);   // and never the offset
    effect->Show(true);
    effect->Transform();
    return effect;
}

template <class Effect>
void ExpectChildrenFollow(const Effect& effect, Vector2 pos, float scale) {
    ASSERT_EQ(effect.Children().size(), 3u);
    EXPECT_EQ(effect.GetSize(), Vector2()) << "the effect itself draws nothing";
    for (const auto& child : effect.Children()) {
        EXPECT_TRUE(child->Shown());
        EXPECT_EQ(child->PosFinal(), pos);
        EXPECT_FLOAT_EQ(child->Scale().x, scale);
        EXPECT_FLOAT_EQ(child->Scale().y, scale);
        EXPECT_NEAR(CornerReach(*child), 40.0f * std::sqrt(2.0f) * scale, 1e-3f);
    }
}
}  // namespace

// Both effects: hidden when created, three tinted children that take the effect's position and its
// x scale on both axes; scaled 0 they draw nothing even when shown; released with the effect.
TEST(XEffectLaser, ChildrenFollowTheEffectAndScaleZeroDrawsNothing) {
    EffectScene scene;
    const size_t quadsBefore = scene.layer()->QuadCount();
    {
        auto charge = Make<XEffectLaserCharge>(scene, {30, -40}, 2.4f);
        auto flash = Make<XEffectLaserFlash>(scene, {-10, 5}, 3.6f);
        ExpectChildrenFollow(*charge, {30, -40}, 2.4f);
        ExpectChildrenFollow(*flash, {-10, 5}, 3.6f);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(charge->Children()[k]->GetColor().r, XEffectLaserCharge::CHILD_COLOR[k].r);
            EXPECT_EQ(flash->Children()[k]->GetNumUVFrames(), 16);
        }
        charge->SetRotation(10.0f);
        charge->Transform();
        EXPECT_FLOAT_EQ(charge->Children()[2]->RotFinal(), 250.0f) << "child k turns 120 k further";

        for (JSprite* effect : {static_cast<JSprite*>(charge.get()), static_cast<JSprite*>(flash.get())}) {
            effect->SetScale(0.0f);
            effect->Update(FRAME);
            effect->Transform();
        }
        ExpectChildrenFollow(*charge, {30, -40}, 0.0f);
        ExpectChildrenFollow(*flash, {-10, 5}, 0.0f);

        charge->SetAlpha(0.25f);
        for (const auto& child : charge->Children()) EXPECT_FLOAT_EQ(child->GetAlpha(), 0.25f);
        charge->Destroy();
        flash->Destroy();
        EXPECT_EQ(scene.layer()->QuadCount(), quadsBefore);
    }
    auto fresh = std::make_unique<XEffectLaserCharge>(scene.manager());
    fresh->Create(XGameLayers::PARTICLE_FRONT);
    EXPECT_FALSE(fresh->Shown());
    for (const auto& child : fresh->Children()) EXPECT_FALSE(child->Shown());
    fresh->Create(XGameLayers::PARTICLE_FRONT);
    EXPECT_EQ(scene.layer()->QuadCount(), quadsBefore + 4) << "built again, the old children go";
    fresh->Destroy();
}

// The charge's children loop their 16 frames over 0.5, 0.4 and 0.32 s, and only while shown: a
// hidden charge stops where it was and goes on from there.
TEST(XEffectLaser, AHiddenChargePausesItsLoops) {
    EffectScene scene;
    auto charge = Make<XEffectLaserCharge>(scene, {}, 1.0f);
    const float durations[] = {0.5f, 0.4f, 0.32f};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(charge->Children()[k]->IsAnimPlaying());
        EXPECT_FLOAT_EQ(charge->Children()[k]->GetAnimSequence(0)->Duration(), durations[k]);
    }
    for (int i = 0; i < 6; ++i) charge->Update(FRAME);
    const float timeShown = charge->Children()[0]->GetAnimTime();
    const int frameShown = charge->Children()[0]->GetUVFrameIndex();
    EXPECT_NEAR(timeShown, 0.1f, 1e-4f);
    EXPECT_EQ(frameShown, 3) << "0.1 s of a 16-frame 0.5 s loop";

    charge->Show(false);
    for (int i = 0; i < 30; ++i) charge->Update(FRAME);
    EXPECT_FLOAT_EQ(charge->Children()[0]->GetAnimTime(), timeShown);
    EXPECT_EQ(charge->Children()[0]->GetUVFrameIndex(), frameShown);

    charge->Show(true);
    for (int i = 0; i < 6; ++i) charge->Update(FRAME);
    EXPECT_NEAR(charge->Children()[0]->GetAnimTime(), 0.2f, 1e-4f);
    charge->Destroy();
}

// A shown flash draws each child's frame and angle anew every update from the shared random
// source; hidden, it keeps them.
TEST(XEffectLaser, AShownFlashFlickersEveryUpdate) {
    EffectScene scene;
    JTools::SetSeed(7);
    auto flash = Make<XEffectLaserFlash>(scene, {}, 1.0f);
    auto look = [&] {
        std::vector<std::pair<int, float>> v;
        for (const auto& child : flash->Children()) v.emplace_back(child->GetUVFrameIndex(), child->Rot());
        return v;
    };
    flash->Update(FRAME);
    const auto first = look();
    flash->Update(FRAME);
    const auto second = look();
    EXPECT_NE(first, second);
    for (const auto& [frame, rot] : second) {
        EXPECT_GE(frame, 0);
        EXPECT_LT(frame, 16);
        EXPECT_GE(rot, 0.0f);
        EXPECT_LT(rot, 360.0f);
    }
    flash->Transform();
    EXPECT_FLOAT_EQ(flash->Children()[1]->RotFinal(), second[1].second) << "a flash child keeps its own angle";
    flash->Show(false);
    flash->Update(FRAME);
    EXPECT_EQ(look(), second);
    flash->Destroy();
}

// The overlays' layers read another atlas than the play layers: a flash there cuts its frames from
// the overlays' own blaze, or it would show whatever lies at the play atlas's coordinates.
TEST(XEffectLaser, AFlashCutsItsFramesFromItsLayersAtlas) {
    struct Case {
        const char* layer;
        const AtlasRegion& region;
    };
    const Case cases[] = {{XGameLayers::PARTICLE_FRONT, Atlas::Particle::LaserFlash},
                          {XGameLayers::HUDPARTICLE_BACK, Atlas::HUDParticle::LaserFlash}};
    EffectScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        XEffectLaserFlash flash(scene.manager());
        flash.Create(c.layer);
        for (const auto& child : flash.Children()) {
            ASSERT_EQ(child->GetNumUVFrames(), XEffectLaserFlash::NUM_FRAMES);
            EXPECT_EQ(child->GetUVSize(), JIntVector2(c.region.width, c.region.height));
            // The quad's lower-left UV, in texels of the 1024 x 1024 atlas.
            const Vector2 uv = child->SpriteLayer()->GetUV(child->Quad());
            EXPECT_NEAR(uv.x * 1024.0f, static_cast<float>(c.region.x), 1e-2f);
            EXPECT_NEAR(uv.y * 1024.0f, static_cast<float>(c.region.y), 1e-2f);
        }
        flash.Destroy();
    }
}
