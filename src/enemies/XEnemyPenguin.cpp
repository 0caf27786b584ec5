/*
 * Flies the penguin through a five-node loop that ends at its home point. Progress is kept as a
 * fraction of the path, with one speed for the first half and another for the second, and reaching
 * 1 puts the penguin to REST.
 */
#include "enemies/XEnemyPenguin.h"

#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "game/XGameContext.h"

void XEnemyPenguin::DoAttackStateEnter(int attackState) {
    if (attackState != MOVE) return;
    if (XGameContext* game = Game()) m_sceneManagerRef->AudioManager()->PlaySound(game->AudioFall(), false, 0.0f);
    const float b = RandomMoveRight(MOVE_DIST_X) ? MOVE_DIST_X : -MOVE_DIST_X;
    const Vector2 p = m_pos;
    const Vector2 h = m_homePos;
    m_pathSpline.Reset();
    // From and to (0, 200) with b = 150 the nodes are (0, 200), (150, -70), (0, -340), (-150, -70)
    // and (0, 200).
    for (Vector2 node : {p, Vector2(p.x + b, (p.y + DIVE_BOTTOM_Y) / 2.0f), Vector2((p.x + h.x) / 2.0f, DIVE_BOTTOM_Y),
                         Vector2(h.x - b, (h.y + DIVE_BOTTOM_Y) / 2.0f), h})
        m_pathSpline.AddNode(Vector3(node));
    m_unitSplinePos = 0.0f;
    const float length = m_pathSpline.GetStraightDistance();
    // Turns speeds into path fractions per second: a length of 1000 gives 0.38 and 0.22. A path
    // without length takes one second.
    m_unitSpeedFall = length > 0.0f ? MOVE_SPEED_FALL / length : 1.0f;
    m_unitSpeedRise = length > 0.0f ? MOVE_SPEED_RISE / length : 1.0f;
    PlayAnim(XEnemyKind::SEQ_ATTACK, true, false, 0.0f);
}

void XEnemyPenguin::DoAttackStateExit(int attackState) {
    if (attackState == MOVE) m_pathSpline.Reset();
}

void XEnemyPenguin::DoAttackStateUpdate(int attackState, float deltaTime) {
    if (attackState != MOVE) return;
    // Added up frame by frame because the speed changes halfway, so elapsed time alone would not
    // give the position.
    m_unitSplinePos += (m_unitSplinePos < 0.5f ? m_unitSpeedFall : m_unitSpeedRise) * deltaTime;
    const Vector3 p = m_pathSpline.GetPosition(m_unitSplinePos);
    SetPos(p.x, p.y);
    // Past the bottom of the loop it glides up.
    if (GetAnimIndex() == XEnemyKind::SEQ_ATTACK && m_unitSplinePos >= 0.5f)
        PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
    if (m_unitSplinePos >= 1.0f) SetState(REST, true);
}
