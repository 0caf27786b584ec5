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
    static constexpr int STAND_IN_LIFE = 450;

    enum STATE : int { HIDDEN = 0, WARNING = 1, DEATH = 2, ATTACK = 3 };

    explicit XBossBase(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void StartWarning() { SetState(WARNING, true); }

    bool ProcessHit(XBoomerang& /*boomerang*/) override { return true; }
    JScreenObj& RangTargetObj() override { return *this; }
    const std::vector<XBullet*>& BulletRefList() const { return m_bulletRefList; }
    // Read every frame by the HUD's boss life bar; -1 until Create.
    int Life() const { return m_life; }
    int IniLife() const { return m_iniLife; }
    // The stand-in takes no damage of its own; tests set its life.
    void SetLife(int life) { m_life = life < 0 ? 0 : life; }

private:
    std::unique_ptr<XBullet> m_beam;
    std::vector<XBullet*> m_bulletRefList;
    int m_life = -1;
    int m_iniLife = -1;
};
