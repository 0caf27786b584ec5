#pragma once
#include "framework/JSprite.h"

// One circle of the debug-circle pool: a sprite of the debug-circle layer, whose texture shows a
// circle filling the quad.
class JDebugCircle : public JSprite {
public:
    using JSprite::JSprite;
};
