/*
 * Pins the table of entry paths held in the static m_pathGroupList: a list of groups per ENTRYTYPE
 * value, and in each group the paths by sub index. The fixture fills the table on first use and
 * the tests then share it, so a test that adds to it must take its additions away again. Some
 * tests walk the stored lists for counts, bounds and points; others go through GetEntryPath,
 * GetPathGroupIndex and AddEntryPath for flags, missing paths and filing. The last one looks up
 * the path of each fly formation in the built campaign, which ties the table to the stages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "BuiltCampaign.h"
#include "support/LogCapture.h"
#include "database/XDatabaseEntryPath.h"

namespace {

using Path = XEntryPathInfo::Path;
using enum ENTRYTYPE;

// The build appends, so a test program runs it once however many tests ask for it.
void EnsureEntryPaths() {
    // The initialiser of a function-local static runs on the first pass only, so later calls fall
    // straight through. The value itself carries nothing; the cast to void below merely keeps the
    // variable from being reported as unused.
    static const bool built = [] {
        XDatabaseEntryPath::Initialize();
        return true;
    }();
    (void)built;
}

// Gives the tests two ways in: Groups for the stored lists themselves, Read for a path as a caller
// would get it. Tests that compare the two rely on both seeing the same static table.
class EntryPathTable : public ::testing::Test {
protected:
    // Runs before each test, so a single test picked by a filter finds the table filled as well.
    void SetUp() override { EnsureEntryPaths(); }

    // Hands out a reference into the live table, not a copy, so a later AddEntryPath shows through
    // it. A type outside the list, a negative one included once it is cast to size_t, makes at()
    // throw and the test fail instead of reading past the end.
    static const std::vector<std::unique_ptr<XEntryPathGroup>>& Groups(ENTRYTYPE type) {
        return XDatabaseEntryPath::m_pathGroupList.at(static_cast<size_t>(type));
    }
    // Copies the points, so the result can be compared by value and outlives the pointer. A path
    // that does not exist comes back as an empty list, and a wrong index therefore shows up as a
    // plain mismatch.
    static Path Read(ENTRYTYPE type, int group, int sub, FLAG flags = FLAG::NONE) {
        return *XDatabaseEntryPath::GetEntryPath(type, group, sub, flags);
    }
};

// Gives the number behind the enumerator, since a scoped enum has no text of its own to stream. It
// works for values without an enumerator too: a type cast from 5 prints as "5".
std::string Name(ENTRYTYPE type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

// The enumerator's value is the index into the outer list, so index 5 has to keep its place
// although nothing is filed there. Dropping it would shift the lists behind it.
TEST_F(EntryPathTable, TenTypeListsWithTheUnusedValueEmpty) {
    ASSERT_EQ(XDatabaseEntryPath::m_pathGroupList.size(), 10u);
    EXPECT_TRUE(XDatabaseEntryPath::m_pathGroupList[5].empty());
    size_t groups = 0;
    size_t paths = 0;
    size_t points = 0;
    for (const auto& list : XDatabaseEntryPath::m_pathGroupList) {
        groups += list.size();
        for (const auto& group : list) {
            paths += group->m_pathInfoList.size();
            for (const auto& info : group->m_pathInfoList) points += info->m_entryPath->size();
        }
    }
    // These totals are the sums of the rows in FiguresPerType, so a changed path means changing
    // both tests. For groups that is 15 + 16 + 6 + 6 + 8 + 4 + 14 + 16 + 7 = 92, and the paths and
    // points add up to 387 and 2486 in the same way.
    EXPECT_EQ(groups, 92u);
    EXPECT_EQ(paths, 387u);
    EXPECT_EQ(points, 2486u);
}

// Narrows a wrong total down to a type and, through pathsPerGroup, to a group. The bounds catch a
// mistyped coordinate that leaves the counts as they were.
TEST_F(EntryPathTable, FiguresPerType) {
    const struct {
        ENTRYTYPE type;
        std::vector<size_t> pathsPerGroup;
        // The path count is the sum of pathsPerGroup: for MIDDLE 5 + 3 + 3 + 3 + 3 + 3 = 20. The
        // bounds that follow are inclusive and taken over the points of the whole type, not per
        // path.
        size_t paths, points;
        size_t minPoints, maxPoints;
        int minX, maxX, minY, maxY;
    } cases[] = {
        {TOP, {4, 5, 5, 5, 5, 5, 5, 3, 4, 5, 5, 3, 3, 5, 5}, 67, 434, 4, 10, -10, 10, -16, 16},
        {UPPER, {5, 5, 5, 5, 5, 3, 3, 3, 5, 5, 5, 5, 5, 3, 5, 1}, 68, 425, 3, 10, -10, 10, -6, 10},
        {MIDDLE, {5, 3, 3, 3, 3, 3}, 20, 127, 5, 9, -10, 10, -6, 6},
        {TOP_BOTTOM, {5, 5, 5, 5, 5, 3}, 28, 189, 5, 8, -7, 7, -16, 16},
        {UPPER_BOTTOM, {4, 5, 5, 5, 3, 5, 5, 5}, 37, 235, 3, 9, -10, 7, -16, 9},
        {LOWER_BOTTOM, {5, 5, 5, 5}, 20, 131, 5, 8, -10, 12, -16, 10},
        {TOP_TOUCH, {4, 5, 5, 5, 5, 5, 5, 3, 4, 5, 5, 3, 3, 3}, 60, 405, 4, 10, -10, 10, -13, 16},
        {UPPER_TOUCH, {5, 5, 5, 5, 5, 3, 3, 3, 5, 5, 5, 3, 3, 3, 5, 1}, 64, 398, 3, 11, -10, 10, -12, 10},
        {MIDDLE_TOUCH, {5, 3, 3, 3, 3, 3, 3}, 23, 142, 5, 7, -10, 10, -12, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + Name(c.type));
        const auto& groups = Groups(c.type);
        std::vector<size_t> pathsPerGroup;
        // The starting values lie far outside the coordinates in the table, which stay within -16
        // to 16, so the first point replaces them. A type whose list is empty keeps them and fails
        // the comparisons below.
        size_t paths = 0, points = 0, minPoints = 1000, maxPoints = 0;
        int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
        for (size_t g = 0; g < groups.size(); ++g) {
            // Group ids run from 0 without gaps and equal the positions.
            EXPECT_EQ(groups[g]->m_groupId, static_cast<int>(g));
            // Looks the group up by its id and expects its position. The two agree only as long as
            // the groups are filed in ascending order from 0; a skipped id would move each later
            // group away from its number.
            EXPECT_EQ(XDatabaseEntryPath::GetPathGroupIndex(c.type, static_cast<int>(g)), static_cast<int>(g));
            pathsPerGroup.push_back(groups[g]->m_pathInfoList.size());
            for (const auto& info : groups[g]->m_pathInfoList) {
                const Path& path = *info->m_entryPath;
                ++paths;
                points += path.size();
                minPoints = std::min(minPoints, path.size());
                maxPoints = std::max(maxPoints, path.size());
                for (const JIntVector2& p : path) {
                    minX = std::min(minX, p.x);
                    maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y);
                    maxY = std::max(maxY, p.y);
                }
            }
        }
        // Comparing whole vectors checks the number of groups as well as the size of each one, so
        // a missing or extra group fails here even if the totals happen to agree.
        EXPECT_EQ(pathsPerGroup, c.pathsPerGroup);
        EXPECT_EQ(paths, c.paths);
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(minPoints, c.minPoints);
        EXPECT_EQ(maxPoints, c.maxPoints);
        EXPECT_EQ(minX, c.minX);
        EXPECT_EQ(maxX, c.maxX);
        EXPECT_EQ(minY, c.minY);
        EXPECT_EQ(maxY, c.maxY);
    }
}

namespace {

// Where a path leaves the screen: above the top, beyond the left or right edge, below the
// bottom; "?" for an end that is none of these.
std::string EndKind(JIntVector2 end) {
    // The y edges are tested before the x edges, so an end in a corner counts as top or bottom.
    // (-8,-16) gives "bottom", while (-10,-5) passes both y tests and gives "left". The match is
    // exact: an end at x 11 in mid-height would be "?".
    if (end.y == 16) return "top";
    if (end.y == -16) return "bottom";
    if (end.x == -10) return "left";
    if (end.x == 10) return "right";
    return "?";
}

}  // namespace

// Checks the shape of each path by its two ends and its lowest point, so paths not listed point by
// point further down are covered too.
TEST_F(EntryPathTable, PathsBeginAndEndOffScreenAsEachTypeDoes) {
    // A count can't be negative, so -1 can't be mistaken for a real one. A kind marked with it is
    // allowed but may occur any number of times, zero included.
    constexpr int ANY = -1;
    const struct {
        ENTRYTYPE type;
        // A lambda without captures converts to a plain function pointer, which lets each row
        // carry its own rule for the first point.
        bool (*beginsWhereItShould)(JIntVector2 start);
        std::map<std::string, int> ends;  // every end kind that may occur, with its count or ANY
        // Both bounds are inclusive. For the three types whose paths all leave at the bottom, the
        // pair -16, -16 is not consulted as long as their ends are right, because the loop skips
        // such paths before it gets there.
        int lowestMin, lowestMax;         // range of each path's lowest y, paths to the bottom aside
    } cases[] = {
        {TOP, [](JIntVector2 s) { return s.y == 16 && s.x >= -8 && s.x <= 5; },
         {{"top", 25}, {"left", 16}, {"right", 13}, {"bottom", 13}}, -6, 16},
        {UPPER, [](JIntVector2 s) { return s.x == -10 && (s.y == 9 || s.y == 10); },
         {{"left", 28}, {"right", 40}}, -6, 10},
        {MIDDLE, [](JIntVector2 s) { return s == JIntVector2(-10, 0); }, {{"left", 6}, {"right", 14}}, -6, 6},
        {TOP_BOTTOM, [](JIntVector2 s) { return s.y == 16; }, {{"bottom", 28}}, -16, -16},
        {UPPER_BOTTOM, [](JIntVector2 s) { return s == JIntVector2(-10, 9); }, {{"bottom", 37}}, -16, -16},
        {LOWER_BOTTOM, [](JIntVector2 s) { return s == JIntVector2(-10, -5); }, {{"bottom", 20}}, -16, -16},
        {TOP_TOUCH, [](JIntVector2 s) { return s.y == 16 && s.x >= -8 && s.x <= 5; },
         {{"top", ANY}, {"left", ANY}, {"right", ANY}}, -13, -8},
        {UPPER_TOUCH, [](JIntVector2 s) { return s.x == -10 && s.y >= 8 && s.y <= 10; },
         {{"left", ANY}, {"right", ANY}}, -12, -7},
        {MIDDLE_TOUCH, [](JIntVector2 s) { return s == JIntVector2(-10, 0); },
         {{"left", ANY}, {"right", ANY}}, -12, -8},
    };
    for (const auto& c : cases) {
        std::map<std::string, int> ends;
        for (const auto& group : Groups(c.type)) {
            for (size_t sub = 0; sub < group->m_pathInfoList.size(); ++sub) {
                const Path& path = *group->m_pathInfoList[sub]->m_entryPath;
                SCOPED_TRACE("path " + Name(c.type) + "/" + std::to_string(group->m_groupId) + "/" +
                             std::to_string(sub));
                // Has to stop the test, not just record a failure: front() and back() below are
                // undefined on an empty path.
                ASSERT_FALSE(path.empty());
                EXPECT_TRUE(c.beginsWhereItShould(path.front())) << path.front().ToString();
                const std::string end = EndKind(path.back());
                // An end kind of "?" is in none of the rows, so a path that stops in the middle of
                // the screen fails here, as does one that leaves by an edge its type does not use.
                EXPECT_TRUE(c.ends.contains(end)) << path.back().ToString();
                ++ends[end];
                if (end == "bottom") continue;
                // Compares by y alone and relies on the path not being empty, or the iterator
                // could not be read. For TOP 0/0, with y values 16, 4, -3 and -5, it finds -5,
                // which lies in that type's range of -6 to 16.
                const int lowest = std::min_element(path.begin(), path.end(), [](JIntVector2 a, JIntVector2 b) {
                                       return a.y < b.y;
                                   })->y;
                EXPECT_GE(lowest, c.lowestMin);
                EXPECT_LE(lowest, c.lowestMax);
            }
        }
        // Walks the expected kinds, not the found ones, so a kind that never occurred is noticed.
        // Indexing ends with it then creates an entry of 0, and the comparison fails with 0
        // against the wanted count.
        for (const auto& [kind, count] : c.ends) {
            if (count != ANY) {
                EXPECT_EQ(ends[kind], count) << "type " << Name(c.type) << " ends " << kind;
            }
        }
    }
}

TEST_F(EntryPathTable, TopAndUpperStartsAndTheTopPathsToTheBottom) {
    // TOP starts span x -8..5, and only its groups 12 to 14 leave below the bottom edge.
    int minStartX = 1000, maxStartX = -1000;
    for (const auto& group : Groups(TOP)) {
        for (const auto& info : group->m_pathInfoList) {
            minStartX = std::min(minStartX, info->m_entryPath->front().x);
            maxStartX = std::max(maxStartX, info->m_entryPath->front().x);
            // Comparing two booleans checks both directions at once: groups 12 to 14 must end at
            // the bottom and the others must not. Their sizes 3 + 5 + 5 make the 13 bottom ends
            // counted for TOP in the test before.
            EXPECT_EQ(info->m_entryPath->back().y == -16, group->m_groupId >= 12) << "group " << group->m_groupId;
        }
    }
    EXPECT_EQ(minStartX, -8);
    EXPECT_EQ(maxStartX, 5);
    // UPPER starts at y 9 but for three paths at y 10.
    std::map<int, int> upperStartY;
    for (const auto& group : Groups(UPPER)) {
        for (const auto& info : group->m_pathInfoList) ++upperStartY[info->m_entryPath->front().y];
    }
    // The comparison of whole maps also rejects a start at some third height. 65 + 3 gives the 68
    // paths of UPPER.
    EXPECT_EQ(upperStartY, (std::map<int, int>{{9, 65}, {10, 3}}));
}

// Compares points by value and in order of flight. The sub index is a path's position in its
// group, so swapping two paths in the table breaks these rows just as a changed point does, and
// would also send the stages along the wrong path.
TEST_F(EntryPathTable, TheStagesPathsAndTheTellingOnesAreAsAuthored) {
    const struct {
        ENTRYTYPE type;
        int group, sub;
        Path points;
    } cases[] = {
        {TOP, 0, 0, {{-2,16}, {-5,4}, {-1,-3}, {10,-5}}},
        {TOP, 1, 1, {{0,16}, {-6,-2}, {0,-6}, {6,-2}, {0,16}}},
        {TOP, 1, 3, {{-4,16}, {-6,-3}, {-4,-5}, {-2,-3}, {-4,16}}},
        {TOP, 2, 0, {{1,16}, {-4,0}, {0,-4}, {4,0}, {0,4}, {-10,0}}},
        {TOP, 2, 2, {{1,16}, {-2,0}, {2,-4}, {6,0}, {2,4}, {-10,0}}},
        {TOP, 2, 4, {{-5,16}, {-1,0}, {-4,-5}, {-7,0}, {-4,5}, {10,-4}}},
        {TOP, 3, 0, {{1,16}, {-4,0}, {0,-4}, {4,0}, {0,4}, {-4,0}, {0,-4}, {10,-2}}},
        {TOP, 3, 1, {{0,16}, {-6,0}, {0,-6}, {6,0}, {0,6}, {-6,0}, {0,-6}, {10,-3}}},
        {TOP, 3, 2, {{1,16}, {-2,0}, {2,-4}, {6,0}, {2,4}, {-2,0}, {2,-4}, {10,-2}}},
        {TOP, 3, 3, {{-3,16}, {-7,0}, {-4,-5}, {-1,0}, {-4,5}, {-7,0}, {-4,-5}, {10,-2}}},
        {TOP, 4, 0, {{1,16}, {-5,0}, {0,-5}, {5,0}, {0,5}, {-5,0}, {0,-5}, {5,0}, {-1,16}}},
        {TOP, 4, 3, {{-3,16}, {-7,0}, {-4,-5}, {-1,0}, {-4,5}, {-7,0}, {-4,-5}, {-1,0}, {-5,16}}},
        {TOP, 5, 1, {{0,16}, {-6,8}, {6,0}, {0,-5}, {-10,-4}}},
        {TOP, 6, 3, {{-4,16}, {-7,8}, {-1,-1}, {-4,-5}, {-7,-1}, {-1,8}, {-4,16}}},
        {TOP, 7, 0, {{-2,16}, {-4,8}, {4,0}, {0,-4}, {-4,0}, {0,4}, {4,0}, {0,-4}, {-6,0}, {-10,0}}},
        {TOP, 7, 1, {{-4,16}, {-6,13}, {6,0}, {0,-6}, {-6,0}, {0,6}, {6,0}, {0,-6}, {-9,0}, {-10,0}}},
        {TOP, 7, 2, {{0,16}, {-2,8}, {7,0}, {3,-4}, {-1,0}, {3,4}, {7,0}, {3,-4}, {-4,0}, {-10,0}}},
        {TOP, 9, 1, {{-8,16}, {-2,-4}, {0,-6}, {2,-4}, {8,16}}},
        {TOP, 10, 4, {{-8,16}, {-7,13}, {7,-2}, {5,-6}, {1,-1}, {7,13}, {8,16}}},
        {TOP, 11, 0, {{-6,16}, {-5,13}, {5,0}, {0,-5}, {-5,0}, {0,5}, {10,-4}}},
        {TOP, 12, 0, {{-6,16}, {-5,13}, {5,0}, {0,-5}, {-5,0}, {0,5}, {5,0}, {-5,-13}, {-6,-16}}},
        {TOP, 12, 2, {{-8,16}, {-7,13}, {4,0}, {0,-4}, {-4,0}, {0,4}, {4,0}, {-7,-13}, {-8,-16}}},
        {TOP, 13, 1, {{-1,16}, {-6,0}, {0,-6}, {6,0}, {0,6}, {-6,0}, {-1,-16}}},
        {TOP, 14, 1, {{-1,16}, {-6,8}, {6,0}, {-6,-8}, {-1,-16}}},
        {UPPER, 0, 0, {{-10,9}, {4,2}, {-10,-5}}},
        {UPPER, 0, 4, {{-10,9}, {7,2}, {-10,-5}}},
        {UPPER, 1, 0, {{-10,9}, {3,6}, {-3,-2}, {10,-5}}},
        {UPPER, 1, 1, {{-10,9}, {6,6}, {-6,-2}, {10,-5}}},
        {UPPER, 2, 0, {{-10,9}, {3,7}, {-3,2}, {3,-3}, {-10,-5}}},
        {UPPER, 2, 1, {{-10,9}, {6,7}, {-6,2}, {6,-3}, {-10,-5}}},
        {UPPER, 3, 0, {{-10,9}, {3,8}, {-3,4}, {3,0}, {-3,-4}, {10,-5}}},
        {UPPER, 3, 3, {{-10,9}, {-1,8}, {-7,4}, {-1,0}, {-7,-4}, {10,-5}}},
        {UPPER, 4, 0, {{-10,9}, {-7,9}, {-3,-2}, {0,-4}, {3,-2}, {7,9}, {10,9}}},
        {UPPER, 4, 1, {{-10,9}, {-4,8}, {-5,-2}, {0,-5}, {5,-2}, {4,8}, {10,9}}},
        {UPPER, 5, 0, {{-10,9}, {-9,9}, {-3,-2}, {3,6}, {9,-5}, {10,-5}}},
        {UPPER, 5, 1, {{-10,9}, {-9,9}, {-3,-5}, {3,9}, {9,-5}, {10,-5}}},
        {UPPER, 6, 0, {{-10,9}, {-6,8}, {-5,-2}, {0,6}, {5,-2}, {6,8}, {10,9}}},
        {UPPER, 7, 0, {{-10,9}, {-8,9}, {-5,-2}, {-2,6}, {2,-2}, {5,6}, {8,-5}, {10,-5}}},
        {UPPER, 8, 1, {{-10,9}, {-1,6}, {-6,-2}, {0,-6}, {6,-2}, {1,6}, {10,9}}},
        {UPPER, 8, 2, {{-10,9}, {-1,6}, {-3,-3}, {0,-6}, {3,-3}, {1,6}, {10,9}}},
        {UPPER, 8, 3, {{-10,9}, {-5,6}, {-7,-3}, {-4,-6}, {-1,-3}, {-3,6}, {10,9}}},
        {UPPER, 8, 4, {{-10,9}, {3,6}, {1,-3}, {4,-6}, {7,-3}, {5,6}, {10,9}}},
        {UPPER, 9, 0, {{-10,9}, {4,-1}, {0,-6}, {-4,-1}, {10,9}}},
        {UPPER, 9, 1, {{-10,9}, {6,-1}, {0,-6}, {-6,-1}, {10,9}}},
        {UPPER, 9, 2, {{-10,9}, {3,-1}, {0,-6}, {-3,-1}, {10,9}}},
        {UPPER, 9, 3, {{-10,9}, {-4,5}, {-1,-1}, {-4,-6}, {-7,-1}, {-4,5}, {10,9}}},
        {UPPER, 9, 4, {{-10,9}, {4,5}, {7,-1}, {4,-6}, {1,-1}, {4,5}, {10,9}}},
        {UPPER, 10, 0, {{-10,9}, {4,4}, {-4,-3}, {0,-6}, {4,-3}, {-4,4}, {10,9}}},
        {UPPER, 11, 0, {{-10,9}, {0,9}, {5,2}, {0,-3}, {-5,2}, {0,7}, {5,2}, {0,-5}, {-10,-5}}},
        {UPPER, 11, 3, {{-10,9}, {-4,8}, {-1,2}, {-4,-2}, {-7,2}, {-4,6}, {-1,2}, {-4,-4}, {-10,-5}}},
        {UPPER, 12, 0, {{-10,9}, {-8,9}, {2,-4}, {6,2}, {2,8}, {-8,-5}, {-10,-5}}},
        {UPPER, 12, 1, {{-10,9}, {-8,9}, {1,-5}, {5,2}, {1,9}, {-8,-5}, {-10,-5}}},
        {UPPER, 15, 0, {{-10,9}, {2,8}, {6,1}, {0,-5}, {-6,1}, {-1,6}, {4,1}, {0,-3}, {-4,1}, {10,5}}},
        {MIDDLE, 0, 0, {{-10,0}, {-8,0}, {0,-4}, {8,0}, {10,0}}},
        {TOP_BOTTOM, 0, 0, {{-4,16}, {-4,4}, {0,0}, {4,-4}, {4,-16}}},
        {UPPER_BOTTOM, 0, 0, {{-10,9}, {3,3}, {2,-16}}},
        {LOWER_BOTTOM, 0, 0, {{-10,-5}, {-7,-5}, {-3,6}, {0,8}, {3,6}, {5,-1}, {5,-16}}},
        {TOP_TOUCH, 1, 3, {{-4,16}, {-6,-7}, {-4,-9}, {-2,-7}, {-4,16}}},
        {TOP_TOUCH, 2, 0, {{1,16}, {-4,-5}, {0,-9}, {4,-5}, {0,-1}, {-10,-5}}},
        {TOP_TOUCH, 2, 2, {{1,16}, {-2,-5}, {2,-9}, {6,-5}, {2,-1}, {-10,-5}}},
        {TOP_TOUCH, 3, 0, {{1,16}, {-4,-5}, {0,-9}, {4,-5}, {0,-1}, {-4,-5}, {0,-9}, {10,-7}}},
        {TOP_TOUCH, 3, 2, {{1,16}, {-2,-5}, {2,-9}, {6,-5}, {2,-1}, {-2,-5}, {2,-9}, {10,-7}}},
        {TOP_TOUCH, 3, 3, {{-3,16}, {-7,-4}, {-4,-9}, {-1,-4}, {-4,1}, {-7,-4}, {-4,-9}, {4,-5}, {10,-5}}},
        {TOP_TOUCH, 4, 0, {{1,16}, {-5,-4}, {0,-9}, {5,-4}, {0,1}, {-5,-4}, {0,-9}, {5,-4}, {-1,16}}},
        {TOP_TOUCH, 4, 3, {{-3,16}, {-7,-4}, {-4,-9}, {-1,-4}, {-4,1}, {-7,-4}, {-4,-9}, {-1,-4}, {-5,16}}},
        {TOP_TOUCH, 5, 0, {{0,16}, {-4,6}, {4,-3}, {0,-8}, {-10,-8}}},
        {TOP_TOUCH, 5, 1, {{0,16}, {-6,6}, {6,-3}, {0,-8}, {-10,-8}}},
        {TOP_TOUCH, 6, 0, {{0,16}, {-5,6}, {5,-5}, {0,-9}, {-5,-5}, {5,6}, {0,16}}},
        {TOP_TOUCH, 6, 1, {{0,16}, {-6,6}, {6,-7}, {0,-12}, {-6,-7}, {6,6}, {0,16}}},
        {TOP_TOUCH, 6, 3, {{-4,16}, {-7,6}, {-1,-5}, {-4,-9}, {-7,-5}, {-1,6}, {-4,16}}},
        {TOP_TOUCH, 7, 1, {{-4,16}, {-6,8}, {6,-6}, {0,-12}, {-6,-6}, {0,0}, {6,-6}, {0,-12}, {-9,-6}, {-10,-6}}},
        {TOP_TOUCH, 7, 2, {{0,16}, {-2,6}, {7,-5}, {3,-9}, {-1,-5}, {3,-1}, {7,-5}, {3,-9}, {-4,-5}, {-10,-5}}},
        {TOP_TOUCH, 8, 1, {{1,16}, {-1,13}, {7,-7}, {5,-9}, {-8,-6}, {-10,-9}}},
        {TOP_TOUCH, 10, 0, {{-7,16}, {-6,13}, {5,-4}, {0,-9}, {-5,-4}, {6,13}, {7,16}}},
        {TOP_TOUCH, 10, 3, {{-8,16}, {-7,13}, {-1,-4}, {-5,-9}, {-7,-5}, {7,13}, {8,16}}},
        {TOP_TOUCH, 11, 0, {{-8,16}, {-7,13}, {5,-7}, {0,-12}, {-5,-7}, {0,-2}, {10,-11}}},
        {TOP_TOUCH, 11, 1, {{-8,16}, {-7,13}, {7,-6}, {0,-12}, {-7,-6}, {0,1}, {10,-8}}},
        {TOP_TOUCH, 13, 0, {{0,16}, {-5,8}, {-1,0}, {-5,-8}, {0,-12}, {5,-8}, {1,0}, {5,8}, {0,16}}},
        {TOP_TOUCH, 13, 1, {{-2,16}, {-7,8}, {-3,0}, {-7,-8}, {-2,-12}, {3,-8}, {-1,0}, {3,8}, {-2,16}}},
        {UPPER_TOUCH, 0, 0, {{-10,9}, {4,-1}, {-10,-10}}},
        {UPPER_TOUCH, 0, 1, {{-10,9}, {3,5}, {-10,-12}}},
        {UPPER_TOUCH, 1, 3, {{-10,9}, {-1,6}, {-7,-6}, {-3,-9}, {4,-5}, {10,-8}}},
        {UPPER_TOUCH, 2, 0, {{-10,9}, {3,7}, {-3,1}, {3,-6}, {-10,-8}}},
        {UPPER_TOUCH, 2, 3, {{-10,9}, {-1,6}, {-7,0}, {-1,-6}, {-10,-9}}},
        {UPPER_TOUCH, 3, 3, {{-10,9}, {-1,8}, {-7,3}, {-1,-2}, {-7,-7}, {-5,-10}, {3,-5}, {10,-8}}},
        {UPPER_TOUCH, 4, 1, {{-10,9}, {-4,8}, {-5,-6}, {0,-9}, {5,-6}, {4,8}, {10,9}}},
        {UPPER_TOUCH, 5, 0, {{-10,9}, {-9,9}, {-3,-9}, {3,6}, {9,-5}, {10,-5}}},
        {UPPER_TOUCH, 6, 0, {{-10,9}, {-6,8}, {-5,-9}, {0,0}, {5,-9}, {6,8}, {10,9}}},
        {UPPER_TOUCH, 7, 0, {{-10,9}, {-8,9}, {-5,-2}, {-2,6}, {2,-9}, {5,6}, {8,-5}, {10,-5}}},
        {UPPER_TOUCH, 8, 1, {{-10,9}, {-1,6}, {-6,-9}, {0,-12}, {6,-9}, {1,6}, {10,9}}},
        {UPPER_TOUCH, 8, 3, {{-10,9}, {-5,6}, {-7,-6}, {-4,-9}, {-1,-6}, {-3,6}, {10,9}}},
        {UPPER_TOUCH, 9, 1, {{-10,9}, {6,-7}, {0,-12}, {-6,-7}, {10,9}}},
        {UPPER_TOUCH, 9, 2, {{-10,9}, {3,-4}, {0,-9}, {-3,-4}, {10,9}}},
        {UPPER_TOUCH, 10, 0, {{-10,9}, {4,3}, {-4,-6}, {0,-9}, {4,-6}, {-4,3}, {10,9}}},
        {UPPER_TOUCH, 10, 4, {{-10,9}, {7,3}, {1,-5}, {4,-9}, {7,-5}, {1,3}, {10,9}}},
        {UPPER_TOUCH, 11, 0, {{-10,9}, {0,6}, {5,-7}, {0,-12}, {-5,-7}, {0,-2}, {5,-7}, {0,-12}, {-10,-5}}},
        {UPPER_TOUCH, 11, 1, {{-10,9}, {0,6}, {6,-6}, {0,-12}, {-6,-6}, {0,0}, {6,-6}, {0,-12}, {-10,-5}}},
        {UPPER_TOUCH, 12, 2, {{-10,9}, {-8,9}, {2,-9}, {6,-4}, {2,1}, {-8,-5}, {-10,-5}}},
        {UPPER_TOUCH, 13, 1, {{-10,10}, {-8,10}, {3,-8}, {7,-7}, {-10,4}}},
        {UPPER_TOUCH, 14, 0, {{-10,9}, {4,2}, {-4,-9}, {1,-12}, {4,-8}, {-4,2}, {-10,0}}},
        {UPPER_TOUCH, 14, 2, {{-10,9}, {2,3}, {-2,-6}, {1,-9}, {3,-5}, {-3,2}, {-10,1}}},
        {UPPER_TOUCH, 15, 0, {{-10,9}, {2,5}, {6,-6}, {0,-12}, {-6,-6}, {0,0}, {4,-5}, {0,-9}, {-4,-5}, {0,-1},
                              {10,-4}}},
        {MIDDLE_TOUCH, 0, 0, {{-10,0}, {-8,0}, {0,-9}, {8,0}, {10,0}}},
    };
    // EXPECT lets the remaining rows run after a mismatch, so one run reports each path that
    // changed. A row naming a path that is gone compares its points with an empty list.
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.type, c.group, c.sub), c.points)
            << "path " << Name(c.type) << "/" << c.group << "/" << c.sub;
    }
}

// FLIPX negates x, FLIPY mirrors y about the base line and REV turns the order of the points
// round. With base line b the expected y is 2b - y: UPPER has b = 2, so 9 becomes 4 - 9 = -5 and 2
// stays 2. Combined flags act together, so (10,-5), the last point of TOP 0/0, comes first as
// (-10,5) when all three are set.
TEST_F(EntryPathTable, FlagsMirrorAndReverseAsAuthoredExamples) {
    const struct {
        ENTRYTYPE type;
        FLAG flags;
        Path points;
    } cases[] = {
        // TOP 0/0 is (-2,16) (-5,4) (-1,-3) (10,-5), base line 0.
        {TOP, FLAG::FLIPX, {{2, 16}, {5, 4}, {1, -3}, {-10, -5}}},
        {TOP, FLAG::FLIPY, {{-2, -16}, {-5, -4}, {-1, 3}, {10, 5}}},
        {TOP, FLAG::REV, {{10, -5}, {-1, -3}, {-5, 4}, {-2, 16}}},
        {TOP, FLAG::FLIPX | FLAG::REV, {{-10, -5}, {1, -3}, {5, 4}, {2, 16}}},
        {TOP, FLAG::FLIPX | FLAG::FLIPY | FLAG::REV, {{-10, 5}, {1, 3}, {5, -4}, {2, -16}}},
        // UPPER 0/0 is (-10,9) (4,2) (-10,-5) and mirrors about y 2.
        {UPPER, FLAG::FLIPY, {{-10, -5}, {4, 2}, {-10, 9}}},
        {UPPER, FLAG::FLIPX | FLAG::FLIPY, {{10, -5}, {-4, 2}, {10, 9}}},
        // UPPER_TOUCH 0/0 is (-10,9) (4,-1) (-10,-10) and mirrors about y 0.
        {UPPER_TOUCH, FLAG::FLIPY, {{-10, -9}, {4, 1}, {-10, 10}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.type, 0, 0, c.flags), c.points)
            << "type " << Name(c.type) << " flags " << static_cast<int>(c.flags);
    }
}

// The base line is kept both in the group and in each path, and the two must agree. UPPER_TOUCH
// starts at the same heights as UPPER but mirrors about 0, so a start at y 9 flips to -9 there and
// to -5 in UPPER.
TEST_F(EntryPathTable, OnlyUpperGroupsMirrorAboutLineTwo) {
    for (size_t type = 0; type < XDatabaseEntryPath::m_pathGroupList.size(); ++type) {
        for (const auto& group : XDatabaseEntryPath::m_pathGroupList[type]) {
            const int expected = type == static_cast<size_t>(UPPER) ? 2 : 0;
            EXPECT_EQ(group->m_baseY, expected) << "type " << type << " group " << group->m_groupId;
            for (const auto& info : group->m_pathInfoList) EXPECT_EQ(info->m_baseY, expected);
        }
    }
}

// The comparisons of returned pointers here are about identity, not content. Without flags callers
// share the table's own list, so they must treat it as read-only; a change made through it would
// reach later readers of the same path.
TEST_F(EntryPathTable, NoFlagsHandOutTheStoredListAndFlagsAFreshOne) {
    const auto stored = XDatabaseEntryPath::GetEntryPath(TOP, 0, 0, FLAG::NONE);
    EXPECT_EQ(XDatabaseEntryPath::GetEntryPath(TOP, 0, 0, FLAG::NONE), stored);
    EXPECT_EQ(stored, Groups(TOP)[0]->m_pathInfoList[0]->m_entryPath);
    // A bit outside the three is ignored but still gives a list of its own.
    for (FLAG flags :
         {FLAG::FLIPX, FLAG::FLIPY, FLAG::REV, FLAG::FLIPX | FLAG::FLIPY | FLAG::REV, static_cast<FLAG>(8)}) {
        const auto fresh = XDatabaseEntryPath::GetEntryPath(TOP, 0, 0, flags);
        EXPECT_NE(fresh, stored) << static_cast<int>(flags);
        EXPECT_EQ(fresh->size(), stored->size());
    }
    // Here the points are compared, not the pointers: the unknown bit yields a different list with
    // the same content.
    EXPECT_EQ(*XDatabaseEntryPath::GetEntryPath(TOP, 0, 0, static_cast<FLAG>(8)), *stored);
    // Reading a flagged copy leaves the stored path as it was.
    EXPECT_EQ(*stored, (Path{{-2, 16}, {-5, 4}, {-1, -3}, {10, -5}}));
}

// The rows sit on the edges: ids run to 14 in TOP, 15 in UPPER and 6 in MIDDLE_TOUCH, so each of
// these is asked for the next one. The others give a type with an empty list or one outside the
// lists, which must be turned away before it is used as an index.
TEST_F(EntryPathTable, GroupIndexIsMinusOneWhereThereIsNoGroup) {
    const struct {
        ENTRYTYPE type;
        int group;
    } cases[] = {{TOP, 15}, {TOP, -1}, {UPPER, 16}, {MIDDLE_TOUCH, 7},
                 {static_cast<ENTRYTYPE>(5), 0}, {NONE, 0}, {MAX, 0}, {static_cast<ENTRYTYPE>(-7), 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(XDatabaseEntryPath::GetPathGroupIndex(c.type, c.group), -1)
            << "type " << Name(c.type) << " group " << c.group;
    }
}

// A caller gets a list it can loop over even when the path is missing, and the log entry is the
// only sign of it. The rows miss on type, group or sub index: TOP group 0 holds four paths, so sub
// 4 is the first one that fails, and UPPER group 15 holds one, so sub 1 does.
TEST_F(EntryPathTable, PathsThatDoNotExistAreLoggedAndEmpty) {
    const struct {
        ENTRYTYPE type;
        int group, sub;
    } cases[] = {{TOP, 15, 0},  {TOP, 0, 4},  {TOP, 0, -1}, {UPPER, 15, 1},    {static_cast<ENTRYTYPE>(5), 0, 0},
                 {NONE, -1, -1}, {MAX, 0, 0}, {UPPER_TOUCH, -1, 0}, {TOP, 7, 1000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "path " << Name(c.type) << "/" << c.group << "/" << c.sub);
        for (FLAG flags : {FLAG::NONE, FLAG::FLIPX | FLAG::REV}) {
            // Created anew for each lookup, so the count of 1 below belongs to a single call. A
            // flagged lookup must report the missing path once as well, not again when it makes
            // its copy.
            LogCapture log;
            const auto path = XDatabaseEntryPath::GetEntryPath(c.type, c.group, c.sub, flags);
            // Stops the test on null, since the next line reads through the pointer.
            ASSERT_NE(path, nullptr);
            EXPECT_TRUE(path->empty());
            EXPECT_EQ(log.CountErrors(), 1);
        }
    }
}

namespace {

// Files extra paths under a TOP group id the table lacks and takes that group away again.
class EntryPathFiling : public EntryPathTable {
protected:
    // Runs even when an ASSERT has ended the test early. Without it the extra group would stay in
    // the shared table, and the tests that count 15 groups in TOP and 92 in all would depend on
    // the order of the run.
    void TearDown() override {
        auto& groups = XDatabaseEntryPath::m_pathGroupList[static_cast<size_t>(TOP)];
        std::erase_if(groups, [](const auto& group) { return group->m_groupId == NEW_GROUP; });
    }
    // Must stay an id the built table does not use for TOP, now 0 to 14. Otherwise the tests would
    // add to a real group and TearDown would remove it with its own paths.
    static constexpr int NEW_GROUP = 40;
};

}  // namespace

// The first call creates the group and the second finds it by its id and appends, so the list of
// groups grows by one and the paths get sub indices 0 and 1.
TEST_F(EntryPathFiling, AnExistingGroupTakesTheNextSubIndex) {
    const size_t groupsBefore = Groups(TOP).size();
    XDatabaseEntryPath::AddEntryPath(TOP, NEW_GROUP, {{-1, 16}, {0, 0}, {1, 16}});
    XDatabaseEntryPath::AddEntryPath(TOP, NEW_GROUP, {{-3, 16}, {0, -2}, {3, 16}});
    ASSERT_EQ(Groups(TOP).size(), groupsBefore + 1);
    // Shows that an index is a position and not an id: with 15 groups filed before, id 40 is found
    // at index 15.
    EXPECT_EQ(XDatabaseEntryPath::GetPathGroupIndex(TOP, NEW_GROUP), static_cast<int>(groupsBefore));
    EXPECT_EQ(Groups(TOP).back()->m_pathInfoList.size(), 2u);
    EXPECT_EQ(Read(TOP, NEW_GROUP, 1), (Path{{-3, 16}, {0, -2}, {3, 16}}));
    // A group created by filing gets the base line of its type as well, 0 for TOP, so y 16 becomes
    // -16 and 0 stays 0.
    EXPECT_EQ(Read(TOP, NEW_GROUP, 0, FLAG::FLIPY), (Path{{-1, -16}, {0, 0}, {1, -16}}));
    // The groups of the table keep their positions.
    EXPECT_EQ(XDatabaseEntryPath::GetPathGroupIndex(TOP, 14), 14);
}

// Each refused call logs one error, hence two. The outer list must not grow to make room for the
// type, since its size of 10 is part of what the other tests check.
TEST_F(EntryPathFiling, ATypeWithoutAGroupListIsLoggedAndFilesNothing) {
    LogCapture log;
    XDatabaseEntryPath::AddEntryPath(NONE, 0, {{0, 0}, {1, 1}, {2, 2}});
    XDatabaseEntryPath::AddEntryPath(MAX, 0, {{0, 0}, {1, 1}, {2, 2}});
    EXPECT_EQ(log.CountErrors(), 2);
    EXPECT_EQ(XDatabaseEntryPath::m_pathGroupList.size(), 10u);
    EXPECT_EQ(XDatabaseEntryPath::GetPathGroupIndex(NONE, 0), -1);
}

TEST_F(EntryPathTable, EveryPathTheStagesNameExists) {
    // Lives across the whole walk, so the zero at the end speaks for the lookups of the entire
    // campaign.
    LogCapture log;
    int formations = 0;
    for (const auto& episode : BuiltCampaign::Episodes()) {
        for (const auto& stage : episode->m_stageList) {
            for (const auto& wave : stage->m_waveList) {
                for (const auto& f : wave->m_formationList) {
                    // Home formations are skipped because they don't fly in along a path of this
                    // table.
                    if (!f->IsFlyAway()) continue;
                    ++formations;
                    const auto path = XDatabaseEntryPath::GetEntryPath(f->m_entryPathType, f->m_entryPathGroupId,
                                                                       f->m_entryPathSubIndex, f->m_entryPathFlags);
                    // Three points is the shortest path in the table, as in UPPER 0/0. A missing
                    // path comes back empty and fails here with its name, while the log count
                    // below only tells that something was missing.
                    EXPECT_GE(path->size(), 3u) << "path " << Name(f->m_entryPathType) << "/" << f->m_entryPathGroupId
                                                << "/" << f->m_entryPathSubIndex;
                }
            }
        }
    }
    // Guards against a walk that passes because it visited little or nothing. Of the 55 wave
    // stages 54 have two pairs, or four fly formations, and stage 5-11 has three pairs, or six: 54
    // * 4 + 6 = 222.
    EXPECT_EQ(formations, 222);
    EXPECT_EQ(log.CountErrors(), 0);
}
