/*
 * Assembles a box from a grid of tile sprites, choosing one of nine pieces for each cell by its
 * place in the grid. CreatePictureFrame fixes each tile's offset from the box centre once;
 * Transform then gives all tiles the same position and scale, so the box moves and scales as a
 * whole. The colour, alpha and layer setters write to the tiles that exist and store nothing, so
 * they belong after CreatePictureFrame.
 */
#include "widgets/XPictureFrame.h"

#include "widgets/WidgetParts.h"

namespace {
// 0 for the first, 2 for the last and 1 for those between; a single one counts as the first.
int ClassOf(int index, int count) {
    // Tested first because a single tile is also the last one and would otherwise get 2.
    if (index == 0) return 0;
    return index == count - 1 ? 2 : 1;
}
}  // namespace

XPictureFrame::XPictureFrame(JSceneManager* sceneManager) : JComposite(sceneManager) {
    m_parts.Add(m_spriteBackTiles);
    m_parts.Add(m_spriteFrameTiles);
}

int XPictureFrame::PieceOf(int column, int row, JIntVector2 tileSize) {
    // In a grid 4 wide and 3 high, column 3 of row 1 gives 3 * 1 + 2 = 5, column 0 of row 2 gives
    // 6, and column 1 of row 1 gives 4, the interior piece.
    return 3 * ClassOf(row, tileSize.y) + ClassOf(column, tileSize.x);
}

void XPictureFrame::CreatePictureFrame(const std::string& spriteManagerName, JIntVector2 tileSize, bool bHasFrame) {
    JScreenObj::Create();
    m_parts.Destroy();
    // One bad side empties both. The upper limit is checked before the sizes are multiplied, so a
    // side is at most 256 * 64 = 16384. A size of zero passes without a report and makes no tiles.
    if (tileSize.x < 0 || tileSize.y < 0 || tileSize.x > MAX_TILES_PER_SIDE || tileSize.y > MAX_TILES_PER_SIDE) {
        Report("[ERROR] XPictureFrame.CreatePictureFrame: " + std::to_string(tileSize.x) + " x " +
               std::to_string(tileSize.y) + " tiles, the frame is left empty");
        tileSize = JIntVector2();
    }
    m_spriteManagerName = spriteManagerName;
    m_tileSize = tileSize;
    m_frameSize = Vector2(static_cast<float>(tileSize.x * UNIT_X), static_cast<float>(tileSize.y * UNIT_Y));

    const float unitX = static_cast<float>(UNIT_X), unitY = static_cast<float>(UNIT_Y);
    for (int i = 0; i < tileSize.y; ++i) {
        for (int j = 0; j < tileSize.x; ++j) {
            // The centre of the cell measured from the centre of the box. Three columns make a
            // width of 192, so the offsets are -96 + 32 = -64, then 0 and 64.
            const Vector2 offset(-m_frameSize.x * 0.5f + unitX * 0.5f + unitX * static_cast<float>(j),
                                 -m_frameSize.y * 0.5f + unitY * 0.5f + unitY * static_cast<float>(i));
            const int piece = PieceOf(j, i, tileSize);
            auto back = WidgetParts::MakeSprite(m_sceneManagerRef, spriteManagerName, unitX, unitY,
                                                WidgetParts::FRAME_BACK);
            back->SetUVFrameIndex(piece, false);
            back->SetPosOffset(offset);
            back->Show(m_bShown);
            m_spriteBackTiles.push_back(std::move(back));
            // The two lists can differ in length, so an index into one does not fit the other: a 4
            // by 3 box has 12 background tiles and 10 border tiles. A box under three tiles on
            // either side has no interior cell.
            if (bHasFrame && piece != INTERIOR_PIECE) {
                auto border = WidgetParts::MakeSprite(m_sceneManagerRef, spriteManagerName, unitX, unitY,
                                                      WidgetParts::FRAME_BORDER);
                border->SetUVFrameIndex(piece, false);
                border->SetPosOffset(offset);
                border->Show(m_bShown);
                m_spriteFrameTiles.push_back(std::move(border));
            }
        }
    }
}

void XPictureFrame::SetDrawLayer(int drawLayer) {
    for (auto& tile : m_spriteBackTiles) tile->SetDrawLayer(drawLayer);
    const int borderLayer = WidgetParts::DrawLayerAt(drawLayer, 1);
    for (auto& tile : m_spriteFrameTiles) tile->SetDrawLayer(borderLayer);
}

void XPictureFrame::SetBackColor(float R, float G, float B) {
    for (auto& tile : m_spriteBackTiles) tile->SetColor(R, G, B);
}

void XPictureFrame::SetFrameColor(float R, float G, float B) {
    for (auto& tile : m_spriteFrameTiles) tile->SetColor(R, G, B);
}

void XPictureFrame::SetBackAlpha(float alpha) {
    for (auto& tile : m_spriteBackTiles) tile->SetAlpha(alpha);
}

void XPictureFrame::Update(float deltaTime) { JScreenObj::Update(deltaTime); }

void XPictureFrame::Transform() {
    JScreenObj::Transform();
    m_parts.ForEach(JPartList::TRANSFORM, [this](JScreenObj& tile) {
        // The same position goes to each tile, because its place in the grid is already in the
        // offset set at creation.
        tile.SetPos(m_posFinal);
        tile.SetScale(m_scale);
        tile.SetScaleOffset(m_scaleOffset);
        tile.Transform();
    });
}
