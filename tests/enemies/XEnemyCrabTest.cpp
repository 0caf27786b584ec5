/*
 * Runs the crab through its walk across the screen, its claw movement and its setup values. Each
 * test makes its crabs directly with MakeCrab instead of through the manager, so they move only
 * when the test updates them. The walk alternates between MOVE and WAIT, and the tests find the
 * stops and the claw swing by watching for that change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyTestSupport.h"
#include "enemies/XEnemyCrab.h"

namespace {
// The layer 580 given here is the base for the part layers checked further down. The tests call
// Destroy on the crab themselves before the scene goes out of scope.
std::unique_ptr<XEnemyCrab> MakeCrab(EnemyScene& scene, bool bGold) {
    auto crab = std::make_unique<XEnemyCrab>(&scene.Game());
    crab->CreateCrab(bGold);
    crab->SetDrawLayer(580);
    crab->SetState(XEnemyBase::STANDBY, true);
    return crab;
}

// Rotations past 180 become negative, so 350 reads as -10 and the size of a swing can be taken
// with fabs on either side of zero.
float SignedAngle(float rot) { return rot > 180.0f ? rot - 360.0f : rot; }
}  // namespace

TEST(XEnemyCrab, WalksAcrossWithThreeStopsAndLeavesAfter20AndAHalfSeconds) {
    EnemyScene scene;
    auto crab = MakeCrab(scene, false);
    EXPECT_EQ(crab->Pos(), Vector2(-400.0f, 0.0f));
    // Off screen in standby it cannot be hit.
    EXPECT_FALSE(crab->CheckCollision(scene.MakeRang(crab->Pos(), false).get()));
    crab->StartAttack();
    EXPECT_TRUE(crab->CheckCollision(scene.MakeRang(crab->Pos(), false).get()));
    std::vector<float> stops;
    int frames = 0;
    while (crab->State() == XEnemyBase::ATTACK && frames < 60 * 30) {
        // The state is read before the update, so the frame that turns MOVE into WAIT is caught
        // once and the x taken there is the stop.
        const int before = crab->AttackState();
        crab->Update(kFrame);
        ++frames;
        if (before == XEnemyCrab::MOVE && crab->AttackState() == XEnemyCrab::WAIT) stops.push_back(crab->Pos().x);
        // The walk stays on the centre line.
        EXPECT_FLOAT_EQ(crab->Pos().y, 0.0f);
    }
    EXPECT_EQ(crab->State(), XEnemyBase::HIDDEN);
    // Compared without tolerance: the crab has to land exactly on each stop, since an overshoot by
    // part of a frame's step would fail.
    EXPECT_EQ(stops, (std::vector<float>{-200.0f, 0.0f, 200.0f}));
    // 4 x 1 s of walking and 3 x 5.5 s of waiting.
    EXPECT_NEAR(frames / 60.0f, 20.5f, 0.1f);
    crab->Destroy();
}

TEST(XEnemyCrab, ClawsWaveWhileWaitingAndEaseBackAfterwards) {
    EnemyScene scene;
    auto crab = MakeCrab(scene, true);
    crab->StartAttack();
    while (crab->AttackState() != XEnemyCrab::WAIT) crab->Update(kFrame);
    // Snapping claws, still legs.
    EXPECT_EQ(crab->Claw(0).GetAnimIndex(), XEnemyKind::SEQ_ATTACK);
    EXPECT_EQ(crab->Parts().At(XEnemyCrab::LEG_LEFT).GetAnimIndex(), XEnemyKind::SEQ_ATTACK);
    float maxSwing = 0.0f;
    while (crab->AttackState() == XEnemyCrab::WAIT) {
        crab->Update(kFrame);
        maxSwing = std::max(maxSwing, std::fabs(SignedAngle(crab->Claw(0).RotOffset())));
    }
    EXPECT_GT(maxSwing, 10.0f);
    EXPECT_LE(maxSwing, 20.5f);
    // The target drops to zero as soon as the wait ends, while the shown angle still lags behind
    // it; the next check relies on that gap.
    EXPECT_FLOAT_EQ(crab->ClawTargetRot(0), 0.0f);
    // Not at once: over a few frames.
    const float justAfter = std::fabs(SignedAngle(crab->Claw(0).RotOffset()));
    EXPECT_GT(justAfter, 5.0f);
    // Thirty frames are half of the one-second walk, so the claws are measured while the crab is
    // still on the move.
    for (int i = 0; i < 30; ++i) crab->Update(kFrame);
    EXPECT_LT(std::fabs(SignedAngle(crab->Claw(0).RotOffset())), 0.5f);
    // The claws sit at the body's reference points and move with it.
    const Vector2 claw0 = crab->Claw(0).PosFinal() - crab->PosFinal();
    EXPECT_NEAR(claw0.x, -26.0f + 11.0f, 0.6f);
    EXPECT_NEAR(claw0.y, -6.0f - 8.0f, 0.6f);
    crab->Destroy();
}

TEST(XEnemyCrab, NormalAndGoldDifferOnlyInPicturesScoreAndGems) {
    EnemyScene scene(InMode(XGlobal::GAMEMODE::SCOREATTACK_MODE));
    auto normal = MakeCrab(scene, false);
    auto gold = MakeCrab(scene, true);
    for (XEnemyCrab* crab : {normal.get(), gold.get()}) {
        SCOPED_TRACE(crab->IsGold() ? "gold" : "normal");
        EXPECT_EQ(crab->Life(), scene.Episode().m_crabLife);
        EXPECT_EQ(crab->Score(), crab->IsGold() ? 5000 : 3000);
        EXPECT_TRUE(crab->DropHeart());
        int gems = 0;
        // The episode holds one count per stone type, and the drop list one entry per gem, so the
        // sum must match its size.
        for (int n : crab->IsGold() ? scene.Episode().m_crabStonesGold : scene.Episode().m_crabStones) gems += n;
        EXPECT_EQ(static_cast<int>(crab->DropStoneList().size()), gems);
        EXPECT_EQ(crab->GetSize(), Vector2(64.0f, 64.0f));
        // Stops the test here on a wrong count, because the loop below indexes the parts.
        ASSERT_EQ(crab->Parts().Count(), XEnemyCrab::NUM_PARTS);
        // Legs 64 x 64, claws 48 x 48 and 64 x 48, three frames each, from the kind's own pictures.
        const Vector2 sizes[] = {{64, 64}, {64, 64}, {48, 48}, {64, 48}};
        for (int i = 0; i < XEnemyCrab::NUM_PARTS; ++i) {
            EXPECT_EQ(crab->Parts().At(i).GetSize(), sizes[i]);
            EXPECT_EQ(crab->Parts().At(i).GetNumUVFrames(), 3);
            EXPECT_EQ(crab->Parts().At(i).GetUVSize().x, static_cast<int>(sizes[i].x));
        }
        EXPECT_EQ(crab->GetNumUVFrames(), 2);
        EXPECT_EQ(crab->CollideObjList().size(), 3u);
        // Legs d, body d + 1, claws d + 2 and d + 3.
        EXPECT_EQ(crab->GetDrawLayer(), 581);
        EXPECT_EQ(crab->Claw(0).GetDrawLayer(), 582);
        EXPECT_EQ(crab->Claw(1).GetDrawLayer(), 583);
    }
    normal->Destroy();
    gold->Destroy();
}
