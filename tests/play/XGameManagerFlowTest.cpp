#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bosses/XBossManager.h"
#include "database/XDatabase.h"
#include "database/XEnemyInfo.h"
#include "database/XFormationInfo.h"
#include "database/XStageInfo.h"
#include "database/XWaveInfo.h"
#include "enemies/XEnemyManager.h"
#include "game/XBulletManager.h"
#include "game/XMainChara.h"
#include "game/XParticle.h"
#include "game/XParticleManager.h"
#include "game/XRangManager.h"
#include "game/XStoneManager.h"
#include "hud/XGameEventEpisodeClear.h"
#include "hud/XGameEventGameOver.h"
#include "hud/XGameEventLevelUp.h"
#include "hud/XGameEventManager.h"
#include "hud/XGameEventPaused.h"
#include "hud/XGameEventWeaponUpgrade.h"
#include "hud/XGameHUDManager.h"
#include "hud/XGetReady.h"
#include "hud/XStageClear.h"
#include "play/XGameManager.h"
#include "support/OverlayDriver.h"
#include "support/PlayFixture.h"
#include "widgets/XBubbleNumber.h"
#include "widgets/XRoundButton.h"

namespace {
using G = XGameManager;

void ToPlay(PlayFixture& play) { ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0); }

void ToHeroNormal(PlayFixture& play) {
    ASSERT_GT(play.StepUntil([&] { return play.Game().MainChara()->State() == XMainChara::NORMAL; }, 300), 0);
}

// The current stage's enemies (and bonus crab) gone without a fight: the stage clears once the
// enemy manager has seen them hidden.
void HideEnemies(G& game) {
    for (XEnemyBase* enemy : game.EnemyManager()->EnemyList()) enemy->SetState(XEnemyBase::HIDDEN, true);
    if (XEnemyBase* crab = game.EnemyManager()->EnemyCrab()) crab->SetState(XEnemyBase::HIDDEN, true);
}

// Runs until the current stage's clear banner has reached its end and the stage has moved on (or
// the episode ended), its enemies hidden first.
void ClearStage(PlayFixture& play) {
    HideEnemies(play.Game());
    const int stage = XGlobal::m_stage;
    ASSERT_GT(play.StepUntil([&] { return XGlobal::m_stage != stage; }, 60 * 20), 0) << "stage " << stage;
}

// Moves through every results screen with the back key.
void LeaveResults(PlayFixture& play) {
    const XGameEventEpisodeClear& results = *play.Game().GameEventManager()->GameEventEpisodeClear();
    for (int screen = 0; screen < 6 && !results.IsHidden(); ++screen) {
        ASSERT_TRUE(OverlayDriver::Back(play, results));
        play.StepUntil([&] { return results.State() != XGameEventEpisodeClear::FADE_OUT; }, 60);
    }
    EXPECT_TRUE(results.IsHidden());
}

void PressRetry(PlayFixture& play) {
    const XGameEventGameOver& over = *play.Game().GameEventManager()->GameEventGameOver();
    ASSERT_TRUE(OverlayDriver::Tap(play, over, *over.ButtonRetry()));
}

int SaveCount(const PlayFixture& play) {
    return play.CountLog("SaveProgress at Slot" + std::to_string(XGlobal::m_saveSlot));
}
}  // namespace

