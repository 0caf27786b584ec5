/*
 * Holds the data of episode 5: the tuning values and one builder for each of its twelve stages.
 * ContructEpisodeInfo passes the settings and the builders to XStageTable::BuildEpisode, which
 * calls the builders in list order. Each wave stage is one XStageTable::Build call, whose shape
 * word decides how the formation pairs spread over the fly waves and whose last argument lists the
 * home rows. The last stage skips Build and sets a boss type instead. The builders share nothing
 * but the constant speeds, so one stage can be changed without touching another.
 */
#include "database/XDatabaseEp5.h"

#include "database/XBossManagerTypes.h"
#include "database/XStageTable.h"

namespace {

using namespace XStageTableWords;

// The order is single, double, quadruple, matched by position. Build picks one by the number of
// formations planned for a wave, so the third value matters here just for the SSQ shape of stage
// 5_11.
constexpr XStageTable::Speeds kSpeeds{XDatabaseEp5::SPEED_S, XDatabaseEp5::SPEED_D, XDatabaseEp5::SPEED_Q};

}  // namespace

std::unique_ptr<XEpisodeInfo> XDatabaseEp5::ContructEpisodeInfo() {
    // The designated initializers must keep the order in which EpisodeSettings declares its
    // members. The crab drops 2 gems of type 3 and 3 of type 4, or 6 of type 4 from the gold list.
    // Outside RPG mode the caps of 6 attackers and 4 drop bullets read as 5 and 3. A builder's
    // place in the list becomes its index in m_stageList, so the boss stage has to stay last, at
    // index 11.
    return XStageTable::BuildEpisode(
        {.crabLife = 180,
         .crabStones = {0, 0, 0, 2, 3},
         .crabStonesGold = {0, 0, 0, 0, 6},
         .nextAttackDelay = Vector2(2.5f, 5.0f),
         .nextBulletDelay = Vector2(7.5f, 27.5f),
         .maxNumAttacks = 6,
         .maxNumDropBullets = 4},
        {ConstructStageInfo_5_1, ConstructStageInfo_5_2, ConstructStageInfo_5_3, ConstructStageInfo_5_4,
         ConstructStageInfo_5_5, ConstructStageInfo_5_6, ConstructStageInfo_5_7, ConstructStageInfo_5_8,
         ConstructStageInfo_5_9, ConstructStageInfo_5_10, ConstructStageInfo_5_11, ConstructStageInfo_5_12});
}

