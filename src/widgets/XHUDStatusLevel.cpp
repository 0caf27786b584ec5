/*
 * Places a caption and a number side by side and measures them together. Create builds both parts;
 * SetLevel and SetDrawLayer act only on parts that exist and store nothing themselves, so they
 * have to follow it. Transform refreshes m_displayWidth only while shown, so an owner reads the
 * width after that.
 */
#include "widgets/XHUDStatusLevel.h"

#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/StatusDigits.h"
#include "widgets/WidgetParts.h"

XHUDStatusLevel::XHUDStatusLevel(JSceneManager* sceneManager) : JComposite(sceneManager) {
    m_parts.Add(m_spriteLabel);
    m_parts.Add(m_numDispLevel);
}

void XHUDStatusLevel::Create() {
    JScreenObj::Create();
    m_parts.Destroy();
    m_spriteLabel = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDGAME, LABEL_SIZE_X, LABEL_SIZE_Y,
                                            Atlas::HUDGame::StatusLevelLabel);
    m_spriteLabel->SetAlignH(HALIGN::LEFT);
    m_spriteLabel->SetColor(XGlobal::COLOR_HUD);
    m_numDispLevel = std::make_unique<JNumberDisplay>(m_sceneManagerRef);
    // The number gets as many places as the highest level needs; a maximum of 50 would give 2.
    StatusDigits::SetUp(*m_numDispLevel, StatusDigits::LARGE, StatusDigits::CountDigits(XGlobal::MAX_LEVEL));
}

void XHUDStatusLevel::SetLevel(int level) {
    if (m_numDispLevel) m_numDispLevel->SetNumber(level);
}

void XHUDStatusLevel::SetDrawLayer(int drawLayer) {
    if (m_spriteLabel) m_spriteLabel->SetDrawLayer(drawLayer);
    if (m_numDispLevel) m_numDispLevel->SetDrawLayerOffset(drawLayer);
}

void XHUDStatusLevel::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    m_parts.Update(deltaTime);
}

void XHUDStatusLevel::Transform() {
    JScreenObj::Transform();
    if (!m_spriteLabel || !m_numDispLevel) return;
    if (m_bShown) {
        const float x = m_posFinal.x, y = m_posFinal.y;
        const float labelWidth = m_spriteLabel->GetSize().x;
        m_spriteLabel->SetPos(x, y + LABEL_OFFSET_Y);
        // With x = 100 and a caption 73 wide the number starts at 173; if it is 36 wide, the
        // display width is 109.
        m_numDispLevel->SetPos(x + labelWidth, y);
        m_spriteLabel->Transform();
        m_numDispLevel->Transform();
        m_displayWidth = labelWidth + m_numDispLevel->GetDisplayWidth();
        return;
    }
    // While hidden, the parts are transformed without new positions.
    m_parts.Transform();
}
