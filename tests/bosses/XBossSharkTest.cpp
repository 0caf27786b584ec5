#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/SharkTestSupport.h"
#include "bosses/XEffectLaserCharge.h"
#include "bosses/XEffectLaserFlash.h"
#include "framework/JAnimSprite.h"
#include "framework/JSprite.h"
#include "game/XBullet.h"
#include "game/XRangManager.h"
#include "platform/HostSpriteLayer.h"

using namespace boss_test;
using PART = XBossShark::PART;

namespace {
// Which face circles are on.
std::vector<int> EnabledCircles(const JSprite& face) {
    std::vector<int> on;
    for (size_t i = 0; i < face.CollideObjList().size(); ++i)
        if (face.CollideObjList()[i]->Enabled()) on.push_back(static_cast<int>(i));
    return on;
}

std::vector<int> FrameCircles(int k) { return {0, 3 * k + 1, 3 * k + 2, 3 * k + 3}; }

// Every shape of the parts whose shapes SetFlip makes, relative to the boss.
std::vector<Vector2> ShapePositions(const XBossShark& shark) {
    std::vector<Vector2> v;
    for (PART p : {PART::FACE, PART::BODY, PART::FIN0, PART::FIN1, PART::TAIL, PART::ARM, PART::LEG})
        for (const auto& shape : shark.Part(p)->CollideObjList()) v.push_back(shape->PosFinal() - shark.PosFinal());
    return v;
}
}  // namespace

// Built hidden with its two beams as its bullet list; the shapes, drawn offsets and explosion
// areas come only with the first SetFlip, which leaves all sixteen face circles on.
TEST_F(SharkTest, ShapesComeWithTheFirstFlip) {
    EXPECT_EQ(shark.State(), XBossBase::HIDDEN);
    EXPECT_EQ(shark.Life(), 450);
    EXPECT_EQ(shark.NumStones(), 95);
    EXPECT_EQ(shark.TotalExp(), 320);
    ASSERT_EQ(shark.BulletRefList().size(), 2u);
    EXPECT_EQ(shark.BulletRefList()[0], shark.Beam(0));
    EXPECT_EQ(shark.BulletRefList()[1], shark.Beam(1));
    EXPECT_TRUE(shark.Face()->CollideObjList().empty());
    EXPECT_TRUE(shark.ExplosionAreas().empty());
    EXPECT_EQ(shark.Part(PART::FIN1)->CollideObjList().size(), 1u) << "made by Create";
    for (PART p : {PART::FACE, PART::BODY, PART::FIN0, PART::TAIL, PART::ARM, PART::LEG})
        EXPECT_FALSE(shark.Part(p)->Shown());

    shark.SetFlip(false);
    EXPECT_EQ(shark.Face()->CollideObjList().size(), 16u);
    EXPECT_EQ(EnabledCircles(*shark.Face()).size(), 16u);
    EXPECT_EQ(shark.ExplosionAreas().size(), 4u);
    const size_t counts[] = {4, 2, 1, 6, 2, 2};
    const PART parts[] = {PART::BODY, PART::FIN0, PART::FIN1, PART::TAIL, PART::ARM, PART::LEG};
    for (size_t i = 0; i < std::size(parts); ++i)
        EXPECT_EQ(shark.Part(parts[i])->CollideObjList().size(), counts[i]) << i;
    shark.Show(true);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(shark.Beam(i)->Shown()) << "the laser alone shows the beams";
        EXPECT_FALSE(shark.Flash(i)->Shown());
        EXPECT_FALSE(shark.Charge(i)->Shown());
    }
}

// Facing left, every shape, drawn offset and explosion area is the right-facing one mirrored, the
// pictures are flipped and the cannons rest at 140 and 220 instead of 220 and 140.
TEST_F(SharkTest, ShapesMirrorAfterSetFlipTrue) {
    shark.SetPos(30.0f, -40.0f);
    shark.SetFlip(false);
    shark.Transform();
    const std::vector<Vector2> right = ShapePositions(shark);
    const std::vector<XBossBase::JCircle> areas = shark.ExplosionAreas();
    const Vector2 bodyOffset = shark.Part(PART::BODY)->PosOffset();
    EXPECT_FLOAT_EQ(shark.Cannon(0)->RotFinal(), 220.0f);
    EXPECT_FLOAT_EQ(shark.Cannon(1)->RotFinal(), 140.0f);

    shark.SetFlip(true);
    shark.Transform();
    const std::vector<Vector2> left = ShapePositions(shark);
    ASSERT_EQ(left.size(), right.size());
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_NEAR(left[i].x, -right[i].x, 1e-3f) << i;
        EXPECT_NEAR(left[i].y, right[i].y, 1e-3f) << i;
    }
    ASSERT_EQ(shark.ExplosionAreas().size(), areas.size());
    for (size_t i = 0; i < areas.size(); ++i) {
        EXPECT_EQ(shark.ExplosionAreas()[i].pos, Vector2(-areas[i].pos.x, areas[i].pos.y));
        EXPECT_EQ(shark.ExplosionAreas()[i].radius, areas[i].radius);
    }
    EXPECT_EQ(shark.Part(PART::BODY)->PosOffset(), Vector2(-bodyOffset.x, bodyOffset.y));
    EXPECT_EQ(shark.Part(PART::BODY)->PosOffset(), Vector2(64.0f, 0.0f));
    EXPECT_FLOAT_EQ(shark.Cannon(0)->RotFinal(), 140.0f);
    EXPECT_FLOAT_EQ(shark.Cannon(1)->RotFinal(), 220.0f);
    for (PART p : {PART::FACE, PART::BODY, PART::FIN0, PART::FIN1, PART::TAIL, PART::ARM, PART::LEG})
        EXPECT_TRUE(shark.Part(p)->UVFlippedH());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shark.Gun(i)->UVFlippedH());
    EXPECT_TRUE(shark.Cannon(0)->UVFlippedH());
    // The face now sits on the left: its head circle 40 px right of the face's centre.
    EXPECT_NEAR(shark.Face()->CollideObjList()[0]->PosFinal().x - shark.PosFinal().x, -148.0f + 40.0f, 1e-3f);
}

