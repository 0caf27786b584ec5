#pragma once
#include <memory>
#include <vector>

#include "enemies/XEnemyBase.h"

class JSceneManager;
class XEnemyCrab;
class XEnemyInfo;
class XEpisodeInfo;
class XGameContext;
class XStageInfo;

// The stage runner of the enemies: builds one enemy per enemy slot of the stage, releases the
// stage's waves one after another, schedules which home enemy attacks when, adds and starts the
// bonus crab on every third stage in a row, and reports when every enemy is gone.
class XEnemyManager {
public:
    static constexpr float HOME_UPDOWN_DURATION = 0.9f;
    static constexpr float HOME_UPDOWN_OFFSET = 5.0f;
    static constexpr float MIN_ATTACKTIMER = 0.5f;
    static constexpr float QUICK_ATTACKTIMER = 1.0f;
    // The bonus crab comes on every CRAB_STAGE_PERIOD-th stage in a row, in gold after the
    // CRAB_GOLD_AFTER-th.
    static constexpr int CRAB_STAGE_PERIOD = 3;
    static constexpr int CRAB_GOLD_AFTER = 8;

    explicit XEnemyManager(JSceneManager* sceneManager);
    ~XEnemyManager();
    XEnemyManager(const XEnemyManager&) = delete;
    XEnemyManager& operator=(const XEnemyManager&) = delete;

    // Builds the current stage's enemies; the test mode has no use in the game.
    void Create(bool bTestMode);
    // The enemy for a slot's type, created for the slot.
    std::unique_ptr<XEnemyBase> CreateEnemy(XEnemyInfo* enemyInfo);
    // Every enemy and the crab destroyed; the slots' links to them cleared.
    void Destroy();
    void Update(float deltaTime);

    const std::vector<XEnemyBase*>& EnemyList() const { return m_enemyList; }
    XEnemyBase* EnemyCrab() const;
    // Every enemy and the crab HIDDEN at the last update.
    bool AllHidden() const { return m_bAllHidden; }
    float HomeUpdownOffset() const { return m_homeUpdownOffset; }
    int FindNumEnemiesInState(int state) const;
    int WaveIndex() const { return m_waveIndex; }
    bool ProcessingWaveEntry() const { return m_bProcessingWaveEntry; }
    float NextAttackTimer() const { return m_nextAttackTimer; }
    int HomeEnemyCount() const { return m_homeEnemyCount; }
    XEpisodeInfo* EpisodeInfo() const;
    XStageInfo* StageInfo() const;

    void ProcessStage(float deltaTime);
    void ProcessAttack(float deltaTime, int numEnemiesInHome, int numEnemiesInRest, int numEnemiesInAttack);
    void ProcessCrab(float deltaTime, int hiddenStateHomeCount);
    bool PickHomeEnemyToAttack(int numEnemiesInHome);
    bool PickRestEnemyToAttack(int numEnemiesInRest);

private:
    bool PickEnemyInState(int state, int numEnemies);

    JSceneManager* m_sceneManagerRef;
    XGameContext* m_gameRef;
    std::vector<std::unique_ptr<XEnemyBase>> m_enemies;
    std::vector<XEnemyBase*> m_enemyList;
    std::unique_ptr<XEnemyCrab> m_enemyCrab;
    // The stage record the enemies were built from (its slots link to them).
    XStageInfo* m_builtStageRef = nullptr;
    int m_waveIndex = 0;
    float m_waveTime = 0.0f;
    bool m_bProcessingWaveEntry = true;
    float m_homeUpdownOffset = 0.0f;
    float m_nextAttackTimer = 0.0f;
    bool m_bAllHidden = false;
    int m_homeEnemyCount = 0;
};
