/*
 * Draws a bar inside a frame. SetProgressRate stores a target, Update brings the current rate to
 * it, and Transform sizes the bar from the current rate and the frame's width. SetDrawLayer acts
 * only on sprites that exist, so it has to follow Create.
 */
#include "widgets/XHUDProgressBar.h"

#include "framework/JTools.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"

XHUDProgressBar::XHUDProgressBar(JSceneManager* sceneManager) : JComposite(sceneManager) {
    // The bar follows the frame in Transform.
    m_parts.Add(m_spriteFrame, JPartList::SHOW | JPartList::UPDATE);
    m_parts.Add(m_spriteBar, JPartList::SHOW | JPartList::UPDATE);
}

void XHUDProgressBar::Create() {
    JScreenObj::Create();
    m_parts.Destroy();
    m_spriteFrame = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDTITLE, FRAME_SIZE_X, FRAME_SIZE_Y,
                                            Atlas::HUDTitle::ProgressFrame);
    m_spriteFrame->SetAlignH(HALIGN::CENTER);
    m_spriteBar = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDTITLE, BAR_SIZE_X, FRAME_SIZE_Y,
                                          Atlas::HUDTitle::ProgressBar);
    m_spriteBar->SetAlignH(HALIGN::LEFT);
    m_parts.Show(m_bShown);
}

void XHUDProgressBar::SetProgressRate(float rate) {
    // NaN fails the first comparison and so becomes 0; 1.5 passes it, fails the second and becomes
    // 1.
    m_targetProgressRate = rate > 0.0f ? (rate < 1.0f ? rate : 1.0f) : 0.0f;
}

void XHUDProgressBar::SetDrawLayer(int drawLayer) {
    if (m_spriteFrame) m_spriteFrame->SetDrawLayer(drawLayer);
    if (m_spriteBar) m_spriteBar->SetDrawLayer(WidgetParts::DrawLayerAt(drawLayer, 1));
}

void XHUDProgressBar::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    // A target raised from 0.2 to 0.7 is reached in this very update; one lowered from 0.7 to 0.2
    // is approached through TranslateSmooth.
    if (m_currentProgressRate < m_targetProgressRate)
        m_currentProgressRate = m_targetProgressRate;
    else
        m_currentProgressRate = JTools::TranslateSmooth(m_currentProgressRate, m_targetProgressRate, DRAIN_SPEED,
                                                        DRAIN_MIN_DELTA, deltaTime);
    m_parts.Update(deltaTime);
}

void XHUDProgressBar::Transform() {
    JScreenObj::Transform();
    if (!m_bShown || !m_spriteFrame || !m_spriteBar) return;
    // The frame is transformed first because the bar is placed from its final position.
    m_spriteFrame->SetPos(m_posFinal);
    m_spriteFrame->Transform();
    const float w = m_spriteFrame->GetSize().x;
    const Vector2 framePos = m_spriteFrame->PosFinal();
    // With a frame 240 wide the bar starts 106.8 left of the frame's centre and is 213.6 wide when
    // full, so it ends 106.8 to the right. At a rate of 0.5 it ends at the centre.
    m_spriteBar->SetPos(framePos.x + BAR_LEFT * w, framePos.y);
    m_spriteBar->SetSizeX(m_currentProgressRate * BAR_FULL * w);
    m_spriteBar->SetScale(m_spriteFrame->Scale());
    m_spriteBar->SetScaleOffset(m_spriteFrame->ScaleOffset());
    m_spriteBar->SetAlpha(m_currentProgressRate > 0.0f ? 1.0f : 0.0f);
    m_spriteBar->Transform();
}
