#include "game/XMainChara.h"

#include "AtlasLayout.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "game/XRangManager.h"

XMainChara::XMainChara(JSceneManager* sceneManager) : JScreenObj(sceneManager), m_spriteBody(sceneManager) {}

void XMainChara::Create() {
    const AtlasRegion& body = Atlas::GameChara::HeroBody;
    m_spriteBody.Create(XGameLayers::GAMECHARA);
    m_spriteBody.SetUVPos(body.x, body.y);
    m_spriteBody.SetUVSize(body.width, body.height);
    m_spriteBody.SetSize(static_cast<float>(body.width), static_cast<float>(body.height));
    m_spriteBody.SetUVFrameIndex(0, true);
    m_spriteBody.SetDrawLayer(XGameLayers::HERO_MIN);
    SetPos(0.0f, NORMAL_POS_Y);
    SetState(HIDDEN, true);
}

void XMainChara::Destroy() {
    m_collideCheckObjList.clear();
    m_spriteBody.Destroy();
    JScreenObj::Destroy();
}

void XMainChara::Transform() {
    JScreenObj::Transform();
    m_spriteBody.SetPos(PosFinal());
    m_spriteBody.Show(Shown());
    m_spriteBody.Transform();
}

void XMainChara::StateEnter() {
    switch (m_state) {
        case HIDDEN:
        case DEAD:
            Show(false);
            break;
        case START:
            SetPos(0.0f, START_POS_Y);
            Show(true);
            if (XGameContext* game = XGameContext::Of(m_sceneManagerRef); game && game->RangManager())
                game->RangManager()->ResetToHold();
            break;
        default:
            break;
    }
    Transform();
}

void XMainChara::StateUpdate(float /*deltaTime*/) {
    if (m_state != START) return;
    SetPosY(JTools::InterpolateLinear(START_POS_Y, NORMAL_POS_Y, m_stateTime / START_DURATION));
    Transform();
    if (m_stateTime / START_DURATION >= 1.0f) SetState(NORMAL, true);
}

void XMainChara::ProcessHit(JScreenObj* collidedObj) {
    m_lastHitScreenObj = collidedObj;
    SetState(DEATH, true);
}
