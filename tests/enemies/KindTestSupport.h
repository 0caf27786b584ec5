#pragma once
#include <memory>

#include "EnemyTestSupport.h"

// An enemy of that kind, built by the manager's construction for a home slot at that map cell
// (the scene's manager does not know it), held still at pos in TEST so that nothing moves it.
inline std::unique_ptr<XEnemyBase> MakeKind(EnemyScene& scene, ENEMYTYPE type, Vector2 pos, JIntVector2 cell = {2, 8}) {
    XFormationInfo* formation = AddHomeFormation(scene.Stage(), type, {cell});
    std::unique_ptr<XEnemyBase> enemy = scene.Manager().CreateEnemy(formation->m_enemyList[0].get());
    enemy->SetDrawLayer(400);
    enemy->SetState(XEnemyBase::STANDBY, true);
    enemy->SetState(XEnemyBase::TEST, true);
    enemy->SetPos(pos);
    enemy->Transform();
    return enemy;
}

// Updates the enemy alone until it leaves ATTACK (or the frames run out); the frames stepped.
inline int RunAttack(XEnemyBase& enemy, int maxFrames = 60 * 30) {
    int frames = 0;
    while (enemy.State() == XEnemyBase::ATTACK && frames < maxFrames) {
        enemy.Update(kFrame);
        ++frames;
    }
    return frames;
}
