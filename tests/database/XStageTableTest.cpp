/*
 * Checks how a shape, three speeds, formation pairs and home runs become the wave list of a stage.
 * Two tests feed numbered pairs through BuildWithPairs and flatten the result with Waves, so a
 * whole stage compares as a short list of strings. One covers blocks that fit their shape and
 * expects no logged error, the other covers misfits and expects exactly one. The remaining test
 * calls Build directly and looks into single formations and enemy slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "database/XStageInfo.h"
#include "database/XStageTable.h"

namespace {

using enum ENEMYTYPE;
using enum XStageTable::SHAPE;
using enum XStageTable::PATHFLAGS;

// Distinct speeds show which one a wave took.
constexpr XStageTable::Speeds kSpeeds{111.0f, 222.0f, 444.0f};

// One wave as "group:flags@speed" per formation, e.g. "1:N@111 1:X@111"; the home wave as "home".
std::vector<std::string> Waves(const XStageInfo& stage) {
    std::vector<std::string> waves;
    for (const auto& wave : stage.m_waveList) {
        std::string text;
        for (const auto& f : wave->m_formationList) {
            if (!text.empty()) text += " ";
            // A home formation shrinks to one word, so its slots go unchecked here; the
            // slot-by-slot test compares those.
            if (!f->IsFlyAway()) {
                text += "home";
                continue;
            }
            // Flags and speed print as whole numbers: N shows as 0 and X as 1, so pair 1's second
            // formation in a single wave reads 1:1@111.
            text += std::to_string(f->m_entryPathGroupId) + ":" +
                    std::to_string(static_cast<int>(f->m_entryPathFlags)) + "@" +
                    std::to_string(static_cast<int>(f->m_entryMoveSpeed));
        }
        waves.push_back(text);
    }
    return waves;
}

// Pair k flies group k + 1 with flags N (first formation) and X (second), so every formation
// tells which pair and side it came from.
std::unique_ptr<XStageInfo> BuildWithPairs(XStageTable::SHAPE shape, int pairCount) {
    const XStageTable::Pair p1{ENTRYTYPE::TOP, 1, 0, N, X, {STARFISH}};
    const XStageTable::Pair p2{ENTRYTYPE::TOP, 2, 0, N, X, {STARFISH}};
    const XStageTable::Pair p3{ENTRYTYPE::TOP, 3, 0, N, X, {STARFISH}};
    // One snail in row 2, column 0, which gives each built stage its closing home wave.
    const XStageTable::HomeRun home{2, SNAIL, {0}};
    switch (pairCount) {
        case 0: return XStageTable::Build(shape, kSpeeds, {}, {home});
        case 1: return XStageTable::Build(shape, kSpeeds, {p1}, {home});
        case 2: return XStageTable::Build(shape, kSpeeds, {p1, p2}, {home});
        default: return XStageTable::Build(shape, kSpeeds, {p1, p2, p3}, {home});
    }
}

TEST(StageTableTest, ShapesSpreadThePairsOverTheWaves) {
    // The speed tells how many formations share a wave: 111 for one, 222 for two, 444 for four.
    // SDS splits pair 1 around the double wave of pair 2, while SSQ sends pairs 2 and 3 in
    // together.
    const struct {
        XStageTable::SHAPE shape;
        int pairs;
        std::vector<std::string> waves;
    } cases[] = {
        {SSSS, 2, {"1:0@111", "1:1@111", "2:0@111", "2:1@111", "home"}},
        {SSD, 2, {"1:0@111", "1:1@111", "2:0@222 2:1@222", "home"}},
        {DSS, 2, {"1:0@222 1:1@222", "2:0@111", "2:1@111", "home"}},
        {SDS, 2, {"1:0@111", "2:0@222 2:1@222", "1:1@111", "home"}},
        {SSQ, 3, {"1:0@111", "1:1@111", "2:0@444 2:1@444 3:0@444 3:1@444", "home"}},
        {HOME_ONLY, 0, {"home"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(c.shape));
        EXPECT_EQ(XStageTable::PairsForShape(c.shape), c.pairs);
        // The capture has to exist before the build, or an error logged there would be missed.
        LogCapture log;
        const auto stage = BuildWithPairs(c.shape, c.pairs);
        EXPECT_EQ(Waves(*stage), c.waves);
        EXPECT_EQ(log.CountErrors(), 0);
        EXPECT_FALSE(stage->IsBossStage());
    }
}

TEST(StageTableTest, PairsAreExpandedSlotBySlotAndHomeRunsInTheirOrder) {
    // DSS puts the first pair into wave 0 and splits the second over waves 1 and 2; the home runs
    // share wave 3.
    const auto stage = XStageTable::Build(
        DSS, kSpeeds,
        {{ENTRYTYPE::UPPER, 9, 2, Y, X, {RABBIT, {2, SNAIL}}, ENTRYTYPE::UPPER_TOUCH},
         {ENTRYTYPE::TOP_TOUCH, 4, 3, XR, R, {{2, BAT}}, ENTRYTYPE::TOP}},
        {{10, OWL, {-2, 0, 2}}, {8, SQUID, {-5, 5}}, {8, BAT, {-1, 1}}});
    ASSERT_EQ(stage->m_waveList.size(), 4u);

    const XFormationInfo& first = *stage->m_waveList[0]->m_formationList[0];
    const XFormationInfo& second = *stage->m_waveList[0]->m_formationList[1];
    EXPECT_EQ(first.m_entryPathType, ENTRYTYPE::UPPER);
    EXPECT_EQ(second.m_entryPathType, ENTRYTYPE::UPPER_TOUCH);
    EXPECT_EQ(first.m_entryPathFlags, FLAG::FLIPY);
    EXPECT_EQ(second.m_entryPathFlags, FLAG::FLIPX);
    EXPECT_EQ(first.m_entryPathSubIndex, 2);
    // The table names no gap, so the 88 is filled in by Build.
    EXPECT_EQ(first.m_entryMoveGap, 88.0f);
    for (const XFormationInfo* f : {&first, &second}) {
        // RABBIT counts once and {2, SNAIL} twice: rabbit, snail, snail in both formations.
        ASSERT_EQ(f->m_enemyList.size(), 3u);
        EXPECT_EQ(f->m_enemyList[0]->m_enemyType, RABBIT);
        EXPECT_EQ(f->m_enemyList[2]->m_enemyType, SNAIL);
        EXPECT_FALSE(f->m_enemyList[2]->m_flyEndPoint.has_value());
    }
    EXPECT_EQ(stage->m_waveList[1]->m_formationList[0]->m_entryPathType, ENTRYTYPE::TOP_TOUCH);
    EXPECT_EQ(stage->m_waveList[2]->m_formationList[0]->m_entryPathType, ENTRYTYPE::TOP);
    EXPECT_EQ(stage->m_waveList[2]->m_formationList[0]->m_entryPathFlags, FLAG::REV);

    const auto& home = stage->m_waveList[3]->m_formationList[0]->m_enemyList;
    const std::vector<std::pair<ENEMYTYPE, JIntVector2>> expected = {{OWL, {-2, 10}},  {OWL, {0, 10}},  {OWL, {2, 10}},
                                                                     {SQUID, {-5, 8}}, {SQUID, {5, 8}}, {BAT, {-1, 8}},
                                                                     {BAT, {1, 8}}};
    ASSERT_EQ(home.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(home[i]->m_enemyType, expected[i].first) << i;
        EXPECT_EQ(home[i]->m_homePoint, expected[i].second) << i;
        // The order index runs on across the three runs, 0 to 6, instead of restarting with each.
        EXPECT_EQ(home[i]->m_orderIndex, static_cast<int>(i));
    }
}

// A block that does not fit its shape is a table error: it is reported, and the stage is still
// built from what is there, never from a pair that does not exist.
TEST(StageTableTest, BlocksThatDoNotFitTheirShapeAreLoggedAndBuildWhatIsThere) {
    // SSD with one pair keeps its two single waves and loses the double. SSQ with two pairs still
    // flies its last wave at 444, with two formations instead of four. A surplus pair, as in SSSS
    // with three, is left out.
    const struct {
        XStageTable::SHAPE shape;
        int pairs;
        std::vector<std::string> waves;
    } cases[] = {
        {SSD, 1, {"1:0@111", "1:1@111", "home"}},
        {SSQ, 2, {"1:0@111", "1:1@111", "2:0@444 2:1@444", "home"}},
        {SDS, 0, {"home"}},
        {SSSS, 3, {"1:0@111", "1:1@111", "2:0@111", "2:1@111", "home"}},
        {HOME_ONLY, 1, {"home"}},
        {static_cast<XStageTable::SHAPE>(99), 2, {"home"}},
        {static_cast<XStageTable::SHAPE>(-1), 0, {"home"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(c.shape) << " with " << c.pairs << " pairs");
        LogCapture log;
        const auto stage = BuildWithPairs(c.shape, c.pairs);
        EXPECT_EQ(Waves(*stage), c.waves);
        // Shape -1 comes with no pairs that could be left over, so the unknown shape alone must
        // raise the error; 99 with two pairs still logs just one.
        EXPECT_EQ(log.CountErrors(), 1);
    }
    EXPECT_EQ(XStageTable::PairsForShape(static_cast<XStageTable::SHAPE>(99)), 0);
}

}  // namespace