// Only the face takes damage: a boomerang on any other part bounces (a hit is reported) with the
// no-damage sound. Arm, leg, cannons and their bases are remembered; body, tail and fins are not.
// A damaging hit flashes face, body, fins, tail, arm, leg and cannons, not the guns or lamps.
TEST_F(SharkTest, OnlyTheFaceTakesDamage) {
    StartAttack(shark);
    shark.SetFlip(false);
    shark.Show(true);
    shark.SetPos(0.0f, 0.0f);
    shark.Transform();
    Rang rang(&game);
    const int power = game.RangManager()->Power();
    struct Case {
        const char* what;
        const JScreenObj* part;
        size_t shape;
        const JScreenObj* remembered;
        bool bDamage;
    };
    const Case cases[] = {
        {"face head circle", shark.Face(), 0, shark.Face(), true},
        {"face mouth circle", shark.Face(), 1, shark.Face(), true},
        {"body", shark.Part(PART::BODY), 1, nullptr, false},
        {"body's back end", shark.Part(PART::BODY), 3, nullptr, false},
        {"tail", shark.Part(PART::TAIL), 3, nullptr, false},
        {"back fin", shark.Part(PART::FIN0), 0, nullptr, false},
        {"belly fin", shark.Part(PART::FIN1), 0, nullptr, false},
        {"arm", shark.Part(PART::ARM), 1, shark.Part(PART::ARM), false},
        {"leg", shark.Part(PART::LEG), 1, shark.Part(PART::LEG), false},
        {"cannon 1", shark.Cannon(1), 0, nullptr, false},
        {"cannon base 1", shark.CannonBase(1), 0, shark.CannonBase(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shark.Update(0.2f);  // any hit flash is over (the shark moves on)
        shark.SetPos(0.0f, 0.0f);
        shark.Transform();
        const int life = shark.Life();
        play.ClearSounds();
        ASSERT_TRUE(rang.HitAt(shark, c.part->CollideObjList()[c.shape]->PosFinal()));
        if (c.part == shark.Cannon(1)) {
            // The cannon lies over its base, which is tested first.
            EXPECT_TRUE(shark.LastCollidedChildObj() == shark.Cannon(1) ||
                        shark.LastCollidedChildObj() == shark.CannonBase(1));
        } else {
            EXPECT_EQ(shark.LastCollidedChildObj(), c.remembered);
        }
        EXPECT_EQ(shark.Life(), c.bDamage ? life - power : life);
        EXPECT_EQ(play.CountPlayed("Sound/EnemyDamage"), c.bDamage ? 1 : 0);
        EXPECT_EQ(play.CountPlayed("Sound/EnemyNoDamage"), c.bDamage ? 0 : 1);
        for (PART p : {PART::FACE, PART::BODY, PART::FIN0, PART::FIN1, PART::TAIL, PART::ARM, PART::LEG})
            EXPECT_EQ(shark.Part(p)->HitEffectDuration() > 0.0f, c.bDamage) << static_cast<int>(p);
        EXPECT_EQ(shark.Cannon(0)->HitEffectDuration() > 0.0f, c.bDamage);
        EXPECT_EQ(shark.Gun(0)->HitEffectDuration(), 0.0f);
        EXPECT_EQ(shark.GunLamp(0)->HitEffectDuration(), 0.0f);
    }
    EXPECT_FALSE(rang.HitAt(shark, {0.0f, 300.0f})) << "off the shark";

    shark.SetAttackState(XBossShark::WAIT_HIDDEN);
    EXPECT_FALSE(rang.HitAt(shark, shark.Face()->CollideObjList()[0]->PosFinal())) << "hidden";
    shark.SetAttackState(XBossShark::MOVE_ACROSS);
    shark.Update(FRAME);
    shark.SetLife(0);
    shark.Update(FRAME);
    ASSERT_EQ(shark.State(), XBossBase::DEATH);
    EXPECT_FALSE(rang.HitAt(shark, shark.Face()->CollideObjList()[0]->PosFinal())) << "no collision in the death show";
}

// The mouth circles follow the face frame shown: the head circle and the three of that frame.
// Stopped at frame 0 for the spiral, only circles 0 to 3 stay on.
TEST_F(SharkTest, MouthCirclesFollowTheFrame) {
    ASSERT_GT(EnterRow(2), 0);
    ASSERT_EQ(shark.AttackState(), XBossShark::MOVE_IN);
    std::vector<int> framesSeen;
    for (int i = 0; i < 90; ++i) {
        shark.Update(FRAME);
        const int k = shark.Face()->UVFrameIndex();
        if (framesSeen.empty() || framesSeen.back() != k) framesSeen.push_back(k);
        ASSERT_EQ(EnabledCircles(*shark.Face()), FrameCircles(k)) << "frame " << k;
    }
    EXPECT_GE(framesSeen.size(), 4u) << "frames 0, 1, 2, 1 over 0.65 s";

    ASSERT_GT(RunTo(XBossShark::SHOOT), 0);
    RunFor(shark, 1.5f);
    EXPECT_FALSE(shark.Face()->IsAnimPlaying());
    EXPECT_EQ(shark.Face()->UVFrameIndex(), 0);
    EXPECT_EQ(EnabledCircles(*shark.Face()), (std::vector<int>{0, 1, 2, 3}));
    // A hit just beside the head circle, on a frame 2 mouth circle only, finds nothing of the face.
    const auto& circles = shark.Face()->CollideObjList();
    const Vector2 wideOpen = circles[13]->PosFinal();
    bool bInOthers = false;
    for (int i : {0, 1, 2, 3})
        bInOthers |= (circles[static_cast<size_t>(i)]->PosFinal() - wideOpen).Magnitude() < 40.0f;
    if (!bInOthers) {
        Probe probe(&game, wideOpen, 1.0f);
        EXPECT_FALSE(shark.Face()->CheckCollision(&probe.obj()));
    }
}

// The pictures, idle motion and lamps: guns show one picture each, lamps start black and glow
// with their gun's phase, tail and arm swing together and the leg against them.
TEST_F(SharkTest, IdleMotionAndLamps) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shark.Gun(i)->UVFrameIndex(), i);
    EXPECT_EQ(shark.GunLamp(0)->GetColor().r, 0.0f);
    EXPECT_EQ(shark.Face()->GetNumUVFrames(), 5);
    EXPECT_EQ(shark.Face()->GetSize(), Vector2(144, 144));
    EXPECT_EQ(shark.Part(PART::BODY)->GetSize(), Vector2(384, 176));
    EXPECT_EQ(shark.Beam(0)->GetNumUVFrames(), 2);
    ASSERT_GT(EnterRow(1), 0);
    play.Step(20);  // the scene time moves on; the shark is stepped by hand
    shark.Update(FRAME);
    const float tail = std::remainder(shark.Part(PART::TAIL)->Rot(), 360.0f);
    EXPECT_NE(tail, 0.0f);
    EXPECT_NEAR(std::remainder(shark.Part(PART::ARM)->Rot(), 360.0f), tail, 1e-3f);
    EXPECT_NEAR(std::remainder(shark.Part(PART::LEG)->Rot(), 360.0f), -0.9f * tail, 1e-3f);
    const float r = shark.GunLamp(0)->GetColor().r;
    EXPECT_NEAR(shark.GunLamp(0)->GetColor().g, r * 0.25f, 1e-4f);
    EXPECT_NE(shark.GunLamp(0)->GetColor().r, shark.GunLamp(1)->GetColor().r);
}

// Destroy releases every quad the shark made, in every layer, and a second Destroy finds nothing.
TEST(XBossShark, DestroyReleasesEveryQuad) {
    PlayFixture play;
    XGameManager& game = play.Game();
    const char* layers[] = {XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT, XGameLayers::PARTICLE_BACK,
                            XGameLayers::PARTICLE_FRONT};
    std::vector<size_t> before;
    for (const char* l : layers) before.push_back(play.Layer(l)->QuadCount());
    {
        XBossShark shark(&game);
        shark.Create();
        EXPECT_EQ(play.Layer(XGameLayers::PARTICLE_BACK)->QuadCount(), before[2] + 2) << "the beams";
        StartAttack(shark);
        shark.Update(FRAME);
        shark.Destroy();
        shark.Destroy();
        EXPECT_EQ(shark.Face(), nullptr);
        EXPECT_TRUE(shark.BulletRefList().empty());
    }
    for (size_t i = 0; i < std::size(layers); ++i)
        EXPECT_EQ(play.Layer(layers[i])->QuadCount(), before[i]) << layers[i];
}
