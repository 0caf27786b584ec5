#pragma once
#include <cstdint>

#include "widgets/XHUDExpReadout.h"

// The experience readout of the role-playing mode, read from the right: the caption, the rolling
// experience, a slash and the next level's experience, or the MAX image at the top level.
// Reports the width it laid out, so that the level readout can stand left of it.
class XGameHUDExp : public XHUDExpReadout {
public:
    static constexpr int DRAW_LAYER = 500;
    static constexpr float ROLLING_SPEED = 1.5f;
    static constexpr float ROLLING_MIN_DELTA = 10.0f;

    explicit XGameHUDExp(JSceneManager* sceneManager);

    // Only the rolling target; the shown number runs toward it.
    void RollExp(int64_t exp);
    // While set, the MAX image stands in place of the next level's experience.
    void SetNextExpMax(bool bNextExpMax);
};
