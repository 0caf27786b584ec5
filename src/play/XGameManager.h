#pragma once
#include <array>
#include <memory>
#include <vector>

#include "startup/XSceneManager.h"
#include "game/XGameContext.h"
#include "platform/ObjectHandle.h"
#include "platform/Vector3.h"

class JScreenObj;
class XBossManager;
class XEnemyManager;
class XFadeManager;
class XGameEventManager;
class XGameHUDManager;
class XGetReady;
class XStageClear;
class XTutorial;

// The Game scene's manager and the hub of a play-through: it builds and owns everything one
// play-through needs, registers the scene's music and sounds, runs the scene states from the first
// fade-in to the load of the title, chains the twelve stages of an episode, rebuilds the collision
// lists for each stage and shakes the camera.
class XGameManager : public XSceneManager, public XGameContext {
public:
    enum STATE : int {
        NONE = -1,
        FADEIN = 0,
        FADEOUT = 1,
        PLAY = 2,
        GAMEOVER = 3,
        PAUSED = 4,
        LEVELUP = 5,
        UPGRADE = 6,
        EPISODE_CLEAR = 7,
    };

    static constexpr const char* SCENE_NAME = "Game";
    static constexpr const char* TITLE_SCENE_NAME = "Title";
    static constexpr float FADEIN_DELAY = 0.3f;
    static constexpr float FADEOUT_DELAY = 0.0f;
    static constexpr float SOUND_FADEOUT_DURATION = 0.5f;
    static constexpr float CAMERASHAKE_PERIOD = 0.13333333f;
    static constexpr float BANNER_ALPHA_PLAY = 1.0f;
    static constexpr float BANNER_ALPHA_STOPPED = 0.1f;
    static constexpr float BACKGROUND_WIDTH = 640.0f;
    static constexpr float BACKGROUND_HEIGHT = 1136.0f;

    // The Game scene's manager, or null for any other scene's (the hub-side classes reach the
    // scene through it, the play pieces through XGameContext::Of).
    static XGameManager* Of(JSceneManager* sceneManager);

    XGameManager();
    ~XGameManager() override;

    void SceneStart() override;
    void SceneEnd() override;
    void DoUpdate(float deltaTime) override;
    void StateEnter() override;
    void StateExit() override;
    void StateUpdate(float deltaTime) override;

    // Starts the play-through, or restarts it on a game-over retry.
    void ResetForNewStage();
    // Builds the current stage's enemies and boss and rebuilds both collision lists.
    void BuildEnemies();
    void UpdateCameraShake(float deltaTime);
    void BuildSprites();
    // Puts the episode's background material ("Material/MatBack01" for episode 0) on the
    // background layer; false, with the layer's material kept, when there is no such material.
    static bool LoadBackground(int episode);
    void PlayGameMusic();

    // --- Accessors ---
    XGameHUDManager* GameHUDManager() const { return m_hudManager.get(); }
    XGameEventManager* GameEventManager() const { return m_eventManager.get(); }
    XEnemyManager* EnemyManager() const { return m_enemyManager.get(); }
    XBossManager* BossManager() const { return m_bossManager.get(); }
    XFadeManager* FadeManager() const { return m_fadeManager.get(); }
    XGetReady* GetReady() const { return m_getReady.get(); }
    XStageClear* StageClear() const { return m_stageClear.get(); }
    XTutorial* Tutorial() const { return m_tutorial.get(); }
    bool LevelUpPending() const { return m_bShowLevelUpEvent; }
    // The play-through's score and clock as the HUD keeps them; 0 before the HUD is built.
    int RunScore() const;
    double RunTime() const;
    bool CameraShaking() const { return m_bCameraShake; }
    Vector3 CameraRestPos() const { return m_cameraPos; }
    const std::vector<std::unique_ptr<JScreenObj>>& ScreenObjList() const { return m_screenObjList; }

    // --- XGameContext ---
    JSceneManager& Scene() override { return *this; }
    int SoundIndex(SOUND sound) const override;
    XMainChara* MainChara() const override { return m_mainChara.get(); }
    XRangManager* RangManager() const override { return m_rangManager.get(); }
    XStoneManager* StoneManager() const override { return m_stoneManager.get(); }
    XParticleManager* ParticleManager() const override { return m_particleManager.get(); }
    XBulletManager* BulletManager() const override { return m_bulletManager.get(); }
    XEpisodeInfo* EpisodeInfo() const override { return m_episodeInfoRef; }
    XStageInfo* StageInfo() const override { return m_stageInfoRef; }
    int StageClearCount() const override { return m_stageClearCount; }
    XControlBar* ControlBar() const override;
    void AddScore(int score) override;
    void AddPopup(int value, bool bBonus) override;
    void StartHeartRingEffect(int heartPosIndex) override;
    void ShowLevelUpEvent() override { m_bShowLevelUpEvent = true; }
    void StartCameraShake(float duration, float magnitude) override;

private:
    void RegisterSounds();
    void BuildObjects();
    void ResetForNextStage();
    void ReleaseObjects();

    void StateEnter_FadeIn();
    void StateUpdate_FadeIn(float deltaTime);
    void StateEnter_FadeOut();
    void StateUpdate_FadeOut(float deltaTime);
    void StateEnter_Play();
    void StateUpdate_Play(float deltaTime);
    void StateExit_Play();
    void StateEnter_GameOver();
    void StateUpdate_GameOver(float deltaTime);
    void StateEnter_Paused();
    void StateUpdate_Paused(float deltaTime);
    void StateEnter_LevelUp();
    void StateUpdate_LevelUp(float deltaTime);
    void StateEnter_Upgrade();
    void StateUpdate_Upgrade(float deltaTime);
    void StateEnter_EpisodeClear();
    void StateUpdate_EpisodeClear(float deltaTime);
    // The play update's last step: the first rule that matches acts.
    void DecideAfterPlay();
    void AdvanceStage();
    void FadeOutAudio();
    void SetBannerAlpha(float alpha);
    void StartTimer(bool bOn);

    std::unique_ptr<XFadeManager> m_fadeManager;
    std::unique_ptr<XGameHUDManager> m_hudManager;
    std::unique_ptr<XGameEventManager> m_eventManager;
    std::unique_ptr<XParticleManager> m_particleManager;
    std::unique_ptr<XStoneManager> m_stoneManager;
    std::unique_ptr<XMainChara> m_mainChara;
    std::unique_ptr<XRangManager> m_rangManager;
    std::unique_ptr<XBulletManager> m_bulletManager;
    std::unique_ptr<XEnemyManager> m_enemyManager;
    std::unique_ptr<XBossManager> m_bossManager;
    std::unique_ptr<XGetReady> m_getReady;
    std::unique_ptr<XStageClear> m_stageClear;
    std::unique_ptr<XTutorial> m_tutorial;
    std::vector<std::unique_ptr<JScreenObj>> m_screenObjList;
    XEpisodeInfo* m_episodeInfoRef = nullptr;
    XStageInfo* m_stageInfoRef = nullptr;
    bool m_bShowLevelUpEvent = false;
    int m_stageClearCount = 0;
    ObjectHandle m_mainCamera;
    Vector3 m_cameraPos;
    bool m_bCameraShake = false;
    float m_cameraShakeTime = 0.0f;
    float m_cameraShakeDuration = 0.0f;
    float m_cameraShakeMagnitude = 0.0f;
    // The leaving step of FADEOUT has run; the load it asked for is applied after the frame, and
    // nothing may save or queue twice meanwhile.
    bool m_bLeaving = false;
    std::array<int, XGameSoundTable::NUM_INDEXED> m_audioIndex;
};
