/*
 * Cuts a region into equal cells with integer arithmetic: CellSize gives the size of a cell,
 * CellCount the number of cells, and CellPos takes that size to place cell k. Empty grids are
 * caught before the divisions, and sums and products are formed in 64 bits before they are
 * narrowed to int.
 */
#include "framework/JCharGrid.h"

#include <algorithm>
#include <climits>
#include <cstdint>

int JCharGrid::CellLength(int regionLength, int count) {
    // A negative count is as meaningless as 0, and INT_MIN / -1 would overflow.
    if (count <= 0) return 0;
    return regionLength / count;
}

JIntVector2 JCharGrid::CellSize(JIntVector2 uvSize, JIntVector2 charGridSize) {
    return {CellLength(uvSize.x, charGridSize.x), CellLength(uvSize.y, charGridSize.y)};
}

int JCharGrid::CellCount(JIntVector2 charGridSize) {
    if (IsEmpty(charGridSize)) return 0;
    const int64_t n = static_cast<int64_t>(charGridSize.x) * charGridSize.y;
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

JIntVector2 JCharGrid::CellPos(int k, JIntVector2 uvPos, JIntVector2 cellSize, JIntVector2 charGridSize) {
    if (IsEmpty(charGridSize) || k < 0) return uvPos;
    int col = 0;
    int row = 0;
    // Cell 3 of a grid of 2 by 3 is column 1, row 0 (3 / 3 and 3 % 3); in a grid of 3 by 2 it is
    // row 1, column 0. k is not checked against CellCount.
    if (charGridSize.x < charGridSize.y) {
        col = k / charGridSize.y;
        row = k % charGridSize.y;
    } else {
        row = k / charGridSize.x;
        col = k % charGridSize.x;
    }
    // Taken in 64 bits and kept at the edge of the int range: a region placed near its end would
    // otherwise overflow.
    const auto corner = [](int pos, int index, int cell) {
        const int64_t v = static_cast<int64_t>(pos) + static_cast<int64_t>(index) * cell;
        return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
    };
    return {corner(uvPos.x, col, cellSize.x), corner(uvPos.y, row, cellSize.y)};
}

bool JCharGrid::FitsIntRange(JIntVector2 uvPos, JIntVector2 uvSize) {
    const auto fits = [](int pos, int size) {
        const int64_t end = static_cast<int64_t>(pos) + size;
        return end >= INT_MIN && end <= INT_MAX;
    };
    return fits(uvPos.x, uvSize.x) && fits(uvPos.y, uvSize.y);
}