TEST(XGameManagerFlow, AnEmptyStageClearsOnceTheHeroFliesAndTheNextOneStarts) {
    PlayFixture play;
    G& game = play.Game();
    HideEnemies(game);
    ToHeroNormal(play);
    // The enemies are seen hidden at the first enemy update after the get-ready banner.
    EXPECT_GT(play.StepUntil([&] { return game.StageClear()->State() == XStageClear::START; }, 60), 0);
    ClearStage(play);
    EXPECT_EQ(XGlobal::m_stage, 1);
    EXPECT_GE(XGlobal::m_stageUnlocked[0], 1);
    EXPECT_EQ(game.StageClearCount(), 1);
    EXPECT_EQ(game.StageInfo(), XDatabase::GetStageInfo(0, 1));
    EXPECT_EQ(game.StageClear()->State(), XStageClear::HIDDEN);
    EXPECT_EQ(game.GetReady()->State(), XGetReady::START);
    EXPECT_EQ(game.MainChara()->State(), XMainChara::NORMAL) << "the hero flies on between stages";
    // The HUD was set up for the new stage.
    std::u16string stageText;
    for (char16_t c : game.GameHUDManager()->HUDStage()->StageText()->Text())
        if (c != 0) stageText += c;
    EXPECT_EQ(stageText, u"1-2");
    EXPECT_EQ(play.CountPlayed("Music/Game"), 1) << "the next normal stage keeps the music playing";

    // Each stage's slots link to the enemies built for them, and only while those live.
    auto slots = [](int stage) {
        std::vector<XEnemyInfo*> list;
        for (auto& wave : XDatabase::GetStageInfo(0, stage)->m_waveList)
            for (auto& formation : wave->m_formationList)
                for (auto& slot : formation->m_enemyList) list.push_back(slot.get());
        return list;
    };
    for (XEnemyInfo* slot : slots(0)) EXPECT_EQ(slot->m_enemyRef, nullptr);
    const auto current = slots(1);
    ASSERT_EQ(current.size(), game.EnemyManager()->EnemyList().size());
    for (size_t i = 0; i < current.size(); ++i) EXPECT_EQ(current[i]->m_enemyRef, game.EnemyManager()->EnemyList()[i]);
}

