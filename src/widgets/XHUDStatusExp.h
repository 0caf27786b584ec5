#pragma once
#include "widgets/XHUDExpReadout.h"

// The title screens' experience readout, read from the left: the caption, the experience and,
// when asked for, a slash with the next level's experience or the MAX image. Reports the width it
// laid out.
class XHUDStatusExp : public XHUDExpReadout {
public:
    static constexpr float ROLLING_SPEED = 2.0f;
    static constexpr float ROLLING_MIN_DELTA = 25.0f;

    explicit XHUDStatusExp(JSceneManager* sceneManager);

    // The MAX image in place of the next level's experience.
    void SetNextExpMax(bool bNextExpMax) { m_bNextExpMax = bNextExpMax; }
    // Whether the slash and the next-level part are drawn at all; takes effect at the next Show
    // or Transform.
    void ShowNextExp(bool bShowNextExp) { m_bShowNextExp = bShowNextExp; }
    // Captions at drawLayer, both numbers' glyphs from drawLayer on.
    void SetDrawLayer(int drawLayer);
};
