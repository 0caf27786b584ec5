/*
 * Sets up the third episode of the campaign as data, with settings and builders going to
 * XStageTable::BuildEpisode and eleven wave stages going through XStageTable::Build. Unlike the
 * first two episodes it uses two entry speeds, so the wave pattern of a stage also bears on how
 * fast its formations come in. The final builder skips the tables and sets a boss type on a new
 * XStageInfo.
 */
#include "database/XDatabaseEp3.h"

#include "database/XBossManagerTypes.h"
#include "database/XStageTable.h"

namespace {

using namespace XStageTableWords;

// The places are positional: the first takes the speed for a wave of one, 340, and the other two
// the speed for a wave of two, 320. A mix-up of the two constants would still compile.
constexpr XStageTable::Speeds kSpeeds{XDatabaseEp3::SPEED_S, XDatabaseEp3::SPEED_D, XDatabaseEp3::SPEED_D};

}  // namespace

std::unique_ptr<XEpisodeInfo> XDatabaseEp3::ContructEpisodeInfo() {
    // The stone lists keep their total of 5, now as 3 + 2 and 0 + 5, so the gold list has its
    // whole total in the last place. The zeros have to stay, because position tells the numbers
    // apart.
    return XStageTable::BuildEpisode(
        {.crabLife = 150,
         .crabStones = {0, 0, 0, 3, 2},
         .crabStonesGold = {0, 0, 0, 0, 5},
         .nextAttackDelay = Vector2(2.5f, 5.5f),
         .nextBulletDelay = Vector2(10.0f, 30.0f),
         .maxNumAttacks = 5,
         .maxNumDropBullets = 3},
        {ConstructStageInfo_3_1, ConstructStageInfo_3_2, ConstructStageInfo_3_3, ConstructStageInfo_3_4,
         ConstructStageInfo_3_5, ConstructStageInfo_3_6, ConstructStageInfo_3_7, ConstructStageInfo_3_8,
         ConstructStageInfo_3_9, ConstructStageInfo_3_10, ConstructStageInfo_3_11, ConstructStageInfo_3_12});
}

