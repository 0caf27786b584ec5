#include <gtest/gtest.h>

#include <array>
#include <typeinfo>

#include "KindTestSupport.h"
#include "enemies/XEnemyButterfly.h"
#include "enemies/XEnemyJellyfish.h"
#include "enemies/XEnemyMushroom.h"
#include "enemies/XEnemyRabbit.h"
#include "enemies/XEnemySeaUrchin.h"
#include "enemies/XEnemyStarfish.h"

// Life, score and gems per enemy type as the manager builds them; the experience is the gems'.
TEST(XEnemyKindRows, EachTypeIsBuiltWithItsLifeScoreAndGems) {
    struct Row {
        ENEMYTYPE type;
        const std::type_info& cls;
        int life;
        int score;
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
    };
    EnemyScene scene;
    for (const Row& row : rows) {
        SCOPED_TRACE(XEnemyKind::Of(row.type).name);
        auto enemy = MakeKind(scene, row.type, {0.0f, 0.0f});
        XEnemyBase& e = *enemy;
        EXPECT_EQ(typeid(e), row.cls);
        EXPECT_EQ(enemy->Type(), row.type);
        EXPECT_EQ(enemy->Life(), row.life);
        EXPECT_EQ(enemy->IniLife(), row.life);
        EXPECT_EQ(enemy->Score(), row.score);
        std::array<int, 5> gems{};
        for (int type : enemy->DropStoneList()) gems[static_cast<size_t>(type)]++;
        EXPECT_EQ(gems, row.gems);
        int exp = 0;
        for (size_t t = 0; t < 5; ++t) exp += row.gems[t] * XStone::STONE_EXP[t];
        EXPECT_EQ(enemy->TotalExp(), exp);
        enemy->Destroy();
    }
    auto king = MakeKind(scene, ENEMYTYPE::JELLYFISH_KING, {0, 0});
    auto* jellyfish = dynamic_cast<XEnemyJellyfish*>(king.get());
    ASSERT_NE(jellyfish, nullptr);
    EXPECT_TRUE(jellyfish->IsKing());
    king->Destroy();
}
