/*
 * Checks the table of enemy kinds from two sides: the first test reads every row and compares its
 * numbers with the pictures, while the others look kinds up or build live enemies and see whether
 * these behave as their rows say. A live enemy comes from a formation slot: AddHomeFormation puts
 * the slot into the scene's stage and MakeEnemy builds the enemy for it. Where places or hit
 * circles are read back, Transform runs after the last change to place or frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "EnemyTestSupport.h"
#include "enemies/XEnemyKind.h"

TEST(XEnemyKind, EveryRowFitsItsPicturesFramesAndParts) {
    const auto& table = XEnemyKind::Table();
    // Asserted, not just expected, because the loop below indexes the table up to this count.
    ASSERT_EQ(static_cast<int>(table.size()), XEnemyKind::NUM_ENEMYTYPES);
    std::set<const AtlasRegion*> regions;
    for (int i = 0; i < XEnemyKind::NUM_ENEMYTYPES; ++i) {
        const XEnemyKind& k = table[static_cast<size_t>(i)];
        SCOPED_TRACE(k.name);
        // A row's position must equal the value of its type, so a new type needs its row at the
        // same place in the table.
        EXPECT_EQ(static_cast<int>(k.type), i);
        ASSERT_NE(k.region, nullptr);
        // insert gives false in second when the pointer is already in the set, which catches a row
        // copied without changing its picture.
        EXPECT_TRUE(regions.insert(k.region).second) << "two kinds share a picture";
        EXPECT_EQ(k.region->frames, k.numFrames);
        EXPECT_EQ(static_cast<float>(k.region->width), k.size.x);
        EXPECT_EQ(static_cast<float>(k.region->height), k.size.y);
        // Normal, death and flinch at least.
        EXPECT_GE(k.sequences.size(), 3u);
        for (const auto& seq : k.sequences) {
            EXPECT_FALSE(seq.frames.empty());
            // Frame numbers count from 0, so a picture of 5 frames allows 0 to 4.
            for (int f : seq.frames) EXPECT_LT(f, k.numFrames);
        }
        for (const auto& part : k.parts) {
            ASSERT_NE(part.region, nullptr);
            EXPECT_EQ(part.region->frames, part.numFrames);
            EXPECT_EQ(static_cast<float>(part.region->width), part.size.x);
            EXPECT_EQ(static_cast<float>(part.region->height), part.size.y);
            for (const auto& seq : part.sequences)
                for (int f : seq.frames) EXPECT_LT(f, part.numFrames);
            // The enemy owns d .. d + 2.
            EXPECT_LE(part.drawLayerOffset, 2);
        }
        EXPECT_LE(k.bodyDrawLayerOffset, 2);
        EXPECT_FALSE(k.shapes.empty());
        for (const auto& shape : k.shapes) {
            // Only the upper end is checked, so a negative onPart passes even for a kind without
            // parts.
            EXPECT_LT(shape.onPart, static_cast<int>(k.parts.size()));
            // A negative keyPart means that the shape depends on no part's frame, so there is no
            // frame number to check.
            if (shape.keyPart < 0) continue;
            // Must stop the test on failure, since the next line uses keyPart as an index.
            ASSERT_LT(shape.keyPart, static_cast<int>(k.parts.size()));
            EXPECT_LT(shape.keyFrame, k.parts[static_cast<size_t>(shape.keyPart)].numFrames);
        }
        EXPECT_GT(k.life, 0);
        EXPECT_GT(k.score, 0);
    }
}

TEST(XEnemyKind, ATypeOutsideTheTableIsReportedAndGivesTheStarfish) {
    const XEnemyKind& k = XEnemyKind::Of(static_cast<ENEMYTYPE>(15));
    EXPECT_EQ(k.type, ENEMYTYPE::STARFISH);
    EXPECT_EQ(XEnemyKind::Of(ENEMYTYPE::OWL).type, ENEMYTYPE::OWL);
}

TEST(XEnemyKind, StarfishIsBuiltFromItsRow) {
    EnemyScene scene;
    XFormationInfo* formation = AddHomeFormation(scene.Stage(), ENEMYTYPE::STARFISH, {{0, 8}});
    auto enemy = scene.MakeEnemy(formation->m_enemyList[0].get());
    EXPECT_EQ(enemy->GetSize(), Vector2(80.0f, 80.0f));
    EXPECT_EQ(enemy->GetNumUVFrames(), 5);
    EXPECT_EQ(enemy->GetNumAnimSequences(), 4);
    EXPECT_EQ(enemy->Life(), 3);
    EXPECT_EQ(enemy->IniLife(), 3);
    EXPECT_EQ(enemy->Score(), 80);
    EXPECT_EQ(enemy->DropStoneList(), std::vector<int>{1});
    EXPECT_EQ(enemy->TotalExp(), 3);
    ASSERT_EQ(enemy->CollideObjList().size(), 1u);
    EXPECT_EQ(enemy->BoundingCircle()->Radius(), 27.0f);
    enemy->Destroy();
}

namespace {
// A small target whose circle sits at a point of the enemy's own frame.
bool HitsAt(EnemyScene& scene, XEnemyBase& enemy, Vector2 local) {
    // The offset is added without turning it, so the point is right only while the enemy is
    // unrotated.
    auto probe = scene.MakeRang(enemy.Pos() + local, false);
    return enemy.CheckCollision(probe.get());
}
}  // namespace

TEST(XEnemyKind, KeyedShapesFollowTheFrameTheirPartShows) {
    // The rabbit's ear circles sit where the ears are drawn; the stand-in rabbit carries them.
    EnemyScene scene;
    XFormationInfo* formation = AddHomeFormation(scene.Stage(), ENEMYTYPE::RABBIT, {{0, 8}});
    auto rabbit = scene.MakeEnemy(formation->m_enemyList[0].get(), ENEMYTYPE::RABBIT);
    rabbit->SetState(XEnemyBase::TEST, true);
    rabbit->SetPos(0.0f, 0.0f);
    rabbit->Transform();
    JAnimSprite& ears = rabbit->Parts().At(0);
    ears.SetUVFrameIndex(0, true);
    rabbit->Transform();
    // Ear frame 0 has circles at (+-18, 38) of radius 8; frame 3 at (+-7, 42).
    const Vector2 outerEar{-18.0f - 15.0f - 4.0f, 38.0f};
    // The probe's centre (-37, 38) is 19 from the left ear circle of frame 0 at (-18, 38), but
    // about 30 from that of frame 3 at (-7, 42). The same probe therefore hits with the first
    // frame and misses with the second.
    EXPECT_TRUE(HitsAt(scene, *rabbit, outerEar));
    ears.SetUVFrameIndex(3, false);
    rabbit->Transform();
    EXPECT_FALSE(HitsAt(scene, *rabbit, outerEar));
    EXPECT_TRUE(HitsAt(scene, *rabbit, {-7.0f, 42.0f + 15.0f + 4.0f}));
    int enabled = 0;
    for (const auto& shape : rabbit->CollideObjList()) enabled += shape->Enabled() ? 1 : 0;
    // The circles of the ear frames not shown stay in the list but are disabled, so enabled ones
    // are counted instead of the list's size.
    EXPECT_EQ(enabled, 2 + 1);  // one pair of ear circles and the body
    rabbit->Destroy();
}

TEST(XEnemyKind, PartsFollowTheBodyAndPlayItsSequences) {
    EnemyScene scene;
    XFormationInfo* formation = AddHomeFormation(scene.Stage(), ENEMYTYPE::BAT, {{0, 8}});
    auto bat = scene.MakeEnemy(formation->m_enemyList[0].get(), ENEMYTYPE::BAT);
    bat->SetDrawLayer(430);
    // The given layer is the base of the whole enemy: the wings take 430 itself and the body one
    // more, which draws it over them.
    EXPECT_EQ(bat->GetDrawLayer(), 431);
    ASSERT_EQ(bat->Parts().Count(), 1);
    JAnimSprite& wings = bat->Parts().At(0);
    EXPECT_EQ(wings.GetDrawLayer(), 430);
    bat->SetPos(50.0f, -20.0f);
    bat->SetRotation(90.0f);
    bat->Transform();
    EXPECT_EQ(wings.PosFinal(), bat->PosFinal());
    EXPECT_FLOAT_EQ(wings.RotFinal(), 90.0f);
    // The bat's attack pose keeps its wings flapping.
    bat->PlayAnim(XEnemyKind::SEQ_ATTACK, true, true, 0.0f);
    EXPECT_EQ(wings.GetAnimIndex(), 0);
    bat->PlayAnim(XEnemyKind::SEQ_DEATH, true, true, 0.0f);
    // The part has its own sequence numbers: the body's death sequence maps to the wings' sequence
    // 1.
    EXPECT_EQ(wings.GetAnimIndex(), 1);
    bat->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(wings.GetAlpha(), 0.25f);
    bat->SetState(XEnemyBase::HIDDEN, true);
    EXPECT_FALSE(wings.Shown());
    bat->Destroy();
}

TEST(XEnemyKind, KindsWithoutTheirOwnClassDiveLikeTheStarfish) {
    EnemyScene scene;
    for (ENEMYTYPE type : {ENEMYTYPE::MUSHROOM, ENEMYTYPE::OWL, ENEMYTYPE::DRAGONFLY, ENEMYTYPE::JELLYFISH_KING}) {
        SCOPED_TRACE(XEnemyKind::Of(type).name);
        XFormationInfo* formation = AddHomeFormation(scene.Stage(), type, {{2, 8}});
        auto enemy = scene.MakeEnemy(formation->m_enemyList[0].get(), type);
        EXPECT_EQ(enemy->Life(), XEnemyKind::Of(type).life);
        enemy->SetState(XEnemyBase::HOME, true);
        enemy->SetPos(enemy->HomePos());
        enemy->StartAttack();
        int frames = 0;
        // The limit of 600 frames, ten seconds, ends a dive that never finishes; the state is then
        // still ATTACK and the check below fails.
        while (enemy->State() == XEnemyBase::ATTACK && frames < 600) {
            enemy->Update(kFrame);
            ++frames;
        }
        EXPECT_EQ(enemy->State(), XEnemyBase::BACKHOME);
        enemy->Destroy();
    }
}
