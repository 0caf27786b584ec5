/*
 * Shows one line of translated text on a band with a back button, and moves the text with the
 * overlay by placing it at PosFinal on layout.
 */
#include "title/XTitleOverlayResetDone.h"

#include "AtlasLayout.h"
#include "global/XSpriteLayerNames.h"
#include "title/TitleParts.h"

XTitleOverlayResetDone::XTitleOverlayResetDone(JSceneManager* sceneManager)
    : XTitleOverlay(sceneManager, SLIDE::HORIZONTAL) {
    // The pointer is still empty here; CreateParts fills it later.
    m_parts.Add(m_spriteText);
}

void XTitleOverlayResetDone::CreateParts() {
    AddBand(Vector2(0.0f, 0.0f), BAND_SCALE_Y);
    AddBackButton(XSpriteLayerNames::HUDTITLE, 100);
    m_spriteText = TitleParts::MakeLanguageSprite(m_sceneManagerRef, XSpriteLayerNames::HUDTITLE, 432, 40,
                                                  Atlas::HUDTitle::ResetDoneText, TitleParts::LANGUAGE_STEP::DOWN);
    m_spriteText->SetDrawLayer(100);
}

void XTitleOverlayResetDone::TransformParts() {
    m_spriteText->SetPos(PosFinal());
    m_spriteText->Transform();
}