// The banner starts only when the boss, every enemy and every gem are gone.
TEST(XGameManagerFlow, AnythingLeftOnTheStageKeepsItOpen) {
    struct Case {
        const char* what;
        int stage;
        int clears;  // stages cleared first (the bonus crab comes on the third)
        std::function<void(G&, bool)> hold;  // true: keep the stage open, false: let it go
    };
    const Case cases[] = {
        {"a gem", 0, 0,
         [](G& g, bool b) {
             if (b) {
                 g.StoneManager()->CreateStone(0, {0.0f, 0.0f}, {0.0f, 0.0f}, 100.0f);
             } else {
                 g.StoneManager()->Reset();
             }
         }},
        {"an enemy", 0, 0,
         [](G& g, bool b) {
             g.EnemyManager()->EnemyList().back()->SetState(b ? XEnemyBase::ENTRY : XEnemyBase::HIDDEN, true);
         }},
        {"the bonus crab", 0, 2,
         [](G& g, bool b) {
             g.EnemyManager()->EnemyCrab()->SetState(b ? XEnemyBase::ATTACK : XEnemyBase::HIDDEN, true);
         }},
        // The hero is kept out of the boss's way: what counts here is the boss's hold on the stage.
        {"the boss", 11, 0,
         [](G& g, bool b) {
             g.BossManager()->Boss()->SetState(b ? XBossBase::ATTACK : XBossBase::HIDDEN, true);
             if (b) g.MainChara()->ResetCollideCheckObjList();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOptions options;
        options.stage = c.stage;
        PlayFixture play(options);
        G& game = play.Game();
        for (int i = 0; i < c.clears; ++i) ClearStage(play);
        HideEnemies(game);
        c.hold(game, true);
        ToHeroNormal(play);
        play.StepSeconds(5.0f);
        EXPECT_EQ(game.StageClear()->State(), XStageClear::HIDDEN);
        c.hold(game, false);
        play.Step();
        EXPECT_EQ(game.StageClear()->State(), XStageClear::START);
    }
}

TEST(XGameManagerFlow, TheStageAdvanceWaitsUntilTheHeroFliesNormallyAgain) {
    PlayFixture play;
    G& game = play.Game();
    HideEnemies(game);
    ToHeroNormal(play);
    ASSERT_GT(play.StepUntil([&] { return game.StageClear()->State() == XStageClear::FADE_OUT; }), 0);
    game.MainChara()->SetState(XMainChara::DEATH, true);
    ASSERT_GT(play.StepUntil([&] { return game.StageClear()->State() == XStageClear::END; }), 0);
    play.StepSeconds(2.0f);
    EXPECT_EQ(XGlobal::m_stage, 0);
    EXPECT_EQ(game.StageClear()->State(), XStageClear::END) << "the banner waits at its end";
    game.MainChara()->SetState(XMainChara::NORMAL, true);
    play.Step();
    EXPECT_EQ(XGlobal::m_stage, 1);
}

// After the twelfth stage: m_stage is 12, no unlock for it, the results, then the fade-out that
// saves, queues the experience and loads the title on its stage select.
TEST(XGameManagerFlow, TheLastStageEndsTheEpisodeAndTheSceneLeavesForTheTitle) {
    PlayOptions options;
    options.stage = 11;
    PlayFixture play(options);
    G& game = play.Game();
    XGlobal::m_statusExp = 777;
    const int unlockedBefore = XGlobal::m_stageUnlocked[0];
    ASSERT_NE(game.BossManager()->Boss(), nullptr);
    EXPECT_EQ(game.MainChara()->CollideCheckObjList().front(), game.BossManager()->Boss());
    ToHeroNormal(play);
    game.BossManager()->Boss()->SetState(XBossBase::HIDDEN, true);
    ASSERT_GT(play.StepUntilState(G::EPISODE_CLEAR), 0);
    EXPECT_EQ(XGlobal::m_stage, 12);
    EXPECT_EQ(XGlobal::m_stageUnlocked[0], unlockedBefore);
    EXPECT_EQ(game.GameEventManager()->GameEventEpisodeClear()->EpisodeNumber()->GetNumber(), 1);
    LeaveResults(play);
    ASSERT_GT(play.StepUntilState(G::FADEOUT), 0);
    EXPECT_EQ(SaveCount(play), 0);
    ASSERT_GT(play.StepUntil([&] { return play.SceneName() == "Title"; }), 0);
    EXPECT_EQ(SaveCount(play), 1);
    EXPECT_EQ(play.Store().GetInt("_SubmitExp"), 777);
    EXPECT_TRUE(XGlobal::m_bShowStageSelect);
}

TEST(XGameManagerFlow, EveryModeRaisesTheUnlockedStage) {
    for (auto mode : {XGlobal::GAMEMODE::RPG_MODE, XGlobal::GAMEMODE::SCOREATTACK_MODE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        PlayOptions options;
        options.mode = mode;
        options.stage = 0;
        PlayFixture play(options);
        XGlobal::m_stageUnlocked[0] = 0;
        for (int i = 0; i < 3; ++i) ClearStage(play);
        EXPECT_EQ(XGlobal::m_stage, 3);
        EXPECT_EQ(XGlobal::m_stageUnlocked[0], 3);
        XGlobal::m_stageUnlocked[0] = 9;
        ClearStage(play);
        EXPECT_EQ(XGlobal::m_stageUnlocked[0], 9) << "a higher unlock stays";
    }
}

// The attack modes always start at the episode's first stage with three hearts; a retry does the
// same; the role-playing mode restarts where the hero fell with one heart. The retry is saved.
TEST(XGameManagerFlow, AGameOverRetryRestartsByMode) {
    struct Case {
        XGlobal::GAMEMODE mode;
        int startStage;
        int stageAfterStart;
        int life;
    };
    const Case cases[] = {
        {XGlobal::GAMEMODE::RPG_MODE, 4, 4, 1},
        {XGlobal::GAMEMODE::SCOREATTACK_MODE, 4, 0, 3},
        {XGlobal::GAMEMODE::TIMEATTACK_MODE, 4, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PlayOptions options;
        options.mode = c.mode;
        options.stage = c.startStage;
        PlayFixture play(options);
        G& game = play.Game();
        EXPECT_EQ(XGlobal::m_stage, c.stageAfterStart);
        EXPECT_EQ(XGlobal::m_life, c.life);
        ClearStage(play);
        const int fellAt = XGlobal::m_stage;
        XGlobal::m_life = 0;
        game.MainChara()->SetState(XMainChara::DEAD, true);
        play.Step();
        ASSERT_EQ(game.State(), G::GAMEOVER);
        PressRetry(play);
        ASSERT_GT(play.StepUntilState(G::PLAY), 0);
        EXPECT_EQ(XGlobal::m_stage, c.mode == XGlobal::GAMEMODE::RPG_MODE ? fellAt : 0);
        EXPECT_EQ(XGlobal::m_life, c.life);
        EXPECT_EQ(game.StageClearCount(), 0);
        EXPECT_EQ(game.MainChara()->State(), XMainChara::START);
        EXPECT_EQ(SaveCount(play), 1);
    }
}

TEST(XGameManagerFlow, AGameOverExitLeavesThroughTheFadeOut) {
    PlayFixture play;
    G& game = play.Game();
    ToPlay(play);
    game.MainChara()->SetState(XMainChara::DEAD, true);
    play.Step();
    const XGameEventGameOver& over = *game.GameEventManager()->GameEventGameOver();
    ASSERT_TRUE(OverlayDriver::Tap(play, over, *over.ButtonExit()));
    ASSERT_GT(play.StepUntilState(G::FADEOUT), 0);
    ASSERT_GT(play.StepUntil([&] { return play.SceneName() == "Title"; }), 0);
    EXPECT_EQ(SaveCount(play), 1);
}

// A level-up and a pause request in one frame: the level-up wins and the pause is dropped.
TEST(XGameManagerFlow, ALevelUpBeatsAPauseInTheSameFrameAndGoesOnToTheUpgrade) {
    PlayFixture play;
    G& game = play.Game();
    ToPlay(play);
    game.ShowLevelUpEvent();
    play.PressKey(HostInput::Key::Escape);
    play.Step();
    EXPECT_EQ(game.State(), G::LEVELUP);
    EXPECT_FALSE(game.LevelUpPending());
    EXPECT_EQ(game.GameEventManager()->GameEventLevelUp()->State(), XGameEventLevelUp::FADE_IN);
    XGlobal::m_statusLevel = 2;
    ASSERT_GT(play.StepUntilState(G::UPGRADE), 0);
    EXPECT_EQ(game.GameHUDManager()->HUDLevel()->LevelNumber()->GetNumber(), 2) << "the HUD follows the level-up";
    ASSERT_GT(play.StepUntilState(G::PLAY), 0) << "with no point to spend the upgrade lets go by itself";
    EXPECT_TRUE(game.GameEventManager()->GameEventPaused()->IsHidden()) << "the pause was never started";
}

// Leaving by the pause overlay's exit saves once and, in the role-playing mode, queues the
// experience; the completion runs once even while the load of the title is still pending.
TEST(XGameManagerFlow, ExitThroughThePauseSavesOnceAndQueuesTheExperienceInRpg) {
    for (auto mode : {XGlobal::GAMEMODE::RPG_MODE, XGlobal::GAMEMODE::TIMEATTACK_MODE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        PlayOptions options;
        options.mode = mode;
        options.bRegisterTitle = false;
        PlayFixture play(options);
        G& game = play.Game();
        XGlobal::m_statusExp = 4321;
        ToPlay(play);
        play.PressKey(HostInput::Key::Escape);
        play.Step();
        ASSERT_EQ(game.State(), G::PAUSED);
        ASSERT_TRUE(OverlayDriver::Back(play, *game.GameEventManager()->GameEventPaused()));
        ASSERT_GT(play.StepUntilState(G::FADEOUT), 0);
        ASSERT_GT(play.StepUntil([] { return XGlobal::m_bShowStageSelect; }), 0);
        const uint64_t writes = play.Store().WriteCount();
        play.StepSeconds(1.0f);
        EXPECT_EQ(play.SceneName(), "Game") << "the title could not be loaded";
        EXPECT_EQ(SaveCount(play), 1);
        EXPECT_EQ(play.Store().WriteCount(), writes) << "nothing is saved or queued again";
        EXPECT_EQ(play.Store().GetInt("_SubmitExp"), mode == XGlobal::GAMEMODE::RPG_MODE ? 4321 : 0);
    }
}

TEST(XGameManagerFlow, ThePauseButtonPausesAndTheOverlayResumes) {
    PlayFixture play;
    G& game = play.Game();
    ToPlay(play);
    const Vector2 button = game.GameHUDManager()->ButtonPause()->Pos();
    play.Tap(button);
    ASSERT_GT(play.StepUntilState(G::PAUSED, 10), 0);
    EXPECT_FALSE(game.GameHUDManager()->HUDTime()->IsTimerOn());
    const XGameEventPaused& pause = *game.GameEventManager()->GameEventPaused();
    ASSERT_TRUE(OverlayDriver::Tap(play, pause, *pause.ButtonResume()));
    ASSERT_GT(play.StepUntilState(G::PLAY), 0);
    EXPECT_EQ(pause.Result(), XGameEventPaused::RESULT::RESUME);
    EXPECT_TRUE(game.GameHUDManager()->HUDTime()->IsTimerOn());
}

// Which play-stopping states keep the clock, and how the banners and pause button look.
TEST(XGameManagerFlow, EnteringAndLeavingPlaySetsTheClockThePauseButtonAndTheBanners) {
    struct Case {
        int state;
        bool bClock;
    };
    const Case cases[] = {{G::PAUSED, false}, {G::GAMEOVER, false}, {G::EPISODE_CLEAR, false},
                          {G::LEVELUP, true},  {G::UPGRADE, true}};
    PlayFixture play;
    G& game = play.Game();
    ToPlay(play);
    EXPECT_TRUE(game.GameHUDManager()->ButtonPause()->Shown());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        game.SetState(G::PLAY);
        EXPECT_TRUE(game.GameHUDManager()->HUDTime()->IsTimerOn());
        EXPECT_FLOAT_EQ(game.GetReady()->Alpha(), 1.0f);
        game.SetState(c.state);
        EXPECT_EQ(game.GameHUDManager()->HUDTime()->IsTimerOn(), c.bClock);
        EXPECT_FLOAT_EQ(game.GetReady()->Alpha(), 0.1f);
        EXPECT_FLOAT_EQ(game.StageClear()->Alpha(), 0.1f);
    }
    // Setting the current state again runs its exit and enter again.
    game.SetState(G::PLAY);
    game.SetState(G::PLAY);
    EXPECT_EQ(game.StatePrev(), G::PLAY);
    EXPECT_FLOAT_EQ(game.GetReady()->Alpha(), 1.0f);
}

// Outside PLAY the play objects stand still; the fader, HUD and overlays run on.
TEST(XGameManagerFlow, PlayStandsStillOutsideThePlayState) {
    PlayFixture play;
    G& game = play.Game();
    ToPlay(play);
    play.PressKey(HostInput::Key::Escape);
    play.Step();
    ASSERT_EQ(game.State(), G::PAUSED);
    const float heroY = game.MainChara()->Pos().y;
    const float bannerTime = game.GetReady()->StateTime();
    play.Step(20);
    EXPECT_FLOAT_EQ(game.MainChara()->Pos().y, heroY);
    EXPECT_FLOAT_EQ(game.GetReady()->StateTime(), bannerTime);
    EXPECT_EQ(game.GameEventManager()->GameEventPaused()->State(), XGameEventPaused::INPUT)
        << "the overlay slid in meanwhile";
}

// The boss and the enemies wait for the get-ready banner; the hero does not.
TEST(XGameManagerFlow, TheBossWaitsForTheGetReadyBanner) {
    PlayOptions options;
    options.stage = 11;
    PlayFixture play(options);
    G& game = play.Game();
    ToPlay(play);
    const XBossBase* boss = game.BossManager()->Boss();
    ASSERT_GT(play.StepUntil([&] { return game.GetReady()->State() == XGetReady::END; }), 0);
    EXPECT_FLOAT_EQ(boss->StateTime(), 0.0f);
    EXPECT_GT(game.MainChara()->StateTime(), 2.0f);
    ASSERT_GT(play.StepUntil([&] { return game.GetReady()->State() == XGetReady::HIDDEN; }), 0);
    play.Step(2);
    EXPECT_GT(boss->StateTime(), 0.0f);
}

// The strip is enabled for the next frame only in PLAY while the hero flies normally.
TEST(XGameManagerFlow, TheTouchStripIsEnabledAFrameAfterTheHeroFliesNormally) {
    PlayFixture play;
    G& game = play.Game();
    XControlBar* strip = game.ControlBar();
    ASSERT_NE(strip, nullptr);
    ToPlay(play);
    EXPECT_FALSE(strip->IsEnabled());
    ToHeroNormal(play);
    EXPECT_FALSE(strip->IsEnabled()) << "the hero became NORMAL after this frame's HUD step";
    play.Step();
    EXPECT_TRUE(strip->IsEnabled());
    game.MainChara()->SetState(XMainChara::DEATH, true);
    play.Step();
    EXPECT_FALSE(strip->IsEnabled());
}

// The hero's list: boss, boss beams, enemies, crab, then the five bullet pools; the boomerangs':
// boss, enemies, crab. Missing ones are skipped.
TEST(XGameManagerFlow, CollisionListsAreRebuiltInTheirOrderForEveryStage) {
    for (int stage : {0, 11}) {
        SCOPED_TRACE(stage);
        PlayOptions options;
        options.stage = stage;
        PlayFixture play(options);
        G& game = play.Game();
        XBossBase* boss = game.BossManager()->Boss();
        XEnemyBase* crab = game.EnemyManager()->EnemyCrab();
        EXPECT_EQ(boss != nullptr, stage == 11);
        EXPECT_EQ(crab, nullptr) << "the first stage of a play-through has no bonus crab";

        std::vector<JScreenObj*> hero;
        std::vector<JScreenObj*> rang;
        if (boss) {
            hero.push_back(boss);
            rang.push_back(boss);
            for (XBullet* b : *game.BossManager()->BulletRefList()) hero.push_back(b);
        }
        for (XEnemyBase* e : game.EnemyManager()->EnemyList()) {
            hero.push_back(e);
            rang.push_back(e);
        }
        if (crab) {
            hero.push_back(crab);
            rang.push_back(crab);
        }
        const XBulletManager& bullets = *game.BulletManager();
        auto addPool = [&hero](const auto& list) {
            ASSERT_FALSE(list.empty());
            for (auto* b : list) hero.push_back(b);
        };
        addPool(bullets.DropList());
        addPool(bullets.LaserList());
        addPool(bullets.SmallFrontList());
        addPool(bullets.TrailList());
        addPool(bullets.FireballList());
        EXPECT_EQ(game.MainChara()->CollideCheckObjList(), hero);
        EXPECT_EQ(game.RangManager()->CollideCheckObjList().Objects(), rang);
        for (JScreenObj* obj : rang) EXPECT_NE(game.RangManager()->CollideCheckObjList().TargetOf(obj), nullptr);
        if (stage == 0) {
            EXPECT_FALSE(game.EnemyManager()->EnemyList().empty());
        }
    }
}

// A shake is vertical only, falls along the sine ease and ends exactly at rest.
TEST(XGameManagerFlow, CameraShake) {
    struct Case {
        float duration;
        float magnitude;
        float step;
        int steps;
        float expectedDy;  // relative to the rest position after the steps
        bool bShaking;
    };
    const Case cases[] = {
        {6.0f, 16.0f, 1.0f / 30.0f, 1, -15.8604f, true},
        // Three quarters of a period: the camera is above its rest, the amplitude a little lower.
        {6.0f, 16.0f, 1.0f / 60.0f, 6, 15.5812f, true},
        {6.0f, 16.0f, 0.5f, 12, 0.0f, false},
        {0.0f, 16.0f, 1.0f / 60.0f, 1, 0.0f, false},
    };
    PlayFixture play;
    G& game = play.Game();
    HostObject* camera = play.Object("Main Camera");
    const Vector3 rest = game.CameraRestPos();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        game.StartCameraShake(c.duration, c.magnitude);
        for (int i = 0; i < c.steps; ++i) game.UpdateCameraShake(c.step);
        EXPECT_FLOAT_EQ(camera->transform.position.x, rest.x);
        EXPECT_FLOAT_EQ(camera->transform.position.z, rest.z);
        EXPECT_NEAR(camera->transform.position.y - rest.y, c.expectedDy, 0.01f);
        EXPECT_EQ(game.CameraShaking(), c.bShaking);
        if (!c.bShaking) {
            EXPECT_EQ(camera->transform.position.y, rest.y) << "exactly at rest";
        }
    }
    // A new shake restarts the old one.
    game.StartCameraShake(6.0f, 16.0f);
    for (int i = 0; i < 100; ++i) game.UpdateCameraShake(1.0f / 60.0f);
    game.StartCameraShake(6.0f, 16.0f);
    game.UpdateCameraShake(1.0f / 30.0f);
    EXPECT_NEAR(camera->transform.position.y - rest.y, -15.8604f, 0.01f);
    // The shake runs in every state, a paused game included.
    play.PressKey(HostInput::Key::Escape);
    ToPlay(play);
    play.PressKey(HostInput::Key::Escape);
    play.Step();
    ASSERT_EQ(game.State(), G::PAUSED);
    game.StartCameraShake(0.5f, 16.0f);
    play.Step(40);
    EXPECT_FALSE(game.CameraShaking());
    EXPECT_EQ(camera->transform.position.y, rest.y);
}

// A tap on the strip reaches the hero through the HUD's strip and the scene's context; the throw
// shows its flash at the left hand and plays its sound. A tap above the strip does nothing.
TEST(XGameManagerFlow, ATapOnTheStripThrowsFromTheHero) {
    PlayFixture play;
    G& game = play.Game();
    ToHeroNormal(play);
    play.Step();
    play.ClearSounds();
    play.Tap({100.0f, 200.0f});
    play.Step(2);
    EXPECT_EQ(play.CountPlayed("Sound/RangThrow"), 0);
    play.Tap({100.0f, -300.0f});
    play.Step(2);
    EXPECT_EQ(play.CountPlayed("Sound/RangThrow"), 1);
    const XParticle* flash = game.ParticleManager()->Particle(XParticleManager::RANGFLASH, 0);
    EXPECT_TRUE(flash->Shown());
    // The hand of boomerang 0, with the hero's bobbing.
    EXPECT_NEAR(flash->Pos().x, game.MainChara()->Pos().x - 27.0f, 1e-3f);
    EXPECT_NEAR(flash->Pos().y, game.MainChara()->Pos().y + 22.0f, XMainChara::POSY_OFFSET + 1e-3f);
}

// The pools run from the first frame of play (the get-ready banner holds only the enemies and the
// boss) and are reset only when a play-through starts or is retried, not between stages.
TEST(XGameManagerFlow, PoolsRunDuringTheBannerAndAreResetOnlyOnARetry) {
    PlayFixture play;
    G& game = play.Game();
    ToPlay(play);
    XParticle* early = game.ParticleManager()->CreateExplosion({0, 0}, 1.0f, false);
    play.StepSeconds(1.2f);
    EXPECT_NE(game.GetReady()->State(), XGetReady::HIDDEN);
    EXPECT_FALSE(early->Shown()) << "it played out while the banner showed";

    HideEnemies(game);
    ASSERT_GT(play.StepUntil([&] { return game.StageClear()->State() == XStageClear::FADE_OUT; }), 0);
    XParticle* across = game.ParticleManager()->CreateExplosion({0, 0}, 1.0f, true);
    ClearStage(play);
    EXPECT_TRUE(across->Shown()) << "a new stage leaves the pools alone";

    game.MainChara()->SetState(XMainChara::DEAD, true);
    play.Step();
    PressRetry(play);
    ASSERT_GT(play.StepUntilState(G::PLAY), 0);
    EXPECT_FALSE(across->Shown()) << "a retry hides every particle";
}

// What the play pieces ask of the scene through its context reaches the HUD and the scene.
TEST(XGameManagerFlow, TheContextForwardsToTheHudAndTheScene) {
    PlayFixture play;
    G& game = play.Game();
    ToPlay(play);
    XGameContext* context = XGameContext::Of(&game);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(&context->Scene(), &game);
    EXPECT_EQ(context->ControlBar(), game.GameHUDManager()->ControlBar());
    context->AddScore(150);
    context->AddScore(XGameHUDScore::MAX_SCORE);
    EXPECT_EQ(game.GameHUDManager()->HUDScore()->GetScore(), XGameHUDScore::MAX_SCORE);
    context->AddPopup(2000, true);
    const XGameHUDPopupManager& popups = *game.GameHUDManager()->HUDPopupManager();
    ASSERT_EQ(popups.SlotList().size(), 1u);
    EXPECT_EQ(popups.Popup(popups.SlotList()[0])->GetNumber(), 2000);
    EXPECT_FLOAT_EQ(popups.Popup(popups.SlotList()[0])->Scale().x, XPopupNumber::BONUS_SCALE);
    context->StartHeartRingEffect(2);
    EXPECT_EQ(game.GameHUDManager()->HUDLife()->RingEffectPos(), 2);
    EXPECT_GT(game.GameHUDManager()->HUDLife()->RingEffectTimer(), 0.0f);
    EXPECT_EQ(context->ScreenLimitTop(), 618.0f);
    EXPECT_EQ(context->ScreenLimitLeft(), -370.0f);
    context->ShowLevelUpEvent();
    play.Step();
    EXPECT_EQ(game.State(), G::LEVELUP);
}

// The fixture's slot is the one played: its stored progress is loaded, and the leaving step
// writes it back to that slot only.
TEST(XGameManagerFlow, TheChosenSlotsProgressIsPlayedAndSavedBackToIt) {
    PlayOptions options;
    options.slot = 2;
    options.storeInts = {{"Slot2_StatusExp", 500}, {"Slot2_StageUnlocked[0]", 2}};
    PlayFixture play(options);
    G& game = play.Game();
    EXPECT_EQ(XGlobal::m_statusExp, 500);
    ClearStage(play);
    ClearStage(play);
    ClearStage(play);
    EXPECT_EQ(XGlobal::m_stageUnlocked[0], 3);
    play.PressKey(HostInput::Key::Escape);
    play.Step();
    ASSERT_EQ(game.State(), G::PAUSED);
    const XGameEventPaused& pause = *game.GameEventManager()->GameEventPaused();
    ASSERT_TRUE(OverlayDriver::Tap(play, pause, *pause.ButtonExit()));
    ASSERT_GT(play.StepUntil([&] { return play.SceneName() == "Title"; }), 0);
    EXPECT_EQ(play.Store().GetInt("Slot2_StageUnlocked[0]"), 3);
    EXPECT_EQ(play.Store().GetInt("Slot2_StatusExp"), 500);
    EXPECT_FALSE(play.Store().HasKey("Slot0_StageUnlocked[0]"));
    EXPECT_EQ(play.Store().GetInt("_SubmitExp"), 500);
}
