/*
 * Holds the data of episode 6, whose wave stages consist of a home formation alone.
 * ContructEpisodeInfo hands the settings and the twelve builders to XStageTable::BuildEpisode,
 * which runs them in order. Eleven builders call Build with HOME_ONLY and no pairs, and the last
 * one sets a boss type.
 */
#include "database/XDatabaseEp6.h"

#include "database/XBossManagerTypes.h"
#include "database/XStageTable.h"

namespace {

using namespace XStageTableWords;

// The double speed fills the quadruple place too, as this episode defines two speeds. HOME_ONLY
// plans no fly wave, so Build reads none of them here.
constexpr XStageTable::Speeds kSpeeds{XDatabaseEp6::SPEED_S, XDatabaseEp6::SPEED_D, XDatabaseEp6::SPEED_D};

}  // namespace

std::unique_ptr<XEpisodeInfo> XDatabaseEp6::ContructEpisodeInfo() {
    // List order is stage order, with the boss stage at index 11. The crab drops 2 gems of type 2
    // and 3 of type 4, or 5 of type 4 from the gold list.
    return XStageTable::BuildEpisode(
        {.crabLife = 180,
         .crabStones = {0, 0, 2, 0, 3},
         .crabStonesGold = {0, 0, 0, 0, 5},
         .nextAttackDelay = Vector2(2.5f, 4.0f),
         .nextBulletDelay = Vector2(7.5f, 27.5f),
         .maxNumAttacks = 6,
         .maxNumDropBullets = 4},
        {ConstructStageInfo_6_1, ConstructStageInfo_6_2, ConstructStageInfo_6_3, ConstructStageInfo_6_4,
         ConstructStageInfo_6_5, ConstructStageInfo_6_6, ConstructStageInfo_6_7, ConstructStageInfo_6_8,
         ConstructStageInfo_6_9, ConstructStageInfo_6_10, ConstructStageInfo_6_11, ConstructStageInfo_6_12});
}

// A stage block: the formation pairs of its fly waves, then its home formation row by row from
// the top (y, kind, x of each slot; map cells).
std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_1() {
    // The empty pair list matches the 0 pairs of HOME_ONLY. A pair added without changing the
    // shape would be logged as a mismatch and never fly. The result is one wave with 2 + 3 + 3 = 8
    // slots.
    return XStageTable::Build(HOME_ONLY, kSpeeds,
        {},
        {{10, DRAGONFLY, {-3, 3}},
         {8, DRAGONFLY, {-3, 0, 3}},
         {6, HONEYBEE, {-3, 0, 3}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_2() {
    // One slot at cell (0, 0), which is a real home point and not an absent one. Stages 6_2 to
    // 6_11 all hold this same block.
    return XStageTable::Build(HOME_ONLY, kSpeeds,
        {},
        {{0, STARFISH, {0}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_3() {
    return XStageTable::Build(HOME_ONLY, kSpeeds,
        {},
        {{0, STARFISH, {0}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_4() {
    return XStageTable::Build(HOME_ONLY, kSpeeds,
        {},
        {{0, STARFISH, {0}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_5() {
    return XStageTable::Build(HOME_ONLY, kSpeeds,
        {},
        {{0, STARFISH, {0}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_6() {
    return XStageTable::Build(HOME_ONLY, kSpeeds,
        {},
        {{0, STARFISH, {0}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_7() {
    return XStageTable::Build(HOME_ONLY, kSpeeds,
        {},
        {{0, STARFISH, {0}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_8() {
    return XStageTable::Build(HOME_ONLY, kSpeeds,
        {},
        {{0, STARFISH, {0}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_9() {
    return XStageTable::Build(HOME_ONLY, kSpeeds,
        {},
        {{0, STARFISH, {0}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_10() {
    return XStageTable::Build(HOME_ONLY, kSpeeds,
        {},
        {{0, STARFISH, {0}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_11() {
    return XStageTable::Build(HOME_ONLY, kSpeeds,
        {},
        {{0, STARFISH, {0}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp6::ConstructStageInfo_6_12() {
    // Made without Build, so that the wave list stays empty beside the boss type.
    auto stage = std::make_unique<XStageInfo>();
    stage->m_bossType = XBossManagerTypes::MOTH;
    return stage;
}
