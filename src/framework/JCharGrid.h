#pragma once
#include "framework/JIntVector2.h"

// The arithmetic of a glyph region cut into a grid of equal cells: cell size, cell count and the
// atlas position of each cell. Shared by the text display (advances, spacing) and its glyphs.
class JCharGrid {
public:
    JCharGrid() = delete;

    // regionLength / count, truncating; 0 when count is 0 or less, so that a grid left at zero
    // gives empty cells instead of a division fault.
    static int CellLength(int regionLength, int count);
    static JIntVector2 CellSize(JIntVector2 uvSize, JIntVector2 charGridSize);
    // x * y, 0 when either count is 0 or less; saturates at the int range.
    static int CellCount(JIntVector2 charGridSize);
    // Lower-left corner of cell k. A tall grid (fewer columns than rows) runs up the first column
    // and then up the next; any other runs along the lowest row and then along the next row up.
    // A corner beyond the int range is kept at its edge.
    static JIntVector2 CellPos(int k, JIntVector2 uvPos, JIntVector2 cellSize, JIntVector2 charGridSize);
    // Whether the region's corners, and so every cell corner between them, are int coordinates.
    static bool FitsIntRange(JIntVector2 uvPos, JIntVector2 uvSize);
    // Whether either count is 0 or less, which leaves the grid without cells.
    static bool IsEmpty(JIntVector2 charGridSize) { return charGridSize.x <= 0 || charGridSize.y <= 0; }
};
