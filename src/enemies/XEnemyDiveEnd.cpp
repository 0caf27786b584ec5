/*
 * Ends a dive by putting the enemy at the top edge and switching it to BACKHOME, which Check does
 * only below the bottom edge.
 */
#include "enemies/XEnemyDiveEnd.h"

#include "enemies/XEnemyBase.h"
#include "game/XGameContext.h"

bool XEnemyDiveEnd::Check(XEnemyBase& enemy, bool bResetRotation) {
    // An enemy exactly on the limit is still diving.
    if (!(enemy.Pos().y < XGameContext::SCREEN_LIMIT_BOTTOM)) return false;
    Finish(enemy, bResetRotation);
    return true;
}

void XEnemyDiveEnd::Finish(XEnemyBase& enemy, bool bResetRotation) {
    enemy.SetPosY(XGameContext::SCREEN_LIMIT_TOP);
    if (bResetRotation) enemy.SetRotation(0.0f);
    enemy.SetState(XEnemyBase::BACKHOME, true);
}
