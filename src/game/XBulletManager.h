#pragma once
#include <memory>
#include <vector>

#include "game/XBullet.h"

class JSceneManager;

// STAND-IN until the enemy bullet pools are built: one hidden bullet per pool, so that the pools'
// lists exist and take their place in the hero's collision list. The bullet pools' own work
// replaces this file.
class XBulletManager {
public:
    explicit XBulletManager(JSceneManager* sceneManager);
    ~XBulletManager();

    void Create();
    void Destroy();
    void Update(float deltaTime);
    void Reset();

    const std::vector<XBullet*>& DropList() const { return m_dropList; }
    const std::vector<XBullet*>& LaserList() const { return m_laserList; }
    const std::vector<XBullet*>& SmallFrontList() const { return m_smallFrontList; }
    const std::vector<XBullet*>& TrailList() const { return m_trailList; }
    const std::vector<XBullet*>& FireballList() const { return m_fireballList; }

private:
    JSceneManager* m_sceneManagerRef;
    std::vector<std::unique_ptr<XBullet>> m_bullets;
    std::vector<XBullet*> m_dropList;
    std::vector<XBullet*> m_laserList;
    std::vector<XBullet*> m_smallFrontList;
    std::vector<XBullet*> m_trailList;
    std::vector<XBullet*> m_fireballList;
};
