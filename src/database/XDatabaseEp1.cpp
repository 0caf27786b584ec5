/*
 * Sets up the first episode of the campaign as data: one block of settings and twelve stage
 * builders. ContructEpisodeInfo passes the settings and the builders, not yet called, to
 * XStageTable::BuildEpisode. Eleven builders hand a wave pattern, the shared kSpeeds, two
 * formation pairs and the home rows to XStageTable::Build; the twelfth fills an XStageInfo by hand
 * with a boss type. Results come back as unique_ptr, so the caller owns them.
 */
#include "database/XDatabaseEp1.h"

#include "database/XBossManagerTypes.h"
#include "database/XStageTable.h"

namespace {

using namespace XStageTableWords;

// The three values are equal, so whichever of them a formation gets, it enters at 300. A stage
// that needs another speed has to pass its own Speeds, because a change here reaches the eleven
// wave stages at once.
constexpr XStageTable::Speeds kSpeeds{XDatabaseEp1::SPEED, XDatabaseEp1::SPEED, XDatabaseEp1::SPEED};

}  // namespace

// The builders are listed from 1_1 to 1_12 with the boss stage last. A new stage has to be
// declared in the class and added to this list, as nothing else in this file refers to a builder.
std::unique_ptr<XEpisodeInfo> XDatabaseEp1::ContructEpisodeInfo() {
    // Designated initializers must keep the member order of the struct, and a member left out
    // silently takes its default. Each stone list has five numbers that add up to 5 here: 5 + 0 in
    // crabStones, 2 + 3 in crabStonesGold.
    return XStageTable::BuildEpisode(
        {.crabLife = 80,
         .crabStones = {0, 0, 0, 5, 0},
         .crabStonesGold = {0, 0, 0, 2, 3},
         .nextAttackDelay = Vector2(3.0f, 6.0f),
         .nextBulletDelay = Vector2(15.0f, 35.0f),
         .maxNumAttacks = 4,
         .maxNumDropBullets = 2},
        {ConstructStageInfo_1_1, ConstructStageInfo_1_2, ConstructStageInfo_1_3, ConstructStageInfo_1_4,
         ConstructStageInfo_1_5, ConstructStageInfo_1_6, ConstructStageInfo_1_7, ConstructStageInfo_1_8,
         ConstructStageInfo_1_9, ConstructStageInfo_1_10, ConstructStageInfo_1_11, ConstructStageInfo_1_12});
}

