#include "framework/JCharGrid.h"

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
    if (charGridSize.x < charGridSize.y) {
        col = k / charGridSize.y;
        row = k % charGridSize.y;
    } else {
        row = k / charGridSize.x;
        col = k % charGridSize.x;
    }
    return {uvPos.x + col * cellSize.x, uvPos.y + row * cellSize.y};
}
