/*
 * Runs the play scene: it builds the objects of a stage, updates them and moves between the states
 * of a run. SceneStart registers sounds, creates the managers, resets them for the first stage and
 * enters FADEIN, which leads to PLAY. StateUpdate_Play updates the game objects, and
 * DecideAfterPlay then picks the next state: an overlay, the next stage or the end of the episode.
 * Overlay states poll their overlay until it hides and lead on to PLAY, UPGRADE or FADEOUT, and
 * FADEOUT loads the title scene. The current episode and stage live in XGlobal, which AdvanceStage
 * changes before the next stage is built.
 */
#include "play/XGameManager.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "bosses/XBossManager.h"
#include "database/XDatabase.h"
#include "database/XEpisodeInfo.h"
#include "database/XStageInfo.h"
#include "enemies/XEnemyManager.h"
#include "framework/JAudioManager.h"
#include "framework/JSprite.h"
#include "framework/JTools.h"
#include "game/XBulletManager.h"
#include "game/XFadeManager.h"
#include "game/XGameLayers.h"
#include "game/XMainChara.h"
#include "game/XParticleManager.h"
#include "game/XRangManager.h"
#include "game/XStoneManager.h"
#include "global/XCampaign.h"
#include "global/XGlobal.h"
#include "hud/XGameEventManager.h"
#include "hud/XGameHUDManager.h"
#include "hud/XGameHUDScore.h"
#include "hud/XGameHUDTime.h"
#include "hud/XGetReady.h"
#include "hud/XStageClear.h"
#include "hud/XTutorial.h"
#include "framework/JSceneObjects.h"
#include "framework/JSystem.h"

namespace {
void SetRendererOff(const char* name) { JSceneObjects::SetRendererEnabled(name, false); }

// Destroy runs while the object can still be reached through its owner, and only then is it
// deleted. An empty pointer is skipped, which lets ReleaseObjects run again.
template <class T>
void Release(std::unique_ptr<T>& owned) {
    if (owned) owned->Destroy();
    owned.reset();
}
}  // namespace

XGameManager* XGameManager::Of(JSceneManager* sceneManager) {
    // The one place the hub side turns a scene manager into the Game scene's; a test's own
    // context for the play pieces is not one.
    return dynamic_cast<XGameManager*>(sceneManager);
}

// With -1 everywhere, SoundIndex reports no sound until RegisterSounds has filled the table.
XGameManager::XGameManager() { m_audioIndex.fill(-1); }

// Defaulted here because unique_ptr needs the complete classes to delete them, and their headers
// are included above. It calls no Destroy itself; that happens in ReleaseObjects.
XGameManager::~XGameManager() = default;

// --- Start and end ---

void XGameManager::SceneStart() {
    StartScene();
    m_mainCamera = JSceneObjects::Find(JSceneObjects::MAIN_CAMERA);
    // The resting place of the camera. Each shake is an offset from it and ends on it.
    if (std::optional<Vector3> pos = JSceneObjects::Position(m_mainCamera)) m_cameraPos = *pos;
    // The boomerangs find their clips by path when they are created, so sounds come first.
    RegisterSounds();
    BuildObjects();
    BuildSprites();
    LoadBackground(XGlobal::m_episode);
    JSprite::SortDrawingOrder(XGameLayers::HUDGAME);
    ResetForNewStage();
    // Comes last because entering FADEIN uses m_fadeManager and the states after it use all the
    // other managers.
    SetState(FADEIN);
}

void XGameManager::RegisterSounds() {
    for (const XGameSoundTable::Clip& music : XGameSoundTable::MUSIC) m_audioManager->AddMusic(music.path, music.bLoop);
    // Keeps the number the audio manager gives each clip, in table order, so that SoundIndex can
    // turn a SOUND value into that number. The numbers of the UNINDEXED clips below are not kept.
    for (int i = 0; i < XGameSoundTable::NUM_INDEXED; ++i) {
        const XGameSoundTable::Clip& clip = XGameSoundTable::INDEXED[i];
        m_audioIndex[static_cast<size_t>(i)] = m_audioManager->AddSound(clip.path, clip.bLoop);
    }
    for (const XGameSoundTable::Clip& clip : XGameSoundTable::UNINDEXED)
        m_audioManager->AddSound(clip.path, clip.bLoop);
}

