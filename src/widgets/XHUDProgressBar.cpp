#include "widgets/XHUDProgressBar.h"

#include "framework/JTools.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"

XHUDProgressBar::XHUDProgressBar(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

void XHUDProgressBar::Create() {
    JScreenObj::Create();
    WidgetParts::DestroyPart(m_spriteFrame);
    WidgetParts::DestroyPart(m_spriteBar);
    m_spriteFrame = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDTITLE, FRAME_SIZE_X, FRAME_SIZE_Y,
                                            Atlas::HUDTitle::ProgressFrame);
    m_spriteFrame->SetAlignH(HALIGN::CENTER);
    m_spriteBar = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDTITLE, BAR_SIZE_X, FRAME_SIZE_Y,
                                          Atlas::HUDTitle::ProgressBar);
    m_spriteBar->SetAlignH(HALIGN::LEFT);
    m_spriteFrame->Show(m_bShown);
    m_spriteBar->Show(m_bShown);
}

void XHUDProgressBar::SetProgressRate(float rate) {
    m_targetProgressRate = rate > 0.0f ? (rate < 1.0f ? rate : 1.0f) : 0.0f;
}

void XHUDProgressBar::SetDrawLayer(int drawLayer) {
    if (m_spriteFrame) m_spriteFrame->SetDrawLayer(drawLayer);
    if (m_spriteBar) m_spriteBar->SetDrawLayer(WidgetParts::DrawLayerAt(drawLayer, 1));
}

void XHUDProgressBar::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    if (m_currentProgressRate < m_targetProgressRate)
        m_currentProgressRate = m_targetProgressRate;
    else
        m_currentProgressRate = JTools::TranslateSmooth(m_currentProgressRate, m_targetProgressRate, DRAIN_SPEED,
                                                        DRAIN_MIN_DELTA, deltaTime);
    if (m_spriteFrame) m_spriteFrame->Update(deltaTime);
    if (m_spriteBar) m_spriteBar->Update(deltaTime);
}

void XHUDProgressBar::Transform() {
    JScreenObj::Transform();
    if (!m_bShown || !m_spriteFrame || !m_spriteBar) return;
    m_spriteFrame->SetPos(m_posFinal);
    m_spriteFrame->Transform();
    const float w = m_spriteFrame->GetSize().x;
    const Vector2 framePos = m_spriteFrame->PosFinal();
    m_spriteBar->SetPos(framePos.x + BAR_LEFT * w, framePos.y);
    m_spriteBar->SetSizeX(m_currentProgressRate * BAR_FULL * w);
    m_spriteBar->SetScale(m_spriteFrame->Scale());
    m_spriteBar->SetScaleOffset(m_spriteFrame->ScaleOffset());
    m_spriteBar->SetAlpha(m_currentProgressRate > 0.0f ? 1.0f : 0.0f);
    m_spriteBar->Transform();
}

void XHUDProgressBar::Show(bool bShow) {
    JScreenObj::Show(bShow);
    if (m_spriteFrame) m_spriteFrame->Show(bShow);
    if (m_spriteBar) m_spriteBar->Show(bShow);
}

void XHUDProgressBar::Destroy() {
    WidgetParts::DestroyPart(m_spriteFrame);
    WidgetParts::DestroyPart(m_spriteBar);
    JScreenObj::Destroy();
}
