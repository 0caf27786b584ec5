/*
 * Follows the life bar over an enemy from the hit that lights it to the end of its fade. HomeEnemy
 * supplies a motionless enemy with 12 life, ProcessHit is called directly instead of waiting for a
 * collision, and RunFor then advances the enemy, and its bar with it, by whole frames. Alpha,
 * scale and place are read from the bar's two sprites, the frame and the filling.
 */
#include <gtest/gtest.h>

#include "EnemyTestSupport.h"

namespace {
std::unique_ptr<TestEnemy> HomeEnemy(EnemyScene& scene) {
    XFormationInfo* formation = AddHomeFormation(scene.Stage(), ENEMYTYPE::STARFISH, {{0, 8}});
    auto enemy = scene.MakeEnemy(formation->m_enemyList[0].get());
    enemy->SetPos(0.0f, 200.0f);
    // TEST stands still, so only the bar changes from frame to frame.
    enemy->SetState(XEnemyBase::TEST, true);
    // Set again after the state change, so the tests start from this place whatever entering the
    // state does.
    enemy->SetPos(0.0f, 200.0f);
    // A hit here takes 3, as much as a starfish's own life, so 12 lets the enemy survive several.
    enemy->SetLife(12);
    return enemy;
}

float BarAlpha(const XEnemyBase& enemy) { return enemy.LifeBar()->SpriteFrame()->GetAlpha(); }

void RunFor(XEnemyBase& enemy, float seconds) {
    // Adding a half rounds to the nearest frame. For 2.95 - 0.5 seconds the product can fall just
    // below 147, and plain truncation would then lose a frame.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) enemy.Update(kFrame);
}
}  // namespace

TEST(XEnemyLifeBar, ShowsForThreeAndAHalfSecondsAfterAHitFadingOverTheLastHalf) {
    struct Sample {
        float at;  // seconds after the hit
        float alpha;
    };
    // The fade runs from 3.0 to 3.5 seconds: 2.95 is just before it, and at 3.25 half the alpha is
    // left, 0.425. One frame of fading is about 0.028, more than the tolerance of 0.02.
    const Sample samples[] = {{0.5f, 0.85f}, {2.95f, 0.85f}, {3.25f, 0.85f * 0.5f}, {3.5f, 0.0f}, {5.0f, 0.0f}};
    EnemyScene scene;
    auto enemy = HomeEnemy(scene);
    EXPECT_FLOAT_EQ(BarAlpha(*enemy), 0.0f);
    auto rang = scene.MakeRang(enemy->Pos() - Vector2(0.0f, 40.0f), false);
    enemy->ProcessHit(*rang);
    float now = 0.0f;
    for (const Sample& s : samples) {
        // Sample times count from the hit, so only the step from the previous sample is run; the
        // samples must stay in rising order.
        RunFor(*enemy, s.at - now);
        now = s.at;
        EXPECT_NEAR(BarAlpha(*enemy), s.alpha, 0.02f) << "at " << s.at;
        EXPECT_FLOAT_EQ(enemy->LifeBar()->SpriteBar()->GetAlpha(), BarAlpha(*enemy));
    }
    enemy->Destroy();
}

TEST(XEnemyLifeBar, ASecondHitRestartsTheFullTime) {
    EnemyScene scene;
    auto enemy = HomeEnemy(scene);
    auto rang = scene.MakeRang(enemy->Pos() - Vector2(0.0f, 40.0f), false);
    enemy->ProcessHit(*rang);
    RunFor(*enemy, 2.0f);
    enemy->ProcessHit(*rang);
    RunFor(*enemy, 3.0f);
    // This is 5 seconds after the first hit, which alone would have gone dark at 3.5. Half a
    // second is left of the second hit's time, so the fade is just about to begin.
    EXPECT_NEAR(BarAlpha(*enemy), 0.85f, 1e-4f);
    RunFor(*enemy, 0.5f);
    // Dark here also shows that the second hit replaces the time left and does not add to it.
    EXPECT_NEAR(BarAlpha(*enemy), 0.0f, 1e-4f);
    enemy->Destroy();
}

