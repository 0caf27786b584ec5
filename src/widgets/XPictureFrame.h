#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/JComposite.h"
#include "framework/JIntVector2.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"
#include "platform/Color.h"

// A box of whole 64 x 64 tiles drawn nine-slice style: a background tile per cell and, when it
// has a border, a border tile over every cell but the interior ones. The box scales as one piece
// about its position.
class XPictureFrame : public JComposite<JScreenObj> {
public:
    static constexpr int UNIT_X = 64;
    static constexpr int UNIT_Y = 64;
    // More tiles than any screen holds is taken for a mistake.
    static constexpr int MAX_TILES_PER_SIDE = 256;
    static constexpr int INTERIOR_PIECE = 4;

    explicit XPictureFrame(JSceneManager* sceneManager);

    // Piece k = 3 * row class + column class (bottom/left 0, top/right 2, between 1); a single
    // row counts as the bottom one and a single column as the left one.
    static int PieceOf(int column, int row, JIntVector2 tileSize);

    void Update(float deltaTime) override;
    void Transform() override;

    // Builds the tiles, row by row from the bottom, each row from the left.
    void CreatePictureFrame(const std::string& spriteManagerName, JIntVector2 tileSize, bool bHasFrame);
    Vector2 FrameSize() const { return m_frameSize; }
    JIntVector2 TileSize() const { return m_tileSize; }

    // Background tiles at drawLayer, border tiles one above.
    void SetDrawLayer(int drawLayer);
    void SetBackColor(float R, float G, float B);
    void SetBackColor(Color color) { SetBackColor(color.r, color.g, color.b); }
    void SetFrameColor(float R, float G, float B);
    void SetFrameColor(Color color) { SetFrameColor(color.r, color.g, color.b); }
    // The border keeps its alpha.
    void SetBackAlpha(float alpha);

    const std::vector<std::unique_ptr<JSprite>>& BackTiles() const { return m_spriteBackTiles; }
    const std::vector<std::unique_ptr<JSprite>>& FrameTiles() const { return m_spriteFrameTiles; }

protected:
    std::vector<std::unique_ptr<JSprite>> m_spriteBackTiles;
    std::vector<std::unique_ptr<JSprite>> m_spriteFrameTiles;
    JIntVector2 m_tileSize;
    Vector2 m_frameSize;
    std::string m_spriteManagerName;
};
