/*
 * Checks what a boomerang hit does to an enemy, from the damage itself through flinch and death to
 * score, gems and hearts. ProcessHit lowers the life at once, and a later Update turns zero life
 * into DEATH; the rewards come partway through the death, not at the hit. Most tests therefore
 * hit, step one frame, and then run until HIDDEN before counting. The position of the boomerang
 * matters as well, because the drift and the fan of gems are derived from the direction away from
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyTestSupport.h"
#include "enemies/XEnemyCrab.h"
#include "framework/JTools.h"
#include "game/XRangManager.h"
#include "game/XStone.h"

namespace {
// A lone starfish at a free spot, in the state given.
std::unique_ptr<TestEnemy> EnemyIn(EnemyScene& scene, XEnemyBase::STATE state, Vector2 pos = {0.0f, 200.0f}) {
    // Adds one more formation to the scene's stage, so a scene can be used as it is without
    // emptying the stage first.
    XFormationInfo* formation = AddHomeFormation(scene.Stage(), ENEMYTYPE::STARFISH, {{0, 8}});
    auto enemy = scene.MakeEnemy(formation->m_enemyList[0].get());
    enemy->SetPos(pos);
    enemy->SetState(state, true);
    // Position and state are set by hand, so Transform is run before a test makes its first hit.
    enemy->Transform();
    return enemy;
}

// Returns without complaint when the limit of 120 frames, two seconds, runs out, so a caller that
// relies on HIDDEN has to check for it.
void RunUntilHidden(XEnemyBase& enemy, int maxFrames = 120) {
    for (int i = 0; i < maxFrames && enemy.State() != XEnemyBase::HIDDEN; ++i) enemy.Update(kFrame);
}
}  // namespace

// A thrown boomerang takes 3 and a returning one 3 + 2 = 5: a life of 9 becomes 6 or 4. A life of
// 2 hit for 3 stops at 0 instead of going to -1.
TEST(XEnemyHit, DamageIsPowerPlusTwoOnTheWayBackAndLifeNeverFallsBelowZero) {
    struct Case {
        int life;
        bool bReturning;
        int expected;
    };
    // A fresh save's weapon (power level 0) hits with 3.
    const Case cases[] = {{3, true, 0}, {9, true, 4}, {9, false, 6}, {2, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "life " << c.life << (c.bReturning ? " returning" : " thrown"));
        EnemyScene scene;
        // The expected lives are built on a power of 3, so the test stops here if a fresh save
        // starts with another value.
        ASSERT_EQ(scene.Game().RangManager()->Power(), 3);
        auto enemy = EnemyIn(scene, XEnemyBase::ATTACK);
        enemy->SetLife(c.life);
        auto rang = scene.MakeRang(enemy->Pos() - Vector2(0.0f, 40.0f), c.bReturning);
        scene.play.ClearSounds();
        EXPECT_TRUE(enemy->ProcessHit(*rang));
        EXPECT_EQ(enemy->Life(), c.expected);
        EXPECT_EQ(scene.play.CountPlayed("Sound/EnemyDamage"), 1);
        // The bar works with a fraction of the life given to SetLife: 9 hit down to 4 makes the
        // target 4 / 9.
        EXPECT_FLOAT_EQ(enemy->LifeBar()->TargetLife(), static_cast<float>(c.expected) / static_cast<float>(c.life));
        EXPECT_FLOAT_EQ(enemy->LifeBar()->m_showTimer, XEnemyLifeBar::SHOW_DURATION);
        EXPECT_GT(enemy->HitEffectDuration(), 0.0f);
        // Only HOME, REST and FLINCH flinch; an attacker just takes the damage.
        EXPECT_EQ(enemy->State(), XEnemyBase::ATTACK);
        enemy->Destroy();
    }
}

// The hit still returns true, so it counts as taken, but it plays no damage sound and leaves the
// life at 0.
TEST(XEnemyHit, AHitOnADyingEnemyIsTakenWithoutEffect) {
    EnemyScene scene;
    auto enemy = EnemyIn(scene, XEnemyBase::ATTACK);
    auto rang = scene.MakeRang(enemy->Pos(), true);
    enemy->ProcessHit(*rang);
    ASSERT_EQ(enemy->Life(), 0);
    scene.play.ClearSounds();
    EXPECT_TRUE(enemy->ProcessHit(*rang));
    EXPECT_EQ(scene.play.CountPlayed("Sound/EnemyDamage"), 0);
    EXPECT_EQ(enemy->Life(), 0);
    enemy->Destroy();
}

// A hit in HOME goes to FLINCH even when it is fatal, and the next Update moves on to DEATH. The
// score is then the plain 80, without the 50 that a kill during an attack adds.
TEST(XEnemyHit, HomeEnemyKilledInHomeFlinchesFirstThenDiesWithoutTheAttackBonus) {
    EnemyScene scene(InMode(XGlobal::GAMEMODE::SCOREATTACK_MODE));
    auto enemy = EnemyIn(scene, XEnemyBase::HOME);
    auto rang = scene.MakeRang(enemy->Pos() - Vector2(0.0f, 40.0f), true);
    enemy->ProcessHit(*rang);
    EXPECT_EQ(enemy->State(), XEnemyBase::FLINCH);
    enemy->Update(kFrame);
    EXPECT_EQ(enemy->State(), XEnemyBase::DEATH);
    EXPECT_FALSE(enemy->KilledDuringAttack());
    RunUntilHidden(*enemy);
    EXPECT_EQ(scene.Score(), 80);
    EXPECT_TRUE(enemy->KilledByPlayer());
    enemy->Destroy();
}

TEST(XEnemyHit, FlinchDriftsAwayFromTheBoomerangInTheUpperHalfAndAlwaysEndsInAnAttack) {
    struct Case {
        Vector2 rangOffset;  // boomerang position relative to the enemy
        float expectedAngle;  // of the drift
    };
    const Case cases[] = {
        {{0.0f, -40.0f}, 0.0f},    // from below: straight up
        {{40.0f, 0.0f}, 45.0f},    // from the right: away is 90 (left), halved
        {{-40.0f, 40.0f}, -45.0f}, // from upper left: away is -135, clamped to -90, halved
        {{0.0f, 0.0f}, 0.0f},      // on the enemy: straight up, not NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rangOffset.ToString());
        EnemyScene scene;
        // The cap of attackers is reached, yet the flinch still ends in an attack.
        scene.Episode().SetMaxNumAttacks(0);
        auto enemy = EnemyIn(scene, XEnemyBase::REST);
        // Enough life to survive the hit of 3, since a dying enemy would leave the flinch for
        // DEATH instead of finishing the drift.
        enemy->SetLife(20);
        const Vector2 start = enemy->Pos();
        auto rang = scene.MakeRang(start + c.rangOffset, false);
        enemy->ProcessHit(*rang);
        ASSERT_EQ(enemy->State(), XEnemyBase::FLINCH);
        for (int i = 0; i < 21; ++i) enemy->Update(kFrame);  // 0.35 s
        const Vector2 drift = enemy->Pos() - start;
        // A boomerang exactly on the enemy gives a zero direction, and normalizing that carelessly
        // would spread NaN into the position. NaN is tested by itself so that such a failure is
        // easy to recognize.
        EXPECT_FALSE(std::isnan(drift.x) || std::isnan(drift.y));
        EXPECT_NEAR(drift.Magnitude(), XEnemyBase::FLINCH_DISTANCE, 0.5f);
        EXPECT_NEAR(JTools::ConvertDirToRot(drift), c.expectedAngle, 0.1f);
        EXPECT_EQ(enemy->State(), XEnemyBase::ATTACK);
        enemy->Destroy();
    }
}

// The death lasts 30 frames, so 17 frames are a ratio of 0.567 and the 18th reaches 0.6. Score,
// popup, sound and gem all belong to that one frame, and the later checks make sure that none of
// them is repeated before the enemy hides.
TEST(XEnemyHit, DeathShowExplodesAtSixTenthsPaysOnceFadesAndHides) {
    EnemyScene scene(InMode(XGlobal::GAMEMODE::SCOREATTACK_MODE));
    auto enemy = EnemyIn(scene, XEnemyBase::ATTACK);
    auto rang = scene.MakeRang(enemy->Pos() + Vector2(40.0f, -40.0f), true);
    enemy->ProcessHit(*rang);
    enemy->Update(kFrame);
    ASSERT_EQ(enemy->State(), XEnemyBase::DEATH);
    scene.play.ClearSounds();
    int frame = 0;
    for (; frame < 17; ++frame) enemy->Update(kFrame);  // ratio 0.567
    EXPECT_EQ(scene.Score(), 0);
    EXPECT_EQ(scene.play.CountPlayed("Sound/EnemyExplode"), 0);
    enemy->Update(kFrame);  // ratio 0.6
    EXPECT_EQ(scene.Score(), 80 + 50);
    EXPECT_EQ(scene.LastPopupValue(), 130);
    EXPECT_FALSE(scene.LastPopupBonus());
    EXPECT_EQ(scene.play.CountPlayed("Sound/EnemyExplode"), 1);
    EXPECT_EQ(scene.Drops().size(), 1u);
    // Drifting left (away from a boomerang on the right) turns counter-clockwise.
    enemy->Update(kFrame);
    EXPECT_GT(enemy->Rot(), 180.0f);
    EXPECT_LT(enemy->GetAlpha(), 1.0f);
    RunUntilHidden(*enemy);
    EXPECT_EQ(scene.Score(), 130);
    EXPECT_EQ(scene.Drops().size(), 1u);
    EXPECT_EQ(scene.play.CountPlayed("Sound/EnemyExplode"), 1);
    EXPECT_EQ(enemy->State(), XEnemyBase::HIDDEN);
    // Fade and spin are undone on hiding, so the enemy does not keep the look of its death.
    EXPECT_FLOAT_EQ(enemy->GetAlpha(), 1.0f);
    EXPECT_EQ(enemy->Rot(), 0.0f);
    enemy->Destroy();
}

TEST(XEnemyHit, GemsLeaveOneAfterAnotherFannedFromHalfTheDeathAngle) {
    struct Case {
        int gems;
        float deathAngle;
        float gap;
        float firstAngle;
        float step;
    };
    const Case cases[] = {
        {4, 40.0f, 0.1875f, 20.0f, -3.0f},
        {2, -40.0f, 0.2f, -20.0f, 3.0f},
        {5, 0.0f, 0.15f, 0.0f, -3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gems << " gems at " << c.deathAngle);
        EnemyScene scene;
        // Standing still in TEST, so the frame before the death moves nothing.
        auto enemy = EnemyIn(scene, XEnemyBase::TEST);
        enemy->SetPos(0.0f, 200.0f);
        enemy->SetStones({0, c.gems, 0, 0, 0});
        // The away direction is twice the drift angle.
        const Vector2 away = JTools::ConvertRotToDir(2.0f * c.deathAngle);
        // The boomerang goes on the opposite side of the wanted direction. For a death angle of 40
        // the away direction is 80, which stays inside the 90 degree clamp and is halved back to
        // 40.
        auto rang = scene.MakeRang(enemy->Pos() - away * 50.0f, true);
        enemy->ProcessHit(*rang);
        enemy->Update(kFrame);
        EXPECT_NEAR(JTools::ConvertDirToRot(enemy->DeathMoveDir()), c.deathAngle, 0.01f);
        RunUntilHidden(*enemy);
        const auto& drops = scene.Drops();
        ASSERT_EQ(static_cast<int>(drops.size()), c.gems);
        for (int i = 0; i < c.gems; ++i) {
            // All gems are handed over together, each with its own delay, so the spacing in time
            // is read from the delay and not from the frame they appeared in.
            EXPECT_NEAR(drops[static_cast<size_t>(i)].delay, c.gap * static_cast<float>(i), 1e-5f);
            EXPECT_NEAR(JTools::ConvertDirToRot(drops[static_cast<size_t>(i)].dir),
                        c.firstAngle + c.step * static_cast<float>(i), 0.01f);
            EXPECT_EQ(drops[static_cast<size_t>(i)].type, 1);
        }
        enemy->Destroy();
    }
}

// Score is paid in the score attack mode alone: 80 for a starfish, 80 + 50 = 130 during its
// attack, and 3000 with a bonus popup for the crab. Gems appear in the role-playing and score
// attack modes, but the crab gives a heart instead of gems in both attack modes.
TEST(XEnemyHit, RewardsFollowTheModeAndTheKind) {
    using MODE = XGlobal::GAMEMODE;
    struct Case {
        MODE mode;
        bool bCrab;
        bool bInAttack;
        int score;
        bool bBonusPopup;
        int gems;
        bool bHeart;
    };
    const Case cases[] = {
        {MODE::RPG_MODE, false, false, 0, false, 1, false},
        {MODE::RPG_MODE, false, true, 0, false, 1, false},
        {MODE::RPG_MODE, true, true, 0, false, 5, false},
        {MODE::SCOREATTACK_MODE, false, false, 80, false, 1, false},
        {MODE::SCOREATTACK_MODE, false, true, 130, false, 1, false},
        {MODE::SCOREATTACK_MODE, true, true, 3000, true, 0, true},
        {MODE::TIMEATTACK_MODE, false, true, 0, false, 0, false},
        {MODE::TIMEATTACK_MODE, true, true, 0, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << (c.bCrab ? " crab" : " starfish")
                                        << (c.bInAttack ? " in attack" : " at rest"));
        EnemyScene scene(InMode(c.mode));
        std::unique_ptr<XEnemyBase> enemy;
        if (c.bCrab) {
            auto crab = std::make_unique<XEnemyCrab>(&scene.Game());
            crab->CreateCrab(false);
            crab->SetState(XEnemyBase::STANDBY, true);
            enemy = std::move(crab);
        } else {
            enemy = EnemyIn(scene, XEnemyBase::REST);
        }
        enemy->SetPos(0.0f, 0.0f);
        enemy->SetState(c.bInAttack ? XEnemyBase::ATTACK : XEnemyBase::REST, true);
        auto rang = scene.MakeRang({0.0f, -40.0f}, true);
        scene.play.ClearSounds();
        // The crab needs more than one hit, so hits are repeated until the life is gone. The limit
        // of 100 keeps the loop finite if damage stops being applied.
        for (int i = 0; i < 100 && enemy->Life() > 0; ++i) enemy->ProcessHit(*rang);
        RunUntilHidden(*enemy);
        EXPECT_TRUE(enemy->KilledByPlayer());
        EXPECT_EQ(scene.Score(), c.score);
        // Without a score there is no popup value to compare, so the check is left out for those
        // rows.
        if (c.score > 0) {
            EXPECT_EQ(scene.LastPopupValue(), c.score);
        }
        EXPECT_EQ(scene.LastPopupBonus(), c.bBonusPopup);
        EXPECT_EQ(scene.play.CountPlayed("Sound/Bonus"), c.bBonusPopup ? 1 : 0);
        int gems = 0;
        int hearts = 0;
        for (const auto& drop : scene.Drops()) (drop.type == XStone::TYPE_HEART ? hearts : gems)++;
        EXPECT_EQ(gems, c.gems);
        EXPECT_EQ(hearts, c.bHeart ? 1 : 0);
        enemy->Destroy();
    }
}

TEST(XEnemyHit, DropListHoldsEachGemTypeAsCountedWithItsExperience) {
    EnemyScene scene;
    auto enemy = EnemyIn(scene, XEnemyBase::HOME);
    enemy->SetStones({2, 0, 1, 0, 1});
    std::array<int, 5> seen{};
    // Counting by type makes the check independent of the order in which the list holds the gems.
    for (int type : enemy->DropStoneList()) seen[static_cast<size_t>(type)]++;
    EXPECT_EQ(seen, (std::array<int, 5>{2, 0, 1, 0, 1}));
    // Two gems of type 0 at 1 each, one of type 2 at 6 and one of type 4 at 50 make 58.
    EXPECT_EQ(enemy->TotalExp(), 2 * 1 + 6 + 50);
    enemy->SetStones({0, 0, 0, 0, 0});
    EXPECT_TRUE(enemy->DropStoneList().empty());
    EXPECT_EQ(enemy->TotalExp(), 0);
    enemy->Destroy();
}
