/*
 * Answers the attack and drop-bullet caps for the game mode of the moment, leaving the stored
 * values as set.
 */
#include "database/XEpisodeInfo.h"

#include <algorithm>

#include "global/XGlobal.h"

namespace {
constexpr int ATTACK_MODE_MAX_ATTACKS = 5;
constexpr int ATTACK_MODE_MAX_DROP_BULLETS = 3;
}  // namespace

XEpisodeInfo::XEpisodeInfo() = default;

int XEpisodeInfo::MaxNumAttacks() const {
    // A stored 6 reads as 6 in RPG mode and 5 otherwise; a stored 4 reads as 4 in both.
    return XGlobal::IsRPGMode() ? m_maxNumAttacks : std::min(m_maxNumAttacks, ATTACK_MODE_MAX_ATTACKS);
}

void XEpisodeInfo::SetMaxNumAttacks(int value) { m_maxNumAttacks = value; }

int XEpisodeInfo::MaxNumDropBullets() const {
    return XGlobal::IsRPGMode() ? m_maxNumDropBullets
                                : std::min(m_maxNumDropBullets, ATTACK_MODE_MAX_DROP_BULLETS);
}

void XEpisodeInfo::SetMaxNumDropBullets(int value) { m_maxNumDropBullets = value; }
