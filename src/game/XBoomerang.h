#pragma once
#include "framework/JScreenObj.h"

// STAND-IN until the boomerang is built: a screen object with the boomerang's states, enough for
// the hit handlers that read its position and whether it is on its way back. Tests put it where
// they want and set its state. The boomerang's own work replaces this file.
class XBoomerang : public JScreenObj {
public:
    enum STATE : int { HIDDEN = 0, HOLD = 1, THROW = 2, RETURN = 3, HITRETURN = 4, FADING = 5, CAPTURED = 6 };

    using JScreenObj::JScreenObj;

    // On its way back without having hit anything.
    bool IsReturning() const { return m_state == RETURN; }
};
