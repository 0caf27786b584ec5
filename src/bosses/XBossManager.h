#pragma once
#include <memory>
#include <vector>

#include "bosses/XBossBase.h"
#include "database/XBossManagerTypes.h"

class JSceneManager;

// STAND-IN until the boss manager is built: on a boss stage it makes one stand-in boss (whatever
// the type) and starts its warning. The boss manager's own work replaces this file.
class XBossManager : public XBossManagerTypes {
public:
    explicit XBossManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}
    ~XBossManager() { Destroy(); }

    void Create();
    void Destroy();
    void Update(float deltaTime);
    // No boss, or the boss is HIDDEN.
    bool IsHidden() const { return !m_boss || m_boss->State() == XBossBase::HIDDEN; }
    XBossBase* Boss() const { return m_boss.get(); }
    // The boss's collidable beams; null without a boss.
    const std::vector<XBullet*>* BulletRefList() const { return m_boss ? &m_boss->BulletRefList() : nullptr; }

private:
    JSceneManager* m_sceneManagerRef;
    std::unique_ptr<XBossBase> m_boss;
};