// A stage block: the formation pairs of its fly waves, then its home formation row by row from
// the top (y, kind, x of each slot; map cells).
std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_1() {
    // A line-up entry is a count with a kind, or a bare kind for a single enemy: MUSHROOM and
    // eight STARFISH make 9, as many as the nine STARFISH of the first pair. The home rows give 3
    // + 5 + 5 + 5 = 18 slots.
    return XStageTable::Build(SSSS, kSpeeds,
        {{TOP, 0, 0, N, X, {{9, STARFISH}}},
         {UPPER, 9, 0, N, XY, {MUSHROOM, {8, STARFISH}}}},
        {{8, SNAIL, {-2, 0, 2}},
         {6, MUSHROOM, {-4, -2, 0, 2, 4}},
         {4, STARFISH, {-4, -2, 0, 2, 4}},
         {2, STARFISH, {-4, -2, 0, 2, 4}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_2() {
    // Rows are centred on x 0 with neighbours two cells apart, so a row of four or six uses odd x
    // and a row of three or five uses even x. Adding a slot to a row therefore means shifting the
    // whole row by one cell.
    return XStageTable::Build(SSSS, kSpeeds,
        {{UPPER, 0, 0, X, N, {MUSHROOM, {7, STARFISH}}},
         {TOP, 2, 0, X, N, {{2, MUSHROOM}, {6, STARFISH}}}},
        {{8, SNAIL, {-3, -1, 1, 3}},
         {6, MUSHROOM, {-5, -3, -1, 1, 3, 5}},
         {4, STARFISH, {-5, -3, -1, 1, 3, 5}},
         {2, STARFISH, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_3() {
    // The rows grow by one slot on the way down, 3 + 4 + 5 + 6 + 7 = 25, which staggers them: x -2
    // at y 10 sits between -3 and -1 at y 8.
    return XStageTable::Build(SSSS, kSpeeds,
        {{UPPER, 4, 0, Y, X, {MUSHROOM, {7, STARFISH}}},
         {TOP, 3, 0, XR, R, {SNAIL, MUSHROOM, {6, STARFISH}}}},
        {{10, SNAIL, {-2, 0, 2}},
         {8, MUSHROOM, {-3, -1, 1, 3}},
         {6, MUSHROOM, {-4, -2, 0, 2, 4}},
         {4, STARFISH, {-5, -3, -1, 1, 3, 5}},
         {2, STARFISH, {-6, -4, -2, 0, 2, 4, 6}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_4() {
    // A pair opens with type, group id and sub index, such as UPPER, 5, 1: the triple under which
    // XDatabaseEntryPath files a path. Use only triples that are filed there, since an unknown one
    // is logged and yields an empty path.
    return XStageTable::Build(SSSS, kSpeeds,
        {{UPPER, 1, 0, X, N, {{2, MUSHROOM}, {6, STARFISH}}},
         {UPPER, 5, 1, Y, XY, {SNAIL, MUSHROOM, {6, STARFISH}}}},
        {{10, BUTTERFLY, {-2, 0, 2}},
         {8, SNAIL, {-3, -1, 1, 3}},
         {6, MUSHROOM, {-5, -3, -1, 1, 3, 5}},
         {4, STARFISH, {-5, -3, -1, 1, 3, 5}},
         {2, STARFISH, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_5() {
    // With SSD the second pair is the shorter one, 6 enemies against 1 + 3 + 4 = 8. The SSSS
    // stages of this episode keep their two pairs equally long.
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER, 8, 2, N, XY, {SNAIL, {3, MUSHROOM}, {4, STARFISH}}},
         {TOP, 2, 4, N, X, {{6, STARFISH}}}},
        {{10, BUTTERFLY, {-3, -1, 1, 3}},
         {8, SNAIL, {-5, -3, -1, 1, 3, 5}},
         {6, MUSHROOM, {-5, -3, -1, 1, 3, 5}},
         {4, STARFISH, {-5, -3, -1, 1, 3, 5}},
         {2, STARFISH, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_6() {
    return XStageTable::Build(SSSS, kSpeeds,
        {{TOP, 2, 2, X, N, {{2, MUSHROOM}, {6, STARFISH}}},
         {UPPER, 1, 1, XY, Y, {SNAIL, {2, MUSHROOM}, {5, STARFISH}}}},
        {{10, BUTTERFLY, {-3, -1, 1, 3}},
         {8, SNAIL, {-6, -4, -2, 0, 2, 4, 6}},
         {6, MUSHROOM, {-6, -4, -2, 0, 2, 4, 6}},
         {4, STARFISH, {-4, -2, 0, 2, 4}},
         {2, STARFISH, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_7() {
    // DSS puts the shorter line-up first: 1 + 6 = 7, then 1 + 1 + 3 + 4 = 9. Change the pattern
    // word and the order of the pairs together.
    return XStageTable::Build(DSS, kSpeeds,
        {{UPPER, 8, 4, Y, XY, {MUSHROOM, {6, STARFISH}}},
         {TOP, 3, 1, N, X, {BUTTERFLY, SNAIL, {3, MUSHROOM}, {4, STARFISH}}}},
        {{10, OWL, {-2, 0, 2}},
         {8, BUTTERFLY, {-4, -2, 0, 2, 4}},
         {6, SNAIL, {-4, -2, 0, 2, 4}},
         {4, MUSHROOM, {-5, -3, -1, 1, 3, 5}},
         {2, STARFISH, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_8() {
    return XStageTable::Build(SSSS, kSpeeds,
        {{UPPER, 11, 0, X, N, {BUTTERFLY, {3, MUSHROOM}, {4, STARFISH}}},
         {UPPER, 5, 0, XY, Y, {SNAIL, {3, MUSHROOM}, {4, STARFISH}}}},
        {{10, OWL, {-2, 0, 2}},
         {8, SNAIL, {-5, -3, -1, 1, 3, 5}},
         {6, BUTTERFLY, {-5, -3, -1, 1, 3, 5}},
         {4, MUSHROOM, {-5, -3, -1, 1, 3, 5}},
         {2, STARFISH, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_9() {
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP, 7, 1, N, X, {BUTTERFLY, {2, SNAIL}, {3, MUSHROOM}, {3, STARFISH}}},
         {UPPER, 9, 3, Y, XY, {MUSHROOM, {6, STARFISH}}}},
        {{10, OWL, {-2, 0, 2}},
         {8, SNAIL, {-5, -3, -1, 1, 3, 5}},
         {6, BUTTERFLY, {-5, -3, -1, 1, 3, 5}},
         {4, STARFISH, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {2, MUSHROOM, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_10() {
    // The largest home formation of the episode, 3 + 8 + 8 + 8 + 4 = 31 slots. A row of eight runs
    // from -7 to 7, and no home slot in this file lies further out.
    return XStageTable::Build(SSSS, kSpeeds,
        {{UPPER, 12, 0, XY, Y, {BUTTERFLY, SNAIL, {2, MUSHROOM}, {4, STARFISH}}},
         {UPPER, 2, 1, X, N, {{2, SNAIL}, {2, MUSHROOM}, {4, STARFISH}}}},
        {{10, OWL, {-2, 0, 2}},
         {8, STARFISH, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {6, MUSHROOM, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {4, SNAIL, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {2, BUTTERFLY, {-3, -1, 1, 3}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_11() {
    return XStageTable::Build(SDS, kSpeeds,
        {{TOP, 4, 0, N, X, {BUTTERFLY, {2, SNAIL}, {2, MUSHROOM}, {4, STARFISH}}},
         {UPPER, 3, 3, N, X, {{2, MUSHROOM}, {5, STARFISH}}}},
        {{10, OWL, {-2, 0, 2}},
         {8, SNAIL, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {6, MUSHROOM, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {4, STARFISH, {-3, -1, 1, 3}},
         {2, BUTTERFLY, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp1::ConstructStageInfo_1_12() {
    auto stage = std::make_unique<XStageInfo>();
    // The boss type is the one field set here. The stage bypasses XStageTable::Build, so it gets
    // no fly waves or home rows from this function and its other fields keep the defaults of
    // XStageInfo.
    stage->m_bossType = XBossManagerTypes::MOTH;
    return stage;
}
