/*
 * Runs whole play scenes frame by frame and checks the hero: the climb at the start,
 * invincibility, the limits of movement, hits and the fall after them, pickups and level-ups.
 * HoldStageOpen is called on each new fixture before it is stepped. Tests then wait for the hero
 * to be NORMAL, which is enough for pickups, or vulnerable, which hits need because the
 * invincibility timer outlasts the climb. Obstacles are local objects handed to the hero by
 * address, so their lifetime matters as long as the hero may still look at them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HeroPlaySupport.h"
#include "database/XDatabase.h"
#include "game/XStone.h"
#include "hud/XGameHUDManager.h"

namespace {

PlayOptions Mode(XGlobal::GAMEMODE mode) {
    PlayOptions options;
    options.mode = mode;
    return options;
}

// Drops a pickup just above the hero and steps until it is collected (or lost).
void PickUp(PlayFixture& f, int type) {
    // Starts 60 above the hero with no delay, inside the reach of 120 within which a flying hero
    // pulls pickups in. The hero has to be NORMAL already. The wait cannot tell collected from
    // lost, since both end in HIDDEN, so callers check what was gained.
    XStone* stone = Stones(f).CreateStone(type, Hero(f).Pos() + Vector2(0.0f, 60.0f), Vector2(0.0f, 0.0f), 0.0f);
    ASSERT_NE(stone, nullptr);
    ASSERT_GT(f.StepUntil([&] { return stone->State() == XStone::HIDDEN; }, 120), 0);
}

}  // namespace

TEST(XMainCharaPlay, ClimbsInOverThreeSecondsOfPlayOnly) {
    PlayFixture f;
    HoldStageOpen(f);
    ASSERT_EQ(Hero(f).State(), XMainChara::START);
    EXPECT_EQ(Hero(f).Pos(), Vector2(0.0f, XMainChara::POSY_START));
    EXPECT_FLOAT_EQ(Hero(f).InvincibleTimer(), XMainChara::INVINCIBLE_DURATION);
    // The hero stands still through the fade-in.
    const int fadeFrames = f.StepUntilState(XGameManager::PLAY);
    ASSERT_GT(fadeFrames, 0);
    EXPECT_FLOAT_EQ(Hero(f).Pos().y, XMainChara::POSY_START);
    f.Step(90);
    // 90 frames are half of the 180 that the climb takes, so a hero rising evenly is midway
    // between the two heights.
    EXPECT_NEAR(Hero(f).Pos().y, (XMainChara::POSY_START + XMainChara::POSY_BASE) / 2.0f, 1.0f);
    EXPECT_EQ(Hero(f).State(), XMainChara::START);
    const int more = f.StepUntil([&] { return Hero(f).State() == XMainChara::NORMAL; }, 200);
    // The 90 frames already stepped belong to the climb and are added back: 180 frames at 60 a
    // second are the three seconds.
    EXPECT_NEAR(90 + more, 180, 1);
    EXPECT_FLOAT_EQ(Hero(f).Pos().y, XMainChara::POSY_BASE);
    // Half the invincibility is left for the first seconds of flight.
    EXPECT_NEAR(Hero(f).InvincibleTimer(), 3.0f, 0.05f);
}

TEST(XMainCharaPlay, BlinksWhileInvincibleAndIsHitInTheFrameTheTimerRunsOut) {
    PlayFixture f;
    HoldStageOpen(f);
    ASSERT_TRUE(StepUntilHeroNormal(f));
    // The obstacle sits right on the hero from the beginning, so the timer is all that holds the
    // hit back.
    TestObstacle obstacle(&f.Game(), Hero(f).Pos());
    Hero(f).AddToCollideCheckObjList(&obstacle);
    int frames = 0;
    // The limit of 400 frames ends the loop even if the timer never runs down.
    while (Hero(f).InvincibleTimer() > 0.0f && frames++ < 400) {
        // Read before the step, because the frame's transparency follows the timer as it stood
        // before that frame's countdown.
        const float timer = Hero(f).InvincibleTimer();
        f.Step();
        // The frame in which the timer reaches 0 is left out: the hit lands there and the blinking
        // ends, which the checks after the loop cover.
        if (Hero(f).InvincibleTimer() > 0.0f) {
            ASSERT_EQ(Hero(f).State(), XMainChara::NORMAL) << "untouchable with " << timer << " s left";
            // The blink changes every eighth of a second. At 2.9 s the product is 23.2, cut to 23,
            // which is odd and gives 0.25; at 2.8 s it is 22.4, cut to 22, which is even and gives
            // 0.85.
            const float alpha = static_cast<int>(timer * 8.0f) % 2 != 0 ? 0.25f : 0.85f;
            ASSERT_FLOAT_EQ(Hero(f).SpriteBody().GetAlpha(), alpha) << timer;
            ASSERT_FLOAT_EQ(Hero(f).SpriteTail().GetAlpha(), alpha) << timer;
        }
    }
    EXPECT_EQ(Hero(f).InvincibleTimer(), 0.0f);
    EXPECT_EQ(Hero(f).State(), XMainChara::DEATH) << "the obstacle hits in the very frame the timer reaches 0";
    EXPECT_FLOAT_EQ(Hero(f).SpriteBody().GetAlpha(), 1.0f);
}

TEST(XMainCharaPlay, StaysWithin302OfTheCentreOnEveryPath) {
    PlayOptions options = Mode(XGlobal::GAMEMODE::SCOREATTACK_MODE);
    PlayFixture f(options);
    HoldStageOpen(f);
    const float limit = 320.0f - XMainChara::EDGE_MARGIN;
    // While invincible the hero moves straight to its target.
    ASSERT_TRUE(StepUntilHeroNormal(f));
    ASSERT_GT(Hero(f).InvincibleTimer(), 0.0f);
    f.TouchDown(Vector2(-300.0f, -450.0f));
    f.Step();
    // The finger stops at x 300, short of the limit, and the hero still ends on the limit: the
    // hero follows the drag, not the place of the finger.
    f.TouchMove(Vector2(300.0f, -450.0f));
    f.Step();
    EXPECT_FLOAT_EQ(Hero(f).Pos().x, limit) << "straight move";
    f.TouchUp(Vector2(300.0f, -450.0f));
    // Afterwards every move is a swept one.
    ASSERT_TRUE(StepUntilHeroVulnerable(f));
    f.Step(2);
    ASSERT_EQ(Hero(f).InvincibleTimer(), 0.0f);
    TestObstacle far(&f.Game(), Vector2(0.0f, 400.0f));
    // Gives the swept move something to test against, placed far enough above the hero not to be
    // hit.
    Hero(f).AddToCollideCheckObjList(&far);
    f.TouchDown(Vector2(-300.0f, -450.0f));
    f.Step();
    f.TouchMove(Vector2(300.0f, -450.0f));
    f.Step();
    EXPECT_FLOAT_EQ(Hero(f).Pos().x, limit) << "swept move";
    f.TouchMove(Vector2(-300.0f, -450.0f));
    f.Step();
    EXPECT_FLOAT_EQ(Hero(f).Pos().x, -limit);
    f.TouchMove(Vector2(300.0f, -450.0f));
    f.Step();
    f.TouchUp(Vector2(300.0f, -450.0f));
    // Hit from the left at the right edge: thrown further right, held at the edge all the way down.
    TestObstacle hitter(&f.Game(), Hero(f).Pos() + Vector2(-10.0f, 0.0f));
    Hero(f).AddToCollideCheckObjList(&hitter);
    f.Step();
    ASSERT_EQ(Hero(f).State(), XMainChara::DEATH);
    EXPECT_GT(Hero(f).DeathMoveVector().x, 0.0f);
    // The hit has been recorded, so the list is emptied and the fall runs without further
    // contacts.
    Hero(f).ResetCollideCheckObjList();
    const int n = f.StepUntil([&] {
        // Checked inside the wait, so each frame of the fall is measured and not just its end.
        EXPECT_LE(std::fabs(Hero(f).Pos().x), limit);
        return Hero(f).State() != XMainChara::DEATH;
    });
    ASSERT_GT(n, 0);
    EXPECT_EQ(Hero(f).State(), XMainChara::START) << "two hearts left";
    EXPECT_EQ(Hero(f).Pos().x, 0.0f) << "back in at the centre";
}

TEST(XMainCharaPlay, AHitEndsInStartOrDead134FramesLater) {
    struct Case {
        XGlobal::GAMEMODE mode;
        int lifeAfter;
        int stateAfter;
    };
    // The same hit in two modes: with one life it ends in DEAD, with three it leaves two and sends
    // the hero back to START. The fall lasts equally long in both.
    for (const Case c : {Case{XGlobal::GAMEMODE::RPG_MODE, 0, XMainChara::DEAD},
                         Case{XGlobal::GAMEMODE::TIMEATTACK_MODE, 2, XMainChara::START}}) {
        PlayFixture f(Mode(c.mode));
        HoldStageOpen(f);
        ASSERT_TRUE(StepUntilHeroVulnerable(f));
        // Hit from the right: thrown up and to the left, at -25 degrees mirrored.
        TestObstacle hitter(&f.Game(), Hero(f).Pos() + Vector2(10.0f, 0.0f));
        Hero(f).AddToCollideCheckObjList(&hitter);
        f.ClearSounds();
        f.Step();
        ASSERT_EQ(Hero(f).State(), XMainChara::DEATH);
        EXPECT_EQ(XGlobal::m_life, c.lifeAfter);
        EXPECT_EQ(Hero(f).LastHitScreenObj(), &hitter);
        const Vector2 v = Hero(f).DeathMoveVector();
        // At a speed of 600 and 25 degrees from upright, x is about -253.6 and y about 543.8.
        EXPECT_NEAR(v.x, -600.0f * std::sin(25.0f * JTools::PI / 180.0f), 1e-2f);
        EXPECT_NEAR(v.y, 600.0f * std::cos(25.0f * JTools::PI / 180.0f), 1e-2f);
        EXPECT_EQ(f.CountPlayed("Sound/HeroDamage"), 1);
        EXPECT_EQ(f.CountPlayed("Sound/VoiceOuch"), 1);
        Hero(f).ResetCollideCheckObjList();
        // Counted from the frame after the hit; at 60 frames a second this is about 2.23 s.
        EXPECT_EQ(f.StepUntil([&] { return Hero(f).State() != XMainChara::DEATH; }, 300), 134);
        EXPECT_EQ(Hero(f).State(), c.stateAfter);
        EXPECT_EQ(Hero(f).Rot(), 0.0f) << "upright again";
        if (c.stateAfter == XMainChara::DEAD) {
            EXPECT_FALSE(Hero(f).Shown());
            // The hero is DEAD first; the manager gets one more step to turn that into the end of
            // the game.
            f.Step();
            EXPECT_EQ(f.State(), XGameManager::GAMEOVER);
        } else {
            EXPECT_FLOAT_EQ(Hero(f).InvincibleTimer(), XMainChara::INVINCIBLE_DURATION);
            EXPECT_EQ(Rang(f, 0).State(), XBoomerang::HOLD) << "boomerangs back in hand";
            EXPECT_EQ(Rang(f, 1).State(), XBoomerang::HOLD);
            for (int i = 2; i < XRangManager::NUM_BOOMERANGS; ++i)
                EXPECT_EQ(Rang(f, i).State(), XBoomerang::HIDDEN) << "not owned: " << i;
        }
    }
}

TEST(XMainCharaPlay, TwoObjectsInOneStepGiveOneHitFromTheFirstInTheList) {
    PlayFixture f(Mode(XGlobal::GAMEMODE::SCOREATTACK_MODE));
    HoldStageOpen(f);
    ASSERT_TRUE(StepUntilHeroVulnerable(f));
    // The two stand 12 to either side, equally near, so only their order in the list can decide
    // which one hits.
    TestObstacle first(&f.Game(), Hero(f).Pos() + Vector2(12.0f, 0.0f));
    TestObstacle second(&f.Game(), Hero(f).Pos() + Vector2(-12.0f, 0.0f));
    Hero(f).AddToCollideCheckObjList(&first);
    Hero(f).AddToCollideCheckObjList(&second);
    f.Step();
    ASSERT_EQ(Hero(f).State(), XMainChara::DEATH);
    EXPECT_EQ(XGlobal::m_life, 2);
    EXPECT_EQ(Hero(f).LastHitScreenObj(), &first);
    // The first stands on the right, so a throw to the left shows that it was the one used for the
    // direction as well.
    EXPECT_LT(Hero(f).DeathMoveVector().x, 0.0f) << "thrown away from the first";
    f.Step(5);
    EXPECT_EQ(XGlobal::m_life, 2) << "no hit while falling";
}

TEST(XMainCharaPlay, ANewStageForgetsTheLastHitObject) {
    PlayFixture f(Mode(XGlobal::GAMEMODE::SCOREATTACK_MODE));
    HoldStageOpen(f);
    ASSERT_TRUE(StepUntilHeroVulnerable(f));
    {
        // The inner block destroys the obstacle before the hero is looked at again. BuildEnemies
        // has to run while it is still alive, and must make the hero drop its address, which would
        // otherwise dangle.
        TestObstacle hitter(&f.Game(), Hero(f).Pos());
        Hero(f).AddToCollideCheckObjList(&hitter);
        f.Step();
        ASSERT_EQ(Hero(f).LastHitScreenObj(), &hitter);
        // The stage is rebuilt, and the objects of the old one go.
        f.Game().BuildEnemies();
    }
    EXPECT_EQ(Hero(f).LastHitScreenObj(), nullptr);
    // The fall goes on across the rebuild and has to finish normally with the obstacle gone.
    EXPECT_GT(f.StepUntil([&] { return Hero(f).State() == XMainChara::START; }, 300), 0);
}

TEST(XMainCharaPlay, PickupsGiveWhatTheModeAndTheHeartsSay) {
    using GM = XGlobal::GAMEMODE;
    struct Case {
        const char* what;
        GM mode;
        int lifeBefore;
        int type;
        // The gains are differences from the values before the pickup, while lifeAfter is the
        // resulting total.
        int expGain, scoreGain, lifeAfter;
        const char* sound;
        int popup;  // 0: none
        bool bBonusPopup;
        // The place of the refilled heart, counted from 0: going from 2 lives to 3 fills place 2.
        int ring;  // -1: none
    };
    // A heart adds a life only below three. At three it becomes a bonus instead, worth 2000 points
    // in score attack and just the sound in time attack; in RPG mode it changes nothing and stays
    // silent.
    const Case cases[] = {
        {"rpg gem", GM::RPG_MODE, 1, 3, 10, 0, 1, "Sound/PickGem", 10, false, -1},
        {"rpg heart", GM::RPG_MODE, 1, XStone::TYPE_HEART, 0, 0, 1, nullptr, 0, false, -1},
        {"score gem", GM::SCOREATTACK_MODE, 3, 4, 0, 100, 3, "Sound/PickGem", 100, false, -1},
        {"score heart at 2", GM::SCOREATTACK_MODE, 2, XStone::TYPE_HEART, 0, 0, 3, "Sound/PickHeart", 0, false, 2},
        {"score heart at 3", GM::SCOREATTACK_MODE, 3, XStone::TYPE_HEART, 0, 2000, 3, "Sound/Bonus", 2000, true, -1},
        {"time gem", GM::TIMEATTACK_MODE, 3, 0, 0, 0, 3, "Sound/PickGem", 0, false, -1},
        {"time heart at 1", GM::TIMEATTACK_MODE, 1, XStone::TYPE_HEART, 0, 0, 2, "Sound/PickHeart", 0, false, 1},
        {"time heart at 3", GM::TIMEATTACK_MODE, 3, XStone::TYPE_HEART, 0, 0, 3, "Sound/Bonus", 0, false, -1},
    };
    for (const Case& c : cases) {
        PlayFixture f(Mode(c.mode));
        HoldStageOpen(f);
        ASSERT_TRUE(StepUntilHeroNormal(f)) << c.what;
        // Replaces the life count the mode started with. The readings of experience and score
        // follow, so that only the pickup makes a difference.
        XGlobal::m_life = c.lifeBefore;
        const int exp = XGlobal::m_statusExp;
        const int score = f.Game().GameHUDManager()->HUDScore()->GetScore();
        f.ClearSounds();
        PickUp(f, c.type);
        EXPECT_EQ(XGlobal::m_statusExp - exp, c.expGain) << c.what;
        EXPECT_EQ(f.Game().GameHUDManager()->HUDScore()->GetScore() - score, c.scoreGain) << c.what;
        EXPECT_EQ(XGlobal::m_life, c.lifeAfter) << c.what;
        const XGameHUDManager& hud = *f.Game().GameHUDManager();
        const XGameHUDPopupManager& column = *hud.HUDPopupManager();
        if (c.popup == 0) {
            EXPECT_TRUE(column.SlotList().empty()) << c.what;
        } else {
            ASSERT_EQ(column.SlotList().size(), 1u) << c.what;
            const XPopupNumber& number = *column.Popup(column.SlotList()[0]);
            EXPECT_EQ(number.GetNumber(), c.popup) << c.what;
            const Color colour = c.bBonusPopup ? XGlobal::COLOR_BONUS : XGlobal::COLOR_POPUP;
            EXPECT_FLOAT_EQ(number.GetTextColor().g, colour.g) << c.what;
        }
        if (c.ring < 0) {
            EXPECT_LE(hud.HUDLife()->RingEffectTimer(), 0.0f) << c.what;
        } else {
            EXPECT_GT(hud.HUDLife()->RingEffectTimer(), 0.0f) << c.what;
            EXPECT_EQ(hud.HUDLife()->RingEffectPos(), c.ring) << c.what;
        }
        // All three sounds are counted, so a wrong one played beside the right one fails too. The
        // null test comes first because a std::string must not be built from a null pointer.
        for (const char* sound : {"Sound/PickGem", "Sound/PickHeart", "Sound/Bonus"})
            EXPECT_EQ(f.CountPlayed(sound), c.sound && std::string(c.sound) == sound ? 1 : 0) << c.what << " " << sound;
    }
}

TEST(XMainCharaPlay, LevelUpGivesOnePointPerCallAndExperienceStopsAtItsCap) {
    // Experience before the pickup: that of expLevel (0: none, -1: the cap) plus expOffset.
    struct Case {
        const char* what;
        int level, expLevel, expOffset, points;
        int levelAfter, pointsAfter;
        bool bLevelUp;
    };
    // In the second case the experience is 50 short of level 4, and the pickup's 50 reaches it
    // exactly: the level goes from 1 to 4 in one go, but the points rise only from 2 to 3. In the
    // fourth case 50 more than level 2 needs is still below level 3, so nothing changes.
    const Case cases[] = {
        {"one level", 1, 2, -1, 0, 2, 1, true},
        {"three levels, one point", 1, 4, -50, 2, 4, 3, true},
        {"points capped at 3", 1, 2, -1, 3, 2, 3, true},
        {"short of the next level", 2, 2, 0, 0, 2, 0, false},
        {"up to the cap", 5, -1, -10, 0, 5, 0, false},
        {"at the cap", 5, -1, 0, 0, 5, 0, false},
        {"at the top level", 10, 10, 0, 0, 10, 0, false},
    };
    for (const Case& c : cases) {
        PlayFixture f;
        HoldStageOpen(f);
        ASSERT_TRUE(StepUntilHeroNormal(f)) << c.what;
        const int base = c.expLevel < 0    ? XGlobal::MAX_EXP
                         : c.expLevel == 0 ? 0
                                           : XDatabase::GetExpForLevel(c.expLevel);
        ASSERT_LT(XDatabase::GetExpForLevel(3) - XDatabase::GetExpForLevel(2), 50 * 100) << "table as expected";
        // Set by hand after the climb, so level and experience need not agree beforehand; that is
        // how several levels can fall due in one pickup.
        XGlobal::m_statusLevel = c.level;
        XGlobal::m_statusExp = base + c.expOffset;
        XGlobal::m_statPoints = c.points;
        PickUp(f, 4);  // 50 experience
        // Added up as long long, so the sum near the cap is formed in full before it is cut to
        // MAX_EXP.
        const long long expAfter =
            std::min<long long>(static_cast<long long>(base) + c.expOffset + 50, XGlobal::MAX_EXP);
        EXPECT_EQ(XGlobal::m_statusExp, expAfter) << c.what;
        EXPECT_EQ(XGlobal::m_statusLevel, c.levelAfter) << c.what;
        EXPECT_EQ(XGlobal::m_statPoints, c.pointsAfter) << c.what;
        // Compares two truth values, so a level-up screen that opens without a new level fails as
        // well.
        EXPECT_EQ(f.State() == XGameManager::LEVELUP, c.bLevelUp) << c.what;
    }
}
