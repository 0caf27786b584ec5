/*
 * Pins down the wave data of the built campaign: how many waves, formations and enemy slots each
 * episode has, where each enemy type appears, and which entry paths, speeds and grid points are
 * used. The tests fetch stages from BuiltCampaign, go from stage to waves to formations to enemy
 * slots, partly through StageSummary, and compare the tallies with literal tables.
 * ForEachCampaignStage limits a test to episodes 1 to 5; loops up to 6 also take in the episode
 * whose stages hold a single home wave. The tables overlap, so a change to the stage data usually
 * means updating several of them together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BuiltCampaign.h"
#include "StageSummary.h"
#include "database/XEnemyInfo.h"
#include "database/XFormationInfo.h"
#include "database/XStageInfo.h"

namespace {

// "e-s", both counted from 1.
std::string Name(int episode, int stage) { return std::to_string(episode + 1) + "-" + std::to_string(stage + 1); }

// Calls f(episode, stage, record) for the 55 wave stages of episodes 1 to 5 (0-based indexes).
void ForEachCampaignStage(const std::function<void(int, int, const XStageInfo&)>& f) {
    // Stages arrive in campaign order, so lists built by a callback can be compared with ordered
    // literals. An ASSERT that fails inside a callback returns from that call only, and the loop
    // goes on with the next stage.
    for (int e = 0; e < 5; ++e) {
        for (int s = 0; s < 11; ++s) f(e, s, BuiltCampaign::Stage(e, s));
    }
}

// Splits formations in two: whatever is not FLYAWAY is tallied as home. FlyWavesThenOneHomeWave
// checks that the last formation really is of type HOME.
bool IsFly(const XFormationInfo& formation) { return formation.m_formationType == FORMATION_TYPE::FLYAWAY; }

// Counts every formation once as fly or home and adds its slots both to that side and to allSlots,
// so each row must satisfy flySlots + homeSlots = allSlots, as in 352 + 288 = 640 for episode 1.
TEST(StageRulesTest, SizesPerEpisode) {
    struct Row {
        int wavesStages, waves, flyFormations, homeFormations, flySlots, homeSlots, allSlots;
        bool operator==(const Row&) const = default;
    };
    // One row per episode, indexed by the 0-based episode. The last row is episode 6: 11 stages
    // with one home wave each, 18 slots in all and nothing flying in.
    const Row expected[] = {
        {11, 51, 44, 11, 352, 288, 640}, {11, 50, 44, 11, 386, 282, 668}, {11, 44, 44, 11, 424, 284, 708},
        {11, 44, 44, 11, 440, 289, 729}, {11, 44, 46, 11, 450, 306, 756}, {11, 11, 0, 11, 0, 18, 18},
    };
    Row total{};
    for (int e = 0; e < 6; ++e) {
        Row got{};
        for (const auto& stage : BuiltCampaign::Episode(e).m_stageList) {
            // A stage without waves still passes through the loop but is left out of wavesStages,
            // so that column would drop below 11.
            if (!stage->m_waveList.empty()) ++got.wavesStages;
            for (const auto& wave : stage->m_waveList) {
                ++got.waves;
                for (const auto& formation : wave->m_formationList) {
                    const int slots = static_cast<int>(formation->m_enemyList.size());
                    (IsFly(*formation) ? got.flyFormations : got.homeFormations) += 1;
                    (IsFly(*formation) ? got.flySlots : got.homeSlots) += slots;
                    got.allSlots += slots;
                }
            }
        }
        EXPECT_EQ(got, expected[e]) << "episode " << e + 1;
        total = {total.wavesStages + got.wavesStages, total.waves + got.waves,
                 total.flyFormations + got.flyFormations, total.homeFormations + got.homeFormations,
                 total.flySlots + got.flySlots, total.homeSlots + got.homeSlots, total.allSlots + got.allSlots};
    }
    // The column sums of the table above, for example 51 + 50 + 44 + 44 + 44 + 11 = 244 waves.
    // When a row changes, this line has to change with it.
    EXPECT_EQ(total, (Row{66, 244, 222, 66, 2052, 1467, 3519}));
}

// "1: 1-11; 2: 1-4, 6-11" from the stages (0-based) per episode, "–" when there are none.
std::string RangesText(const std::map<int, std::set<int>>& stagesByEpisode) {
    std::string text;
    for (const auto& [episode, stages] : stagesByEpisode) {
        std::string ranges;
        // The loop header has no increment because the inner while moves the iterator. It stops on
        // the first stage that breaks the run, which then starts the next range. Stages {0, 1, 2,
        // 3, 5, 6} give "1-4" and then "6-7".
        for (auto it = stages.begin(); it != stages.end();) {
            const int first = *it;
            int last = first;
            while (++it != stages.end() && *it == last + 1) ++last;
            ranges += (ranges.empty() ? "" : ", ") + std::to_string(first + 1);
            // A run of one stage prints as a single number, while two neighbours already print as
            // a range, such as "1-2".
            if (last != first) ranges += "-" + std::to_string(last + 1);
        }
        text += (text.empty() ? "" : "; ") + std::to_string(episode + 1) + ": " + ranges;
    }
    return text.empty() ? "–" : text;
}

// Collects, per enemy type, the stages and slot counts on the fly and home sides, then compares
// them as range text. The fly column adds up to 2052 and the home column to 1449, which is the
// 1467 of SizesPerEpisode less the 18 home slots of episode 6, not visited here.
TEST(StageRulesTest, EnemyTypesByEpisodeAndStage) {
    struct Row {
        ENEMYTYPE type;
        const char* flyStages;
        const char* homeStages;
        int flySlots;
        int homeSlots;
    };
    const Row expected[] = {
        {ENEMYTYPE::STARFISH, "1: 1-11; 2: 1-11; 3: 1-8", "1: 1-11; 2: 1-10", 486, 201},
        {ENEMYTYPE::SNAIL, "1: 3-11; 2: 1-11; 3: 1-11; 4: 1-11; 5: 1-11", "1: 1-11; 2: 1-4, 6-11; 3: 1-11", 564, 170},
        {ENEMYTYPE::HONEYBEE, "3: 1-11; 4: 1-11", "3: 1-5, 7-11; 4: 1-11", 140, 125},
        {ENEMYTYPE::OWL, "–", "1: 7-11; 3: 6-11", 0, 33},
        {ENEMYTYPE::SQUID, "–", "5: 1-11", 0, 55},
        {ENEMYTYPE::BUTTERFLY, "1: 7-11; 2: 3-11; 5: 1-11", "1: 4-11; 2: 3-6, 8-11; 5: 1-10", 148, 136},
        {ENEMYTYPE::JELLYFISH, "3: 11; 4: 2-11; 5: 1-11", "3: 2-3, 5-11; 4: 1-11", 56, 75},
        {ENEMYTYPE::BAT, "–", "2: 5-11; 4: 5-11", 0, 48},
        {ENEMYTYPE::PENGUIN, "–", "4: 3-11; 5: 3-11", 0, 70},
        {ENEMYTYPE::SEAURCHIN, "5: 9-11", "3: 4-11; 5: 2-11", 12, 65},
        {ENEMYTYPE::MUSHROOM, "1: 1-11; 3: 1-11; 4: 1-9", "1: 1-11; 3: 1-10; 4: 1-3, 5-8", 406, 200},
        {ENEMYTYPE::DRAGONFLY, "–", "5: 7-11", 0, 17},
        {ENEMYTYPE::RABBIT, "2: 1-2, 4-11; 4: 5-11; 5: 1-11", "2: 1-11; 4: 1-4, 6-9; 5: 1-5, 7", 240, 116},
        {ENEMYTYPE::SNAIL_RED, "–", "4: 1-6, 8-11; 5: 1-11", 0, 89},
        {ENEMYTYPE::JELLYFISH_KING, "–", "4: 7-11; 5: 1-11", 0, 49},
    };
    struct Seen {
        std::map<int, std::set<int>> flyStages, homeStages;
        int flySlots = 0, homeSlots = 0;
    };
    std::map<ENEMYTYPE, Seen> seen;
    ForEachCampaignStage([&](int e, int s, const XStageInfo& stage) {
        for (const auto& wave : stage.m_waveList) {
            for (const auto& formation : wave->m_formationList) {
                for (const auto& slot : formation->m_enemyList) {
                    // operator[] creates the entry at the first sighting of a type, with zero
                    // counts and empty stage maps.
                    Seen& entry = seen[slot->m_enemyType];
                    (IsFly(*formation) ? entry.flyStages : entry.homeStages)[e].insert(s);
                    (IsFly(*formation) ? entry.flySlots : entry.homeSlots) += 1;
                }
            }
        }
    });
    // Has to run before the loop below, where seen[row.type] would insert an empty entry for a
    // type that never appeared and so change the size.
    EXPECT_EQ(seen.size(), std::size(expected)) << "a type outside the table appears";
    for (const Row& row : expected) {
        SCOPED_TRACE(StageSummary::EnemyName(row.type));
        const Seen& got = seen[row.type];
        EXPECT_EQ(RangesText(got.flyStages), row.flyStages);
        EXPECT_EQ(RangesText(got.homeStages), row.homeStages);
        EXPECT_EQ(got.flySlots, row.flySlots);
        EXPECT_EQ(got.homeSlots, row.homeSlots);
    }
}

// Checks the frame the other tests build on: three or four waves of fly formations, followed by
// exactly one wave with one HOME formation.
TEST(StageRulesTest, FlyWavesThenOneHomeWave) {
    int quadrupleWaves = 0;
    ForEachCampaignStage([&](int e, int s, const XStageInfo& stage) {
        SCOPED_TRACE(Name(e, s));
        EXPECT_EQ(stage.m_bossType, -1);
        // ASSERT rather than EXPECT, because back() below needs a non-empty list and the rest of
        // the checks make no sense for a stage of another length.
        ASSERT_GE(stage.m_waveList.size(), 4u);
        ASSERT_LE(stage.m_waveList.size(), 5u);
        const auto& home = stage.m_waveList.back()->m_formationList;
        ASSERT_EQ(home.size(), 1u);
        EXPECT_EQ(home[0]->m_formationType, FORMATION_TYPE::HOME);
        size_t flyFormations = 0;
        // Stops before the last wave, which is the home wave. Writing w + 1 < size() avoids
        // subtracting from an unsigned size, which would wrap around for an empty list.
        for (size_t w = 0; w + 1 < stage.m_waveList.size(); ++w) {
            const auto& list = stage.m_waveList[w]->m_formationList;
            EXPECT_TRUE(list.size() == 1 || list.size() == 2 || list.size() == 4) << "wave " << w + 1;
            if (list.size() == 4) ++quadrupleWaves;
            for (const auto& formation : list) EXPECT_TRUE(IsFly(*formation)) << "wave " << w + 1;
            flyFormations += list.size();
        }
        // Four formations can come as four single waves or as two singles and a pair. Stage 5-11
        // reaches six with two singles and one wave of four.
        EXPECT_EQ(flyFormations, Name(e, s) == "5-11" ? 6u : 4u);
        // From episode 3 on there are exactly three fly waves plus the home wave; only episodes 1
        // and 2 may have a fourth fly wave.
        if (e >= 2) {
            EXPECT_EQ(stage.m_waveList.size(), 4u);
        }
    });
    EXPECT_EQ(quadrupleWaves, 1);
}

// Groups stage names by the text StageSummary::Shape returns. The five groups hold 13 + 26 + 12 +
// 3 + 1 = 55 stages, so every visited stage is accounted for.
TEST(StageRulesTest, ShapesOfTheFlyWaves) {
    std::map<std::string, std::vector<std::string>> stagesByShape;
    ForEachCampaignStage([&](int e, int s, const XStageInfo& stage) {
        stagesByShape[StageSummary::Shape(stage)].push_back(Name(e, s));
    });
    // Checked before the lookups, since operator[] with an absent shape would add an empty group
    // and raise the count.
    EXPECT_EQ(stagesByShape.size(), 5u);
    EXPECT_EQ(stagesByShape["S S S S"], (std::vector<std::string>{"1-1", "1-2", "1-3", "1-4", "1-6", "1-8", "1-10",
                                                                   "2-1", "2-2", "2-4", "2-6", "2-8", "2-10"}));
    EXPECT_EQ(stagesByShape["S S D"].size(), 26u);
    EXPECT_EQ(stagesByShape["D S S"].size(), 12u);
    EXPECT_EQ(stagesByShape["S D S"], (std::vector<std::string>{"1-11", "2-3", "3-10"}));
    EXPECT_EQ(stagesByShape["S S Q"], (std::vector<std::string>{"5-11"}));
}

// Both formations of a pair must agree on path group, sub index, enemy sequence and flag bit 4.
// Flag bits 1 and 2 may differ, and so may the entry type, but only between formations of
// different waves; those differences are tallied and compared at the end.
TEST(StageRulesTest, FormationPairsShareEverythingButMirroring) {
    std::map<int, int> flagDifferences;  // XOR of the two flag sets -> pairs
    std::vector<std::string> flipYOnly;
    std::map<std::string, int> mixedTypes;  // "UPPER/UPPER_TOUCH" -> pairs
    std::vector<std::string> touchFirst;
    int pairs = 0;
    ForEachCampaignStage([&](int e, int s, const XStageInfo& stage) {
        SCOPED_TRACE(Name(e, s));
        const auto list = StageSummary::Pairs(stage);
        ASSERT_FALSE(list.empty());
        for (const auto& [a, b] : list) {
            ASSERT_NE(a, nullptr);
            ASSERT_NE(b, nullptr);
            ++pairs;
            EXPECT_EQ(a->m_entryPathGroupId, b->m_entryPathGroupId);
            EXPECT_EQ(a->m_entryPathSubIndex, b->m_entryPathSubIndex);
            EXPECT_EQ(StageSummary::Sequence(*a), StageSummary::Sequence(*b));
            const int fa = static_cast<int>(a->m_entryPathFlags);
            const int fb = static_cast<int>(b->m_entryPathFlags);
            EXPECT_EQ(fa & 4, fb & 4) << "REV on one formation only";
            // XOR keeps just the bits that differ: flags 1 and 2 give 3, flags 4 and 5 give 1. Two
            // equal flag sets would give 0, a key the expected map does not have.
            ++flagDifferences[fa ^ fb];
            if ((fa ^ fb) == 2) flipYOnly.push_back(Name(e, s));
            if (a->m_entryPathType != b->m_entryPathType) {
                EXPECT_NE(a->m_myWaveInfo, b->m_myWaveInfo) << "mixed types inside one wave";
                std::string names[2] = {StageSummary::EntryName(a->m_entryPathType),
                                        StageSummary::EntryName(b->m_entryPathType)};
                // Puts the plain type first so that both orders share one key: UPPER_TOUCH
                // followed by UPPER also counts as "UPPER/UPPER_TOUCH". The stage name is kept in
                // touchFirst, as the swap hides which formation came first.
                if (names[0].ends_with("_TOUCH")) {
                    touchFirst.push_back(Name(e, s));
                    std::swap(names[0], names[1]);
                }
                ++mixedTypes[names[0] + "/" + names[1]];
            }
        }
    });
    // Half of the 222 fly formations. The flag differences must add up to the same number: 83 + 1
    // + 27 = 111.
    EXPECT_EQ(pairs, 111);
    EXPECT_EQ(flagDifferences, (std::map<int, int>{{1, 83}, {2, 1}, {3, 27}}));
    EXPECT_EQ(flipYOnly, std::vector<std::string>{"5-10"});
    EXPECT_EQ(mixedTypes, (std::map<std::string, int>{{"TOP/TOP_TOUCH", 3}, {"UPPER/UPPER_TOUCH", 10}}));
    EXPECT_EQ(touchFirst, std::vector<std::string>{"2-5"});
}

// The speed depends only on the episode and on how many formations share the wave. The home wave
// is skipped, because its entry speed is 0, as DelaysGapsPointsAndOrderIndexes checks.
TEST(StageRulesTest, EntrySpeedsFollowTheWaveSize) {
    // By episode: speed of a formation in a wave of one, two and four formations (0 = none).
    const float expected[5][3] = {{300, 300, 0}, {320, 320, 0}, {340, 320, 0}, {340, 310, 0}, {340, 300, 280}};
    ForEachCampaignStage([&](int e, int s, const XStageInfo& stage) {
        SCOPED_TRACE(Name(e, s));
        for (size_t w = 0; w + 1 < stage.m_waveList.size(); ++w) {
            const auto& list = stage.m_waveList[w]->m_formationList;
            // Every size other than one or two lands in the third column. Where that column holds
            // 0, a larger wave fails the comparison unless its speed is 0 too.
            const int column = list.size() == 1 ? 0 : list.size() == 2 ? 1 : 2;
            for (const auto& formation : list) EXPECT_EQ(formation->m_entryMoveSpeed, expected[e][column]);
        }
    });
}

// Checks fields that follow one rule in all six episodes: delays are zero, back pointers lead to
// the direct parent, and entry settings are filled in for fly formations only.
TEST(StageRulesTest, DelaysGapsPointsAndOrderIndexes) {
    for (int e = 0; e < 6; ++e) {
        for (int s = 0; s < 11; ++s) {
            SCOPED_TRACE(Name(e, s));
            // Bound by reference because the back pointer check below compares addresses; a copy
            // of the stage would have a different one.
            const XStageInfo& stage = BuiltCampaign::Stage(e, s);
            for (const auto& wave : stage.m_waveList) {
                EXPECT_EQ(wave->m_startDelay, 0.0f);
                EXPECT_EQ(wave->m_myStageInfo, &stage);
                for (const auto& formation : wave->m_formationList) {
                    EXPECT_EQ(formation->m_startDelayExtra, 0.0f);
                    EXPECT_EQ(formation->m_myWaveInfo, wave.get());
                    if (IsFly(*formation)) {
                        EXPECT_EQ(formation->m_entryMoveGap, 88.0f);
                    } else {
                        EXPECT_EQ(formation->m_entryPathType, ENTRYTYPE::NONE);
                        EXPECT_EQ(formation->m_entryPathGroupId, -1);
                        EXPECT_EQ(formation->m_entryPathSubIndex, -1);
                        EXPECT_EQ(formation->m_entryPathFlags, FLAG::NONE);
                        EXPECT_EQ(formation->m_entryMoveSpeed, 0.0f);
                        EXPECT_EQ(formation->m_entryMoveGap, 0.0f);
                    }
                    for (size_t i = 0; i < formation->m_enemyList.size(); ++i) {
                        const XEnemyInfo& slot = *formation->m_enemyList[i];
                        // Order indexes restart at 0 in each formation and match the position in
                        // the list, so inserting or removing a slot means renumbering those after
                        // it.
                        EXPECT_EQ(slot.m_orderIndex, static_cast<int>(i));
                        EXPECT_EQ(slot.m_myFormationInfo, formation.get());
                        EXPECT_FALSE(slot.m_flyEndPoint.has_value());
                        // A home point is present exactly when the formation is a home formation;
                        // a fly slot with a point fails just as a home slot without one.
                        EXPECT_EQ(slot.m_homePoint.has_value(), !IsFly(*formation));
                        EXPECT_EQ(slot.m_enemyRef, nullptr);
                    }
                }
            }
        }
    }
}

// Gathers the distinct formation sizes by wave size, and the smallest and largest home formation.
// The sets ignore how often a size occurs. For episode 5 they agree with SizesPerEpisode: ten
// stages of 2 * 11 + 2 * 9 = 40 slots plus 2 * 11 + 4 * 7 = 50 in 5-11 make 450.
TEST(StageRulesTest, FormationSizesPerEpisode) {
    struct Row {
        std::set<size_t> single, dbl, quad;
        size_t homeMin, homeMax;
    };
    const Row expected[5] = {
        {{8, 9}, {6, 7}, {}, 18, 31}, {{9}, {8}, {}, 22, 28},  {{10}, {9, 10}, {}, 23, 29},
        {{11}, {9}, {}, 24, 28},      {{11}, {9}, {7}, 25, 30},
    };
    for (int e = 0; e < 5; ++e) {
        SCOPED_TRACE("episode " + std::to_string(e + 1));
        // The minimum starts at 1000 and the maximum at 0, so the first home formation replaces
        // both.
        Row got{{}, {}, {}, 1000, 0};
        for (int s = 0; s < 11; ++s) {
            const XStageInfo& stage = BuiltCampaign::Stage(e, s);
            for (size_t w = 0; w + 1 < stage.m_waveList.size(); ++w) {
                const auto& list = stage.m_waveList[w]->m_formationList;
                // All three branches are lvalues of the same type, so the reference binds to the
                // chosen set itself and the inserts below end up in got.
                auto& sizes = list.size() == 1 ? got.single : list.size() == 2 ? got.dbl : got.quad;
                for (const auto& formation : list) sizes.insert(formation->m_enemyList.size());
            }
            const size_t home = StageSummary::HomeFormation(stage)->m_enemyList.size();
            got.homeMin = std::min(got.homeMin, home);
            got.homeMax = std::max(got.homeMax, home);
        }
        EXPECT_EQ(got.single, expected[e].single);
        EXPECT_EQ(got.dbl, expected[e].dbl);
        EXPECT_EQ(got.quad, expected[e].quad);
        EXPECT_EQ(got.homeMin, expected[e].homeMin);
        EXPECT_EQ(got.homeMax, expected[e].homeMax);
    }
}

// Checks the layout of the home formation: slots listed from the highest y down, x from -7 to 7,
// no point used twice, and left and right halves holding the same enemy types.
TEST(StageRulesTest, HomeGridRowsAreMirrorSymmetric) {
    ForEachCampaignStage([&](int e, int s, const XStageInfo& stage) {
        SCOPED_TRACE(Name(e, s));
        const XFormationInfo* home = StageSummary::HomeFormation(stage);
        ASSERT_NE(home, nullptr);
        std::set<std::pair<int, int>> points;
        std::set<std::tuple<int, int, ENEMYTYPE>> typedPoints;  // (y, x, type)
        std::set<int> rows;
        int previousY = 1000;
        for (const auto& slot : home->m_enemyList) {
            ASSERT_TRUE(slot->m_homePoint.has_value());
            const JIntVector2 p = *slot->m_homePoint;
            // Equal y is allowed, since slots of one row follow each other; only a step back up to
            // a higher row fails. The start value of 1000 lets any first row of the grid pass.
            EXPECT_LE(p.y, previousY) << "rows must be listed from the top down";
            previousY = p.y;
            EXPECT_GE(p.x, -7);
            EXPECT_LE(p.x, 7);
            EXPECT_TRUE(points.insert({p.x, p.y}).second) << "point twice: " << p.ToString();
            typedPoints.insert({p.y, p.x, slot->m_enemyType});
            rows.insert(p.y);
        }
        const bool lowRowsOnly = Name(e, s) == "1-1" || Name(e, s) == "1-2" || Name(e, s) == "2-1";
        // The sets must match exactly, so each listed row needs at least one slot and odd rows are
        // ruled out. Row 10 is absent only in the three stages named above.
        EXPECT_EQ(rows, lowRowsOnly ? (std::set<int>{2, 4, 6, 8}) : (std::set<int>{2, 4, 6, 8, 10}));
        // Every slot has its mirror image holding the same kind, so each row reads as symmetric runs.
        for (const auto& [y, x, type] : typedPoints) {
            // Runs after all slots are collected, because a mirror image may come later in the
            // list. A type at (3, 6) needs the same type at (-3, 6), while a slot at x = 0 is its
            // own mirror.
            EXPECT_TRUE(typedPoints.count({y, -x, type}))
                << StageSummary::EnemyName(type) << " at " << JIntVector2(x, y).ToString() << " has no mirror";
        }
    });
}

// Collects the distinct (group, sub) pairs that fly formations use for each entry type. Formations
// sharing a path count once, which is how 222 formations come down to 24 + 28 + 22 + 22 = 96
// paths.
TEST(StageRulesTest, ReferencedEntryPaths) {
    std::map<ENTRYTYPE, std::set<std::pair<int, int>>> paths;  // type -> (group, sub)
    ForEachCampaignStage([&](int, int, const XStageInfo& stage) {
        for (size_t w = 0; w + 1 < stage.m_waveList.size(); ++w) {
            for (const auto& f : stage.m_waveList[w]->m_formationList) {
                paths[f->m_entryPathType].insert({f->m_entryPathGroupId, f->m_entryPathSubIndex});
            }
        }
    });
    // Drops the sub index, leaving the group numbers used by a type; the 24 TOP paths, for
    // instance, fall into 14 groups.
    auto groupsOf = [&](ENTRYTYPE type) {
        std::set<int> groups;
        for (const auto& [group, sub] : paths[type]) groups.insert(group);
        return groups;
    };
    size_t total = 0;
    for (const auto& [type, set] : paths) total += set.size();
    EXPECT_EQ(total, 96u);
    // Comes before the lookups by type, because paths[type] would add an empty set for a type
    // nobody references and change this count.
    EXPECT_EQ(paths.size(), 4u) << "only TOP, UPPER, TOP_TOUCH and UPPER_TOUCH are referenced";
    EXPECT_EQ(paths[ENTRYTYPE::TOP].size(), 24u);
    EXPECT_EQ(paths[ENTRYTYPE::UPPER].size(), 28u);
    EXPECT_EQ(paths[ENTRYTYPE::TOP_TOUCH].size(), 22u);
    EXPECT_EQ(paths[ENTRYTYPE::UPPER_TOUCH].size(), 22u);
    EXPECT_EQ(groupsOf(ENTRYTYPE::TOP), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(groupsOf(ENTRYTYPE::UPPER), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(groupsOf(ENTRYTYPE::TOP_TOUCH), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13}));
    EXPECT_EQ(groupsOf(ENTRYTYPE::UPPER_TOUCH),
              (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

}  // namespace
