#include "enemies/XEnemyCrab.h"

#include "AtlasLayout.h"
#include "database/XEpisodeInfo.h"
#include "framework/JTools.h"

void XEnemyCrab::CreateCrab(bool bGold) {
    m_bGold = bGold;
    XEnemyBase::Create();
    const AtlasRegion& region = bGold ? Atlas::GameChara::CrabGold : Atlas::GameChara::Crab;
    SetSize(64.0f, 64.0f);
    SetUVSize(region.width, region.height);
    for (int f = 0; f < 2; ++f) SetUVFrame(f, region.FrameX(f), region.FrameY(f));
    for (int frame : {0, 1, 1, 0}) AddAnimSequence(1.0f, {frame});
    SetUVFrameIndex(0, true);
    AddCollideCircle({0.0f, 0.0f}, 28.0f);
    AddCollideCircle({-38.0f, 4.0f}, 20.0f);
    AddCollideCircle({38.0f, 4.0f}, 20.0f);
    const XEpisodeInfo* ep = EpisodeInfo();
    m_life = m_iniLife = ep ? ep->m_crabLife : 1;
    m_score = bGold ? SCORE_GOLD : SCORE_NORMAL;
    if (ep) GenerateDropStoneList(bGold ? ep->m_crabStonesGold : ep->m_crabStones);
    m_bDropHeart = true;
    Transform();
    SetState(HIDDEN, true);
}

void XEnemyCrab::StateEnter_StandBy() {
    SetPos(WALK_START);
    Transform();
}

void XEnemyCrab::DoAttackStateEnter(int attackState) {
    if (attackState == 0) PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
}

void XEnemyCrab::DoAttackStateUpdate(int attackState, float /*deltaTime*/) {
    if (attackState != 0) return;
    const float ratio = m_attackStateTime * MOVE_SPEED / Vector2::Distance(WALK_START, WALK_END);
    SetPos(JTools::InterpolateLinearV2(WALK_START, WALK_END, ratio));
    if (ratio >= 1.0f) SetState(HIDDEN, true);
}
