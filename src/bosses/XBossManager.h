#pragma once
#include <memory>
#include <vector>

#include "bosses/XBossBase.h"
#include "database/XBossManagerTypes.h"

class JSceneManager;
class XBullet;
class XEpisodeInfo;
class XStageInfo;

// The boss of the stage being played: built for each stage the Game scene builds (after the
// previous one is released), updated while play runs and asked whether it is gone, which is one
// of the conditions for clearing the stage. It owns the boss.
class XBossManager : public XBossManagerTypes {
public:
    explicit XBossManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}
    ~XBossManager() { Destroy(); }
    XBossManager(const XBossManager&) = delete;
    XBossManager& operator=(const XBossManager&) = delete;

    // The boss the stage record names, in WARNING; none for a stage without a boss.
    void Create();
    // A boss of that type, created and HIDDEN; null for a type without a boss class.
    std::unique_ptr<XBossBase> CreateBoss(int bossType);
    // The boss leaves through state -1 (the exit of its state runs: its sounds stop, its beams go)
    // and is released.
    void Destroy();
    void Update(float deltaTime);
    // No boss, or the boss is HIDDEN: true only once the death show is over.
    bool IsHidden() const { return !m_boss || m_boss->State() == XBossBase::HIDDEN; }

    XBossBase* Boss() const { return m_boss.get(); }
    // The boss's beams that hurt the hero; null without a boss.
    const std::vector<XBullet*>* BulletRefList() const { return m_boss ? &m_boss->BulletRefList() : nullptr; }
    XStageInfo* StageInfo() const;
    XEpisodeInfo* EpisodeInfo() const;

private:
    JSceneManager* m_sceneManagerRef;
    std::unique_ptr<XBossBase> m_boss;
};