// A stage block: the formation pairs of its fly waves, then its home formation row by row from
// the top (y, kind, x of each slot; map cells).
std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_1() {
    // The line-ups hold 1 + 2 + 7 = 10 and 2 + 3 + 4 = 9 enemies. STARFISH turn up in fly waves of
    // this episode but in none of its home formations.
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER, 7, 0, N, X, {HONEYBEE, {2, SNAIL}, {7, MUSHROOM}}, UPPER_TOUCH},
         {TOP, 4, 3, N, X, {{2, SNAIL}, {3, MUSHROOM}, {4, STARFISH}}}},
        {{10, HONEYBEE, {-2, 0, 2}},
         {8, HONEYBEE, {-3, -1, 1, 3}},
         {6, SNAIL, {-5, -3, -1, 1, 3, 5}},
         {4, MUSHROOM, {-5, -3, -1, 1, 3, 5}},
         {2, MUSHROOM, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_2() {
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP, 7, 0, X, Y, {HONEYBEE, {3, SNAIL}, {6, MUSHROOM}}},
         {UPPER, 3, 3, N, X, {{2, MUSHROOM}, {5, STARFISH}, {2, SNAIL}}}},
        {{10, JELLYFISH, {-2, 0, 2}},
         {8, HONEYBEE, {-3, -1, 1, 3}},
         {6, SNAIL, {-4, -2, 0, 2, 4}},
         {4, MUSHROOM, {-5, -3, -1, 1, 3, 5}},
         {2, MUSHROOM, {-6, -4, -2, 0, 2, 4, 6}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_3() {
    // DSS again puts the shorter pair first, 2 + 3 + 4 = 9 before 1 + 4 + 5 = 10. The home
    // formation narrows on the way down, 5 + 5 + 5 + 4 + 4 = 23, so rows need not widen towards
    // the bottom.
    return XStageTable::Build(DSS, kSpeeds,
        {{UPPER, 11, 3, N, X, {{2, SNAIL}, {3, STARFISH}, {4, MUSHROOM}}},
         {TOP_TOUCH, 10, 0, N, XY, {HONEYBEE, {4, SNAIL}, {5, MUSHROOM}}}},
        {{10, JELLYFISH, {-4, -2, 0, 2, 4}},
         {8, HONEYBEE, {-4, -2, 0, 2, 4}},
         {6, MUSHROOM, {-4, -2, 0, 2, 4}},
         {4, MUSHROOM, {-3, -1, 1, 3}},
         {2, SNAIL, {-3, -1, 1, 3}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_4() {
    // Both line-ups reach 10 here, 2 + 5 + 3 and 1 + 4 + 5, so a shorter pair beside SSD is a
    // habit of the tables and not a rule.
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER, 10, 0, XY, N, {{2, HONEYBEE}, {5, MUSHROOM}, {3, SNAIL}}, UPPER_TOUCH},
         {TOP, 6, 3, N, X, {SNAIL, {4, MUSHROOM}, {5, STARFISH}}}},
        {{10, SEAURCHIN, {-2, 0, 2}},
         {8, HONEYBEE, {-5, -3, -1, 1, 3, 5}},
         {6, SNAIL, {-4, -2, 0, 2, 4}},
         {4, MUSHROOM, {-4, -2, 0, 2, 4}},
         {2, MUSHROOM, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_5() {
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER, 6, 0, Y, X, {{4, SNAIL}, {4, MUSHROOM}, {2, HONEYBEE}}, UPPER_TOUCH},
         {TOP, 3, 3, N, XY, {SNAIL, {4, MUSHROOM}, {4, STARFISH}}}},
        {{10, SEAURCHIN, {-2, 0, 2}},
         {8, JELLYFISH, {-3, -1, 1, 3}},
         {6, HONEYBEE, {-5, -3, -1, 1, 3, 5}},
         {4, SNAIL, {-2, 0, 2}},
         {2, MUSHROOM, {-7, -5, -3, -1, 1, 3, 5, 7}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_6() {
    // The bottom row places JELLYFISH at -2, 0 and 2 and SNAIL at -6, -4, 4 and 6. Together they
    // are one even row of seven without a gap.
    return XStageTable::Build(DSS, kSpeeds,
        {{TOP_TOUCH, 4, 3, Y, XY, {{2, SNAIL}, {5, MUSHROOM}, {2, STARFISH}}},
         {UPPER, 8, 1, XY, N, {{2, HONEYBEE}, {4, SNAIL}, {4, MUSHROOM}}}},
        {{10, OWL, {-2, 0, 2}},
         {8, MUSHROOM, {-5, -3, -1, 1, 3, 5}},
         {6, MUSHROOM, {-5, -3, -1, 1, 3, 5}},
         {4, SEAURCHIN, {-2, 0, 2}},
         {2, JELLYFISH, {-2, 0, 2}}, {2, SNAIL, {-6, -4, 4, 6}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_7() {
    // The split can put the outer slots first: OWL at -4 and 4, then SEAURCHIN between them. SNAIL
    // and MUSHROOM alternate in twos in the first line-up, 2 + 2 + 2 + 2 + 2 = 10, so its entries
    // cannot be merged by kind.
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP_TOUCH, 11, 0, N, X, {{2, HONEYBEE}, {2, SNAIL}, {2, MUSHROOM}, {2, SNAIL}, {2, MUSHROOM}}},
         {UPPER, 2, 0, N, X, {{2, SNAIL}, {3, STARFISH}, {4, MUSHROOM}}}},
        {{10, OWL, {-4, 4}}, {10, SEAURCHIN, {-2, 0, 2}},
         {8, JELLYFISH, {-2, 0, 2}},
         {6, HONEYBEE, {-5, -3, -1, 1, 3, 5}},
         {4, SNAIL, {-5, -3, -1, 1, 3, 5}},
         {2, MUSHROOM, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_8() {
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER_TOUCH, 1, 3, X, N, {HONEYBEE, {4, SNAIL}, {5, MUSHROOM}}},
         {TOP, 2, 4, R, XR, {{2, SNAIL}, {3, MUSHROOM}, {5, STARFISH}}}},
        {{10, OWL, {-2, 0, 2}}, {10, SEAURCHIN, {-6, -4, 4, 6}},
         {8, HONEYBEE, {-5, -3, -1, 1, 3, 5}},
         {6, JELLYFISH, {-3, -1, 1, 3}},
         {4, SNAIL, {-3, -1, 1, 3}},
         {2, MUSHROOM, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_9() {
    // Like 3_4, this stage has 10 enemies in both pairs, 3 + 7 each time.
    return XStageTable::Build(DSS, kSpeeds,
        {{TOP, 7, 1, N, X, {{3, SNAIL}, {7, MUSHROOM}}},
         {TOP_TOUCH, 6, 0, Y, X, {{3, HONEYBEE}, {7, MUSHROOM}}}},
        {{10, OWL, {-2, 0, 2}},
         {8, SEAURCHIN, {-4, -2, 0, 2, 4}},
         {6, HONEYBEE, {-6, -4, 4, 6}}, {6, JELLYFISH, {-2, 0, 2}},
         {4, MUSHROOM, {-6, -4, -2, 0, 2, 4, 6}},
         {2, SNAIL, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_10() {
    // At y 8 the inner pair at -1 and 1 and the outer four at -5, -3, 3 and 5 use odd x, while the
    // split row at y 10 uses even x. Entries of one row have to agree on odd or even, or the
    // spacing of two cells breaks.
    return XStageTable::Build(SDS, kSpeeds,
        {{TOP, 1, 1, XY, Y, {{2, HONEYBEE}, {2, SNAIL}, {2, MUSHROOM}, {2, SNAIL}, {2, MUSHROOM}}},
         {UPPER, 9, 1, Y, X, {{2, SNAIL}, {7, MUSHROOM}}}},
        {{10, OWL, {-2, 0, 2}}, {10, JELLYFISH, {-6, -4, 4, 6}},
         {8, JELLYFISH, {-1, 1}}, {8, SEAURCHIN, {-5, -3, 3, 5}},
         {6, HONEYBEE, {-5, -3, -1, 1, 3, 5}},
         {4, MUSHROOM, {-5, -3, -1, 1, 3, 5}},
         {2, SNAIL, {-3, -1, 1, 3}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_11() {
    // Two bare kinds may follow each other: JELLYFISH and HONEYBEE count one each, and with 4 + 4
    // they make 10.
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER_TOUCH, 12, 2, R, XR, {JELLYFISH, HONEYBEE, {4, SNAIL}, {4, MUSHROOM}}},
         {TOP_TOUCH, 10, 3, Y, XY, {{3, SNAIL}, {6, MUSHROOM}}}},
        {{10, SEAURCHIN, {-3, -1, 1, 3}},
         {8, OWL, {-3, -1, 1, 3}},
         {6, SNAIL, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {4, HONEYBEE, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {2, JELLYFISH, {-2, 0, 2}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp3::ConstructStageInfo_3_12() {
    auto stage = std::make_unique<XStageInfo>();
    // Set directly on the new stage, so neither kSpeeds nor a wave pattern applies to it.
    stage->m_bossType = XBossManagerTypes::CENTIPEDE;
    return stage;
}
