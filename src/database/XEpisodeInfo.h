#pragma once
#include <array>
#include <memory>
#include <vector>

#include "database/XStageInfo.h"
#include "platform/Vector2.h"

// One episode: its twelve stages and the tuning values its enemies and bonus crab read.
class XEpisodeInfo {
public:
    static constexpr int NUM_STONE_TYPES = 5;  // gem types 0..4

    XEpisodeInfo();
    XEpisodeInfo(const XEpisodeInfo&) = delete;
    XEpisodeInfo& operator=(const XEpisodeInfo&) = delete;

    // The caps follow the game mode at every read, so one record answers differently in the
    // attack modes (at most 5 attackers, 3 drop bullets); the setters keep the raw value.
    int MaxNumAttacks() const;
    void SetMaxNumAttacks(int value);
    int MaxNumDropBullets() const;
    void SetMaxNumDropBullets(int value);

    int m_crabLife = 80;
    // Gems the bonus crab drops: element i is the count of gem type i.
    std::array<int, NUM_STONE_TYPES> m_crabStones{0, 0, 0, 5, 0};
    std::array<int, NUM_STONE_TYPES> m_crabStonesGold{0, 0, 0, 4, 1};
    int m_maxNumAttacks = 5;
    int m_maxNumDropBullets = 3;
    Vector2 m_nextAttackDelay{3.0f, 5.0f};   // seconds, x = min, y = max
    Vector2 m_nextBulletDelay{15.0f, 30.0f};  // seconds, x = min, y = max
    float m_dropBulletSpeed = 300.0f;         // px/s
    float m_roundBulletSpeed = 260.0f;        // px/s
    std::vector<std::unique_ptr<XStageInfo>> m_stageList;  // index 11 is the boss stage
};
