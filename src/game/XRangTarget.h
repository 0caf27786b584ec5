#pragma once

class JScreenObj;
class XBoomerang;

// Something a boomerang can hit: the enemies and the bosses. The boomerang sweeps against the
// target's screen object and, for each one it touched, calls ProcessHit in the order touched.
class XRangTarget {
public:
    virtual ~XRangTarget() = default;

    // True: the hit was taken (with or without damage) and asks for the boomerang's hit flash.
    // False: the boomerang was caught (a jellyfish).
    virtual bool ProcessHit(XBoomerang& boomerang) = 0;
    // The screen object whose shapes the boomerang is tested against.
    virtual JScreenObj& RangTargetObj() = 0;
};
