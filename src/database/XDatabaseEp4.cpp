/*
 * Sets up the fourth episode of the campaign as data, along the same path as the others: settings
 * and uncalled builders to XStageTable::BuildEpisode, stage tables to XStageTable::Build, and a
 * closing stage that only names a boss. Its tables are the most mixed, with line-ups of up to five
 * entries and home rows often split between two kinds. Patterns are limited to SSD and DSS, and
 * none of the pairs has a closing type word.
 */
#include "database/XDatabaseEp4.h"

#include "database/XBossManagerTypes.h"
#include "database/XStageTable.h"

namespace {

using namespace XStageTableWords;

// Filled in the same order as in episode 3, SPEED_S once and then SPEED_D twice. The values come
// from the class, so tuning a speed there reaches the eleven wave stages without touching their
// tables.
constexpr XStageTable::Speeds kSpeeds{XDatabaseEp4::SPEED_S, XDatabaseEp4::SPEED_D, XDatabaseEp4::SPEED_D};

}  // namespace

std::unique_ptr<XEpisodeInfo> XDatabaseEp4::ContructEpisodeInfo() {
    // Here the two stone lists differ in total: crabStones has 2 + 3 = 5 and crabStonesGold has 6,
    // all of it in the last place. Do not rely on a fixed sum of 5 when reading them.
    return XStageTable::BuildEpisode(
        {.crabLife = 165,
         .crabStones = {0, 0, 0, 2, 3},
         .crabStonesGold = {0, 0, 0, 0, 6},
         .nextAttackDelay = Vector2(2.5f, 5.0f),
         .nextBulletDelay = Vector2(7.5f, 27.5f),
         .maxNumAttacks = 5,
         .maxNumDropBullets = 4},
        {ConstructStageInfo_4_1, ConstructStageInfo_4_2, ConstructStageInfo_4_3, ConstructStageInfo_4_4,
         ConstructStageInfo_4_5, ConstructStageInfo_4_6, ConstructStageInfo_4_7, ConstructStageInfo_4_8,
         ConstructStageInfo_4_9, ConstructStageInfo_4_10, ConstructStageInfo_4_11, ConstructStageInfo_4_12});
}

