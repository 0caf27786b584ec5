/*
 * Makes a slot that starts without parent, type, points or enemy.
 */
#include "database/XEnemyInfo.h"

XEnemyInfo::XEnemyInfo() = default;
