/*
 * Sets up the second episode of the campaign as data. ContructEpisodeInfo gives the settings and
 * twelve uncalled stage builders to XStageTable::BuildEpisode; eleven of those describe their
 * stage through XStageTable::Build, and the last only names a boss. The tables here add two
 * habits: a pair may end in a second type word after its line-up, and a home row may be split into
 * several entries when it mixes kinds.
 */
#include "database/XDatabaseEp2.h"

#include "database/XBossManagerTypes.h"
#include "database/XStageTable.h"

namespace {

using namespace XStageTableWords;

// SPEED fills the three places, so formations enter at 320 whatever the wave pattern of their
// stage. The constant is visible in this file only, which lets the other episodes use the same
// name for their own speeds.
constexpr XStageTable::Speeds kSpeeds{XDatabaseEp2::SPEED, XDatabaseEp2::SPEED, XDatabaseEp2::SPEED};

}  // namespace

std::unique_ptr<XEpisodeInfo> XDatabaseEp2::ContructEpisodeInfo() {
    // The stone lists again add up to 5 each, as 4 + 1 and 1 + 4: a larger share stands in the
    // fifth place than in episode 1. Both delays are written with the smaller number first.
    return XStageTable::BuildEpisode(
        {.crabLife = 120,
         .crabStones = {0, 0, 0, 4, 1},
         .crabStonesGold = {0, 0, 0, 1, 4},
         .nextAttackDelay = Vector2(3.0f, 5.5f),
         .nextBulletDelay = Vector2(12.5f, 32.5f),
         .maxNumAttacks = 4,
         .maxNumDropBullets = 3},
        {ConstructStageInfo_2_1, ConstructStageInfo_2_2, ConstructStageInfo_2_3, ConstructStageInfo_2_4,
         ConstructStageInfo_2_5, ConstructStageInfo_2_6, ConstructStageInfo_2_7, ConstructStageInfo_2_8,
         ConstructStageInfo_2_9, ConstructStageInfo_2_10, ConstructStageInfo_2_11, ConstructStageInfo_2_12});
}

