/*
 * Follows pickups through their states in running scenes: DELAY while they wait, DROP while they
 * fall, MAGNET while the hero pulls them in, and HIDDEN at the end. HIDDEN is reached both by
 * being collected and by being lost, so the tests also look at experience, position or sound to
 * tell which it was. Pickups are handed out from a fixed pool, and a pickup that is not yet HIDDEN
 * holds back the end of the stage.
 */
#include <gtest/gtest.h>

#include <set>

#include "HeroPlaySupport.h"
#include "enemies/XEnemyManager.h"
#include "game/XStone.h"
#include "hud/XStageClear.h"

namespace {

// Gives the frames stepped; callers require more than 0, so a pickup still out after maxFrames
// fails there.
int StepUntilHidden(PlayFixture& f, const XStone& stone, int maxFrames = 600) {
    return f.StepUntil([&] { return stone.State() == XStone::HIDDEN; }, maxFrames);
}

}  // namespace

TEST(XStonePlay, TheFortyFirstDropIsReportedAndLost) {
    PlayFixture f;
    ASSERT_GT(f.StepUntilState(XGameManager::PLAY), 0);
    // Holds addresses, so a pickup handed out twice would leave fewer than 40 entries.
    std::set<const XStone*> handedOut;
    for (int i = 0; i < XGlobal::MAX_STONES; ++i) {
        // The delay of 100 s keeps them all waiting, so none is lost and frees its place during
        // the test.
        XStone* stone = Stones(f).CreateStone(i % 5, Vector2(0.0f, 100.0f), Vector2(0.0f, 1.0f), 100.0f);
        ASSERT_NE(stone, nullptr) << i;
        EXPECT_EQ(stone->State(), XStone::DELAY);
        EXPECT_FALSE(stone->Shown()) << "invisible while it waits";
        handedOut.insert(stone);
    }
    EXPECT_EQ(handedOut.size(), 40u);
    EXPECT_EQ(f.CountLog("[ERROR] No available XStone"), 0);
    // Hearts come out of the same pool, so a full pool refuses them too.
    EXPECT_EQ(Stones(f).CreateHeart(Vector2(0.0f, 100.0f), Vector2(0.0f, 1.0f)), nullptr);
    EXPECT_EQ(f.CountLog("[ERROR] No available XStone"), 1);
    EXPECT_TRUE(Stones(f).AllHidden()) << "the flag is the last update's";
    f.Step();
    EXPECT_FALSE(Stones(f).AllHidden());
    // One freed pickup is found again from where the search stands.
    XStone* freed = Stones(f).StoneList()[7].get();
    freed->SetState(XStone::HIDDEN, true);
    EXPECT_EQ(Stones(f).CreateStone(2, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), 1.0f), freed);
    // The search position stays on the pickup just handed out.
    EXPECT_EQ(Stones(f).StoneIndex(), 7);
    // A type that is no pickup hands nothing out.
    freed->SetState(XStone::HIDDEN, true);
    // Types run from 0 to 5. The place was freed just before, so the null comes from the type and
    // not from a full pool.
    EXPECT_EQ(Stones(f).CreateStone(6, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), 0.0f), nullptr);
    EXPECT_EQ(freed->State(), XStone::HIDDEN);
    Stones(f).Reset();
    // Reset brings the flag up to date itself; no step is needed as it was above.
    EXPECT_TRUE(Stones(f).AllHidden());
}