// A stage block: the formation pairs of its fly waves, then its home formation row by row from
// the top (y, kind, x of each slot; map cells).
std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_1() {
    // SSD sends out the first pair one formation at a time (11 enemies each, 340 px/s), then both
    // formations of the second pair in one wave (9 each, 300 px/s). That makes 2 * 11 + 2 * 9 = 40
    // fly slots, a total that stages 5_1 to 5_10 share. The home rows add 3 + 4 + 5 + 6 + 7 = 25.
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP, 9, 1, N, XY, {JELLYFISH, {4, RABBIT}, {5, SNAIL}, BUTTERFLY}},
         {UPPER_TOUCH, 1, 3, N, X, {BUTTERFLY, {2, RABBIT}, {6, SNAIL}}}},
        {{10, JELLYFISH_KING, {-2, 0, 2}},
         {8, SNAIL_RED, {-3, -1, 1, 3}},
         {6, BUTTERFLY, {-4, -2, 0, 2, 4}},
         {4, SQUID, {-5, -3, -1, 1, 3, 5}},
         {2, RABBIT, {-6, -4, -2, 0, 2, 4, 6}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_2() {
    // Row 8 takes two runs because a run holds one kind. Slots are added run by run, so that row's
    // list order is x = -1, 1, -5, -3, 3, 5 and not left to right.
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER_TOUCH, 0, 1, X, N, {JELLYFISH, {2, BUTTERFLY}, {4, SNAIL}, {4, RABBIT}}},
         {TOP_TOUCH, 3, 3, N, XY, {{2, BUTTERFLY}, {6, SNAIL}, RABBIT}}},
        {{10, SEAURCHIN, {-2, 0, 2}},
         {8, JELLYFISH_KING, {-1, 1}}, {8, SNAIL_RED, {-5, -3, 3, 5}},
         {6, BUTTERFLY, {-5, -3, -1, 1, 3, 5}},
         {4, SQUID, {-5, -3, -1, 1, 3, 5}},
         {2, RABBIT, {-5, -3, -1, 1, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_3() {
    // DSS gives the double wave to the pair listed first, so the 9-enemy pair leads here and the
    // 11-enemy pair follows in two single waves. Swapping the two lines would swap those roles.
    return XStageTable::Build(DSS, kSpeeds,
        {{UPPER_TOUCH, 2, 3, N, X, {BUTTERFLY, {3, SNAIL}, {3, RABBIT}, {2, SNAIL}}},
         {TOP_TOUCH, 3, 0, XR, R, {JELLYFISH, {3, RABBIT}, {4, SNAIL}, {3, BUTTERFLY}}}},
        {{10, PENGUIN, {-2, 0, 2}},
         {8, BUTTERFLY, {-5, -3, -1, 1, 3, 5}},
         {6, SEAURCHIN, {-6, -4, 4, 6}}, {6, JELLYFISH_KING, {-2, 0, 2}},
         {4, RABBIT, {-1, 1}}, {4, SNAIL_RED, {-5, -3, 3, 5}},
         {2, SQUID, {-4, -2, 0, 2, 4}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_4() {
    // X against Y differs in both axes: the first formation negates x, the second mirrors y about
    // the group's base line.
    return XStageTable::Build(SSD, kSpeeds,
        {{UPPER_TOUCH, 4, 1, X, Y, {JELLYFISH, {3, RABBIT}, {3, BUTTERFLY}, {2, SNAIL}, {2, RABBIT}}},
         {TOP_TOUCH, 6, 3, Y, XY, {{2, RABBIT}, {5, SNAIL}, {2, BUTTERFLY}}}},
        {{10, PENGUIN, {-3, -1, 1, 3}},
         {8, SQUID, {-5, -3, -1, 1, 3, 5}},
         {6, SEAURCHIN, {-2, 0, 2}}, {6, JELLYFISH_KING, {-4, 4}},
         {4, JELLYFISH_KING, {0}}, {4, BUTTERFLY, {-6, -4, -2, 2, 4, 6}},
         {2, RABBIT, {-1, 1}}, {2, SNAIL_RED, {-5, -3, 3, 5}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_5() {
    // YR and XYR both fly the path from its end and mirrored in y; the X bit alone sets the two
    // formations apart.
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP, 7, 2, YR, XYR, {JELLYFISH, {3, RABBIT}, {3, BUTTERFLY}, {4, RABBIT}}},
         {UPPER_TOUCH, 3, 3, XR, YR, {{2, BUTTERFLY}, {3, RABBIT}, {4, SNAIL}}}},
        {{10, SQUID, {-5, -3, -1, 1, 3, 5}},
         {8, JELLYFISH_KING, {-2, 0, 2}}, {8, SEAURCHIN, {-6, -4, 4, 6}},
         {6, PENGUIN, {-3, -1, 1, 3}},
         {4, SNAIL_RED, {-3, -1, 1, 3}},
         {2, BUTTERFLY, {-5, -3, -1, 1, 3, 5}}, {2, RABBIT, {-7, 7}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_6() {
    // As in 5_3, the first pair forms the double wave; the 11 enemies of the second come from runs
    // of 1 + 2 + 3 + 2 + 3.
    return XStageTable::Build(DSS, kSpeeds,
        {{TOP_TOUCH, 10, 3, Y, XY, {{2, BUTTERFLY}, {3, RABBIT}, {4, SNAIL}}},
         {TOP, 11, 0, YR, XYR, {JELLYFISH, {2, BUTTERFLY}, {3, RABBIT}, {2, BUTTERFLY}, {3, RABBIT}}}},
        {{10, SQUID, {-6, -4, 4, 6}}, {10, PENGUIN, {-2, 0, 2}},
         {8, SNAIL_RED, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {6, BUTTERFLY, {-7, -5, -3, -1, 1, 3, 5, 7}},
         {4, SEAURCHIN, {-2, 0, 2}},
         {2, JELLYFISH_KING, {-2, 0, 2}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_7() {
    // The order of runs is the order of slots in the formation, so a JELLYFISH is both first and
    // last of these 11.
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP, 12, 2, N, XY, {JELLYFISH, {3, BUTTERFLY}, {6, RABBIT}, JELLYFISH}},
         {UPPER_TOUCH, 8, 3, Y, X, {{3, SNAIL}, {4, RABBIT}, {2, BUTTERFLY}}}},
        {{10, DRAGONFLY, {-1, 1}}, {10, RABBIT, {-5, -3, 3, 5}},
         {8, SQUID, {-6, -4, -2, 0, 2, 4, 6}},
         {6, BUTTERFLY, {-6, -4, 4, 6}}, {6, JELLYFISH_KING, {-2, 0, 2}},
         {4, SEAURCHIN, {-6, -4, 4, 6}}, {4, PENGUIN, {-2, 0, 2}},
         {2, SNAIL_RED, {-2, 0, 2}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_8() {
    // The two runs on row 4 interlock: -3 to 3 and the outer -7, -5, 5, 7 fill the odd cells once
    // each. Build does not check for two slots on one cell, so split rows need care.
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP_TOUCH, 7, 1, XR, R, {{2, JELLYFISH}, {4, BUTTERFLY}, {5, RABBIT}}},
         {TOP_TOUCH, 13, 0, Y, XY, {{3, BUTTERFLY}, {3, RABBIT}, {3, SNAIL}}}},
        {{10, DRAGONFLY, {-2, 0, 2}},
         {8, BUTTERFLY, {-3, -1, 1, 3}},
         {6, PENGUIN, {-3, -1, 1, 3}},
         {4, SEAURCHIN, {-3, -1, 1, 3}}, {4, SQUID, {-7, -5, 5, 7}},
         {2, JELLYFISH_KING, {-3, -1, 1, 3}}, {2, SNAIL_RED, {-7, -5, 5, 7}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_9() {
    // Under DSS the SNAIL-led pair flies at the double speed of 300 px/s, the JELLYFISH-led one at
    // 340.
    return XStageTable::Build(DSS, kSpeeds,
        {{UPPER_TOUCH, 14, 2, Y, XY, {{3, SNAIL}, {2, BUTTERFLY}, {2, RABBIT}, {2, BUTTERFLY}}},
         {TOP_TOUCH, 5, 1, N, X, {JELLYFISH, {2, SEAURCHIN}, {4, RABBIT}, {4, BUTTERFLY}}}},
        {{10, DRAGONFLY, {-2, 0, 2}},
         {8, SNAIL_RED, {-5, -3, -1, 1, 3, 5}},
         {6, JELLYFISH_KING, {-6, -4, 4, 6}}, {6, PENGUIN, {-2, 0, 2}},
         {4, BUTTERFLY, {-5, -3, -1, 1, 3, 5}},
         {2, SQUID, {-2, 0, 2}}, {2, SEAURCHIN, {-6, -4, 4, 6}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_10() {
    // X and XY both negate x, so the first pair's formations keep to the same side and differ in y
    // alone.
    return XStageTable::Build(SSD, kSpeeds,
        {{TOP_TOUCH, 4, 0, X, XY, {{2, JELLYFISH}, {3, BUTTERFLY}, {4, RABBIT}, {2, SEAURCHIN}}},
         {UPPER_TOUCH, 12, 2, R, XR, {{2, BUTTERFLY}, {3, RABBIT}, {2, SNAIL}, {2, BUTTERFLY}}}},
        {{10, DRAGONFLY, {-3, -1, 1, 3}},
         {8, SQUID, {-3, -1, 1, 3}},
         {6, BUTTERFLY, {-4, -2, 0, 2, 4}},
         {4, JELLYFISH_KING, {-3, -1, 1, 3}}, {4, PENGUIN, {-7, -5, 5, 7}},
         {2, SEAURCHIN, {-2, 0, 2}}, {2, SNAIL_RED, {-6, -4, 4, 6}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_11() {
    // SSQ needs three pairs: the first fills two single waves, the other two share the quadruple
    // wave at 280 px/s. Those two name the same path, and R, XR, Y and XY turn it into four
    // different flights of 7 enemies each, 28 in that wave.
    return XStageTable::Build(SSQ, kSpeeds,
        {{UPPER_TOUCH, 15, 0, N, X, {{3, JELLYFISH}, {3, BUTTERFLY}, {3, RABBIT}, {2, SEAURCHIN}}},
         {TOP, 4, 3, R, XR, {BUTTERFLY, {2, RABBIT}, {4, SNAIL}}},
         {TOP, 4, 3, Y, XY, {BUTTERFLY, {2, RABBIT}, {4, SNAIL}}}},
        {{10, SEAURCHIN, {-3, -1, 1, 3}},
         {8, DRAGONFLY, {-4, -2, 0, 2, 4}},
         {6, SNAIL_RED, {-3, -1, 1, 3}},
         {4, PENGUIN, {-5, -3, -1, 1, 3, 5}},
         {2, SQUID, {-3, -1, 1, 3}}, {2, JELLYFISH_KING, {-7, -5, 5, 7}}});
}

std::unique_ptr<XStageInfo> XDatabaseEp5::ConstructStageInfo_5_12() {
    // Build is not used because it adds a home wave to every stage, while a boss stage keeps its
    // wave list empty. Setting m_bossType is what makes IsBossStage true.
    auto stage = std::make_unique<XStageInfo>();
    stage->m_bossType = XBossManagerTypes::TURBANSHELL;
    return stage;
}
