#include "hud/XStageClear.h"

#include "AtlasLayout.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "widgets/WidgetParts.h"

namespace {
// The state time is summed in single precision, and 90 frames of 1/60 s fall just short of
// 1.5 s; a step ends once it is within this of its length, so that it lasts its whole frames.
constexpr float TIME_EPSILON = 1e-4f;
constexpr float CAPTION_SIZE_X = 433.0f;
constexpr float CAPTION_SIZE_Y = 80.0f;
constexpr float CAPTION_LINE_Y = 140.0f;
}  // namespace

XStageClear::XStageClear(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

void XStageClear::Create() {
    JScreenObj::Create();
    m_spriteStageClear = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteStageClear, XGameLayers::HUDGAME, CAPTION_SIZE_X, CAPTION_SIZE_Y,
                             Atlas::HUDGame::BannerStageClear);
    m_spriteStageClear->SetDrawLayer(XGameLayers::HUD_BANNER_MIN);
    SetState(HIDDEN, true);
}

void XStageClear::Destroy() {
    WidgetParts::DestroyPart(m_spriteStageClear);
    JScreenObj::Destroy();
}

void XStageClear::Show(bool bShow) {
    JScreenObj::Show(bShow);
    if (m_spriteStageClear) m_spriteStageClear->Show(bShow);
}

void XStageClear::SetAlpha(float alpha) {
    m_alpha = alpha;
    if (m_spriteStageClear) m_spriteStageClear->SetAlpha(alpha);
}

void XStageClear::Start() {
    SetPos(SLIDE_DISTANCE, 0.0f);
    Show(true);
    Transform();
    SetState(START, true);
}

void XStageClear::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    if (m_state == HIDDEN || !m_spriteStageClear) return;
    m_spriteStageClear->Update(deltaTime);
    Transform();
}

void XStageClear::Transform() {
    JScreenObj::Transform();
    if (!m_spriteStageClear) return;
    m_spriteStageClear->SetPos(m_posFinal.x, m_posFinal.y + CAPTION_LINE_Y);
    m_spriteStageClear->Transform();
}

void XStageClear::PlaySound(int index) const {
    if (JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr)
        audio->PlaySound(index, true, 0.0f);
}

void XStageClear::StateEnter() {
    switch (m_state) {
        case HIDDEN:
            Show(false);
            Transform();
            break;
        case FADE_IN:
        case FADE_OUT:
            if (XGameContext* game = XGameContext::Of(m_sceneManagerRef)) PlaySound(game->AudioSwooshSmall());
            break;
        default: break;
    }
}

void XStageClear::StateUpdate(float /*deltaTime*/) {
    const float ratio = m_stateTime >= FADE_DURATION - TIME_EPSILON ? 1.0f : m_stateTime / FADE_DURATION;
    switch (m_state) {
        case START:
            if (m_stateTime >= START_DURATION - TIME_EPSILON) SetState(FADE_IN, true);
            break;
        case FADE_IN:
            SetPosX(JTools::InterpolatePowerInv(SLIDE_DISTANCE, 0.0f, 2, ratio));
            if (ratio >= 1.0f) SetState(WAIT, true);
            break;
        case WAIT:
            if (m_stateTime >= WAIT_DURATION - TIME_EPSILON) SetState(FADE_OUT, true);
            break;
        case FADE_OUT:
            SetPosX(JTools::InterpolatePower(0.0f, -SLIDE_DISTANCE, 2, ratio));
            if (ratio >= 1.0f) SetState(END, true);
            break;
        default: break;
    }
}