TEST(XStonePlay, PickupsAreLostPastTheSidesAndTheBottom) {
    struct Case {
        const char* what;
        Vector2 pos, dir;
    };
    const Case cases[] = {
        {"right", {300.0f, 0.0f}, {1.0f, 0.0f}},
        {"left", {-300.0f, 0.0f}, {-1.0f, 0.0f}},
        {"bottom, far from the hero", {250.0f, -300.0f}, {0.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        PlayFixture f;
        ASSERT_TRUE(StepUntilHeroNormal(f));
        XStone* stone = Stones(f).CreateStone(1, c.pos, c.dir, 0.0f);
        ASSERT_NE(stone, nullptr);
        ASSERT_GT(StepUntilHidden(f, *stone), 0) << c.what;
        const Vector2 p = stone->Pos();
        EXPECT_TRUE(p.x > 370.0f || p.x < -370.0f || p.y < -618.0f) << c.what << " " << p.x << "," << p.y;
        // The rise is bounded by 400 * 400 / 1200, about 133.3; with the pixel of tolerance, a
        // pickup started at y 0 may end no higher than 134.3.
        EXPECT_LE(p.y, c.pos.y + 1.0f + 400.0f * 400.0f / 1200.0f) << c.what;
        EXPECT_GE(stone->MoveVector().y, -XStone::MAX_DROP_SPEED) << c.what;
        // Unchanged experience shows that the pickup was lost and not collected.
        EXPECT_EQ(XGlobal::m_statusExp, 0) << c.what;
        f.Step();
        EXPECT_TRUE(Stones(f).AllHidden()) << c.what;
    }
}

TEST(XStonePlay, OnlyAHeroFlyingNormallyAttractsAndCollects) {
    // Dropped on the hero while it climbs in: not attracted, it falls past and is lost.
    {
        PlayFixture f;
        f.StepUntilState(XGameManager::PLAY);
        // One second into a climb of three, so the hero is still in START when the pickup appears.
        f.Step(60);
        ASSERT_EQ(Hero(f).State(), XMainChara::START);
        XStone* stone = Stones(f).CreateStone(4, Hero(f).Pos() + Vector2(0.0f, 30.0f), Vector2(0.0f, 0.0f), 0.0f);
        bool bPulled = false;
        ASSERT_GT(f.StepUntil([&] {
            // Remembers a pull seen in an earlier frame, since the state is HIDDEN by the time it
            // is checked.
            bPulled = bPulled || stone->State() == XStone::MAGNET;
            return stone->State() == XStone::HIDDEN;
        }),
                  0);
        EXPECT_FALSE(bPulled);
        EXPECT_LT(stone->Pos().y, -618.0f);
        EXPECT_EQ(XGlobal::m_statusExp, 0);
    }
    // Pulled in while the hero flies, then the hero is hit: the pickup vanishes and gives nothing.
    {
        PlayFixture f;
        ASSERT_TRUE(StepUntilHeroNormal(f));
        // 90 across and 90 up is about 127 away, just outside the reach of 120, so the pickup
        // first has to fall a little before it is pulled.
        XStone* stone = Stones(f).CreateStone(4, Hero(f).Pos() + Vector2(90.0f, 90.0f), Vector2(0.0f, 0.0f), 0.0f);
        ASSERT_GT(f.StepUntil([&] { return stone->State() == XStone::MAGNET; }, 30), 0);
        // Hits the hero directly, without an obstacle, at the moment the pickup is on its way.
        Hero(f).ProcessHit(nullptr);
        f.ClearSounds();
        ASSERT_GT(StepUntilHidden(f, *stone, 120), 0);
        EXPECT_EQ(XGlobal::m_statusExp, 0);
        EXPECT_EQ(f.CountPlayed("Sound/PickGem"), 0);
    }
    // And while the hero flies on, the same pickup is collected.
    {
        PlayFixture f;
        ASSERT_TRUE(StepUntilHeroNormal(f));
        XStone* stone = Stones(f).CreateStone(4, Hero(f).Pos() + Vector2(90.0f, 90.0f), Vector2(0.0f, 0.0f), 0.0f);
        ASSERT_GT(StepUntilHidden(f, *stone, 120), 0);
        EXPECT_EQ(XGlobal::m_statusExp, 50);
    }
}

TEST(XStonePlay, AFallingPickupIsCaughtWithin120PixelsOfTheHerosCentre) {
    // One pixel to either side of the limit. At 121 sideways a fall can only increase the
    // distance, so that pickup never comes within reach.
    for (const float dx : {119.0f, 121.0f}) {
        PlayFixture f;
        ASSERT_TRUE(StepUntilHeroNormal(f));
        XStone* stone = Stones(f).CreateStone(2, Hero(f).PosFinal() + Vector2(dx, 0.0f), Vector2(0.0f, 0.0f), 0.0f);
        f.Step(2);
        EXPECT_EQ(stone->State(), dx < 120.0f ? XStone::MAGNET : XStone::DROP) << dx;
        ASSERT_GT(StepUntilHidden(f, *stone), 0);
        // A type 2 pickup is worth 6 experience.
        EXPECT_EQ(XGlobal::m_statusExp, dx < 120.0f ? 6 : 0) << dx;
    }
}

TEST(XStonePlay, AnyPickupWaitingFallingOrPulledKeepsTheStageOpen) {
    struct Case {
        const char* what;
        Vector2 pos, dir;
        float delay;
        int mustSee;  // a state the pickup must pass through while the hero flies
    };
    // The delays are measured against the climb of 3 s from PLAY: at 4 s the pickup still waits
    // for about a second after the hero has begun to fly, and at 3 s it starts to fall at about
    // that moment.
    const Case cases[] = {
        {"waiting", {0.0f, 300.0f}, {0.0f, 0.0f}, 4.0f, XStone::DELAY},
        {"falling", {250.0f, 0.0f}, {0.0f, 1.0f}, 3.0f, XStone::DROP},
        {"pulled", {60.0f, 300.0f}, {0.0f, 0.0f}, 2.9f, XStone::MAGNET},
    };
    for (const Case& c : cases) {
        PlayFixture f;
        ASSERT_GT(f.StepUntilState(XGameManager::PLAY), 0);
        // The stage's enemies go without a fight, so only the pickup can keep it open.
        for (XEnemyBase* enemy : f.Game().EnemyManager()->EnemyList()) enemy->SetState(XEnemyBase::HIDDEN, true);
        // Started during the climb so that nothing else keeps the stage open once the hero flies.
        XStone* stone = Stones(f).CreateStone(0, c.pos, c.dir, c.delay);
        ASSERT_NE(stone, nullptr);
        bool bSeen = false;
        const int n = f.StepUntil(
            [&] {
                const bool bFlying = Hero(f).State() == XMainChara::NORMAL;
                // Checked in each frame until the pickup is gone, so a stage that closes early
                // fails even if the final states look right.
                if (stone->State() != XStone::HIDDEN) {
                    EXPECT_EQ(f.Game().StageClear()->State(), XStageClear::HIDDEN) << c.what;
                    EXPECT_FALSE(Stones(f).AllHidden()) << c.what;
                }
                // Counts the state only while the hero flies, because during the climb something
                // else could be keeping the stage open.
                bSeen = bSeen || (bFlying && stone->State() == c.mustSee);
                return f.Game().StageClear()->State() != XStageClear::HIDDEN;
            },
            60 * 10);
        ASSERT_GT(n, 0) << c.what;
        EXPECT_TRUE(bSeen) << c.what;
        EXPECT_EQ(stone->State(), XStone::HIDDEN) << c.what;
    }
}

TEST(XStonePlay, APickupShowsItsTypeAndItsFlaresInTheTypesColour) {
    PlayFixture f;
    ASSERT_GT(f.StepUntilState(XGameManager::PLAY), 0);
    // Written on a scale of 0 to 255, while the sprites report 0 to 1; hence the factor of 255 in
    // the comparisons.
    const Color expected[] = {{163, 214, 148}, {146, 215, 231}, {212, 166, 224},
                              {248, 182, 194}, {218, 223, 230}, {255, 140, 160}};
    for (int type = 0; type < 6; ++type) {
        XStone* stone = Stones(f).CreateStone(type, Vector2(-200.0f + 60.0f * type, 300.0f), Vector2(0.0f, 0.0f), 0.0f);
        ASSERT_NE(stone, nullptr);
        f.Step();
        EXPECT_EQ(stone->State(), XStone::DROP);
        EXPECT_TRUE(stone->Shown());
        EXPECT_EQ(stone->UVFrameIndex(), type);
        EXPECT_EQ(stone->IsHeart(), type == 5);
        // Type 5, the heart, is kept out of the two tables and has fixed values: no experience and
        // a score of 2000.
        EXPECT_EQ(stone->Exp(), type == 5 ? 0 : XStone::STONE_EXP[static_cast<size_t>(type)]);
        EXPECT_EQ(stone->Score(), type == 5 ? 2000 : XStone::STONE_SCORE[static_cast<size_t>(type)]);
        // Both flares share the colour and must be running. Their frames are compared modulo 16
        // with 16 added first, so a second flare that has wrapped round, at 2 against 10, still
        // gives 8 and not -8.
        for (int k = 0; k < 2; ++k) {
            const Color c = stone->SpriteFlare(k).GetColor();
            EXPECT_NEAR(c.r * 255.0f, expected[type].r, 1e-3f) << type;
            EXPECT_NEAR(c.g * 255.0f, expected[type].g, 1e-3f) << type;
            EXPECT_NEAR(c.b * 255.0f, expected[type].b, 1e-3f) << type;
            EXPECT_TRUE(stone->SpriteFlare(k).IsAnimPlaying());
        }
        // The second flare runs half a pass behind, turned over.
        EXPECT_EQ((stone->SpriteFlare(1).UVFrameIndex() - stone->SpriteFlare(0).UVFrameIndex() + 16) % 16, 8);
        // The lookup by type has to agree with what the pickup itself reports.
        EXPECT_EQ(XStone::GetStoneExp(type), type == 5 ? 0 : XStone::STONE_EXP[static_cast<size_t>(type)]);
    }
}