// A stage block: the formation pairs of its fly waves, then its home formation row by row from
// the top (y, kind, x of each slot; map cells).
std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_1() {
    // The line-up sizes follow the pattern throughout this episode: SSD has 11 enemies and then 9,
    // here 2 + 4 + 5 and 3 + 6, while DSS has 9 and then 11. Keep both totals when changing kinds.
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP_TOUCH, 8, 1, X, N, {{2, HONEYBEE}, {4, SNAIL}, {5, MUSHROOM}}},
         {UPPER, 8, 3, Y, X, {{3, SNAIL}, {6, MUSHROOM}}}},
        {{10, JELLYFISH, {-2, 0, 2}},
         {8, SNAIL_RED, {-3, -1, 1, 3}},
         {6, RABBIT, {-4, -2, 0, 2, 4}},
         {4, HONEYBEE, {-5, -3, -1, 1, 3, 5}},
         {2, MUSHROOM, {-6, -4, -2, 0, 2, 4, 6}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_2() {
    // SNAIL and SNAIL_RED are separate kinds. In this episode SNAIL appears only in the line-ups
    // and SNAIL_RED only in the home rows, so a search for one does not cover the other.
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER, 10, 0, XY, N, {JELLYFISH, {3, HONEYBEE}, {4, MUSHROOM}, {3, SNAIL}}},
         {TOP_TOUCH, 11, 1, N, X, {HONEYBEE, {6, MUSHROOM}, {2, SNAIL}}}},
        {{10, JELLYFISH, {-2, 0, 2}},
         {8, SNAIL_RED, {-5, -3, -1, 1, 3, 5}},
         {6, RABBIT, {-5, -3, -1, 1, 3, 5}},
         {4, HONEYBEE, {-5, -3, -1, 1, 3, 5}},
         {2, MUSHROOM, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_3() {
    // A DSS stage, so the line-up of 1 + 2 + 3 + 3 = 9 comes before the one of 1 + 3 + 3 + 4 = 11.
    // At y 6 JELLYFISH take the outer four slots and SNAIL_RED the inner three.
    return XStageTable::Build(DSS, kSpeeds,
        {{TOP, 13, 1, Y, XY, {HONEYBEE, {2, MUSHROOM}, {3, SNAIL}, {3, MUSHROOM}}},
         {UPPER_TOUCH, 13, 1, N, X, {JELLYFISH, {3, MUSHROOM}, {3, HONEYBEE}, {4, SNAIL}}}},
        {{10, PENGUIN, {-2, 0, 2}},
         {8, HONEYBEE, {-5, -3, -1, 1, 3, 5}},
         {6, JELLYFISH, {-6, -4, 4, 6}}, {6, SNAIL_RED, {-2, 0, 2}},
         {4, MUSHROOM, {-5, -3, -1, 1, 3, 5}},
         {2, RABBIT, {-2, 0, 2}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_4() {
    // HONEYBEE appears twice in the first line-up, near the front and at the end: 1 + 2 + 3 + 3 +
    // 2 = 11. The two entries stay apart to keep that order.
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER_TOUCH, 3, 3, R, XR, {JELLYFISH, {2, HONEYBEE}, {3, SNAIL}, {3, MUSHROOM}, {2, HONEYBEE}}},
         {TOP, 10, 4, N, X, {HONEYBEE, {2, SNAIL}, {2, MUSHROOM}, {2, SNAIL}, {2, MUSHROOM}}}},
        {{10, PENGUIN, {-2, 0, 2}},
         {8, JELLYFISH, {-3, -1, 1, 3}},
         {6, SNAIL_RED, {-4, -2, 0, 2, 4}},
         {4, HONEYBEE, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {2, RABBIT, {-3, -1, 1, 3}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_5() {
    // The single JELLYFISH at x 0 fills the gap that the MUSHROOM entry of the same row leaves
    // between -2 and 2. A lone slot is still written as a list, {0}.
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP_TOUCH, 5, 0, N, X, {RABBIT, {3, HONEYBEE}, {3, SNAIL}, {3, MUSHROOM}, JELLYFISH}},
         {TOP_TOUCH, 1, 3, Y, XY, {HONEYBEE, {5, SNAIL}, {3, MUSHROOM}}}},
        {{10, BAT, {-2, 0, 2}},
         {8, HONEYBEE, {-5, -3, -1, 1, 3, 5}},
         {6, PENGUIN, {-2, 0, 2}}, {6, JELLYFISH, {-4, 4}},
         {4, JELLYFISH, {0}}, {4, MUSHROOM, {-6, -4, -2, 2, 4, 6}},
         {2, SNAIL_RED, {-3, -1, 1, 3}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_6() {
    // The two lower rows are split the same way, four inner slots from -3 to 3 and four outer ones
    // at 5 and 7 on each side, which gives two full rows of eight. The stage has 3 + 4 + 4 + 8 + 8
    // = 27 slots.
    return XStageTable::Build(DSS, kSpeeds,
        {{UPPER, 3, 0, N, X, {{3, MUSHROOM}, {2, SNAIL}, {2, HONEYBEE}, {2, SNAIL}}},
         {TOP_TOUCH, 6, 1, XY, N, {JELLYFISH, {2, HONEYBEE}, {3, MUSHROOM}, {3, SNAIL}, {2, RABBIT}}}},
        {{10, BAT, {-2, 0, 2}},
         {8, HONEYBEE, {-3, -1, 1, 3}},
         {6, RABBIT, {-3, -1, 1, 3}},
         {4, JELLYFISH, {-3, -1, 1, 3}}, {4, PENGUIN, {-7, -5, 5, 7}},
         {2, SNAIL_RED, {-3, -1, 1, 3}}, {2, MUSHROOM, {-7, -5, 5, 7}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_7() {
    // JELLYFISH_KING has home slots from this stage on, but is not part of any line-up in the
    // episode.
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER_TOUCH, 14, 0, R, XR, {JELLYFISH, {2, SNAIL}, {2, RABBIT}, {3, HONEYBEE}, {3, MUSHROOM}}},
         {TOP_TOUCH, 7, 2, N, X, {{3, MUSHROOM}, {3, SNAIL}, {3, HONEYBEE}}}},
        {{10, BAT, {-2, 0, 2}},
         {8, PENGUIN, {-5, -3, -1, 1, 3, 5}},
         {6, RABBIT, {-2, 0, 2}}, {6, JELLYFISH_KING, {-4, 4}},
         {4, JELLYFISH, {-6, -4, 4, 6}}, {4, HONEYBEE, {-2, 0, 2}},
         {2, MUSHROOM, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_8() {
    // Three of the five rows are split here, 3 + 5 + 7 + 7 + 6 = 28 slots. The bottom row has
    // MUSHROOM at -1 and 1 inside SNAIL_RED at -5, -3, 3 and 5, so moving one kind means checking
    // the other entry.
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER_TOUCH, 10, 4, XY, N, {JELLYFISH, {2, RABBIT}, {3, HONEYBEE}, {2, MUSHROOM}, {3, SNAIL}}},
         {TOP, 12, 0, Y, X, {{3, HONEYBEE}, {2, SNAIL}, {2, MUSHROOM}, {2, SNAIL}}}},
        {{10, BAT, {-2, 0, 2}},
         {8, JELLYFISH_KING, {-4, 4}}, {8, PENGUIN, {-2, 0, 2}},
         {6, JELLYFISH, {-6, -4, 4, 6}}, {6, RABBIT, {-2, 0, 2}},
         {4, HONEYBEE, {-6, -4, -2, 0, 2, 4, 6}},
         {2, MUSHROOM, {-1, 1}}, {2, SNAIL_RED, {-5, -3, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_9() {
    // A bare kind may also close a line-up: 3 + 5 and the single MUSHROOM give the 9 enemies that
    // the first pair of a DSS stage has here.
    return XStageTable::Build(DSS, kSpeeds,
        {{TOP_TOUCH, 13, 1, Y, XY, {{3, HONEYBEE}, {5, SNAIL}, MUSHROOM}},
         {TOP, 14, 1, N, X, {JELLYFISH, {3, HONEYBEE}, {2, MUSHROOM}, {2, SNAIL}, {3, RABBIT}}}},
        {{10, BAT, {-2, 0, 2}},
         {8, PENGUIN, {-5, -3, -1, 1, 3, 5}},
         {6, JELLYFISH, {-4, 4}}, {6, JELLYFISH_KING, {-2, 0, 2}},
         {4, HONEYBEE, {-5, -3, -1, 1, 3, 5}},
         {2, SNAIL_RED, {-2, 0, 2}}, {2, RABBIT, {-6, -4, 4, 6}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_10() {
    // Both pairs open with UPPER_TOUCH and differ in group id, 11 and 6. Two entries are enough
    // for the second line-up, as 6 + 3 already makes 9.
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER_TOUCH, 11, 0, XR, R, {JELLYFISH, {3, RABBIT}, {4, SNAIL}, {3, HONEYBEE}}},
         {UPPER_TOUCH, 6, 0, N, XY, {{6, SNAIL}, {3, HONEYBEE}}}},
        {{10, PENGUIN, {-3, -1, 1, 3}},
         {8, BAT, {-6, -4, 4, 6}}, {8, JELLYFISH_KING, {-2, 0, 2}},
         {6, JELLYFISH, {-5, -3, -1, 1, 3, 5}},
         {4, HONEYBEE, {-5, -3, -1, 1, 3, 5}},
         {2, SNAIL_RED, {-2, 0, 2}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_11() {
    // The first line-up begins and ends with a single JELLYFISH around three groups of three, 1 +
    // 3 + 3 + 3 + 1 = 11. HONEYBEE fills two home rows, one of four and one of five, so they stay
    // staggered.
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP, 3, 1, Y, XY, {JELLYFISH, {3, RABBIT}, {3, SNAIL}, {3, HONEYBEE}, JELLYFISH}},
         {TOP_TOUCH, 4, 3, N, X, {RABBIT, {2, HONEYBEE}, {6, SNAIL}}}},
        {{10, BAT, {-3, -1, 1, 3}},
         {8, JELLYFISH_KING, {-2, 0, 2}}, {8, JELLYFISH, {-6, -4, 4, 6}},
         {6, HONEYBEE, {-3, -1, 1, 3}},
         {4, HONEYBEE, {-4, -2, 0, 2, 4}},
         {2, PENGUIN, {-3, -1, 1, 3}}, {2, SNAIL_RED, {-7, -5, 5, 7}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp4::ConstructStageInfo_4_12() {
    auto stage = std::make_unique<XStageInfo>();
    // As only the boss type is assigned, anything else this stage needs has to be set here as
    // well, between creating the object and handing it to the caller.
    stage->m_bossType = XBossManagerTypes::MUDCRAB;
    return stage;
}
