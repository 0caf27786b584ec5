/*
 * Implements the life cycle shared by the title's menu screens. Start puts the screen one slide
 * length off centre, and the state updates then bring it in, read its input and carry it out on
 * the other side. The screen's position drives the layout: Update ends in Transform, which places
 * the back button and lets the subclass place its pieces. A chosen result is kept after the screen
 * hides, so its owner can still read it.
 */
#include "title/XTitleOverlay.h"

#include "AtlasLayout.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "global/XSpriteLayerNames.h"
#include "title/TitleParts.h"
#include "title/XTitleOverlayManager.h"

// Both pointers are still null when they are listed, and a screen may leave either of them so. The
// fade-out state must not be 0, 1 or 2, because StateUpdate tests those states first.
XTitleOverlay::XTitleOverlay(JSceneManager* sceneManager, SLIDE slide, int fadeOutState)
    : JScreenObj(sceneManager), m_slide(slide), m_fadeOutState(fadeOutState) {
    // The band keeps the alpha of the slide and is laid out once, when made. A plain sprite's update
    // touches nothing but itself, so it may go before the back button; it is released after the
    // button (the list is destroyed from the back), which keeps the layers' free quads in order.
    m_parts.Add(m_spriteFade, JPartList::SHOW | JPartList::UPDATE);
    m_parts.Add(m_buttonBack, JPartList::SHOW | JPartList::UPDATE);
}

XTitleOverlay::~XTitleOverlay() = default;

void XTitleOverlay::Create() {
    JScreenObj::Create();
    // The parts come before the HIDDEN state, since entering it hides them and lays them out.
    CreateParts();
    SetState(HIDDEN, true);
}

void XTitleOverlay::Destroy() {
    DestroyParts();
    m_parts.DestroyBackward();
    JScreenObj::Destroy();
}

// A scaleY of 0.5 gives a band 640 wide and 568 high.
void XTitleOverlay::AddBand(Vector2 centre, float scaleY) {
    m_spriteFade = std::make_unique<JSprite>(m_sceneManagerRef);
    m_spriteFade->Create(XSpriteLayerNames::HUDFADE);
    m_spriteFade->SetSize(BAND_SIZE_X, BAND_SIZE_Y);
    m_spriteFade->SetUVSize(BAND_UV_SIZE, BAND_UV_SIZE);
    m_spriteFade->SetUVPos(Atlas::HUDFade::Fill.x, Atlas::HUDFade::Fill.y);
    m_spriteFade->SetColor(0.0f, 0.0f, 0.0f);
    m_spriteFade->SetAlpha(0.0f);
    m_spriteFade->SetPos(centre);
    m_spriteFade->SetScaleY(scaleY);
    m_spriteFade->Transform();
}

void XTitleOverlay::AddBackButton(const std::string& layer, int drawLayer) {
    m_buttonBack = std::make_unique<XRoundButton>(m_sceneManagerRef, XRoundButton::TYPE::ROUND);
    TitleParts::SetUpButton(*m_buttonBack, layer, drawLayer, &Atlas::HUDTitle::LabelBack);
}

bool XTitleOverlay::BackKeyDown() const {
    return m_sceneManagerRef && m_sceneManagerRef->GetKeyDown(HostInput::Key::Escape);
}

void XTitleOverlay::Start() {
    // Contents, band and position are all set before Show, or the screen could appear with old
    // data at the place where its last slide ended.
    PrepareStart();
    if (m_spriteFade) m_spriteFade->SetAlpha(0.0f);
    if (m_slide == SLIDE::VERTICAL)
        SetPos(0.0f, -SLIDE_Y);
    else
        SetPos(SLIDE_X, 0.0f);
    Show(true);
    Transform();
    SetState(FADE_IN, true);
}

void XTitleOverlay::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    // When the state update has just ended the slide-out, StateEnter has already hidden and placed
    // the pieces, so nothing is left to do.
    if (m_state == HIDDEN) return;
    m_parts.Update(deltaTime);
    UpdateParts(deltaTime);
    Transform();
}

void XTitleOverlay::Transform() {
    JScreenObj::Transform();
    if (m_buttonBack) {
        m_buttonBack->SetPos(PosFinal().x + BACK_BUTTON_X, PosFinal().y + BACK_BUTTON_Y);
        m_buttonBack->Transform();
    }
    TransformParts();
}

void XTitleOverlay::Show(bool bShow) {
    JScreenObj::Show(bShow);
    m_parts.Show(bShow);
    ShowParts(bShow);
}

void XTitleOverlay::StateEnter() {
    if (m_state == HIDDEN) {
        Show(false);
        Transform();
    } else if (m_state == INPUT) {
        // Until this point the result of the previous visit is still stored.
        m_result = RESULT_NONE;
    } else if (m_state == m_fadeOutState) {
        StateEnter_FadeOut();
    }
}

void XTitleOverlay::StateUpdate(float /*deltaTime*/) {
    if (m_state == FADE_IN)
        StateUpdate_FadeIn();
    else if (m_state == INPUT)
        StateUpdate_Input();
    else if (m_state == m_fadeOutState)
        StateUpdate_FadeOut();
}

void XTitleOverlay::StateUpdate_FadeIn() {
    const float ratio = m_stateTime / XTitleOverlayManager::FADE_DURATION;
    if (m_spriteFade)
        m_spriteFade->SetAlpha(JTools::InterpolateLinear(0.0f, XTitleOverlayManager::BACKFADE_ALPHA, ratio));
    if (m_slide == SLIDE::VERTICAL)
        SetPos(0.0f, JTools::InterpolatePowerInv(-SLIDE_Y, 0.0f, 2, ratio));
    else
        SetPos(JTools::InterpolatePowerInv(SLIDE_X, 0.0f, 2, ratio), 0.0f);
    if (ratio >= 1.0f) SetState(INPUT, true);
}

// Back wins over the screen's own buttons, and ReadButtons is then not called at all. The back key
// counts here only on a screen that has a back button.
void XTitleOverlay::StateUpdate_Input() {
    int result = RESULT_NONE;
    if (m_buttonBack && (m_buttonBack->IsClicked() || BackKeyDown()))
        result = RESULT_BACK;
    else
        result = ReadButtons();
    if (result == RESULT_NONE) return;
    // The result is stored first so that StateEnter_FadeOut can already read it.
    m_result = result;
    SetState(m_fadeOutState, true);
}

// The movement goes on in the direction of the entry: sideways from 640 through 0 to -640,
// vertically from -1136 through 0 to 1136.
void XTitleOverlay::StateUpdate_FadeOut() {
    const float ratio = m_stateTime / XTitleOverlayManager::FADE_DURATION;
    if (m_spriteFade)
        m_spriteFade->SetAlpha(JTools::InterpolateLinear(XTitleOverlayManager::BACKFADE_ALPHA, 0.0f, ratio));
    if (m_slide == SLIDE::VERTICAL)
        SetPos(0.0f, JTools::InterpolatePower(0.0f, SLIDE_Y, 2, ratio));
    else
        SetPos(JTools::InterpolatePower(0.0f, -SLIDE_X, 2, ratio), 0.0f);
    if (ratio >= 1.0f) SetState(HIDDEN, true);
}
