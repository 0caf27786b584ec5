#pragma once
#include "framework/JIntVector2.h"
#include "framework/JSprite.h"

// One glyph of a text display: a sprite whose frames are the cells of the display's glyph region.
// Created, laid out and destroyed by its display alone.
class JSpriteChar : public JSprite {
public:
    explicit JSpriteChar(JSceneManager* sceneManager);

    // Once, after Create(spriteManagerName): the glyph becomes one cell large and gets one frame
    // per cell, in cell order.
    void SetupUVFrames(JIntVector2 uvPos, JIntVector2 uvSize, JIntVector2 charGridSize);

    // Pushes only the quad: a glyph has no hit quad and no collision shapes to move. While hidden
    // the pending changes wait.
    void Transform() override;
};
