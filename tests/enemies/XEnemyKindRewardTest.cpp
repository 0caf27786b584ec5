/*
 * Builds each listed enemy type in one shared scene and compares its class, life, score, gems and
 * experience with a table. The gems are compared as sorted lists, so the drop order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "EnemyKindSupport.h"
#include "enemies/XEnemyBat.h"
#include "enemies/XEnemyDragonfly.h"
#include "enemies/XEnemyHoneybee.h"
#include "enemies/XEnemyOwl.h"
#include "enemies/XEnemyPenguin.h"
#include "enemies/XEnemySnail.h"
#include "enemies/XEnemySquid.h"

namespace {
// The gems of a drop list, in drop order forgotten.
std::vector<int> Sorted(std::vector<int> list) {
    // The list came in by value, so sorting leaves the enemy's own drop order alone.
    std::sort(list.begin(), list.end());
    return list;
}
}  // namespace

TEST(XEnemyKindRewards, EachTypeIsItsClassWithItsLifeScoreAndGems) {
    struct Row {
        ENEMYTYPE type;
        // A reference, because type_info cannot be copied; the object lives as long as the
        // program.
        const std::type_info& cls;
        int life;
        int score;
        std::vector<int> gems;  // one entry per gem, by type
        int exp;
    };
    // Gem experience: 1, 3, 6, 10 and 50 for types 0 to 4.
    const Row rows[] = {
        {ENEMYTYPE::SNAIL, typeid(XEnemySnail), 6, 100, {1, 1}, 6},
        {ENEMYTYPE::SNAIL_RED, typeid(XEnemySnail), 9, 140, {1, 2}, 9},
        {ENEMYTYPE::BAT, typeid(XEnemyBat), 24, 200, {2, 3}, 16},
        {ENEMYTYPE::SQUID, typeid(XEnemySquid), 8, 120, {0, 2}, 7},
        {ENEMYTYPE::DRAGONFLY, typeid(XEnemyDragonfly), 24, 200, {2, 3}, 16},
        {ENEMYTYPE::HONEYBEE, typeid(XEnemyHoneybee), 7, 120, {2}, 6},
        {ENEMYTYPE::OWL, typeid(XEnemyOwl), 21, 180, {1, 3}, 13},
        {ENEMYTYPE::PENGUIN, typeid(XEnemyPenguin), 14, 160, {3}, 10},
    };
    EnemyScene scene;
    for (const Row& r : rows) {
        SCOPED_TRACE(XEnemyKind::Of(r.type).name);
        KindUnderTest enemy(scene, r.type);
        // typeid of the dereferenced enemy gives the class it was really built as.
        EXPECT_TRUE(typeid(*enemy) == r.cls);
        EXPECT_EQ(enemy->Type(), r.type);
        EXPECT_EQ(enemy->Life(), r.life);
        EXPECT_EQ(enemy->IniLife(), r.life);
        EXPECT_EQ(enemy->Score(), r.score);
        EXPECT_EQ(Sorted(enemy->DropStoneList()), r.gems);
        EXPECT_EQ(enemy->TotalExp(), r.exp);
    }
    // The red snail is the same class in its own pictures.
    KindUnderTest red(scene, ENEMYTYPE::SNAIL_RED);
    EXPECT_TRUE(red.As<XEnemySnail>().IsRed());
}
