/*
 * Feeds small atlas lists and layout texts to LayoutTable and checks the regions, glyph grids,
 * generated C++ header text and error messages that come out. Where a list is used it is parsed
 * before the layout, because the layout's atlas lines are then held against the listed names and
 * sizes. Good input is inspected through Find and HeaderText; bad input must return false and
 * leave a message containing the expected fragment. Every case works on a fresh table, so no names
 * carry over from one to the next. The last test puts the repository's own two tables through the
 * same parser.
 */
#include <gtest/gtest.h>

#include <string>

#include "LayoutTable.h"

namespace {
// The mistake cases below depend on Chara being exactly 256 by 128. Hud never gets a layout block,
// which is what lets the first test show that listing an atlas is enough.
const char* const kList = "Chara 256 128\nHud 64 64\n";

TEST(LayoutTable, RegionsFramesAndGlyphGridsAsWritten) {
    LayoutTable table;
    std::string error;
    ASSERT_TRUE(table.ParseAtlasList(kList, "list", error)) << error;
    // Walk covers x 16 to 111 (three columns of 32), so Digits at 112 touches it without
    // overlapping. The layout parser itself sees a backslash before the inner quote, which makes
    // the map five characters long, in a grid of six cells.
    ASSERT_TRUE(table.ParseLayout("atlas Chara 256 128\n"
                                  "region Walk 16 8 32 40 5 3 enemy \"a walker\" colour=#ff0000\n"
                                  "glyphs Digits 112 0 30 60 3 2 \"digits\" map=\"0123\\\"\"\n",
                                  "layout", error))
        << error;
    const LayoutAtlas* chara = table.Find("Chara");
    ASSERT_NE(chara, nullptr);
    ASSERT_EQ(chara->regions.size(), 2u);
    const LayoutRegion& walk = chara->regions[0];
    // Three to a row, the fourth and fifth frames on the row above.
    EXPECT_EQ(walk.FrameX(2), 80);
    EXPECT_EQ(walk.FrameY(2), 8);
    // Frame 4 lies in column 4 mod 3 = 1 and row 4 div 3 = 1, giving x = 16 + 32 = 48 and y = 8 +
    // 40 = 48.
    EXPECT_EQ(walk.FrameX(4), 48);
    EXPECT_EQ(walk.FrameY(4), 48);
    // The extent is the full grid, 3 * 32 by 2 * 40, even though the upper row holds only two
    // frames.
    EXPECT_EQ(walk.extentWidth(), 96);
    EXPECT_EQ(walk.extentHeight(), 80);
    EXPECT_EQ(walk.options.at("colour"), "#ff0000");
    EXPECT_EQ(chara->regions[1].characterMap, "0123\"");
    EXPECT_NE(table.Find("Hud"), nullptr) << "listed atlases exist without a layout block";

    const std::string header = table.HeaderText();
    EXPECT_NE(header.find("inline constexpr AtlasRegion Walk{16, 8, 32, 40, 5, 3};"), std::string::npos);
    // The quote in the map has to be escaped again here, or the generated string literal would end
    // too early.
    EXPECT_NE(header.find("inline constexpr AtlasGlyphs Digits{112, 0, 30, 60, 3, 2, \"0123\\\"\"};"),
              std::string::npos);
    EXPECT_NE(header.find("PATH = \"Atlas/Hud.png\""), std::string::npos);
    EXPECT_NE(header.find("inline constexpr AtlasSheet SHEET{PATH, WIDTH, HEIGHT};"), std::string::npos);
}

// Every mistake is reported with its line, so that a wrong table stops the build instead of
// giving pictures that the code's coordinates miss.
TEST(LayoutTable, MistakesStopWithTheirLine) {
    // The expected text is a fragment of the message. Where it starts with "layout:N:", N counts
    // from 1 within that case's text.
    struct Case {
        const char* layout;
        const char* expected;
    };
    // Several cases sit on an edge. A 16 by 16 region at 0,0 ends at pixel 15, so a neighbour at
    // 15,15 shares one pixel with it. Four such frames in two columns reach up to row 31, so the
    // overlap check has to use the whole grid and not one frame. Three columns of 2000000000 make
    // 6000000000, which needs more than 32 bits to be found too wide.
    const Case cases[] = {
        {"region A 0 0 8 8 1 1 fill \"x\"\n", "layout:1: a region before any atlas"},
        {"atlas Chara 256 256\n", "layout:1: atlas Chara is 256 x 256 here but 256 x 128"},
        {"atlas Other 64 64\n", "layout:1: atlas Other is not in the atlas list"},
        {"atlas Chara 256 128\nregion A 0 0 8 8 1 1 fill\n", "layout:2: expected region NAME"},
        {"atlas Chara 256 128\nregion A 0 0 8 eight 1 1 fill \"x\"\n", "layout:2: height \"eight\""},
        {"atlas Chara 256 128\nregion A 0 0 8 8 1 1 sparkle \"x\"\n", "unknown kind \"sparkle\""},
        {"atlas Chara 256 128\nregion A 0 0 8 8 1 1 fill \"x\"\nregion A 8 0 8 8 1 1 fill \"y\"\n",
         "layout:3: Chara.A: named twice (first on line 2)"},
        {"atlas Chara 256 128\nregion A 0 0 16 16 1 1 fill \"x\"\nregion B 15 15 8 8 1 1 fill \"y\"\n",
         "layout:3: Chara.B: overlaps A (line 2)"},
        {"atlas Chara 256 128\nregion A 0 0 16 16 4 2 fill \"x\"\nregion B 0 31 8 8 1 1 fill \"y\"\n",
         "Chara.B: overlaps A"},
        {"atlas Chara 256 128\nregion A 200 0 16 16 4 4 fill \"x\"\n", "Chara.A: reaches beyond the 256 x 128 atlas"},
        {"atlas Chara 256 128\nregion A 0 0 2147483647 16 1 1 fill \"x\"\n", "reaches beyond"},
        {"atlas Chara 256 128\nregion A 0 0 2000000000 2000000000 3 2 fill \"x\"\n", "reaches beyond"},
        {"atlas Chara 256 128\nregion A 0 -1 8 8 1 1 fill \"x\"\n", "position at least 0"},
        {"atlas Chara 256 128\nregion A 0 0 8 8 2 3 fill \"x\"\n", "1 to frames columns"},
        {"atlas Chara 256 128\nregion A 0 0 8 8 0 1 fill \"x\"\n", "at least one frame"},
        {"atlas Chara 256 128\nregion 9A 0 0 8 8 1 1 fill \"x\"\n", "letters, digits and _"},
        {"atlas Chara 256 128\nregion A 0 0 8 8 1 1 caption \"x\"\n", "a caption needs text="},
        {"atlas Chara 256 128\nglyphs F 0 0 30 40 4 1 \"f\" map=\"0123\"\n", "whole cells"},
        {"atlas Chara 256 128\nglyphs F 0 0 32 40 4 1 \"f\" map=\"01234\"\n", "1 to 4 characters"},
        {"atlas Chara 256 128\nglyphs F 0 0 32 40 4 1 \"f\" map=\"ab\"\n", "without blanks or lower case"},
        {"atlas Chara 256 128\nglyphs F 0 0 32 40 4 1 \"f\"\n", "1 to 4 characters"},
        {"atlas Chara 256 128\nglyphs F 0 0 2000000000 2000000000 2000000000 2000000000 \"f\" map=\"01\"\n",
         "reaches beyond"},
        {"atlas Chara 256 128\nglyphs F 0 0 2000000000 2000000000 2000000000 2000000000 \"f\"\n",
         "1 to 4000000000000000000 characters"},
        {"atlas Chara 256 128\nregion A 0 0 8 8 1 1 fill \"x\n", "layout:2: a quote is not closed"},
        {"atlas Chara 256 128\nregion A 0 0 8 8 1 1 fill colour=#fff \"x\"\n", "options come last"},
        {"atlas Chara 256 128\nsprite A 0 0 8 8\n", "\"sprite\" is neither atlas, region nor glyphs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        LayoutTable table;
        std::string error;
        ASSERT_TRUE(table.ParseAtlasList(kList, "list", error));
        EXPECT_FALSE(table.ParseLayout(c.layout, "layout", error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(LayoutTable, AtlasListMistakes) {
    const std::pair<const char*, const char*> cases[] = {
        {"Chara 256\n", "list:1: expected NAME WIDTH HEIGHT"},
        {"Chara 0 128\n", "a size of 1 to 16384"},
        {"Chara 99999 128\n", "a size of 1 to 16384"},
        {"Chara 8 8\n# the same again\nChara 8 8\n", "list:3: atlas Chara is listed twice"},
    };
    for (const auto& [list, expected] : cases) {
        SCOPED_TRACE(list);
        LayoutTable table;
        std::string error;
        EXPECT_FALSE(table.ParseAtlasList(list, "list", error));
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

TEST(LayoutTable, WithoutAListTheLayoutDeclaresItsAtlases) {
    LayoutTable table;
    std::string error;
    // With no list parsed, the atlas line supplies the size itself instead of being refused as
    // unlisted. The region fills all 32 by 32 pixels, so reaching the border exactly is still
    // allowed.
    ASSERT_TRUE(table.ParseLayout("atlas Solo 32 32\nregion A 0 0 32 32 1 1 fill \"x\"\n", "layout", error)) << error;
    ASSERT_NE(table.Find("Solo"), nullptr);
    EXPECT_EQ(table.Find("Solo")->width, 32);
}

// The tables of the repository themselves.
TEST(LayoutTable, TheGameTablesAreValid) {
    LayoutTable table;
    std::string error;
    ASSERT_TRUE(table.LoadAtlasList(std::string(VORLU_SOURCE_DIR) + "/assets/atlases.txt", error)) << error;
    ASSERT_TRUE(table.LoadLayout(std::string(VORLU_SOURCE_DIR) + "/assets/atlas_layout.txt", error)) << error;
}
}  // namespace
