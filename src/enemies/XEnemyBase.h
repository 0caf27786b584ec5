#pragma once
#include "framework/JAnimSprite.h"
#include "game/XRangTarget.h"

class XEnemyInfo;

// STAND-IN until the enemy base is built: a hidden sprite linked to its enemy slot that takes
// every boomerang hit. Tests bring it out of HIDDEN with SetState to keep a stage open. The enemy
// base's own work replaces this file.
class XEnemyBase : public JAnimSprite, public XRangTarget {
public:
    enum STATE : int {
        HIDDEN = 0,
        STANDBY = 1,
        ENTRY = 2,
        HOME = 3,
        REST = 4,
        BACKHOME = 5,
        DEATH = 6,
        FLINCH = 7,
        ATTACK = 8,
        TEST = 9,
    };

    explicit XEnemyBase(JSceneManager* sceneManager) : JAnimSprite(sceneManager) {}

    virtual void CreateEnemy(XEnemyInfo* enemyInfo);
    bool ProcessHit(XBoomerang& /*boomerang*/) override { return true; }
    JScreenObj& RangTargetObj() override { return *this; }
    void StateEnter() override;

    XEnemyInfo* EnemyInfo() const { return m_enemyInfoRef; }

private:
    XEnemyInfo* m_enemyInfoRef = nullptr;
};
