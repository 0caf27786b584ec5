#pragma once
#include <memory>
#include <vector>

#include "framework/JScreenObj.h"
#include "game/XBullet.h"
#include "game/XRangTarget.h"

// STAND-IN until the boss base is built: a boss that waits in WARNING, takes every boomerang hit
// and owns one hidden collidable beam. Tests end it with SetState(HIDDEN). The boss base's own
// work replaces this file.
class XBossBase : public JScreenObj, public XRangTarget {
public:
    enum STATE : int { HIDDEN = 0, WARNING = 1, DEATH = 2, ATTACK = 3 };

    explicit XBossBase(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void StartWarning() { SetState(WARNING, true); }

    bool ProcessHit(XBoomerang& /*boomerang*/) override { return true; }
    JScreenObj& RangTargetObj() override { return *this; }
    const std::vector<XBullet*>& BulletRefList() const { return m_bulletRefList; }

private:
    std::unique_ptr<XBullet> m_beam;
    std::vector<XBullet*> m_bulletRefList;
};
