#pragma once
#include "framework/JAnimSprite.h"

// STAND-IN until the enemy bullets are built: a plain animated sprite that the pools and a boss's
// beams hold and the hero is tested against. The bullet pools' own work replaces this file.
class XBullet : public JAnimSprite {
public:
    using JAnimSprite::JAnimSprite;
};