// A stage block: the formation pairs of its fly waves, then its home formation row by row from
// the top (y, kind, x of each slot; map cells).
std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_1() {
    // The second pair opens with UPPER and ends with UPPER_TOUCH, while the first names a single
    // type and stops after the line-up. Both line-ups hold 9 enemies: 4 + 5 and 1 + 3 + 5.
    return XStageTable::Build(SSSS, kSpeeds,
        {{TOP, 1, 3, N, X, {{4, SNAIL}, {5, STARFISH}}},
         {UPPER, 9, 2, Y, X, {RABBIT, {3, SNAIL}, {5, STARFISH}}, UPPER_TOUCH}},
        {{8, RABBIT, {-3, -1, 1, 3}},
         {6, SNAIL, {-5, -3, -1, 1, 3, 5}},
         {4, STARFISH, {-5, -3, -1, 1, 3, 5}},
         {2, STARFISH, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_2() {
    // Where a pair in this file has a closing type, it stays in the family of the opening one: TOP
    // goes with TOP_TOUCH, UPPER with UPPER_TOUCH.
    return XStageTable::Build(SSSS, kSpeeds,
        {{UPPER, 1, 0, X, N, {{4, SNAIL}, {5, STARFISH}}},
         {TOP, 2, 2, X, N, {RABBIT, {3, SNAIL}, {5, STARFISH}}, TOP_TOUCH}},
        {{10, RABBIT, {-2, 0, 2}},
         {8, SNAIL, {-3, -1, 1, 3}},
         {6, SNAIL, {-4, -2, 0, 2, 4}},
         {4, STARFISH, {-5, -3, -1, 1, 3, 5}},
         {2, STARFISH, {-6, -4, -2, 0, 2, 4, 6}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_3() {
    // SDS comes with 1 + 4 + 4 = 9 enemies in the first pair and 3 + 5 = 8 in the second, so the
    // second is the shorter one, as under SSD.
    return XStageTable::Build(SDS, kSpeeds,
        {{UPPER, 4, 1, N, X, {BUTTERFLY, {4, SNAIL}, {4, STARFISH}}, UPPER_TOUCH},
         {TOP, 2, 4, R, XR, {{3, SNAIL}, {5, STARFISH}}}},
        {{10, BUTTERFLY, {-2, 0, 2}},
         {8, RABBIT, {-3, -1, 1, 3}},
         {6, SNAIL, {-6, -4, -2, 0, 2, 4, 6}},
         {4, STARFISH, {-3, -1, 1, 3}},
         {2, STARFISH, {-4, -2, 0, 2, 4}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_4() {
    return XStageTable::Build(SSSS, kSpeeds,
        {{UPPER, 2, 0, X, N, {BUTTERFLY, {3, SNAIL}, {5, STARFISH}}},
         {UPPER, 5, 0, R, XR, {BUTTERFLY, RABBIT, {3, SNAIL}, {4, STARFISH}}, UPPER_TOUCH}},
        {{10, BUTTERFLY, {-4, -2, 0, 2, 4}},
         {8, RABBIT, {-4, -2, 0, 2, 4}},
         {6, STARFISH, {-5, -3, -1, 1, 3, 5}},
         {4, STARFISH, {-5, -3, -1, 1, 3, 5}},
         {2, SNAIL, {-4, -2, 0, 2, 4}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_5() {
    // SNAIL stands at both ends of the first line-up, 2 + 4 + 2 = 8. Merging the two entries into
    // one of four would keep the count but lose the order. The second pair also turns the type
    // words round, with UPPER_TOUCH first and UPPER last.
    return XStageTable::Build(DSS, kSpeeds,
        {{UPPER, 8, 3, Y, XY, {{2, SNAIL}, {4, STARFISH}, {2, SNAIL}}},
         {UPPER_TOUCH, 9, 1, N, XY, {BUTTERFLY, {2, RABBIT}, {6, STARFISH}}, UPPER}},
        {{10, BAT, {-2, 0, 2}},
         {8, BUTTERFLY, {-3, -1, 1, 3}},
         {6, RABBIT, {-4, -2, 0, 2, 4}},
         {4, STARFISH, {-5, -3, -1, 1, 3, 5}},
         {2, STARFISH, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_6() {
    // An entry carries one kind, so the mixed row at y 2 takes two: STARFISH at -3 to 3 and SNAIL
    // at -5 and 5. Entries that share a y must not share an x, or two enemies would claim one
    // slot.
    return XStageTable::Build(SSSS, kSpeeds,
        {{TOP, 3, 2, X, N, {BUTTERFLY, {3, SNAIL}, {4, STARFISH}, RABBIT}, TOP_TOUCH},
         {UPPER, 0, 4, XY, Y, {RABBIT, {2, SNAIL}, {6, STARFISH}}}},
        {{10, BAT, {-2, 0, 2}},
         {8, RABBIT, {-5, -3, -1, 1, 3, 5}},
         {6, BUTTERFLY, {-4, -2, 0, 2, 4}},
         {4, STARFISH, {-5, -3, -1, 1, 3, 5}},
         {2, STARFISH, {-3, -1, 1, 3}}, {2, SNAIL, {-5, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_7() {
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER, 6, 0, Y, X, {BUTTERFLY, {2, RABBIT}, {3, STARFISH}, {3, SNAIL}}, UPPER_TOUCH},
         {TOP, 4, 3, N, X, {RABBIT, {3, SNAIL}, {4, STARFISH}}}},
        {{10, BAT, {-3, -1, 1, 3}},
         {8, RABBIT, {-5, -3, -1, 1, 3, 5}},
         {6, SNAIL, {-5, -3, -1, 1, 3, 5}},
         {4, STARFISH, {-5, -3, -1, 1, 3, 5}},
         {2, STARFISH, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_8() {
    // UPPER_TOUCH can also open a pair and stand alone, without a closing type.
    return XStageTable::Build(SSSS, kSpeeds,
        {{TOP, 5, 1, X, N, {RABBIT, {3, SNAIL}, {5, STARFISH}}},
         {UPPER_TOUCH, 11, 1, X, N, {BUTTERFLY, {3, STARFISH}, {3, SNAIL}, {2, RABBIT}}}},
        {{10, BAT, {-2, 0, 2}},
         {8, BUTTERFLY, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {6, RABBIT, {-5, -3, -1, 1, 3, 5}},
         {4, SNAIL, {-3, -1, 1, 3}},
         {2, STARFISH, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_9() {
    // Two rows are split here. At y 4 the STARFISH at -4 to 4 and the SNAIL at -6 and 6 together
    // form one even row of seven; the whole formation has 3 + 5 + 5 + 7 + 8 = 28 slots.
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP, 2, 0, N, X, {BUTTERFLY, {2, RABBIT}, {6, SNAIL}}, TOP_TOUCH},
         {UPPER, 9, 4, Y, XY, {RABBIT, {2, SNAIL}, {5, STARFISH}}}},
        {{10, BAT, {-2, 0, 2}},
         {8, RABBIT, {-4, -2, 0, 2, 4}},
         {6, BUTTERFLY, {-2, 0, 2}}, {6, STARFISH, {-4, 4}},
         {4, STARFISH, {-4, -2, 0, 2, 4}}, {4, SNAIL, {-6, 6}},
         {2, SNAIL, {-7, -5, -3, -1, 1, 3, 5, 7}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_10() {
    // The two SNAIL at -7 and 7 extend the STARFISH row of six to the full eight, keeping the
    // spacing of two cells.
    return XStageTable::Build(SSSS, kSpeeds,
        {{UPPER, 2, 0, X, N, {RABBIT, {3, SNAIL}, {5, STARFISH}}, UPPER_TOUCH},
         {UPPER, 12, 1, XY, Y, {BUTTERFLY, {3, SNAIL}, {3, STARFISH}, {2, RABBIT}}}},
        {{10, BAT, {-3, -1, 1, 3}},
         {8, BUTTERFLY, {-3, -1, 1, 3}},
         {6, BUTTERFLY, {-3, -1, 1, 3}},
         {4, RABBIT, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {2, STARFISH, {-5, -3, -1, 1, 3, 5}}, {2, SNAIL, {-7, 7}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_11() {
    // STARFISH fly in both pairs yet have no home slot, and BAT has home slots but does not fly,
    // so the kinds in the two tables need not match.
    return XStageTable::Build(DSS, kSpeeds,
        {{TOP, 3, 3, N, X, {RABBIT, {4, SNAIL}, {3, STARFISH}}},
         {UPPER, 8, 1, Y, X, {{2, BUTTERFLY}, {2, RABBIT}, {2, SNAIL}, {3, STARFISH}}, UPPER_TOUCH}},
        {{10, BAT, {-4, -2, 0, 2, 4}},
         {8, RABBIT, {-3, -1, 1, 3}},
         {6, RABBIT, {-4, -2, 0, 2, 4}},
         {4, BUTTERFLY, {-5, -3, -1, 1, 3, 5}},
         {2, SNAIL, {-3, -1, 1, 3}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp2::ConstructStageInfo_2_12() {
    auto stage = std::make_unique<XStageInfo>();
    // Without a call to XStageTable::Build there are no tables to keep in step here; changing the
    // boss of the episode takes this line alone.
    stage->m_bossType = XBossManagerTypes::SHARK;
    return stage;
}
