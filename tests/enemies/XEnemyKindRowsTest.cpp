/*
 * Holds the full table of enemy types and checks that each one is built as the right class with
 * its life, score and gems. Gems are counted per type and the expected experience is worked out
 * from those counts, so the table has no separate column for it. A size check at the end ties the
 * table to the number of types, and the variants that share a class are then told apart by their
 * flags.
 */
#include <gtest/gtest.h>

#include <array>
#include <typeinfo>

#include "KindTestSupport.h"
#include "enemies/XEnemyBat.h"
#include "enemies/XEnemyButterfly.h"
#include "enemies/XEnemyDragonfly.h"
#include "enemies/XEnemyHoneybee.h"
#include "enemies/XEnemyJellyfish.h"
#include "enemies/XEnemyMushroom.h"
#include "enemies/XEnemyOwl.h"
#include "enemies/XEnemyPenguin.h"
#include "enemies/XEnemyRabbit.h"
#include "enemies/XEnemySeaUrchin.h"
#include "enemies/XEnemySnail.h"
#include "enemies/XEnemySquid.h"
#include "enemies/XEnemyStarfish.h"

// Life, score and gems per enemy type as the manager builds them; the experience is the gems'.
TEST(XEnemyKindRows, EachTypeIsBuiltWithItsLifeScoreAndGems) {
    struct Row {
        ENEMYTYPE type;
        const std::type_info& cls;
        int life;
        int score;
        // The index is the gem type and the value is how many of it drop: {0, 2, 0, 0, 0} means
        // two gems of type 1.
        std::array<int, 5> gems;
    };
    const Row rows[] = {
        {ENEMYTYPE::STARFISH, typeid(XEnemyStarfish), 3, 80, {0, 1, 0, 0, 0}},
        {ENEMYTYPE::BUTTERFLY, typeid(XEnemyButterfly), 9, 140, {1, 0, 1, 0, 0}},
        {ENEMYTYPE::JELLYFISH, typeid(XEnemyJellyfish), 12, 140, {0, 1, 1, 0, 0}},
        {ENEMYTYPE::SEAURCHIN, typeid(XEnemySeaUrchin), 12, 160, {0, 1, 1, 0, 0}},
        {ENEMYTYPE::MUSHROOM, typeid(XEnemyMushroom), 5, 100, {1, 1, 0, 0, 0}},
        {ENEMYTYPE::RABBIT, typeid(XEnemyRabbit), 8, 120, {0, 0, 1, 0, 0}},
        {ENEMYTYPE::JELLYFISH_KING, typeid(XEnemyJellyfish), 14, 180, {1, 0, 0, 1, 0}},
        {ENEMYTYPE::SNAIL, typeid(XEnemySnail), 6, 100, {0, 2, 0, 0, 0}},
        {ENEMYTYPE::SNAIL_RED, typeid(XEnemySnail), 9, 140, {0, 1, 1, 0, 0}},
        {ENEMYTYPE::BAT, typeid(XEnemyBat), 24, 200, {0, 0, 1, 1, 0}},
        {ENEMYTYPE::SQUID, typeid(XEnemySquid), 8, 120, {1, 0, 1, 0, 0}},
        {ENEMYTYPE::DRAGONFLY, typeid(XEnemyDragonfly), 24, 200, {0, 0, 1, 1, 0}},
        {ENEMYTYPE::HONEYBEE, typeid(XEnemyHoneybee), 7, 120, {0, 0, 1, 0, 0}},
        {ENEMYTYPE::OWL, typeid(XEnemyOwl), 21, 180, {0, 1, 0, 1, 0}},
        {ENEMYTYPE::PENGUIN, typeid(XEnemyPenguin), 14, 160, {0, 0, 0, 1, 0}},
    };
    EnemyScene scene;
    for (const Row& row : rows) {
        SCOPED_TRACE(XEnemyKind::Of(row.type).name);
        auto enemy = MakeKind(scene, row.type, {0.0f, 0.0f});
        // Through a reference to the base class, typeid reports the class of the object itself.
        XEnemyBase& e = *enemy;
        EXPECT_EQ(typeid(e), row.cls);
        EXPECT_EQ(enemy->Type(), row.type);
        EXPECT_EQ(enemy->Life(), row.life);
        EXPECT_EQ(enemy->IniLife(), row.life);
        EXPECT_EQ(enemy->Score(), row.score);
        // The braces set all five counters to zero before the drop list is counted into them.
        std::array<int, 5> gems{};
        for (int type : enemy->DropStoneList()) gems[static_cast<size_t>(type)]++;
        EXPECT_EQ(gems, row.gems);
        int exp = 0;
        // For the king, one gem of type 0 and one of type 3 give 1 + 10 = 11.
        for (size_t t = 0; t < 5; ++t) exp += row.gems[t] * XStone::STONE_EXP[t];
        EXPECT_EQ(enemy->TotalExp(), exp);
        enemy->Destroy();
    }
    // Every type has its row.
    EXPECT_EQ(std::size(rows), static_cast<size_t>(XEnemyKind::NUM_ENEMYTYPES));
    {
        auto red = MakeKind(scene, ENEMYTYPE::SNAIL_RED, {0.0f, 0.0f});
        // The class alone does not tell the red snail from the plain one, as both are XEnemySnail;
        // IsRed does. The king and the plain jellyfish are told apart the same way below.
        auto* snail = dynamic_cast<XEnemySnail*>(red.get());
        ASSERT_NE(snail, nullptr);
        EXPECT_TRUE(snail->IsRed());
        red->Destroy();
    }
    auto king = MakeKind(scene, ENEMYTYPE::JELLYFISH_KING, {0, 0});
    auto* jellyfish = dynamic_cast<XEnemyJellyfish*>(king.get());
    ASSERT_NE(jellyfish, nullptr);
    EXPECT_TRUE(jellyfish->IsKing());
    king->Destroy();
}
