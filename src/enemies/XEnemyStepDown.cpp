#include "enemies/XEnemyStepDown.h"

#include "framework/JTools.h"

void XEnemyStepDown::Start(Vector2 pos) {
    m_startPos = pos;
    m_endPos = pos - Vector2(0.0f, m_bFirst ? DIST_LONG : DIST_SHORT);
}

Vector2 XEnemyStepDown::PositionAt(float time) const {
    // The sine curve does not clamp its ratio; past the end it would swing back.
    return JTools::InterpolateSinV2(m_startPos, m_endPos, JTools::MinF(Ratio(time), 1.0f));
}