TEST(XEnemyLifeBar, FillingEasesToTheRemainingLifeAndShrinksToNothingAtZero) {
    EnemyScene scene;
    auto enemy = HomeEnemy(scene);
    auto rang = scene.MakeRang(enemy->Pos() - Vector2(0.0f, 40.0f), false);
    const JSprite& bar = *enemy->LifeBar()->SpriteBar();
    enemy->ProcessHit(*rang);  // 12 - 3 = 9 of 12
    enemy->Update(kFrame);
    // Eight times the remaining difference per second: one frame closes 2/15 of the gap.
    EXPECT_NEAR(bar.Scale().x, 1.0f - 0.25f * 8.0f / 60.0f, 1e-4f);
    RunFor(*enemy, 1.0f);
    EXPECT_NEAR(bar.Scale().x, 0.75f, 1e-4f);

    enemy->SetLife(3);
    enemy->ProcessHit(*rang);
    // The target is read straight after the hit, before any update, while the filling still has to
    // shrink.
    EXPECT_FLOAT_EQ(enemy->LifeBar()->TargetLife(), 0.0f);
    RunFor(*enemy, 1.0f);
    EXPECT_NEAR(bar.Scale().x, 0.0f, 1e-4f);
    enemy->Destroy();
}

TEST(XEnemyLifeBar, SitsFortyPixelsAboveTheEnemyWithTheFillingFromTheFramesInnerLeftEdge) {
    EnemyScene scene;
    auto enemy = HomeEnemy(scene);
    enemy->SetPos(-100.0f, 150.0f);
    enemy->Update(kFrame);
    const XEnemyLifeBar& lifeBar = *enemy->LifeBar();
    EXPECT_EQ(lifeBar.PosFinal(), Vector2(-100.0f, 190.0f));
    EXPECT_EQ(lifeBar.SpriteFrame()->PosFinal(), Vector2(-100.0f, 190.0f));
    // The filling is 42 wide and aligned left, so its place is its left edge: -100 - 21 = -121.
    // Scaling then moves only the right end, for example from -79 to -89.5 at three quarters of
    // the life.
    EXPECT_EQ(lifeBar.SpriteBar()->PosFinal(), Vector2(-121.0f, 190.0f));
    EXPECT_EQ(lifeBar.SpriteFrame()->GetDrawLayer(), 1100);
    EXPECT_EQ(lifeBar.SpriteBar()->GetDrawLayer(), 1101);
    EXPECT_EQ(lifeBar.SpriteFrame()->GetSize(), Vector2(64.0f, 16.0f));
    EXPECT_EQ(lifeBar.SpriteBar()->GetSize(), Vector2(42.0f, 16.0f));
    EXPECT_EQ(lifeBar.SpriteBar()->AlignH(), JScreenObj::HALIGN::LEFT);
    enemy->Destroy();
}

TEST(XEnemyLifeBar, AHiddenEnemysBarIsHiddenAndItsTimerStands) {
    EnemyScene scene;
    auto enemy = HomeEnemy(scene);
    auto rang = scene.MakeRang(enemy->Pos() - Vector2(0.0f, 40.0f), false);
    enemy->ProcessHit(*rang);
    RunFor(*enemy, 1.0f);
    const float left = enemy->LifeBar()->m_showTimer;
    enemy->SetState(XEnemyBase::HIDDEN, true);
    EXPECT_FALSE(enemy->LifeBar()->Shown());
    EXPECT_FALSE(enemy->LifeBar()->SpriteBar()->Shown());
    RunFor(*enemy, 2.0f);
    // Two seconds of updates while hidden must not use up any of the bar's time.
    EXPECT_FLOAT_EQ(enemy->LifeBar()->m_showTimer, left);
    enemy->Destroy();
}

TEST(XEnemyLifeBar, TargetLifeIsClampedToAFraction) {
    EnemyScene scene;
    // The bar is used without an enemy here, so the test calls Create and Destroy itself.
    XEnemyLifeBar bar(&scene.Game());
    bar.Create();
    for (auto [in, out] : {std::pair{-0.5f, 0.0f}, std::pair{0.4f, 0.4f}, std::pair{7.0f, 1.0f}}) {
        bar.SetTargetLife(in);
        EXPECT_FLOAT_EQ(bar.TargetLife(), out);
    }
    bar.Destroy();
}