void XGameManager::BuildObjects() {
    m_fadeManager = std::make_unique<XFadeManager>(this);
    m_fadeManager->Create();
    m_hudManager = std::make_unique<XGameHUDManager>(this);
    m_hudManager->Create();
    m_eventManager = std::make_unique<XGameEventManager>(this);
    m_eventManager->Create();
    m_particleManager = std::make_unique<XParticleManager>(this);
    m_particleManager->Create();
    m_rangManager = std::make_unique<XRangManager>(this);
    m_rangManager->Create();
    m_mainChara = std::make_unique<XMainChara>(this);
    m_mainChara->Create();
    m_stoneManager = std::make_unique<XStoneManager>(this);
    m_stoneManager->Create();
    m_bulletManager = std::make_unique<XBulletManager>(this);
    m_bulletManager->Create();
    m_getReady = std::make_unique<XGetReady>(this);
    m_getReady->Create();
    m_stageClear = std::make_unique<XStageClear>(this);
    m_stageClear->Create();
    // The tutorial exists only while it is wanted, so elsewhere a null m_tutorial means there is
    // none. Its layer is then switched off by name, as no object is there to do it.
    if (XGlobal::m_bShowTutorial) {
        m_tutorial = std::make_unique<XTutorial>(this);
        m_tutorial->Create();
    } else {
        SetRendererOff(XGameLayers::TUTORIAL);
    }
    // Created anew for every stage by BuildEnemies.
    m_enemyManager = std::make_unique<XEnemyManager>(this);
    m_bossManager = std::make_unique<XBossManager>(this);
}

