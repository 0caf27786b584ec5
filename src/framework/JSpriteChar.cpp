/*
 * Gives a glyph sprite one atlas frame per grid cell and pushes its pending size or position
 * changes to its quad.
 */
#include "framework/JSpriteChar.h"

#include "framework/JCharGrid.h"

JSpriteChar::JSpriteChar(JSceneManager* sceneManager) : JSprite(sceneManager) {}

void JSpriteChar::SetupUVFrames(JIntVector2 uvPos, JIntVector2 uvSize, JIntVector2 charGridSize) {
    const JIntVector2 cell = JCharGrid::CellSize(uvSize, charGridSize);
    SetUVSize(cell.x, cell.y);
    SetSize(static_cast<float>(cell.x), static_cast<float>(cell.y));
    const int numCells = JCharGrid::CellCount(charGridSize);
    // Ascending order matters, because SetUVFrame appends an index at or beyond the end.
    for (int k = 0; k < numCells; ++k) {
        const JIntVector2 p = JCharGrid::CellPos(k, uvPos, cell, charGridSize);
        SetUVFrame(k, p.x, p.y);
    }
}

void JSpriteChar::Transform() {
    if (!m_bShown) return;
    HostSpriteLayer* layer = SpriteLayer();
    const bool bQuad = layer && m_sprite != HostSpriteLayer::kNoQuad;
    // A pending size covers a pending move, so both flags are cleared together, even when there is
    // no quad to update.
    if (m_bSizeChangeNeeded) {
        // Setting the size re-transforms the corners as well.
        if (bQuad) layer->SetSize(m_sprite, m_size.x, m_size.y);
        m_bSizeChangeNeeded = false;
        m_bTransformNeeded = false;
    } else if (m_bTransformNeeded) {
        if (bQuad) layer->TransformQuad(m_sprite);
        m_bTransformNeeded = false;
    }
}
