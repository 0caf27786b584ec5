/*
 * Drives the enemy manager through whole stages: building enemies from the stage's slots,
 * releasing waves, choosing attackers, bringing the bonus crab and reporting when the stage is
 * empty. A test usually empties the scene's stage, adds its own formations and calls Rebuild,
 * because the manager makes its enemies from the slots present at that moment. UpdateManager then
 * advances one frame at a time, and the tests read enemy states, score and sounds between frames.
 * Hits are given directly through ProcessHit, and most changes they cause show only after the next
 * update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EnemyTestSupport.h"
#include "database/XDatabase.h"
#include "enemies/XEnemyCrab.h"
#include "game/XGameLayers.h"

namespace {
// Steps the scene until it plays stage `stage` (0-based); the stages before it must clear at
// once (no enemies), or it gives up.
bool PlayOnToStage(EnemyScene& scene, int stage) {
    // StepUntil gives a negative number when the limit of 10800 frames, three minutes, passes
    // without reaching the stage. That leaves time for a crab's walk of about 20 seconds on the
    // way.
    return scene.play.StepUntil([&] { return XGlobal::m_stage == stage; }, 60 * 60 * 3) >= 0;
}

// The stage being played (its enemies first) and the later ones up to `last` lose their waves.
void EmptyStages(EnemyScene& scene, int last) {
    scene.EmptyStage();
    // The manager still holds the enemies of the old waves, so it is rebuilt at once. Later stages
    // need only their lists cleared, since their enemies are not built yet.
    scene.Rebuild();
    for (int s = XGlobal::m_stage + 1; s <= last; ++s)
        XDatabase::GetStageInfo(XGlobal::m_episode, s)->m_waveList.clear();
}

// A home formation of n slots on rows 8, 6, 4 ... eleven to a row.
XFormationInfo* AddWideHomeFormation(XStageInfo& stage, int n) {
    XWaveInfo* wave = XDatabase::AddWave(&stage, 0.0f);
    XFormationInfo* formation = XDatabase::AddFormationHome(wave, 0.0f);
    // Columns run from -5 to 5 and each full row moves down by 2: slot 0 is at (-5, 8), slot 10 at
    // (5, 8), slot 11 at (-5, 6) and slot 59 at (-1, -2).
    for (int i = 0; i < n; ++i)
        XDatabase::AddEnemy(formation, ENEMYTYPE::STARFISH, JIntVector2{i % 11 - 5, 8 - 2 * (i / 11)});
    return formation;
}

int CountInState(EnemyScene& scene, int state) { return scene.Manager().FindNumEnemiesInState(state); }
}  // namespace

TEST(XEnemyManager, BuildsOneEnemyPerSlotLinksTheSlotsAndReportsTheStage) {
    EnemyScene scene;
    const auto& list = scene.Manager().EnemyList();
    // The 54 are 18 home and 36 flying enemies, the same split as in the log lines below.
    ASSERT_EQ(list.size(), 54u);
    for (XEnemyBase* enemy : list) {
        ASSERT_NE(enemy->EnemyInfo(), nullptr);
        // Slot and enemy point at each other, and both directions must agree.
        EXPECT_EQ(enemy->EnemyInfo()->m_enemyRef, enemy);
        EXPECT_EQ(enemy->State(), XEnemyBase::STANDBY);
        EXPECT_EQ(enemy->Type(), enemy->EnemyInfo()->m_enemyType);
    }
    EXPECT_EQ(scene.Manager().HomeEnemyCount(), 18);
    EXPECT_EQ(scene.Manager().EnemyCrab(), nullptr);
    for (const char* line : {"Stage 1-1", "Home Enemy: Count=18, Life=73, Exp=68",
                             "Fly Enemy: Count=36, Life=112, Exp=110", "Total: Count=54, Life=185, Exp=178"})
        EXPECT_EQ(scene.play.CountLog(line), 1) << line;
}

TEST(XEnemyManager, DestroyClearsTheSlotsLinks) {
    EnemyScene scene;
    // The slots belong to the stage and outlive the enemies, so a link left behind would point at
    // a destroyed enemy.
    XStageInfo& stage = scene.Stage();
    scene.Manager().Destroy();
    EXPECT_TRUE(scene.Manager().EnemyList().empty());
    for (const auto& wave : stage.m_waveList)
        for (const auto& formation : wave->m_formationList)
            for (const auto& slot : formation->m_enemyList) EXPECT_EQ(slot->m_enemyRef, nullptr);
}

TEST(XEnemyManager, DrawLayersStepByThreeUpTo699) {
    struct Case {
        int slots;
        int last;
    };
    // With 60 slots the last layer is 400 + 3 * 59 = 577. With 110 it would be 727, so it is held
    // at 699; slot 99 still gets 697, and all from slot 100 on share 699.
    for (const Case& c : {Case{60, 577}, Case{110, 699}}) {
        EnemyScene scene;
        AddWideHomeFormation(scene.EmptyStage(), c.slots);
        scene.Rebuild();
        const auto& list = scene.Manager().EnemyList();
        ASSERT_EQ(static_cast<int>(list.size()), c.slots);
        for (int i = 0; i < c.slots; ++i)
            EXPECT_EQ(list[static_cast<size_t>(i)]->GetDrawLayer(), std::min(400 + 3 * i, XGameLayers::ENEMY_MAX));
        EXPECT_EQ(list.back()->GetDrawLayer(), c.last);
    }
}

TEST(XEnemyManager, BonusCrabComesOnEveryThirdStageInARowGoldFromTheNinthNeverOnTheBossStage) {
    EnemyScene scene;
    // Stages without waves clear by themselves, so the test can play through to the boss stage
    // without a fight.
    EmptyStages(scene, 10);
    // The third stage holds 60 slots: the crab takes the draw layer after theirs.
    AddWideHomeFormation(*XDatabase::GetStageInfo(0, 2), 60);
    struct Row {
        int stage;
        bool bCrab;
        bool bGold;
    };
    const Row rows[] = {{0, false, false}, {1, false, false}, {2, true, false},  {3, false, false},
                        {5, true, false},  {8, true, true},   {9, false, false}, {11, false, false}};
    // The rows must stay in rising order, because the play only moves forward from one to the
    // next.
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "stage " << row.stage + 1);
        if (row.stage == 3) {
            // Clear the third stage: its enemies are gone without a fight.
            for (XEnemyBase* enemy : scene.Manager().EnemyList()) enemy->SetState(XEnemyBase::HIDDEN, true);
        }
        ASSERT_TRUE(PlayOnToStage(scene, row.stage));
        // The play began at stage 0 and cleared each one, so the count of clears equals the
        // stage's index.
        EXPECT_EQ(scene.Game().StageClearCount(), row.stage);
        // The cast keeps a null pointer null, so it can be done before the check for a crab.
        auto* crab = static_cast<XEnemyCrab*>(scene.Manager().EnemyCrab());
        ASSERT_EQ(crab != nullptr, row.bCrab);
        if (!crab) continue;
        EXPECT_EQ(crab->IsGold(), row.bGold);
        EXPECT_EQ(crab->Life(), scene.Episode().m_crabLife);
        EXPECT_EQ(crab->Score(), row.bGold ? 5000 : 3000);
        if (row.stage == 2) {
            // Its legs take that layer, the body the one above.
            EXPECT_EQ(crab->Parts().At(XEnemyCrab::LEG_LEFT).GetDrawLayer(), 580);
            // The 60 slots end at layer 577, so the next step of three gives the crab 580 as its
            // base.
            EXPECT_EQ(crab->GetDrawLayer(), 581);
        }
    }
    // A retry starts the count again: the third stage played after it is the crab's.
    XGlobal::m_stage = 2;
    scene.Game().ResetForNewStage();
    // The same stage index brought a crab before. It brings none now because the count of stages
    // cleared in a row decides, not the index alone.
    EXPECT_EQ(scene.Manager().EnemyCrab(), nullptr);
}

TEST(XEnemyManager, CrabStartsWalkingOnceHalfTheHomeEnemiesAreHidden) {
    EnemyScene scene;
    // Only the first two stages are emptied here; the third loses its own waves below and gets 19
    // home enemies instead.
    EmptyStages(scene, 1);
    XStageInfo& third = *XDatabase::GetStageInfo(0, 2);
    third.m_waveList.clear();
    AddWideHomeFormation(third, 19);
    ASSERT_TRUE(PlayOnToStage(scene, 2));
    XEnemyBase* crab = scene.Manager().EnemyCrab();
    ASSERT_NE(crab, nullptr);
    EXPECT_EQ(crab->State(), XEnemyBase::STANDBY);
    // A crab that has not started yet cannot be hit, even by a rang exactly on its place.
    EXPECT_FALSE(crab->CheckCollision(scene.MakeRang(crab->Pos(), false).get()));
    // The second argument is the number of hidden home enemies. Half of 19 is rounded down to 9,
    // so 8 leaves the crab waiting and 9 starts it.
    scene.Manager().ProcessCrab(kFrame, 8);
    EXPECT_EQ(crab->State(), XEnemyBase::STANDBY);
    scene.Manager().ProcessCrab(kFrame, 9);
    EXPECT_EQ(crab->State(), XEnemyBase::ATTACK);
    // The stage stays open until the crab has left.
    for (XEnemyBase* enemy : scene.Manager().EnemyList()) enemy->SetState(XEnemyBase::HIDDEN, true);
    scene.UpdateManager();
    EXPECT_FALSE(scene.Manager().AllHidden());
    int frames = 0;
    // The limit of 25 seconds leaves room beyond the expected walk. If the crab never left, the
    // AllHidden check after the loop would fail.
    for (; frames < 60 * 25 && crab->State() != XEnemyBase::HIDDEN; ++frames) {
        EXPECT_FALSE(scene.Manager().AllHidden());
        scene.UpdateManager();
    }
    // The whole walk: about 20.5 s unhit.
    EXPECT_GT(frames, 60 * 20);
    // One more update lets the manager take in that the crab is now hidden before AllHidden is
    // read.
    scene.UpdateManager();
    EXPECT_TRUE(scene.Manager().AllHidden());
}

TEST(XEnemyManager, BossStageReportsAllHiddenFromItsFirstUpdate) {
    PlayOptions options;
    // Stage indexes start at 0, so 11 is the twelfth stage, the boss's.
    options.stage = 11;
    EnemyScene scene(options);
    EXPECT_TRUE(scene.Manager().EnemyList().empty());
    EXPECT_EQ(scene.Manager().EnemyCrab(), nullptr);
    // With nothing to wait for, the answer is still no until an update has worked it out.
    EXPECT_FALSE(scene.Manager().AllHidden());
    scene.UpdateManager();
    EXPECT_TRUE(scene.Manager().AllHidden());
}

TEST(XEnemyManager, AWaveKilledDuringItsEntryReleasesTheNextWaveTheFrameAfter) {
    EnemyScene scene;
    XStageInfo& stage = scene.EmptyStage();
    // Each call adds a wave of its own, and the second may start only when nobody of the first is
    // entering.
    XFormationInfo* first = AddFlyFormation(stage, 2);
    XFormationInfo* second = AddFlyFormation(stage, 2);
    scene.Rebuild();
    scene.UpdateManager();
    ASSERT_EQ(EnemyOf(first, 0)->State(), XEnemyBase::ENTRY);
    EXPECT_EQ(EnemyOf(second, 0)->State(), XEnemyBase::STANDBY);
    auto rang = scene.MakeRang(EnemyOf(first, 0)->Pos(), true);
    // Both are hit within the same frame, before the manager runs again, so the wave empties in
    // one step.
    for (int i = 0; i < 2; ++i) EnemyOf(first, i)->ProcessHit(*rang);
    scene.UpdateManager();  // the deaths start: no one of the first wave is entering any more
    EXPECT_EQ(EnemyOf(first, 1)->State(), XEnemyBase::DEATH);
    EXPECT_EQ(EnemyOf(second, 0)->State(), XEnemyBase::STANDBY);
    // The index already points at the second wave while its enemies still stand by; releasing them
    // is the work of the next update.
    EXPECT_EQ(scene.Manager().WaveIndex(), 1);
    scene.UpdateManager();
    EXPECT_EQ(EnemyOf(second, 0)->State(), XEnemyBase::ENTRY);
    EXPECT_EQ(EnemyOf(second, 1)->State(), XEnemyBase::ENTRY);
}

TEST(XEnemyManager, AnEnemyKilledBeforeItsReleaseDiesAndPaysOnlyOnce) {
    EnemyScene scene(InMode(XGlobal::GAMEMODE::SCOREATTACK_MODE));
    XStageInfo& stage = scene.EmptyStage();
    AddFlyFormation(stage, 1);
    XFormationInfo* second = AddFlyFormation(stage, 2);
    scene.Rebuild();
    XEnemyBase* early = EnemyOf(second, 0);
    auto rang = scene.MakeRang(early->Pos(), false);
    // The hit lands while the enemy is still in STANDBY, before its wave has been released.
    early->ProcessHit(*rang);
    for (int i = 0; i < 40 && early->State() != XEnemyBase::HIDDEN; ++i) scene.UpdateManager();
    ASSERT_EQ(early->State(), XEnemyBase::HIDDEN);
    EXPECT_EQ(scene.Score(), 80);
    // Its wave comes out when the first wave has left the screen.
    for (int i = 0; i < 60 * 30 && EnemyOf(second, 1)->State() == XEnemyBase::STANDBY; ++i) scene.UpdateManager();
    ASSERT_EQ(EnemyOf(second, 1)->State(), XEnemyBase::ENTRY);
    // Releasing the wave must skip a slot whose enemy is already gone; otherwise it would enter
    // again and could be killed twice.
    EXPECT_EQ(early->State(), XEnemyBase::HIDDEN);
    // One more second gives a second payment or drop time to show up before both are counted.
    for (int i = 0; i < 60; ++i) scene.UpdateManager();
    EXPECT_EQ(scene.Score(), 80);
    EXPECT_EQ(scene.Drops().size(), 1u);
}

TEST(XEnemyManager, AttackSchedulerSendsTwoQuickAttackersThenWaitsTheEpisodesDelay) {
    EnemyScene scene;
    // The range lies wholly above the quick one of 0.5 to 1 second, so the measured gaps show
    // which of the two was used.
    scene.Episode().m_nextAttackDelay = Vector2(1.5f, 2.0f);
    // A cap of 5 keeps the limit on attackers from delaying the third one.
    scene.Episode().SetMaxNumAttacks(5);
    AddWideHomeFormation(scene.EmptyStage(), 8);
    scene.Rebuild();
    std::vector<int> attackFrames;
    int arrival = -1;
    std::vector<XEnemyBase*> attacking;
    const float timerAtStart = scene.Manager().NextAttackTimer();
    for (int frame = 1; frame <= 60 * 8 && attackFrames.size() < 3; ++frame) {
        scene.UpdateManager();
        if (arrival < 0 && CountInState(scene, XEnemyBase::HOME) > 0) arrival = frame;
        // Nobody home yet: the clock stands.
        if (arrival < 0) {
            ASSERT_EQ(scene.Manager().NextAttackTimer(), timerAtStart) << "frame " << frame;
        }
        for (XEnemyBase* enemy : scene.Manager().EnemyList()) {
            if (enemy->State() != XEnemyBase::ATTACK) continue;
            // An enemy stays in ATTACK for many frames; noting it once records only the frame of
            // its first dive.
            if (std::find(attacking.begin(), attacking.end(), enemy) != attacking.end()) continue;
            attacking.push_back(enemy);
            attackFrames.push_back(frame);
        }
    }
    ASSERT_GT(arrival, 0);
    ASSERT_EQ(attackFrames.size(), 3u);
    auto seconds = [](int frames) { return static_cast<float>(frames) * kFrame; };
    // The scheduler acts on whole frames, so a gap may differ from the drawn delay by a frame at
    // either end.
    EXPECT_GE(seconds(attackFrames[0] - arrival), 0.5f - kFrame);
    EXPECT_LE(seconds(attackFrames[0] - arrival), 1.0f + kFrame);
    EXPECT_GE(seconds(attackFrames[1] - attackFrames[0]), 0.5f - kFrame);
    EXPECT_LE(seconds(attackFrames[1] - attackFrames[0]), 1.0f + kFrame);
    // Two attackers: the episode's delay.
    EXPECT_GE(seconds(attackFrames[2] - attackFrames[1]), 1.5f - kFrame);
    EXPECT_LE(seconds(attackFrames[2] - attackFrames[1]), 2.0f + kFrame);
}

TEST(XEnemyManager, SchedulerNeverSendsMoreThanTheCapAndRestingEnemiesWaitForRoom) {
    EnemyScene scene;
    // Short delays against a cap of 2 make the scheduler want a third attacker while two are still
    // diving.
    scene.Episode().m_nextAttackDelay = Vector2(0.5f, 0.6f);
    scene.Episode().SetMaxNumAttacks(2);
    AddWideHomeFormation(scene.EmptyStage(), 6);
    scene.Rebuild();
    int most = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        scene.UpdateManager();
        most = std::max(most, CountInState(scene, XEnemyBase::ATTACK));
    }
    // Equality shows both that the cap was reached and that it was never passed.
    EXPECT_EQ(most, 2);

    // A resting enemy whose rest ends while the cap is reached rolls a new rest and stays home.
    XEnemyBase* resting = nullptr;
    for (XEnemyBase* enemy : scene.Manager().EnemyList())
        if (enemy->State() == XEnemyBase::HOME && !resting) resting = enemy;
    ASSERT_NE(resting, nullptr);
    int attackers = 0;
    for (XEnemyBase* enemy : scene.Manager().EnemyList()) {
        if (enemy == resting) continue;
        if (attackers < 2) {
            enemy->SetPos(0.0f, 600.0f);  // a long way to fall
            // Two attackers fill the cap. Only the resting enemy is updated below, so they stay in
            // ATTACK for its whole rest.
            enemy->SetState(XEnemyBase::ATTACK, true);
            ++attackers;
        } else {
            enemy->SetState(XEnemyBase::HIDDEN, true);
        }
    }
    resting->SetState(XEnemyBase::REST, true);
    // Kept before the updates, because a new rest may bring another duration.
    const float rest = resting->RestDuration();
    // Runs just past the end of the rest: 0.75 seconds gives about 45 frames plus 2.
    const int restFrames = static_cast<int>(rest / kFrame) + 2;
    for (int i = 0; i < restFrames; ++i) resting->Update(kFrame);
    EXPECT_EQ(resting->State(), XEnemyBase::REST);
    // Without a restart the state time would now be above the old duration; a smaller value shows
    // that a new rest has begun.
    EXPECT_LT(resting->StateTime(), rest);
    EXPECT_NEAR(resting->Pos().x, resting->HomePos().x, 0.01f);
}

TEST(XEnemyManager, WipingOutAFlyAwayFormationPaysItsBonusOnceAndOnlyWhenNoneEscaped) {
    struct Case {
        const char* name;
        bool bFlyAway;
        int spared;  // enemies left to fly their path out
        int bonus;
    };
    // At 80 points each, the totals are 720 + 900 = 1620 with all nine shot, 640 with one escaped,
    // and 720 for the home formation, which earns no bonus.
    const Case cases[] = {
        {"all nine shot", true, 0, 900}, {"one escaped", true, 1, 0}, {"home formation", false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyScene scene(InMode(XGlobal::GAMEMODE::SCOREATTACK_MODE));
        XStageInfo& stage = scene.EmptyStage();
        XFormationInfo* formation = c.bFlyAway ? AddFlyFormation(stage, 9)
                                               : AddHomeFormation(stage, ENEMYTYPE::STARFISH,
                                                                  {{-8, 8}, {-6, 8}, {-4, 8}, {-2, 8}, {0, 8},
                                                                   {2, 8}, {4, 8}, {6, 8}, {8, 8}});
        scene.Rebuild();
        scene.UpdateManager();  // released; the fly-aways wait their turn at the path's start
        auto rang = scene.MakeRang({0.0f, 0.0f}, false);
        // Skipping the first slots makes slot 0 the one that escapes, which is why KilledByPlayer
        // is read from it below.
        for (int i = c.spared; i < 9; ++i) EnemyOf(formation, i)->ProcessHit(*rang);
        // Cleared after the hits, so only a bonus sound played during the following updates is
        // counted.
        scene.play.ClearSounds();
        for (int i = 0; i < 60 * 60 && !scene.Manager().AllHidden(); ++i) scene.UpdateManager();
        ASSERT_TRUE(scene.Manager().AllHidden());
        EXPECT_EQ(EnemyOf(formation, 0)->KilledByPlayer(), c.spared == 0);
        EXPECT_EQ(scene.Score(), 80 * (9 - c.spared) + c.bonus);
        EXPECT_EQ(scene.play.CountPlayed("Sound/Bonus"), c.bonus > 0 ? 1 : 0);
        if (c.bonus > 0) {
            EXPECT_EQ(scene.LastPopupValue(), c.bonus);
            EXPECT_TRUE(scene.LastPopupBonus());
        }
    }
}

TEST(XEnemyManager, ASecondBuildWithoutDestroyReplacesTheFirst) {
    EnemyScene scene;
    const size_t count = scene.Manager().EnemyList().size();
    XEnemyBase* first = scene.Manager().EnemyList().front();
    // The slot is fetched now because the second Create replaces the enemy that leads to it.
    XEnemyInfo* slot = first->EnemyInfo();
    scene.Manager().Create(false);
    EXPECT_EQ(scene.Manager().EnemyList().size(), count);
    // Destroying enemies clears the links of their slots, so the old ones have to go before the
    // new ones are linked.
    EXPECT_NE(slot->m_enemyRef, nullptr);
    EXPECT_EQ(slot->m_enemyRef, scene.Manager().EnemyList().front());
}