void XGameManager::BuildSprites() {
    auto background = std::make_unique<JSprite>(this);
    background->Create(XGameLayers::BACKGROUND);
    background->SetSize(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    background->SetPos(0.0f, 0.0f);
    background->Transform();
    // The list owns the sprite. DoUpdate updates it in every state, and ReleaseObjects destroys
    // it.
    m_screenObjList.push_back(std::move(background));
}

bool XGameManager::LoadBackground(int episode) {
    char path[40];
    // Episodes count from 0 and materials from 01, so episode 0 takes Material/MatBack01. The
    // buffer has room for any int.
    std::snprintf(path, sizeof path, "Material/MatBack%02d", episode + 1);
    JTools::Log(std::string("Material name = ") + path);
    if (!JSceneObjects::SetLayerMaterial(XGameLayers::BACKGROUND, path)) return false;
    JTools::Log("Background Material changed!");
    return true;
}

void XGameManager::PlayGameMusic() {
    // With no stage info the normal game music plays.
    const bool bBoss = m_stageInfoRef && m_stageInfoRef->IsBossStage();
    m_audioManager->PlayMusic(bBoss ? XGameSoundTable::MUSIC_BOSS : XGameSoundTable::MUSIC_GAME);
}

void XGameManager::SceneEnd() {
    // Safe to run twice: everything released is cleared.
    ReleaseObjects();
    // Both point at entries obtained from XDatabase and are not owned here, so they are only
    // cleared.
    m_episodeInfoRef = nullptr;
    m_stageInfoRef = nullptr;
    EndScene();
    SceneEndBase();
}

void XGameManager::ReleaseObjects() {
    // The reverse of the order of creation; the lists that link objects of different owners go
    // with their owners, before anything they point at.
    for (auto& obj : m_screenObjList) obj->Destroy();
    m_screenObjList.clear();
    Release(m_bossManager);
    Release(m_enemyManager);
    Release(m_tutorial);
    Release(m_stageClear);
    Release(m_getReady);
    Release(m_bulletManager);
    Release(m_stoneManager);
    Release(m_mainChara);
    Release(m_rangManager);
    Release(m_particleManager);
    Release(m_eventManager);
    Release(m_hudManager);
    Release(m_fadeManager);
}

// --- Stage flow ---

void XGameManager::ResetForNewStage() {
    // The full reset at the start of a run. Unlike ResetForNextStage it also starts a play-through
    // and resets the hero, particles, stones and bullets. BuildEnemies comes early but needs the
    // managers to exist, since it links their lists together.
    XCampaign::StartPlayThrough(XGlobal::m_gameMode);
    m_stageClearCount = 0;
    m_episodeInfoRef = XDatabase::GetEpisodeInfo(XGlobal::m_episode);
    m_stageInfoRef = XDatabase::GetStageInfo(XGlobal::m_episode, XGlobal::m_stage);
    BuildEnemies();
    m_mainChara->ResetForNewStage();
    m_hudManager->ResetHUDForNewStage();
    m_particleManager->Reset();
    m_stoneManager->Reset();
    m_bulletManager->Reset();
    m_stageClear->Reset();
    // Only one of the two starts. With a tutorial, the get-ready banner is started by
    // StateUpdate_Play once the tutorial has hidden itself.
    if (m_tutorial) {
        m_tutorial->Start();
    } else {
        m_getReady->Start();
    }
    PlayGameMusic();
}

void XGameManager::ResetForNextStage() {
    // Expects XGlobal::m_stage to be the new stage already. The hero, particles, stones and
    // bullets are not reset here, so they carry over from the stage before. The episode info stays
    // valid because the episode does not change within a run.
    ++m_stageClearCount;
    m_stageInfoRef = XDatabase::GetStageInfo(XGlobal::m_episode, XGlobal::m_stage);
    BuildEnemies();
    m_hudManager->ResetHUDForNextStage();
    m_stageClear->Reset();
    m_getReady->Start();
    PlayGameMusic();
}

void XGameManager::BuildEnemies() {
    // Destroy comes before Create so that each stage starts from empty managers. On the first
    // stage it runs on managers that have not been created yet, so it has to cope with that.
    m_enemyManager->Destroy();
    m_enemyManager->Create(false);
    m_bossManager->Destroy();
    m_bossManager->Create();

    // The order decides which object counts first when several touch in one step.
    XBossBase* boss = m_bossManager->Boss();
    // Emptied on each build, because the old entries refer to the enemies and the boss of the
    // stage before, which were destroyed just above.
    m_mainChara->ResetCollideCheckObjList();
    m_mainChara->AddToCollideCheckObjList(boss);
    m_mainChara->AddToCollideCheckObjList(m_bossManager->BulletRefList());
    m_mainChara->AddToCollideCheckObjList(m_enemyManager->EnemyList());
    m_mainChara->AddToCollideCheckObjList(m_enemyManager->EnemyCrab());
    m_mainChara->AddToCollideCheckObjList(m_bulletManager->DropList());
    m_mainChara->AddToCollideCheckObjList(m_bulletManager->LaserList());
    m_mainChara->AddToCollideCheckObjList(m_bulletManager->SmallFrontList());
    m_mainChara->AddToCollideCheckObjList(m_bulletManager->TrailList());
    m_mainChara->AddToCollideCheckObjList(m_bulletManager->FireballList());

    // Boomerangs are checked against the boss and the enemies only; the bullet lists are left to
    // the hero.
    m_rangManager->ResetCollideCheckObjList();
    m_rangManager->AddToCollideCheckObjList(boss);
    m_rangManager->AddToCollideCheckObjList(m_enemyManager->EnemyList());
    m_rangManager->AddToCollideCheckObjList(m_enemyManager->EnemyCrab());

    JSprite::SortDrawingOrder(XGameLayers::GAMECHARA);
    JSprite::SortDrawingOrder(XGameLayers::GAMECHARA_HIT);
}

void XGameManager::AdvanceStage() {
    // Stages count from 0. After stage 10 the counter is 11, which is unlocked and built; after
    // stage 11 it is 12, equal to NUM_STAGES, and the episode is over.
    ++XGlobal::m_stage;
    if (XGlobal::m_stage >= XGlobal::NUM_STAGES) {
        // The twelfth stage is done; m_stage stays at 12 and nothing is unlocked for it.
        SetState(EPISODE_CLEAR);
        return;
    }
    const int episode = XGlobal::m_episode;
    // A failed unlock is only logged, and the run goes on to the next stage.
    if (!XCampaign::ReachStage(episode, XGlobal::m_stage)) {
        DebugOutput("[ERROR] No unlock entry for episode " + std::to_string(episode));
    }
    ResetForNextStage();
}

// --- Per frame ---

void XGameManager::DoUpdate(float deltaTime) {
    // These updates do not depend on the state, so fades, overlays and the HUD keep moving while
    // the game objects, which are updated in PLAY only, stand still.
    m_eventManager->Update(deltaTime);
    m_fadeManager->Update(deltaTime);
    m_hudManager->Update(deltaTime);
    for (auto& obj : m_screenObjList) obj->Update(deltaTime);
    UpdateCameraShake(deltaTime);
    // Read by the next frame's HUD update.
    if (XControlBar* bar = m_hudManager->ControlBar())
        bar->SetEnable(m_state == PLAY && m_mainChara->State() == XMainChara::NORMAL);
}

void XGameManager::StateEnter() {
    switch (m_state) {
        case FADEIN: StateEnter_FadeIn(); break;
        case FADEOUT: StateEnter_FadeOut(); break;
        case PLAY: StateEnter_Play(); break;
        case GAMEOVER: StateEnter_GameOver(); break;
        case PAUSED: StateEnter_Paused(); break;
        case LEVELUP: StateEnter_LevelUp(); break;
        case UPGRADE: StateEnter_Upgrade(); break;
        case EPISODE_CLEAR: StateEnter_EpisodeClear(); break;
        default: break;
    }
}

void XGameManager::StateExit() {
    // PLAY is the only state with something to undo; the others are finished by whatever is
    // entered next.
    if (m_state == PLAY) StateExit_Play();
}

void XGameManager::StateUpdate(float deltaTime) {
    switch (m_state) {
        case FADEIN: StateUpdate_FadeIn(deltaTime); break;
        case FADEOUT: StateUpdate_FadeOut(deltaTime); break;
        case PLAY: StateUpdate_Play(deltaTime); break;
        case GAMEOVER: StateUpdate_GameOver(deltaTime); break;
        case PAUSED: StateUpdate_Paused(deltaTime); break;
        case LEVELUP: StateUpdate_LevelUp(deltaTime); break;
        case UPGRADE: StateUpdate_Upgrade(deltaTime); break;
        case EPISODE_CLEAR: StateUpdate_EpisodeClear(deltaTime); break;
        default: break;
    }
}

void XGameManager::StateEnter_FadeIn() { m_fadeManager->StartFadeIn(FADEIN_DELAY); }

void XGameManager::StateUpdate_FadeIn(float /*deltaTime*/) {
    if (m_fadeManager->IsDone()) SetState(PLAY);
}

void XGameManager::StateEnter_FadeOut() {
    // The picture and the audio fade together, and StateUpdate_FadeOut waits for both. For a run
    // left from the pause overlay this is the first audio fade; after game over or a cleared
    // episode one has already been asked for.
    m_fadeManager->StartFadeOut(FADEOUT_DELAY);
    FadeOutAudio();
}

void XGameManager::StateUpdate_FadeOut(float /*deltaTime*/) {
    // The state stays FADEOUT after the load is requested, so this update may run again. The flag
    // keeps the scene end from being recorded and the title from being loaded twice.
    if (m_bLeaving) return;
    if (!m_fadeManager->IsDone() || !m_audioManager->MusicStopped() || !m_audioManager->AllSoundStopped()) return;
    m_bLeaving = true;
    XCampaign::RecordSceneEnd(XGlobal::m_gameMode);
    XGlobal::m_bShowStageSelect = true;
    JSystem::LoadScene(TITLE_SCENE_NAME);
}

void XGameManager::StateEnter_Play() {
    // Runs on every return to PLAY, whether from the fade-in, a pause, a retry or an upgrade, and
    // so switches on again what the state before had stopped.
    StartTimer(true);
    if (JSpriteButton* pause = m_hudManager->ButtonPause()) pause->SetEnable(true);
    SetBannerAlpha(BANNER_ALPHA_PLAY);
}

void XGameManager::StateExit_Play() {
    // The button works only during PLAY, so it cannot be pressed under an overlay.
    if (JSpriteButton* pause = m_hudManager->ButtonPause()) pause->SetEnable(false);
    SetBannerAlpha(BANNER_ALPHA_STOPPED);
}

void XGameManager::StateUpdate_Play(float deltaTime) {
    m_getReady->Update(deltaTime);
    m_stageClear->Update(deltaTime);
    m_particleManager->Update(deltaTime);
    m_stoneManager->Update(deltaTime);
    m_bulletManager->Update(deltaTime);
    // Enemies and the boss wait for the get-ready banner; everything else runs at once.
    if (m_getReady->State() == XGetReady::HIDDEN && !m_tutorial) {
        // The test for no tutorial is needed as well: the banner has not been started while the
        // tutorial runs, so its state alone would not hold the enemies back.
        m_bossManager->Update(deltaTime);
        m_enemyManager->Update(deltaTime);
    }
    m_mainChara->Update(deltaTime);
    m_rangManager->Update(deltaTime);
    if (m_tutorial) {
        m_tutorial->Update(deltaTime);
        if (m_tutorial->State() == XTutorial::HIDDEN) {
            // From the next frame on, m_tutorial is null and the started banner takes over holding
            // back the enemies. Clearing the global flag keeps a later scene start from building
            // the tutorial again.
            Release(m_tutorial);
            m_getReady->Start();
            XGlobal::m_bShowTutorial = false;
        }
    }
    // Last, so that the decision sees what every object did in this frame.
    DecideAfterPlay();
}

void XGameManager::DecideAfterPlay() {
    // At most one change of state is made per frame, and the order of the tests sets which one
    // wins. If a level-up and the hero's death fall in the same frame, the level-up and upgrade
    // overlays come first; game over follows after the return to PLAY, if the hero is still DEAD.
    // The flag is cleared before the change so that the overlay is not shown again on return.
    if (m_bShowLevelUpEvent) {
        m_bShowLevelUpEvent = false;
        SetState(LEVELUP);
        return;
    }
    const int heroState = m_mainChara->State();
    if (heroState == XMainChara::DEAD) {
        SetState(GAMEOVER);
        return;
    }
    JSpriteButton* pause = m_hudManager->ButtonPause();
    if ((pause && pause->IsClicked()) || GetKeyDown(HostInput::Key::Escape)) {
        SetState(PAUSED);
        return;
    }
    // In any state but NORMAL, the hero holds back both the stage-clear banner and the next stage.
    if (heroState != XMainChara::NORMAL) return;
    // The banner drives the end of a stage. While it is HIDDEN, it starts once the boss, the
    // enemies and the stones are all hidden; bullets are not waited for. Later frames find it
    // running and do nothing, until END calls AdvanceStage, and the reset there readies it for the
    // next stage.
    const int banner = m_stageClear->State();
    if (banner == XStageClear::END) {
        AdvanceStage();
    } else if (banner == XStageClear::HIDDEN && m_bossManager->IsHidden() && m_enemyManager->AllHidden() &&
               m_stoneManager->AllHidden()) {
        m_stageClear->Start();
    }
}

void XGameManager::StateEnter_GameOver() {
    FadeOutAudio();
    StartTimer(false);
    // Score and episode are handed over on entry, so the overlay gets the values of the moment the
    // run ended.
    m_eventManager->GameEventGameOver()->Start(XGlobal::m_episode, RunScore());
}

void XGameManager::StateUpdate_GameOver(float /*deltaTime*/) {
    XGameEventGameOver* overlay = m_eventManager->GameEventGameOver();
    // The result is read only once the overlay has hidden itself. Anything but RETRY leaves for
    // the title through FADEOUT.
    if (!overlay->IsHidden()) return;
    if (overlay->Result() == XGameEventGameOver::RESULT::RETRY) {
        // The overlay restarted the play-through when its retry button was pressed.
        XCampaign::RecordRetry();
        SetState(PLAY);
    } else {
        SetState(FADEOUT);
    }
}

void XGameManager::StateEnter_Paused() {
    StartTimer(false);
    m_eventManager->GameEventPaused()->Start();
}

void XGameManager::StateUpdate_Paused(float /*deltaTime*/) {
    XGameEventPaused* overlay = m_eventManager->GameEventPaused();
    if (!overlay->IsHidden()) return;
    // Any result other than RESUME ends the run.
    SetState(overlay->Result() == XGameEventPaused::RESULT::RESUME ? PLAY : FADEOUT);
}

void XGameManager::StateEnter_LevelUp() { m_eventManager->GameEventLevelUp()->Start(); }

void XGameManager::StateUpdate_LevelUp(float /*deltaTime*/) {
    if (!m_eventManager->GameEventLevelUp()->IsHidden()) return;
    // The second half of the chain LEVELUP, UPGRADE, PLAY. The HUD takes on the new level after
    // the level-up overlay has gone and before the upgrade overlay starts.
    m_hudManager->UpdateForLevelUp();
    SetState(UPGRADE);
}

void XGameManager::StateEnter_Upgrade() { m_eventManager->GameEventWeaponUpgrade()->Start(); }

void XGameManager::StateUpdate_Upgrade(float /*deltaTime*/) {
    if (m_eventManager->GameEventWeaponUpgrade()->IsHidden()) SetState(PLAY);
}

void XGameManager::StateEnter_EpisodeClear() {
    FadeOutAudio();
    StartTimer(false);
    m_eventManager->GameEventEpisodeClear()->Start(XGlobal::m_episode, RunScore(), RunTime());
}

void XGameManager::StateUpdate_EpisodeClear(float /*deltaTime*/) {
    if (m_eventManager->GameEventEpisodeClear()->IsHidden()) SetState(FADEOUT);
}

void XGameManager::FadeOutAudio() {
    m_audioManager->FadeOutMusic(SOUND_FADEOUT_DURATION);
    m_audioManager->FadeOutAllSounds(SOUND_FADEOUT_DURATION);
}

void XGameManager::SetBannerAlpha(float alpha) {
    // Sets both banners whichever is showing, so one that appears later already has the right
    // alpha.
    m_getReady->SetAlpha(alpha);
    m_stageClear->SetAlpha(alpha);
}

void XGameManager::StartTimer(bool bOn) {
    XGameHUDTime* clock = m_hudManager->HUDTime();
    // Without a clock in the HUD nothing is timed, and RunTime gives 0.
    if (!clock) return;
    if (bOn) {
        clock->StartTimer();
    } else {
        clock->StopTimer();
    }
}

// --- Camera shake ---

void XGameManager::StartCameraShake(float duration, float magnitude) {
    // A new shake replaces a running one and starts from time zero. The resting position is not
    // read again here, so a shake begun in the middle of another cannot shift the camera for good.
    m_cameraShakeTime = 0.0f;
    m_cameraShakeDuration = duration;
    m_cameraShakeMagnitude = magnitude;
    m_bCameraShake = true;
}

void XGameManager::UpdateCameraShake(float deltaTime) {
    if (!m_bCameraShake) return;
    m_cameraShakeTime += deltaTime;
    // A shake of no length is over at once rather than a division by zero.
    const float r = m_cameraShakeDuration > 0.0f ? m_cameraShakeTime / m_cameraShakeDuration : 1.0f;
    if (r >= 1.0f) {
        // Put back exactly on the resting position, since the last step may have left it off to
        // one side.
        JSceneObjects::SetPosition(m_mainCamera, m_cameraPos);
        m_bCameraShake = false;
        return;
    }
    // The strength goes from the full magnitude to 0 as r goes from 0 to 1; 0.1 s into a shake of
    // 0.4 s, r is 0.25. The sine moves the camera up and down only, and always from m_cameraPos,
    // so the offsets of earlier frames do not add up.
    const float amplitude = JTools::InterpolateSin(m_cameraShakeMagnitude, 0.0f, r);
    const float wave = std::sin(JTools::PI_2 * m_cameraShakeTime / CAMERASHAKE_PERIOD);
    JSceneObjects::SetPosition(m_mainCamera, {m_cameraPos.x, m_cameraPos.y - amplitude * wave, m_cameraPos.z});
}

// --- Context ---

int XGameManager::SoundIndex(SOUND sound) const {
    const int i = static_cast<int>(sound);
    // A value outside the table gives -1, the same answer as a sound not yet registered.
    return i >= 0 && i < XGameSoundTable::NUM_INDEXED ? m_audioIndex[static_cast<size_t>(i)] : -1;
}

XControlBar* XGameManager::ControlBar() const { return m_hudManager ? m_hudManager->ControlBar() : nullptr; }

int XGameManager::RunScore() const {
    // This and the methods below may be called before BuildObjects or after ReleaseObjects, when
    // there is no HUD. Reads then give 0 and changes are dropped.
    return m_hudManager && m_hudManager->HUDScore() ? m_hudManager->HUDScore()->GetScore() : 0;
}

double XGameManager::RunTime() const {
    return m_hudManager && m_hudManager->HUDTime() ? m_hudManager->HUDTime()->GetTime() : 0.0;
}

void XGameManager::AddScore(int score) {
    if (m_hudManager && m_hudManager->HUDScore()) m_hudManager->HUDScore()->AddScore(score);
}

void XGameManager::AddPopup(int value, bool bBonus) {
    if (m_hudManager) m_hudManager->AddPopup(value, bBonus);
}

void XGameManager::StartHeartRingEffect(int heartPosIndex) {
    if (m_hudManager) m_hudManager->StartHeartRingEffect(heartPosIndex);
}
