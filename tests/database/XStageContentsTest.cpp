/*
 * Checks the contents of the built campaign stage by stage. Each wave stage of the first five
 * episodes is turned into short texts by StageSummary and compared with a row of a table, which
 * covers them all but leaves out speeds and positions. Two stages, 1-1 and 5-1, are therefore also
 * compared slot by slot through ExpectFlyFormations and ExpectHomeSlots. The sixth episode has no
 * fly waves, so its stages are checked for their single home formation only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltCampaign.h"
#include "StageSummary.h"
#include "database/XBossManagerTypes.h"
#include "database/XFormationInfo.h"
#include "database/XStageInfo.h"

namespace {

// One stage in the wording StageSummary produces. The texts are compared whole, so separators,
// spacing and order count as much as the numbers.
struct SummaryRow {
    int episode;  // counted from 1, as the rows are written
    int stage;
    // One letter for each fly wave, S for one formation and D for two; the home wave is left out.
    // Stage 1-1 has five waves and reads "S S S S", and stage 5-1 has four and reads "S S D".
    const char* shape;
    // The sequence lists runs in flying order, not totals, so a type can appear twice: "2 SNAIL, 4
    // STARFISH, 2 SNAIL" is eight enemies with the snails at both ends. Two types as in
    // "UPPER/UPPER_TOUCH" mean that the first formation takes its path from one list and the
    // second from the other, with the same group and sub index.
    const char* pairs;
    // Unlike the sequence of a pair, this gives one total per type, and the leading number is
    // their sum: "18: 3 SNAIL, 5 MUSHROOM, 10 STARFISH" is 3 + 5 + 10.
    const char* home;
};

// Every wave stage of episodes 1 to 5: fly waves, formation pairs (types, group and sub index,
// flags of first/second, enemy sequence) and the home formation's size and types in order of
// first appearance.
const SummaryRow kSummaryRows[] = {
    {1, 1, "S S S S",
     "TOP (0, 0) N/X: 9 STARFISH; "
     "UPPER (9, 0) N/XY: MUSHROOM, 8 STARFISH",
     "18: 3 SNAIL, 5 MUSHROOM, 10 STARFISH"},
    {1, 2, "S S S S",
     "UPPER (0, 0) X/N: MUSHROOM, 7 STARFISH; "
     "TOP (2, 0) X/N: 2 MUSHROOM, 6 STARFISH",
     "22: 4 SNAIL, 6 MUSHROOM, 12 STARFISH"},
    {1, 3, "S S S S",
     "UPPER (4, 0) Y/X: MUSHROOM, 7 STARFISH; "
     "TOP (3, 0) XR/R: SNAIL, MUSHROOM, 6 STARFISH",
     "25: 3 SNAIL, 9 MUSHROOM, 13 STARFISH"},
    {1, 4, "S S S S",
     "UPPER (1, 0) X/N: 2 MUSHROOM, 6 STARFISH; "
     "UPPER (5, 1) Y/XY: SNAIL, MUSHROOM, 6 STARFISH",
     "25: 3 BUTTERFLY, 4 SNAIL, 6 MUSHROOM, 12 STARFISH"},
    {1, 5, "S S D",
     "UPPER (8, 2) N/XY: SNAIL, 3 MUSHROOM, 4 STARFISH; "
     "TOP (2, 4) N/X: 6 STARFISH",
     "28: 4 BUTTERFLY, 6 SNAIL, 6 MUSHROOM, 12 STARFISH"},
    {1, 6, "S S S S",
     "TOP (2, 2) X/N: 2 MUSHROOM, 6 STARFISH; "
     "UPPER (1, 1) XY/Y: SNAIL, 2 MUSHROOM, 5 STARFISH",
     "29: 4 BUTTERFLY, 7 SNAIL, 7 MUSHROOM, 11 STARFISH"},
    {1, 7, "D S S",
     "UPPER (8, 4) Y/XY: MUSHROOM, 6 STARFISH; "
     "TOP (3, 1) N/X: BUTTERFLY, SNAIL, 3 MUSHROOM, 4 STARFISH",
     "25: 3 OWL, 5 BUTTERFLY, 5 SNAIL, 6 MUSHROOM, 6 STARFISH"},
    {1, 8, "S S S S",
     "UPPER (11, 0) X/N: BUTTERFLY, 3 MUSHROOM, 4 STARFISH; "
     "UPPER (5, 0) XY/Y: SNAIL, 3 MUSHROOM, 4 STARFISH",
     "27: 3 OWL, 6 SNAIL, 6 BUTTERFLY, 6 MUSHROOM, 6 STARFISH"},
    {1, 9, "S S D",
     "TOP (7, 1) N/X: BUTTERFLY, 2 SNAIL, 3 MUSHROOM, 3 STARFISH; "
     "UPPER (9, 3) Y/XY: MUSHROOM, 6 STARFISH",
     "29: 3 OWL, 6 SNAIL, 6 BUTTERFLY, 8 STARFISH, 6 MUSHROOM"},
    {1, 10, "S S S S",
     "UPPER (12, 0) XY/Y: BUTTERFLY, SNAIL, 2 MUSHROOM, 4 STARFISH; "
     "UPPER (2, 1) X/N: 2 SNAIL, 2 MUSHROOM, 4 STARFISH",
     "31: 3 OWL, 8 STARFISH, 8 MUSHROOM, 8 SNAIL, 4 BUTTERFLY"},
    {1, 11, "S D S",
     "TOP (4, 0) N/X: BUTTERFLY, 2 SNAIL, 2 MUSHROOM, 4 STARFISH; "
     "UPPER (3, 3) N/X: 2 MUSHROOM, 5 STARFISH",
     "29: 3 OWL, 8 SNAIL, 8 MUSHROOM, 4 STARFISH, 6 BUTTERFLY"},
    {2, 1, "S S S S",
     "TOP (1, 3) N/X: 4 SNAIL, 5 STARFISH; "
     "UPPER/UPPER_TOUCH (9, 2) Y/X: RABBIT, 3 SNAIL, 5 STARFISH",
     "22: 4 RABBIT, 6 SNAIL, 12 STARFISH"},
    {2, 2, "S S S S",
     "UPPER (1, 0) X/N: 4 SNAIL, 5 STARFISH; "
     "TOP/TOP_TOUCH (2, 2) X/N: RABBIT, 3 SNAIL, 5 STARFISH",
     "25: 3 RABBIT, 9 SNAIL, 13 STARFISH"},
    {2, 3, "S D S",
     "UPPER/UPPER_TOUCH (4, 1) N/X: BUTTERFLY, 4 SNAIL, 4 STARFISH; "
     "TOP (2, 4) R/XR: 3 SNAIL, 5 STARFISH",
     "23: 3 BUTTERFLY, 4 RABBIT, 7 SNAIL, 9 STARFISH"},
    {2, 4, "S S S S",
     "UPPER (2, 0) X/N: BUTTERFLY, 3 SNAIL, 5 STARFISH; "
     "UPPER/UPPER_TOUCH (5, 0) R/XR: BUTTERFLY, RABBIT, 3 SNAIL, 4 STARFISH",
     "27: 5 BUTTERFLY, 5 RABBIT, 12 STARFISH, 5 SNAIL"},
    {2, 5, "D S S",
     "UPPER (8, 3) Y/XY: 2 SNAIL, 4 STARFISH, 2 SNAIL; "
     "UPPER_TOUCH/UPPER (9, 1) N/XY: BUTTERFLY, 2 RABBIT, 6 STARFISH",
     "24: 3 BAT, 4 BUTTERFLY, 5 RABBIT, 12 STARFISH"},
    {2, 6, "S S S S",
     "TOP/TOP_TOUCH (3, 2) X/N: BUTTERFLY, 3 SNAIL, 4 STARFISH, RABBIT; "
     "UPPER (0, 4) XY/Y: RABBIT, 2 SNAIL, 6 STARFISH",
     "26: 3 BAT, 6 RABBIT, 5 BUTTERFLY, 10 STARFISH, 2 SNAIL"},
    {2, 7, "S S D",
     "UPPER/UPPER_TOUCH (6, 0) Y/X: BUTTERFLY, 2 RABBIT, 3 STARFISH, 3 SNAIL; "
     "TOP (4, 3) N/X: RABBIT, 3 SNAIL, 4 STARFISH",
     "28: 4 BAT, 6 RABBIT, 6 SNAIL, 12 STARFISH"},
    {2, 8, "S S S S",
     "TOP (5, 1) X/N: RABBIT, 3 SNAIL, 5 STARFISH; "
     "UPPER_TOUCH (11, 1) X/N: BUTTERFLY, 3 STARFISH, 3 SNAIL, 2 RABBIT",
     "27: 3 BAT, 8 BUTTERFLY, 6 RABBIT, 4 SNAIL, 6 STARFISH"},
    {2, 9, "S S D",
     "TOP/TOP_TOUCH (2, 0) N/X: BUTTERFLY, 2 RABBIT, 6 SNAIL; "
     "UPPER (9, 4) Y/XY: RABBIT, 2 SNAIL, 5 STARFISH",
     "28: 3 BAT, 5 RABBIT, 3 BUTTERFLY, 7 STARFISH, 10 SNAIL"},
    {2, 10, "S S S S",
     "UPPER/UPPER_TOUCH (2, 0) X/N: RABBIT, 3 SNAIL, 5 STARFISH; "
     "UPPER (12, 1) XY/Y: BUTTERFLY, 3 SNAIL, 3 STARFISH, 2 RABBIT",
     "28: 4 BAT, 8 BUTTERFLY, 8 RABBIT, 6 STARFISH, 2 SNAIL"},
    {2, 11, "D S S",
     "TOP (3, 3) N/X: RABBIT, 4 SNAIL, 3 STARFISH; "
     "UPPER/UPPER_TOUCH (8, 1) Y/X: 2 BUTTERFLY, 2 RABBIT, 2 SNAIL, 3 STARFISH",
     "24: 5 BAT, 9 RABBIT, 6 BUTTERFLY, 4 SNAIL"},
    {3, 1, "S S D",
     "UPPER/UPPER_TOUCH (7, 0) N/X: HONEYBEE, 2 SNAIL, 7 MUSHROOM; "
     "TOP (4, 3) N/X: 2 SNAIL, 3 MUSHROOM, 4 STARFISH",
     "25: 7 HONEYBEE, 6 SNAIL, 12 MUSHROOM"},
    {3, 2, "S S D",
     "TOP (7, 0) X/Y: HONEYBEE, 3 SNAIL, 6 MUSHROOM; "
     "UPPER (3, 3) N/X: 2 MUSHROOM, 5 STARFISH, 2 SNAIL",
     "25: 3 JELLYFISH, 4 HONEYBEE, 5 SNAIL, 13 MUSHROOM"},
    {3, 3, "D S S",
     "UPPER (11, 3) N/X: 2 SNAIL, 3 STARFISH, 4 MUSHROOM; "
     "TOP_TOUCH (10, 0) N/XY: HONEYBEE, 4 SNAIL, 5 MUSHROOM",
     "23: 5 JELLYFISH, 5 HONEYBEE, 9 MUSHROOM, 4 SNAIL"},
    {3, 4, "S S D",
     "UPPER/UPPER_TOUCH (10, 0) XY/N: 2 HONEYBEE, 5 MUSHROOM, 3 SNAIL; "
     "TOP (6, 3) N/X: SNAIL, 4 MUSHROOM, 5 STARFISH",
     "25: 3 SEAURCHIN, 6 HONEYBEE, 5 SNAIL, 11 MUSHROOM"},
    {3, 5, "S S D",
     "UPPER/UPPER_TOUCH (6, 0) Y/X: 4 SNAIL, 4 MUSHROOM, 2 HONEYBEE; "
     "TOP (3, 3) N/XY: SNAIL, 4 MUSHROOM, 4 STARFISH",
     "24: 3 SEAURCHIN, 4 JELLYFISH, 6 HONEYBEE, 3 SNAIL, 8 MUSHROOM"},
    {3, 6, "D S S",
     "TOP_TOUCH (4, 3) Y/XY: 2 SNAIL, 5 MUSHROOM, 2 STARFISH; "
     "UPPER (8, 1) XY/N: 2 HONEYBEE, 4 SNAIL, 4 MUSHROOM",
     "25: 3 OWL, 12 MUSHROOM, 3 SEAURCHIN, 3 JELLYFISH, 4 SNAIL"},
    {3, 7, "S S D",
     "TOP_TOUCH (11, 0) N/X: 2 HONEYBEE, 2 SNAIL, 2 MUSHROOM, 2 SNAIL, 2 MUSHROOM; "
     "UPPER (2, 0) N/X: 2 SNAIL, 3 STARFISH, 4 MUSHROOM",
     "26: 2 OWL, 3 SEAURCHIN, 3 JELLYFISH, 6 HONEYBEE, 6 SNAIL, 6 MUSHROOM"},
    {3, 8, "S S D",
     "UPPER_TOUCH (1, 3) X/N: HONEYBEE, 4 SNAIL, 5 MUSHROOM; "
     "TOP (2, 4) R/XR: 2 SNAIL, 3 MUSHROOM, 5 STARFISH",
     "27: 3 OWL, 4 SEAURCHIN, 6 HONEYBEE, 4 JELLYFISH, 4 SNAIL, 6 MUSHROOM"},
    {3, 9, "D S S",
     "TOP (7, 1) N/X: 3 SNAIL, 7 MUSHROOM; "
     "TOP_TOUCH (6, 0) Y/X: 3 HONEYBEE, 7 MUSHROOM",
     "28: 3 OWL, 5 SEAURCHIN, 4 HONEYBEE, 3 JELLYFISH, 7 MUSHROOM, 6 SNAIL"},
    {3, 10, "S D S",
     "TOP (1, 1) XY/Y: 2 HONEYBEE, 2 SNAIL, 2 MUSHROOM, 2 SNAIL, 2 MUSHROOM; "
     "UPPER (9, 1) Y/X: 2 SNAIL, 7 MUSHROOM",
     "29: 3 OWL, 6 JELLYFISH, 4 SEAURCHIN, 6 HONEYBEE, 6 MUSHROOM, 4 SNAIL"},
    {3, 11, "S S D",
     "UPPER_TOUCH (12, 2) R/XR: JELLYFISH, HONEYBEE, 4 SNAIL, 4 MUSHROOM; "
     "TOP_TOUCH (10, 3) Y/XY: 3 SNAIL, 6 MUSHROOM",
     "27: 4 SEAURCHIN, 4 OWL, 8 SNAIL, 8 HONEYBEE, 3 JELLYFISH"},
    {4, 1, "S S D",
     "TOP_TOUCH (8, 1) X/N: 2 HONEYBEE, 4 SNAIL, 5 MUSHROOM; "
     "UPPER (8, 3) Y/X: 3 SNAIL, 6 MUSHROOM",
     "25: 3 JELLYFISH, 4 SNAIL_RED, 5 RABBIT, 6 HONEYBEE, 7 MUSHROOM"},
    {4, 2, "S S D",
     "UPPER (10, 0) XY/N: JELLYFISH, 3 HONEYBEE, 4 MUSHROOM, 3 SNAIL; "
     "TOP_TOUCH (11, 1) N/X: HONEYBEE, 6 MUSHROOM, 2 SNAIL",
     "27: 3 JELLYFISH, 6 SNAIL_RED, 6 RABBIT, 6 HONEYBEE, 6 MUSHROOM"},
    {4, 3, "D S S",
     "TOP (13, 1) Y/XY: HONEYBEE, 2 MUSHROOM, 3 SNAIL, 3 MUSHROOM; "
     "UPPER_TOUCH (13, 1) N/X: JELLYFISH, 3 MUSHROOM, 3 HONEYBEE, 4 SNAIL",
     "25: 3 PENGUIN, 6 HONEYBEE, 4 JELLYFISH, 3 SNAIL_RED, 6 MUSHROOM, 3 RABBIT"},
    {4, 4, "S S D",
     "UPPER_TOUCH (3, 3) R/XR: JELLYFISH, 2 HONEYBEE, 3 SNAIL, 3 MUSHROOM, 2 HONEYBEE; "
     "TOP (10, 4) N/X: HONEYBEE, 2 SNAIL, 2 MUSHROOM, 2 SNAIL, 2 MUSHROOM",
     "24: 3 PENGUIN, 4 JELLYFISH, 5 SNAIL_RED, 8 HONEYBEE, 4 RABBIT"},
    {4, 5, "S S D",
     "TOP_TOUCH (5, 0) N/X: RABBIT, 3 HONEYBEE, 3 SNAIL, 3 MUSHROOM, JELLYFISH; "
     "TOP_TOUCH (1, 3) Y/XY: HONEYBEE, 5 SNAIL, 3 MUSHROOM",
     "25: 3 BAT, 6 HONEYBEE, 3 PENGUIN, 3 JELLYFISH, 6 MUSHROOM, 4 SNAIL_RED"},
    {4, 6, "D S S",
     "UPPER (3, 0) N/X: 3 MUSHROOM, 2 SNAIL, 2 HONEYBEE, 2 SNAIL; "
     "TOP_TOUCH (6, 1) XY/N: JELLYFISH, 2 HONEYBEE, 3 MUSHROOM, 3 SNAIL, 2 RABBIT",
     "27: 3 BAT, 4 HONEYBEE, 4 RABBIT, 4 JELLYFISH, 4 PENGUIN, 4 SNAIL_RED, 4 MUSHROOM"},
    {4, 7, "S S D",
     "UPPER_TOUCH (14, 0) R/XR: JELLYFISH, 2 SNAIL, 2 RABBIT, 3 HONEYBEE, 3 MUSHROOM; "
     "TOP_TOUCH (7, 2) N/X: 3 MUSHROOM, 3 SNAIL, 3 HONEYBEE",
     "27: 3 BAT, 6 PENGUIN, 3 RABBIT, 2 JELLYFISH_KING, 4 JELLYFISH, 3 HONEYBEE, 6 MUSHROOM"},
    {4, 8, "S S D",
     "UPPER_TOUCH (10, 4) XY/N: JELLYFISH, 2 RABBIT, 3 HONEYBEE, 2 MUSHROOM, 3 SNAIL; "
     "TOP (12, 0) Y/X: 3 HONEYBEE, 2 SNAIL, 2 MUSHROOM, 2 SNAIL",
     "28: 3 BAT, 2 JELLYFISH_KING, 3 PENGUIN, 4 JELLYFISH, 3 RABBIT, 7 HONEYBEE, 2 MUSHROOM, 4 SNAIL_RED"},
    {4, 9, "D S S",
     "TOP_TOUCH (13, 1) Y/XY: 3 HONEYBEE, 5 SNAIL, MUSHROOM; "
     "TOP (14, 1) N/X: JELLYFISH, 3 HONEYBEE, 2 MUSHROOM, 2 SNAIL, 3 RABBIT",
     "27: 3 BAT, 6 PENGUIN, 2 JELLYFISH, 3 JELLYFISH_KING, 6 HONEYBEE, 3 SNAIL_RED, 4 RABBIT"},
    {4, 10, "S S D",
     "UPPER_TOUCH (11, 0) XR/R: JELLYFISH, 3 RABBIT, 4 SNAIL, 3 HONEYBEE; "
     "UPPER_TOUCH (6, 0) N/XY: 6 SNAIL, 3 HONEYBEE",
     "26: 4 PENGUIN, 4 BAT, 3 JELLYFISH_KING, 6 JELLYFISH, 6 HONEYBEE, 3 SNAIL_RED"},
    {4, 11, "S S D",
     "TOP (3, 1) Y/XY: JELLYFISH, 3 RABBIT, 3 SNAIL, 3 HONEYBEE, JELLYFISH; "
     "TOP_TOUCH (4, 3) N/X: RABBIT, 2 HONEYBEE, 6 SNAIL",
     "28: 4 BAT, 3 JELLYFISH_KING, 4 JELLYFISH, 9 HONEYBEE, 4 PENGUIN, 4 SNAIL_RED"},
    {5, 1, "S S D",
     "TOP (9, 1) N/XY: JELLYFISH, 4 RABBIT, 5 SNAIL, BUTTERFLY; "
     "UPPER_TOUCH (1, 3) N/X: BUTTERFLY, 2 RABBIT, 6 SNAIL",
     "25: 3 JELLYFISH_KING, 4 SNAIL_RED, 5 BUTTERFLY, 6 SQUID, 7 RABBIT"},
    {5, 2, "S S D",
     "UPPER_TOUCH (0, 1) X/N: JELLYFISH, 2 BUTTERFLY, 4 SNAIL, 4 RABBIT; "
     "TOP_TOUCH (3, 3) N/XY: 2 BUTTERFLY, 6 SNAIL, RABBIT",
     "27: 3 SEAURCHIN, 2 JELLYFISH_KING, 4 SNAIL_RED, 6 BUTTERFLY, 6 SQUID, 6 RABBIT"},
    {5, 3, "D S S",
     "UPPER_TOUCH (2, 3) N/X: BUTTERFLY, 3 SNAIL, 3 RABBIT, 2 SNAIL; "
     "TOP_TOUCH (3, 0) XR/R: JELLYFISH, 3 RABBIT, 4 SNAIL, 3 BUTTERFLY",
     "27: 3 PENGUIN, 6 BUTTERFLY, 4 SEAURCHIN, 3 JELLYFISH_KING, 2 RABBIT, 4 SNAIL_RED, 5 SQUID"},
    {5, 4, "S S D",
     "UPPER_TOUCH (4, 1) X/Y: JELLYFISH, 3 RABBIT, 3 BUTTERFLY, 2 SNAIL, 2 RABBIT; "
     "TOP_TOUCH (6, 3) Y/XY: 2 RABBIT, 5 SNAIL, 2 BUTTERFLY",
     "28: 4 PENGUIN, 6 SQUID, 3 SEAURCHIN, 3 JELLYFISH_KING, 6 BUTTERFLY, 2 RABBIT, 4 SNAIL_RED"},
    {5, 5, "S S D",
     "TOP (7, 2) YR/XYR: JELLYFISH, 3 RABBIT, 3 BUTTERFLY, 4 RABBIT; "
     "UPPER_TOUCH (3, 3) XR/YR: 2 BUTTERFLY, 3 RABBIT, 4 SNAIL",
     "29: 6 SQUID, 3 JELLYFISH_KING, 4 SEAURCHIN, 4 PENGUIN, 4 SNAIL_RED, 6 BUTTERFLY, 2 RABBIT"},
    {5, 6, "D S S",
     "TOP_TOUCH (10, 3) Y/XY: 2 BUTTERFLY, 3 RABBIT, 4 SNAIL; "
     "TOP (11, 0) YR/XYR: JELLYFISH, 2 BUTTERFLY, 3 RABBIT, 2 BUTTERFLY, 3 RABBIT",
     "29: 4 SQUID, 3 PENGUIN, 8 SNAIL_RED, 8 BUTTERFLY, 3 SEAURCHIN, 3 JELLYFISH_KING"},
    {5, 7, "S S D",
     "TOP (12, 2) N/XY: JELLYFISH, 3 BUTTERFLY, 6 RABBIT, JELLYFISH; "
     "UPPER_TOUCH (8, 3) Y/X: 3 SNAIL, 4 RABBIT, 2 BUTTERFLY",
     "30: 2 DRAGONFLY, 4 RABBIT, 7 SQUID, 4 BUTTERFLY, 3 JELLYFISH_KING, 4 SEAURCHIN, 3 PENGUIN, 3 SNAIL_RED"},
    {5, 8, "S S D",
     "TOP_TOUCH (7, 1) XR/R: 2 JELLYFISH, 4 BUTTERFLY, 5 RABBIT; "
     "TOP_TOUCH (13, 0) Y/XY: 3 BUTTERFLY, 3 RABBIT, 3 SNAIL",
     "27: 3 DRAGONFLY, 4 BUTTERFLY, 4 PENGUIN, 4 SEAURCHIN, 4 SQUID, 4 JELLYFISH_KING, 4 SNAIL_RED"},
    {5, 9, "D S S",
     "UPPER_TOUCH (14, 2) Y/XY: 3 SNAIL, 2 BUTTERFLY, 2 RABBIT, 2 BUTTERFLY; "
     "TOP_TOUCH (5, 1) N/X: JELLYFISH, 2 SEAURCHIN, 4 RABBIT, 4 BUTTERFLY",
     "29: 3 DRAGONFLY, 6 SNAIL_RED, 4 JELLYFISH_KING, 3 PENGUIN, 6 BUTTERFLY, 3 SQUID, 4 SEAURCHIN"},
    {5, 10, "S S D",
     "TOP_TOUCH (4, 0) X/XY: 2 JELLYFISH, 3 BUTTERFLY, 4 RABBIT, 2 SEAURCHIN; "
     "UPPER_TOUCH (12, 2) R/XR: 2 BUTTERFLY, 3 RABBIT, 2 SNAIL, 2 BUTTERFLY",
     "28: 4 DRAGONFLY, 4 SQUID, 5 BUTTERFLY, 4 JELLYFISH_KING, 4 PENGUIN, 3 SEAURCHIN, 4 SNAIL_RED"},
    {5, 11, "S S Q",
     "UPPER_TOUCH (15, 0) N/X: 3 JELLYFISH, 3 BUTTERFLY, 3 RABBIT, 2 SEAURCHIN; "
     "TOP (4, 3) R/XR and Y/XY: BUTTERFLY, 2 RABBIT, 4 SNAIL",
     "27: 4 SEAURCHIN, 5 DRAGONFLY, 4 SNAIL_RED, 6 PENGUIN, 4 SQUID, 4 JELLYFISH_KING"},
};

TEST(StageContentsTest, EveryWaveStageMatchesItsSummaryRow) {
    // Five episodes of eleven stages. Without this a row lost from the table would leave its stage
    // unchecked and the test would still pass.
    ASSERT_EQ(std::size(kSummaryRows), 55u);
    for (const SummaryRow& row : kSummaryRows) {
        SCOPED_TRACE("stage " + std::to_string(row.episode) + "-" + std::to_string(row.stage));
        // The rows count from 1 and the campaign from 0, so the row for 5-11 reads Stage(4, 10).
        const XStageInfo& stage = BuiltCampaign::Stage(row.episode - 1, row.stage - 1);
        EXPECT_EQ(StageSummary::Shape(stage), row.shape);
        EXPECT_EQ(StageSummary::PairsText(stage), row.pairs);
        EXPECT_EQ(StageSummary::HomeText(stage), row.home);
    }
}

// A place in the home formation, with the point given as two numbers to keep the long lists below
// readable. Its index in the list is the slot number, so the order of the entries matters.
struct Slot {
    ENEMYTYPE type;
    int x;
    int y;
};

// Compares the home formation slot by slot, in order. A failed ASSERT leaves only this helper, not
// the test that called it, so the caller's later checks still run.
void ExpectHomeSlots(const XStageInfo& stage, const std::vector<Slot>& expected) {
    const XFormationInfo* home = StageSummary::HomeFormation(stage);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->m_formationType, FORMATION_TYPE::HOME);
    // Must hold before the loop, which uses one index for both lists. With different lengths it
    // would read past the end of the shorter one.
    ASSERT_EQ(home->m_enemyList.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("home slot " + std::to_string(i));
        const XEnemyInfo& slot = *home->m_enemyList[i];
        EXPECT_EQ(slot.m_enemyType, expected[i].type);
        // The point is optional and may only be read when it is set; for a home slot a missing one
        // is an error in itself.
        ASSERT_TRUE(slot.m_homePoint.has_value());
        EXPECT_EQ(*slot.m_homePoint, JIntVector2(expected[i].x, expected[i].y));
    }
}

// What one fly formation should be, with its slots in flying order. Move gap and formation type
// have no field here because the helper below expects the same values of each one.
struct FlyFormation {
    // Index of the wave, from 0. Two entries with the same number are formations of one wave, as
    // in the last two of stage 5-1.
    size_t wave;
    ENTRYTYPE type;
    int group;
    int sub;
    FLAG flags;
    // Compared for exact equality, which works because the speeds used, 300 and 340, are whole
    // numbers that a float holds exactly.
    float speed;
    std::vector<ENEMYTYPE> slots;
};

// Flattens the waves into one running list: next counts on from wave to wave, and the wave number
// in each entry checks where the breaks fall. In stage 5-1 waves 0 and 1 use up entries 0 and 1,
// and wave 2 takes both 2 and 3.
void ExpectFlyFormations(const XStageInfo& stage, const std::vector<FlyFormation>& expected) {
    size_t next = 0;
    // Leaves out the last wave, which belongs to the home formation. Adding 1 on the left avoids
    // size() - 1, which would wrap to a huge number for a stage without waves.
    for (size_t w = 0; w + 1 < stage.m_waveList.size(); ++w) {
        for (const auto& formation : stage.m_waveList[w]->m_formationList) {
            SCOPED_TRACE("fly formation " + std::to_string(next));
            // Catches a stage with more formations than expected before the list is read past its
            // end, and ends the helper there.
            ASSERT_LT(next, expected.size());
            const FlyFormation& want = expected[next++];
            EXPECT_EQ(w, want.wave);
            EXPECT_EQ(formation->m_formationType, FORMATION_TYPE::FLYAWAY);
            EXPECT_EQ(formation->m_entryPathType, want.type);
            EXPECT_EQ(formation->m_entryPathGroupId, want.group);
            EXPECT_EQ(formation->m_entryPathSubIndex, want.sub);
            EXPECT_EQ(formation->m_entryPathFlags, want.flags);
            EXPECT_EQ(formation->m_entryMoveSpeed, want.speed);
            // Not part of the expected entries because both stages checked this way use 88
            // throughout. A stage with another gap would need a field for it.
            EXPECT_EQ(formation->m_entryMoveGap, 88.0f);
            // Collects the types first so that the sequence is compared as a whole: a difference
            // in length fails as well as one in order, and the message shows both lists.
            std::vector<ENEMYTYPE> types;
            for (const auto& slot : formation->m_enemyList) types.push_back(slot->m_enemyType);
            EXPECT_EQ(types, want.slots);
        }
    }
    // The counterpart of the check inside the loop: it fails when the stage has fewer formations
    // than expected, which the loop alone would pass over.
    EXPECT_EQ(next, expected.size());
}

// Writes a sequence out in full from runs of count and type: {1, MUSHROOM}, {8, STARFISH} gives
// nine entries with the mushroom in front. This mirrors the wording of the summary rows, which
// makes the two easy to compare.
std::vector<ENEMYTYPE> Seq(std::initializer_list<std::pair<int, ENEMYTYPE>> runs) {
    std::vector<ENEMYTYPE> out;
    // Counts must not be negative. Zero adds nothing, but -1 would turn into a huge size in the
    // cast.
    for (const auto& [count, type] : runs) out.insert(out.end(), static_cast<size_t>(count), type);
    return out;
}

using enum ENEMYTYPE;

// Covers what the summary row for 1-1 leaves out: the wave each formation belongs to, the speeds
// and the home points. A change to this stage has to be made in both places.
TEST(StageContentsTest, Stage1_1PointByPoint) {
    const XStageInfo& stage = BuiltCampaign::Stage(0, 0);
    // Four fly waves and the home wave behind them.
    ASSERT_EQ(stage.m_waveList.size(), 5u);
    const auto stars = Seq({{9, STARFISH}});
    const auto mushStars = Seq({{1, MUSHROOM}, {8, STARFISH}});
    // The two formations of a pair share path and slots and differ in their flags. Entries 0 and 1
    // are what the row writes as "TOP (0, 0) N/X: 9 STARFISH", and entries 2 and 3 are the pair
    // written N/XY.
    ExpectFlyFormations(stage, {
                                   {0, ENTRYTYPE::TOP, 0, 0, FLAG::NONE, 300.0f, stars},
                                   {1, ENTRYTYPE::TOP, 0, 0, FLAG::FLIPX, 300.0f, stars},
                                   {2, ENTRYTYPE::UPPER, 9, 0, FLAG::NONE, 300.0f, mushStars},
                                   {3, ENTRYTYPE::UPPER, 9, 0, FLAG::FLIPX | FLAG::FLIPY, 300.0f, mushStars},
                               });
    // Slots run from the top row down and from left to right, with x two apart: three at y 8 and
    // five each at y 6, 4 and 2, together the 18 of the summary row.
    ExpectHomeSlots(stage, {{SNAIL, -2, 8},    {SNAIL, 0, 8},     {SNAIL, 2, 8},     {MUSHROOM, -4, 6},
                            {MUSHROOM, -2, 6}, {MUSHROOM, 0, 6},  {MUSHROOM, 2, 6},  {MUSHROOM, 4, 6},
                            {STARFISH, -4, 4}, {STARFISH, -2, 4}, {STARFISH, 0, 4},  {STARFISH, 2, 4},
                            {STARFISH, 4, 4},  {STARFISH, -4, 2}, {STARFISH, -2, 2}, {STARFISH, 0, 2},
                            {STARFISH, 2, 2},  {STARFISH, 4, 2}});
}

// Chosen to differ from 1-1 where the helpers could go wrong: a wave with two formations, pairs of
// unequal length and two speeds.
TEST(StageContentsTest, Stage5_1PointByPoint) {
    const XStageInfo& stage = BuiltCampaign::Stage(4, 0);
    // One wave fewer than in 1-1 for the same four fly formations, because the second pair flies
    // in a single wave.
    ASSERT_EQ(stage.m_waveList.size(), 4u);
    // Eleven slots, 1 + 4 + 5 + 1, against nine in the second pair. The butterfly must stay last,
    // since the order is compared too.
    const auto first = Seq({{1, JELLYFISH}, {4, RABBIT}, {5, SNAIL}, {1, BUTTERFLY}});
    const auto second = Seq({{1, BUTTERFLY}, {2, RABBIT}, {6, SNAIL}});
    // The first pair flies at 340 and the second at 300. Both entries of wave 2 must keep their
    // order, plain path first and mirrored second, as the helper takes them in the order they are
    // stored.
    ExpectFlyFormations(stage, {
                                   {0, ENTRYTYPE::TOP, 9, 1, FLAG::NONE, 340.0f, first},
                                   {1, ENTRYTYPE::TOP, 9, 1, FLAG::FLIPX | FLAG::FLIPY, 340.0f, first},
                                   {2, ENTRYTYPE::UPPER_TOUCH, 1, 3, FLAG::NONE, 300.0f, second},
                                   {2, ENTRYTYPE::UPPER_TOUCH, 1, 3, FLAG::FLIPX, 300.0f, second},
                               });
    // Rows of 3, 4, 5, 6 and 7 slots from y 10 down to y 2 make the 25 of the summary row. Each
    // row is centred on x 0, so rows with an even number of slots use odd x values and the others
    // even ones.
    ExpectHomeSlots(stage, {{JELLYFISH_KING, -2, 10}, {JELLYFISH_KING, 0, 10}, {JELLYFISH_KING, 2, 10},
                            {SNAIL_RED, -3, 8},       {SNAIL_RED, -1, 8},      {SNAIL_RED, 1, 8},
                            {SNAIL_RED, 3, 8},        {BUTTERFLY, -4, 6},      {BUTTERFLY, -2, 6},
                            {BUTTERFLY, 0, 6},        {BUTTERFLY, 2, 6},       {BUTTERFLY, 4, 6},
                            {SQUID, -5, 4},           {SQUID, -3, 4},          {SQUID, -1, 4},
                            {SQUID, 1, 4},            {SQUID, 3, 4},           {SQUID, 5, 4},
                            {RABBIT, -6, 2},          {RABBIT, -4, 2},         {RABBIT, -2, 2},
                            {RABBIT, 0, 2},           {RABBIT, 2, 2},          {RABBIT, 4, 2},
                            {RABBIT, 6, 2}});
}

// These stages have no summary row, so this is where their contents are pinned. They also add
// nothing to the number of fly formations counted in the entry path tests.
TEST(StageContentsTest, TestEpisodeStagesAreSingleHomeWaves) {
    for (int s = 0; s < 11; ++s) {
        SCOPED_TRACE("stage 6-" + std::to_string(s + 1));
        const XStageInfo& stage = BuiltCampaign::Stage(5, s);
        // With no boss and a single wave, the home formation is the whole content of the stage.
        EXPECT_EQ(stage.m_bossType, XBossManagerTypes::NONE);
        // This and the next check have to stop the test on failure: the first keeps m_waveList[0]
        // valid, and together they make sure that the formation compared below is the only one.
        ASSERT_EQ(stage.m_waveList.size(), 1u);
        ASSERT_EQ(stage.m_waveList[0]->m_formationList.size(), 1u);
        // Only the first stage has a real line-up, eight slots in three rows. The top row leaves
        // its middle place at x 0 empty, so it has two slots where the others have three.
        if (s == 0) {
            ExpectHomeSlots(stage, {{DRAGONFLY, -3, 10},
                                    {DRAGONFLY, 3, 10},
                                    {DRAGONFLY, -3, 8},
                                    {DRAGONFLY, 0, 8},
                                    {DRAGONFLY, 3, 8},
                                    {HONEYBEE, -3, 6},
                                    {HONEYBEE, 0, 6},
                                    {HONEYBEE, 3, 6}});
        } else {
            // The other ten stages hold one enemy at the origin, enough for a home formation that
            // is not empty.
            ExpectHomeSlots(stage, {{STARFISH, 0, 0}});
        }
    }
}

}  // namespace
