#pragma once
#include <memory>
#include <vector>

#include "enemies/XEnemyBase.h"

class JSceneManager;
class XStageInfo;

// STAND-IN until the enemy manager is built: one hidden stand-in enemy per enemy slot of the
// current stage (linked to its slot) and, on a stage without a boss, a hidden bonus crab; it releases no waves, so a
// stage is clear as soon as its banner allows. The enemy manager's own work replaces this file.
class XEnemyManager {
public:
    explicit XEnemyManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}
    ~XEnemyManager() { Destroy(); }

    void Create(bool bTestMode);
    void Destroy();
    void Update(float deltaTime);
    // Every enemy and the bonus crab HIDDEN (true at once without enemies).
    bool AllHidden() const;

    const std::vector<XEnemyBase*>& EnemyList() const { return m_enemyList; }
    XEnemyBase* EnemyCrab() const { return m_enemyCrab.get(); }

private:
    JSceneManager* m_sceneManagerRef;
    // The stage the enemies were built for, whose slots link to them.
    XStageInfo* m_stageInfoRef = nullptr;
    std::vector<std::unique_ptr<XEnemyBase>> m_enemies;
    std::vector<XEnemyBase*> m_enemyList;
    std::unique_ptr<XEnemyBase> m_enemyCrab;
};
