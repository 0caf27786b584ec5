/*
 * Tests how a picture frame is put together from nine atlas pieces: which piece each tile shows,
 * where it stands and which setters reach the back or the border. Tiles are listed row by row from
 * the lower left, and the pieces are numbered the same way, 0 to 8 with 4 in the middle.
 * CreatePictureFrame chooses the tiles and their offsets, and Transform turns the offsets into
 * final positions. A refused size leaves an empty frame that can still be laid out and destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetScene.h"
#include "global/XSpriteLayerNames.h"
#include "support/LogCapture.h"
#include "widgets/XPictureFrame.h"

namespace {
const std::string kLayer = XSpriteLayerNames::HUDTITLE;

// Lists the piece numbers in storage order, so one comparison checks both the choice of pieces and
// the order of the tiles.
std::vector<int> Pieces(const std::vector<std::unique_ptr<JSprite>>& tiles) {
    std::vector<int> out;
    for (const auto& t : tiles) out.push_back(t->UVFrameIndex());
    return out;
}
}  // namespace

TEST(PictureFrame, PiecesBySizeAndBorder) {
    struct Case {
        int cols, rows;
        std::vector<int> back, border;
    };
    // The outer columns and rows take the edge pieces and all between them repeat the middle one,
    // so a row of four reads 0 1 1 2. The border leaves out piece 4: at 4 x 3 it has 10 tiles
    // where the back has 12.
    const std::vector<Case> cases = {
        {1, 1, {0}, {0}},
        {3, 2, {0, 1, 2, 6, 7, 8}, {0, 1, 2, 6, 7, 8}},
        {3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 5, 6, 7, 8}},
        // A single row counts as the bottom one, a single column as the left one.
        {4, 1, {0, 1, 1, 2}, {0, 1, 1, 2}},
        {1, 3, {0, 3, 6}, {0, 3, 6}},
        {4, 3, {0, 1, 1, 2, 3, 4, 4, 5, 6, 7, 7, 8}, {0, 1, 1, 2, 3, 5, 6, 7, 7, 8}},
    };
    WidgetScene w;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
        // Leaving out the border must not change the back tiles.
        for (bool bHasFrame : {true, false}) {
            XPictureFrame f(w.manager());
            f.CreatePictureFrame(kLayer, {c.cols, c.rows}, bHasFrame);
            EXPECT_EQ(Pieces(f.BackTiles()), c.back);
            EXPECT_EQ(Pieces(f.FrameTiles()), bHasFrame ? c.border : std::vector<int>{});
            f.Destroy();
        }
    }
    EXPECT_EQ(w.layer(kLayer).QuadCount(), 0u);
}

TEST(PictureFrame, TilesLieInCellsAndScaleAsOneBox) {
    WidgetScene w;
    XPictureFrame f(w.manager());
    f.CreatePictureFrame(kLayer, {7, 12}, true);
    // A tile is 64 units wide and high: 7 * 64 = 448 and 12 * 64 = 768.
    EXPECT_EQ(f.FrameSize(), Vector2(448, 768));
    // Row by row from the bottom: tile 0 is the lower-left, tile 7 starts the second row.
    EXPECT_EQ(f.BackTiles()[0]->PosOffset(), Vector2(-192, -352));
    // Offsets are tile centres: (64 - 448) / 2 = -192 across and (64 - 768) / 2 = -352 for the
    // bottom row, so the second row is at -288.
    EXPECT_EQ(f.BackTiles()[7]->PosOffset(), Vector2(-192, -288));
    EXPECT_EQ(f.BackTiles()[83]->PosOffset(), Vector2(192, 352));
    // The atlas block: piece k at column k mod 3, row k div 3 from the block's bottom.
    const JSprite& topRight = *f.BackTiles()[83];
    EXPECT_EQ(topRight.UVFrameIndex(), 8);
    // Piece 8 is column 2 of row 2, which puts its corner 2 * 64 = 128 texels from the block's
    // corner on both axes.
    EXPECT_EQ(QuadTexel(topRight), Vector2(static_cast<float>(WidgetParts::FRAME_BACK.x + 128),
                                           static_cast<float>(WidgetParts::FRAME_BACK.y + 128)));

    f.SetPos(10, 20);
    f.SetScale(0.5f);
    f.SetScaleOffset(2.0f, 1.0f);
    f.Transform();
    // The scale and its offset multiply: 0.5 * 2 = 1 across and 0.5 * 1 = 0.5 up, so the gaps
    // between tiles shrink along with the tiles.
    EXPECT_EQ(topRight.PosFinal(), Vector2(10 + 192, 20 + 352 * 0.5f));
    EXPECT_EQ(f.FrameTiles().back()->PosFinal(), topRight.PosFinal());
    f.Destroy();
}

TEST(PictureFrame, LookSettersReachTheirTileKind) {
    WidgetScene w;
    XPictureFrame f(w.manager());
    f.CreatePictureFrame(kLayer, {3, 3}, true);
    f.SetDrawLayer(600);
    f.SetBackColor(0.1f, 0.2f, 0.3f);
    // The alpha of 0 in this colour must not reach the tiles, which are expected below at alpha 1.
    f.SetFrameColor(Color(0.9f, 0.8f, 0.7f, 0.0f));
    f.SetBackAlpha(0.4f);
    for (const auto& t : f.BackTiles()) {
        EXPECT_EQ(t->GetDrawLayer(), 600);
        EXPECT_TRUE(SameRgb(QuadColor(*t), {0.1f, 0.2f, 0.3f, 1}));
        EXPECT_FLOAT_EQ(t->GetAlpha(), 0.4f);
    }
    for (const auto& t : f.FrameTiles()) {
        // The border lies one layer above the back, so it is drawn over it.
        EXPECT_EQ(t->GetDrawLayer(), 601);
        EXPECT_TRUE(SameRgb(QuadColor(*t), {0.9f, 0.8f, 0.7f, 1}));
        EXPECT_FLOAT_EQ(t->GetAlpha(), 1.0f);
    }
    f.Show(false);
    for (const auto* tiles : {&f.BackTiles(), &f.FrameTiles()})
        for (const auto& t : *tiles) EXPECT_TRUE(QuadHidden(*t));
    f.Destroy();
}

TEST(PictureFrame, ANegativeOrHugeSizeLeavesAnEmptyFrame) {
    WidgetScene w;
    LogCapture log;
    // One negative side, one side a single tile over the limit, and two sides whose product does
    // not fit in an int.
    for (JIntVector2 size : {JIntVector2(-1, 3), JIntVector2(3, XPictureFrame::MAX_TILES_PER_SIDE + 1),
                             JIntVector2(INT32_MAX, INT32_MAX)}) {
        XPictureFrame f(w.manager());
        f.CreatePictureFrame(kLayer, size, true);
        EXPECT_TRUE(f.BackTiles().empty());
        EXPECT_EQ(f.FrameSize(), Vector2());
        f.Transform();
        f.Destroy();
    }
    // Each refused call writes its own line.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0], "[ERROR] XPictureFrame.CreatePictureFrame: -1 x 3 tiles, the frame is left empty");
}

TEST(PictureFrame, BuiltAgainItKeepsOnlyTheNewTiles) {
    WidgetScene w;
    XPictureFrame f(w.manager());
    f.CreatePictureFrame(kLayer, {8, 2}, true);
    f.CreatePictureFrame(kLayer, {2, 2}, false);
    EXPECT_EQ(f.BackTiles().size(), 4u);
    // The first build made 16 back tiles and a border as well. Exactly four quads in the layer
    // show that the old ones were given back and not merely forgotten.
    EXPECT_EQ(w.layer(kLayer).QuadCount(), 4u);
    f.Destroy();
}
