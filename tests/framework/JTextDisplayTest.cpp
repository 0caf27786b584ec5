/*
 * Checks the grid arithmetic that cuts a font region into cells, then the text display built on
 * it. A display is used in a fixed order: Create names the layer, character map and region,
 * SetMaxTextLength builds one glyph sprite per slot, SetText fills the slots, and Transform lays
 * them out. Results are read back from the glyph quads through DrawnGlyph, so the tests see what
 * would be drawn. Grid tests concentrate on empty, negative and overflowing input; display tests
 * on alignment, spacing, scaling, rebuilds and release of quads.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GlyphTestSupport.h"
#include "support/LogCapture.h"
#include "framework/JCharGrid.h"
#include "framework/JTextDisplay.h"

namespace {
using HALIGN = JScreenObj::HALIGN;

// The HUD's digit strip: 13 cells of 32 x 40 running up one column.
constexpr char kStripMap[] = "0123456789/-+";
constexpr JIntVector2 kStripPos{100, 20};
constexpr JIntVector2 kStripSize{32, 520};
// One column of 13 rows: 520 / 13 = 40 pixels of height per cell.
constexpr JIntVector2 kStripGrid{1, 13};

// Letters in a wide grid: 8 cells of 24 x 30 in two rows.
constexpr char kLetterMap[] = "ABCDEFGH";
constexpr JIntVector2 kLetterPos{0, 300};
constexpr JIntVector2 kLetterSize{192, 60};
// 192 / 8 = 24 and 60 / 2 = 30 give the cell size.
constexpr JIntVector2 kLetterGrid{8, 2};

// Members are built in this order and destroyed in reverse, so the font layer exists before a test
// calls Create, and the scene outlives the text that holds quads in it.
struct TextFixture : ::testing::Test {
    SpriteTestScene scene;
    HostSpriteLayer& layer = AddFontLayer(scene);
    JTextDisplay text{scene.manager()};

    // Create has to come first, because the glyph sprites built by SetMaxTextLength need its layer
    // and grid.
    void CreateStrip(int slots) {
        text.Create(kFontLayer, kStripMap, kStripPos, kStripSize, kStripGrid);
        text.SetMaxTextLength(slots);
    }
    // Returns the x centres of the visible glyphs in slot order. Blank ones are skipped, so an
    // index into the result is not always a slot index.
    std::vector<float> Centres() {
        std::vector<float> out;
        for (int i = 0; i < text.NumSpriteChars(); ++i)
            if (const GlyphQuad g = DrawnGlyph(text, i); g.shown) out.push_back(g.centreX);
        return out;
    }
};
}  // namespace

TEST(JCharGrid, CellSizeGuardsEmptyAndNegativeCounts) {
    struct Case {
        JIntVector2 uvSize, grid, cell;
        int count;
    };
    // A zero column or row count gives 0 for that axis and leaves the other one intact. The total
    // is 0 as soon as one count isn't positive, and 100000 * 100000, which exceeds an int, is held
    // at INT_MAX.
    const Case cases[] = {
        {{32, 520}, {1, 13}, {32, 40}, 13},
        {{100, 30}, {3, 1}, {33, 30}, 3},  // truncated
        {{-50, 20}, {2, 1}, {-25, 20}, 2},
        {{32, 520}, {0, 13}, {0, 40}, 0},
        {{32, 520}, {1, 0}, {32, 0}, 0},
        {{INT_MIN, 8}, {-1, 2}, {0, 4}, 0},  // INT_MIN / -1 would overflow
        {{10, 10}, {100000, 100000}, {0, 0}, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uvSize.ToString() + " / " + c.grid.ToString());
        EXPECT_EQ(JCharGrid::CellSize(c.uvSize, c.grid), c.cell);
        EXPECT_EQ(JCharGrid::CellCount(c.grid), c.count);
    }
}

// With more rows than columns, cells are numbered up a column first; otherwise along a row first.
// For {2, 3}, cell 3 is column 1, row 0: (5 + 10, 7). For {3, 2}, cell 4 is column 1, row 1: (5 +
// 10, 7 + 20).
TEST(JCharGrid, TallGridsRunUpTheColumnsOthersAlongTheRows) {
    struct Case {
        JIntVector2 grid;
        int k;
        JIntVector2 pos;
    };
    const JIntVector2 cell{10, 20};
    const Case cases[] = {
        {{1, 13}, 0, {5, 7}},      {{1, 13}, 12, {5, 247}},  // '0' lowest, '+' highest
        {{2, 3}, 2, {5, 47}},      {{2, 3}, 3, {15, 7}},     // up the first column, then the next
        {{3, 2}, 2, {25, 7}},      {{3, 2}, 4, {15, 27}},    // along the lowest row, then up
        {{2, 2}, 2, {5, 27}},                                // a square grid runs along the rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid.ToString() + " cell " + std::to_string(c.k));
        EXPECT_EQ(JCharGrid::CellPos(c.k, {5, 7}, cell, c.grid), c.pos);
    }
}

TEST(JCharGrid, CellPositionsStayWithinTheIntRange) {
    struct Case {
        int k;
        JIntVector2 uvPos, cell, grid, pos;
    };
    // Cell 9 in a single row starts 9 * 32 = 288 pixels along, which from INT_MAX - 288 lands
    // exactly on INT_MAX. Further out, the sum must be held at the limit, since signed overflow is
    // undefined in C++.
    const Case cases[] = {
        {9, {INT_MAX - 288, 0}, {32, 40}, {10, 1}, {INT_MAX, 0}},      // the last cell ends the range exactly
        {9, {INT_MAX - 10, 0}, {32, 40}, {10, 1}, {INT_MAX, 0}},       // beyond it: kept at the edge
        {12, {0, INT_MAX - 100}, {32, 40}, {1, 13}, {0, INT_MAX}},     // up a tall column
        {1, {INT_MIN + 5, 3}, {-25, 20}, {2, 1}, {INT_MIN, 3}},        // a negative region below the range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uvPos.ToString() + " cell " + std::to_string(c.k));
        EXPECT_EQ(JCharGrid::CellPos(c.k, c.uvPos, c.cell, c.grid), c.pos);
    }
    // The far edge counts: INT_MAX - 32 + 32 still fits, and starting one pixel later doesn't. A
    // negative size is checked against the lower limit in the same way.
    EXPECT_TRUE(JCharGrid::FitsIntRange({INT_MAX - 32, 0}, {32, 40}));
    EXPECT_FALSE(JCharGrid::FitsIntRange({INT_MAX - 31, 0}, {32, 40}));
    EXPECT_FALSE(JCharGrid::FitsIntRange({0, INT_MIN}, {32, -1}));
}

TEST_F(TextFixture, GlyphRegionBeyondTheIntRangeIsReportedAndCutSafely) {
    LogCapture log;
    // The strip is 520 high but starts 100 below the limit, so its upper cells can't be expressed
    // as ints.
    text.Create(kFontLayer, kStripMap, {0, INT_MAX - 100}, kStripSize, kStripGrid);
    // Stops the test if nothing was logged, as the next line indexes the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("[ERROR] JTextDisplay.Create"), std::string::npos);
    text.SetMaxTextLength(2);
    // The error doesn't cancel the build: 13 frames are still cut, with the unreachable cells held
    // at the edge, and both characters are drawn.
    EXPECT_EQ(text.SpriteChar(0)->GetNumUVFrames(), 13);
    text.SetText("+0");
    text.Transform();
    EXPECT_EQ(Centres().size(), 2u);
}

TEST_F(TextFixture, GlyphsAreCutIntoOneFramePerCell) {
    CreateStrip(1);
    const JSpriteChar& glyph = *text.SpriteChar(0);
    EXPECT_EQ(glyph.GetNumUVFrames(), 13);
    EXPECT_EQ(glyph.GetUVSize(), JIntVector2(32, 40));
    EXPECT_EQ(glyph.GetSize(), Vector2(32, 40));

    // '+' is at index 12 of the map, so its cell starts at 20 + 12 * 40 = 500 in the atlas.
    text.SetText("+");
    text.Transform();
    // The highest cell, in atlas units of the 512 x 512 texture.
    EXPECT_EQ(layer.GetUV(glyph.Quad()), Vector2(100.0f / 512, 500.0f / 512));
    EXPECT_EQ(layer.GetUVDimensions(glyph.Quad()), Vector2(32.0f / 512, 40.0f / 512));
    text.SetText("0");
    text.Transform();
    EXPECT_EQ(layer.GetUV(glyph.Quad()), Vector2(100.0f / 512, 20.0f / 512));
}

TEST_F(TextFixture, LayoutPlacesAdvancesAndGapsByAlignment) {
    struct Case {
        HALIGN align;
        float x;
        std::vector<float> centres;
        float x0, x1;
    };
    // Three advances of 21 and two gaps of -3 make 57. The step between centres is 21 - 3 = 18,
    // and the first centre is half an advance, 10.5, from the left edge: 100 + 10.5, -28.5 + 10.5
    // and -57 + 10.5.
    const Case cases[] = {
        {HALIGN::LEFT, 100, {110.5f, 128.5f, 146.5f}, 100, 157},
        {HALIGN::CENTER, 0, {-18, 0, 18}, -28.5f, 28.5f},
        {HALIGN::RIGHT, 0, {-46.5f, -28.5f, -10.5f}, -57, 0},
    };
    CreateStrip(3);
    text.SetCharWidth(21);
    text.SetGapWidth(-3);
    text.SetText("123");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        text.SetAlignH(c.align);
        text.SetPos(c.x, 50);
        text.Transform();
        EXPECT_FLOAT_EQ(text.GetDisplayWidth(), 57);
        EXPECT_FLOAT_EQ(text.GetDisplayPosX0(), c.x0);
        EXPECT_FLOAT_EQ(text.GetDisplayPosX1(), c.x1);
        const std::vector<float> centres = Centres();
        // Has to be an ASSERT: the loop below indexes both lists with one counter.
        ASSERT_EQ(centres.size(), c.centres.size());
        for (size_t i = 0; i < centres.size(); ++i) EXPECT_FLOAT_EQ(centres[i], c.centres[i]) << "glyph " << i;
        // A glyph is drawn one cell large whatever the advance.
        EXPECT_FLOAT_EQ(DrawnGlyph(text, 1).width, 32);
        EXPECT_FLOAT_EQ(DrawnGlyph(text, 1).centreY, 50);
    }
}

TEST_F(TextFixture, EmptySlotsTakeNoRoomUnknownCharactersKeepTheirs) {
    CreateStrip(6);
    text.SetCharWidth(20);
    text.SetGapWidth(2);
    text.SetAlignH(HALIGN::LEFT);

    // "1 2" with no space in the map: the space is blank but advances like a character.
    text.SetText("1 2");
    text.Transform();
    // The space counts as a full character, unlike the three unused slots after it, which add
    // neither width nor gap.
    EXPECT_FLOAT_EQ(text.GetDisplayWidth(), 3 * 20 + 2 * 2);
    EXPECT_FALSE(DrawnGlyph(text, 1).shown);
    // The '2' starts after two advances and two gaps, 2 * (20 + 2) = 44, and its centre is 10
    // further.
    EXPECT_EQ(Centres(), (std::vector<float>{10, 54}));
    for (int i = 3; i < 6; ++i) EXPECT_FALSE(DrawnGlyph(text, i).shown) << "empty slot " << i;

    // A buffer of empty slots: width 0, nothing drawn, both edges at the anchor.
    text.SetPosOffset(5, 0);
    text.SetScale(2, 1);
    text.SetAlignH(HALIGN::RIGHT);
    text.SetText("");
    text.Transform();
    EXPECT_FLOAT_EQ(text.GetDisplayWidth(), 0);
    EXPECT_TRUE(Centres().empty());
    EXPECT_FLOAT_EQ(text.GetDisplayPosX0(), 10);
    EXPECT_FLOAT_EQ(text.GetDisplayPosX1(), 10);
}

// 'X' is at index 13, while the 13 cells end at index 12. It is found in the map but has no frame,
// so it is treated like an unknown character.
TEST_F(TextFixture, CharacterBeyondTheGridCellsIsBlankButAdvances) {
    // The map names one character more than the grid has cells.
    text.Create(kFontLayer, "0123456789/-+X", kStripPos, kStripSize, kStripGrid);
    text.SetMaxTextLength(3);
    text.SetAlignH(HALIGN::LEFT);
    text.SetText("1X2");
    text.Transform();
    EXPECT_FALSE(DrawnGlyph(text, 1).shown);
    // The blank keeps its 32 pixels, so '2' starts at 64 and is centred at 80.
    EXPECT_EQ(Centres(), (std::vector<float>{16, 80}));
    EXPECT_FLOAT_EQ(text.GetDisplayWidth(), 96);
}

TEST_F(TextFixture, TextIsUpperCasedWidthFactorsAreKeyedAsPassed) {
    text.Create(kFontLayer, "AB.", {0, 0}, {72, 30}, {3, 1});
    text.SetNewText("ab");
    EXPECT_EQ(VisibleText(text), "AB");
    // SetNewText makes as many slots as the text has characters, so no SetMaxTextLength is needed
    // before it.
    EXPECT_EQ(text.NumSpriteChars(), 2);

    text.SetWidthScaleOfCharacter(u'a', 0.5f);
    // The text was stored as "AB" and factors are looked up by the stored character, so a key of
    // 'a' is never matched and the width stays 2 * 24 = 48.
    EXPECT_FLOAT_EQ(text.FindDisplayWidth(), 48) << "a factor for lower-case a never applies";
    text.SetWidthScaleOfCharacter(u'A', 0.5f);
    // Now A takes 12 and B 24. FindDisplayWidth works the width out directly, without a Transform.
    EXPECT_FLOAT_EQ(text.FindDisplayWidth(), 36);

    // One character has no gap; '.' at 0.6 of 21 takes 12.6 plus its gap, drawn a full cell wide.
    text.SetCharWidth(21);
    text.SetGapWidth(-3);
    text.SetWidthScaleOfCharacter(u'.', 0.6f);
    text.SetNewText(".");
    EXPECT_FLOAT_EQ(text.FindDisplayWidth(), 12.6f);
    text.SetNewText("B.B");
    text.SetAlignH(HALIGN::LEFT);
    text.Transform();
    EXPECT_FLOAT_EQ(text.GetDisplayWidth(), 21 + 12.6f + 21 - 6);
    // The dot starts at 21 - 3 = 18 and is centred in its reduced advance of 12.6, not in its
    // drawn width of 24.
    EXPECT_FLOAT_EQ(DrawnGlyph(text, 1).centreX, 18 + 6.3f);
    EXPECT_FLOAT_EQ(DrawnGlyph(text, 1).width, 24);
    EXPECT_FLOAT_EQ(DrawnGlyph(text, 2).centreX, 18 + 12.6f - 3 + 10.5f);
}

TEST_F(TextFixture, LayoutWaitsForTransformAndOnlyChangesMarkIt) {
    CreateStrip(2);
    // Clears the marks left by the build, so what follows depends on SetText alone.
    text.Transform();
    text.SetText("12");
    EXPECT_TRUE(Centres().empty()) << "nothing is laid out before Transform";
    text.Transform();
    EXPECT_EQ(Centres().size(), 2u);
    EXPECT_FALSE(text.TransformNeeded());

    // Setting what is already there marks nothing.
    text.SetPos(0, 0);
    text.SetScale(1, 1);
    text.SetScaleOffset(1, 1);
    text.SetPosOffset(0, 0);
    text.SetAlignH(HALIGN::CENTER);
    text.SetAlpha(1);
    text.SetColor(1, 1, 1);
    text.Show(true);
    text.SetDrawLayerOffset(7);
    EXPECT_FALSE(text.TransformNeeded());

    // These mark every time.
    text.SetCharWidth(32);
    EXPECT_TRUE(text.TransformNeeded());
    text.Transform();
    text.SetText("12");
    EXPECT_TRUE(text.TransformNeeded());
}

TEST_F(TextFixture, CreateResetsTheCharacterWidthAndSpacingUsesTheCell) {
    text.Create(kFontLayer, kLetterMap, kLetterPos, kLetterSize, kLetterGrid);
    EXPECT_FLOAT_EQ(text.GetCharWidth(), 24);
    EXPECT_FLOAT_EQ(text.GetCharHeight(), 30);
    // Spacing is a fraction of the cell width: -0.2 * 24 = -4.8.
    text.SetSpacing(-0.2f);
    EXPECT_FLOAT_EQ(text.GetGapWidth(), -4.8f);
    text.SetCharWidth(40);
    text.SetScale(2, 3);
    text.SetScaleOffset(0.5f, 1);
    // The width is reported as set, without scale, while the height is the cell height times both
    // y scales: 30 * 3 * 1 = 90.
    EXPECT_FLOAT_EQ(text.GetCharWidth(), 40);
    EXPECT_FLOAT_EQ(text.GetCharHeight(), 90);
    // A width chosen for the old font must not carry over, so Create puts it back to the new cell
    // width.
    text.Create(kFontLayer, kStripMap, kStripPos, kStripSize, kStripGrid);
    EXPECT_FLOAT_EQ(text.GetCharWidth(), 32);
}

TEST_F(TextFixture, GlyphsOfEarlierSlotsLieOnHigherDrawLayers) {
    CreateStrip(3);
    text.SetDrawLayerOffset(100);
    std::vector<int> layers;
    for (int i = 0; i < 3; ++i) layers.push_back(text.SpriteChar(i)->GetDrawLayer());
    // Slot i gets the base plus the number of slots after it: 100 + 2, 100 + 1, 100 + 0.
    EXPECT_EQ(layers, (std::vector<int>{102, 101, 100}));

    // Set before the glyphs exist, the base is used by the build.
    JTextDisplay other(scene.manager());
    other.Create(kFontLayer, kStripMap, kStripPos, kStripSize, kStripGrid);
    other.SetDrawLayerOffset(40);
    other.SetMaxTextLength(2);
    EXPECT_EQ(other.SpriteChar(0)->GetDrawLayer(), 41);
    EXPECT_EQ(other.SpriteChar(1)->GetDrawLayer(), 40);
    other.Destroy();

    // An offset at the end of the int range saturates instead of overflowing.
    text.SetDrawLayerOffset(INT_MAX - 1);
    EXPECT_EQ(text.SpriteChar(0)->GetDrawLayer(), INT_MAX);
    EXPECT_EQ(text.SpriteChar(1)->GetDrawLayer(), INT_MAX);
    EXPECT_EQ(text.SpriteChar(2)->GetDrawLayer(), INT_MAX - 1);
}

TEST_F(TextFixture, SlotCountCutsTextAndARebuildClearsIt) {
    CreateStrip(5);
    text.SetText("1234567");
    EXPECT_EQ(VisibleText(text), "12345");

    text.Transform();
    text.SetMaxTextLength(4);
    text.Transform();
    // A rebuild empties the text: four slots, each holding NULLCHAR.
    EXPECT_EQ(text.Text(), std::u16string(4, JTextDisplay::NULLCHAR));
    EXPECT_TRUE(Centres().empty()) << "nothing shows until SetText again";
    EXPECT_EQ(layer.QuadCount(), 4u) << "the old glyphs gave their quads back";

    // Removes the slots and their quads but remembers the maximum length of 4.
    text.ClearText();
    EXPECT_EQ(text.NumSpriteChars(), 0);
    EXPECT_EQ(text.GetMaxTextLength(), 4);
    EXPECT_EQ(layer.QuadCount(), 0u);
}

TEST_F(TextFixture, HiddenDisplayHidesGlyphsAndKeepsItsEdges) {
    CreateStrip(3);
    text.SetAlignH(HALIGN::LEFT);
    text.SetText("12");
    text.Transform();
    text.Show(false);
    text.SetText("123");
    text.SetPos(200, 0);
    text.Transform();
    // A Transform while hidden updates the width for "123", 3 * 32 = 96, but keeps the edges 0 and
    // 64 of the last layout that was shown.
    EXPECT_TRUE(Centres().empty());
    EXPECT_FLOAT_EQ(text.GetDisplayWidth(), 96);
    EXPECT_FLOAT_EQ(text.GetDisplayPosX0(), 0);
    EXPECT_FLOAT_EQ(text.GetDisplayPosX1(), 64);

    text.Show(true);
    // Showing alone isn't enough here; this Transform places the glyphs at the position set while
    // hidden: 200 + 16 = 216, and the right edge at 200 + 96 = 296.
    text.Transform();
    EXPECT_EQ(Centres(), (std::vector<float>{216, 248, 280}));
    EXPECT_FLOAT_EQ(text.GetDisplayPosX1(), 296);
}

TEST_F(TextFixture, ColourAndAlphaReachEveryGlyph) {
    CreateStrip(2);
    text.SetText("12");
    text.SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(text.GetTextColor().a, 1);
    text.SetAlpha(-0.2f);
    EXPECT_FLOAT_EQ(text.GetTextColor().a, 0);
    text.SetAlpha(0.25f);
    text.SetColor(Color(0.5f, 0.25f, 1.0f, 0.9f));
    // The 0.9 inside the passed colour is dropped, so a fade in progress isn't disturbed by a
    // change of tint.
    EXPECT_FLOAT_EQ(text.GetTextColor().a, 0.25f) << "SetColor(Color) leaves the alpha";
    text.Transform();
    for (int i = 0; i < 2; ++i) {
        const Color c = layer.GetColor(text.SpriteChar(i)->Quad());
        EXPECT_EQ(c, Color(0.5f, 0.25f, 1.0f, 0.25f)) << "glyph " << i;
    }
}

TEST_F(TextFixture, ScaleAndOffsetsScaleAdvancesGapAndWidth) {
    CreateStrip(2);
    text.SetCharWidth(20);
    text.SetGapWidth(4);
    text.SetAlignH(HALIGN::LEFT);
    text.SetText("12");
    text.SetScale(2, 1);
    text.SetScaleOffset(1, 0.5f);
    text.SetPos(10, 100);
    text.SetPosOffset(3, 8);
    text.Transform();
    // The x scale is 2 * 1, applied to both advances and the gap.
    EXPECT_FLOAT_EQ(text.GetDisplayWidth(), 2 * (20 + 20 + 4));
    // The position itself isn't scaled but its offset is: 10 + 3 * 2 = 16.
    EXPECT_FLOAT_EQ(text.GetDisplayPosX0(), 16);
    // The first centre is 16 + 20 = 36; the next is one scaled advance plus gap further, 2 * (20 +
    // 4) = 48.
    EXPECT_EQ(Centres(), (std::vector<float>{36, 84}));
    const GlyphQuad g = DrawnGlyph(text, 0);
    // In y the scale is 1 * 0.5, so 100 + 8 * 0.5 = 104, and the 40-pixel cell is drawn 20 high.
    // The drawn width comes from the cell, 32 * 2 = 64, not from the character width of 20.
    EXPECT_FLOAT_EQ(g.centreY, 104);
    EXPECT_FLOAT_EQ(g.width, 64);
    EXPECT_FLOAT_EQ(g.height, 20);
}

TEST_F(TextFixture, GridWithoutCellsIsReportedAndDrawsNothing) {
    LogCapture log;
    // Zero columns leave no cells and a cell width of 0. Create logs the error, and later calls
    // still work, with widths and gaps that come out as 0.
    text.Create(kFontLayer, kStripMap, kStripPos, kStripSize, {0, 13});
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines()[0].find("[ERROR] JTextDisplay.Create"), std::string::npos);
    EXPECT_FLOAT_EQ(text.GetCharWidth(), 0);
    text.SetSpacing(0.5f);
    EXPECT_FLOAT_EQ(text.GetGapWidth(), 0);
    text.SetNewText("123");
    text.Transform();
    EXPECT_TRUE(Centres().empty());
    EXPECT_FLOAT_EQ(text.GetDisplayWidth(), 0);
}

TEST_F(TextFixture, NegativeSlotCountIsReportedAndGivesNoSlots) {
    LogCapture log;
    text.Create(kFontLayer, kStripMap, kStripPos, kStripSize, kStripGrid);
    // A negative count is logged and treated as 0, and the stored maximum becomes 0 too, not -3.
    text.SetMaxTextLength(-3);
    EXPECT_EQ(text.NumSpriteChars(), 0);
    EXPECT_EQ(text.GetMaxTextLength(), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("SetMaxTextLength"), std::string::npos);
}

TEST_F(TextFixture, DestroyGivesTheQuadsBack) {
    CreateStrip(4);
    text.SetText("12");
    text.AddCollideCircle({0, 0}, 10);
    text.Transform();
    // Four quads for two characters: a slot owns its glyph's quad even when it is empty.
    EXPECT_EQ(layer.QuadCount(), 4u);
    text.Destroy();
    EXPECT_EQ(layer.QuadCount(), 0u);
    EXPECT_EQ(text.NumSpriteChars(), 0);
    // Destroy also drops the collision shapes, along with the slots and their quads.
    EXPECT_TRUE(text.CollideObjList().empty());
}
