#include "widgets/XHUDStatusExp.h"

#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/StatusDigits.h"
#include "widgets/WidgetParts.h"

namespace {
// Offsets of the parts from the readout's line, and the overlaps that tie slash and numbers
// together.
constexpr float LABEL_OFFSET_Y = -3.0f;
constexpr float LABEL_GAP = 1.0f;
constexpr float SLASH_OVERLAP = 4.0f;
constexpr float SLASH_OFFSET_Y = -4.0f;
constexpr float NEXT_OVERLAP = 5.0f;
constexpr float NEXT_OFFSET_Y = -4.0f;
constexpr float MAX_OVERLAP = 6.0f;
constexpr float MAX_OFFSET_Y = -5.0f;
}  // namespace

XHUDStatusExp::XHUDStatusExp(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

void XHUDStatusExp::Create() {
    JScreenObj::Create();
    struct Caption {
        std::unique_ptr<JSprite>& sprite;
        float sizeX;
        const AtlasRegion& region;
    };
    for (const Caption& c : {Caption{m_spriteLabel, LABEL_SIZE_X, Atlas::HUDGame::StatusExpLabel},
                             Caption{m_spriteSlash, SLASH_SIZE_X, Atlas::HUDGame::StatusSlash},
                             Caption{m_spriteMax, MAX_SIZE_X, Atlas::HUDGame::StatusMax}}) {
        WidgetParts::DestroyPart(c.sprite);
        c.sprite = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDGAME, c.sizeX, PART_SIZE_Y,
                                           c.region);
        c.sprite->SetAlignH(HALIGN::LEFT);
        c.sprite->SetColor(XGlobal::COLOR_HUD);
    }
    WidgetParts::DestroyPart(m_numDispExp);
    WidgetParts::DestroyPart(m_numDispExpNext);
    const int places = StatusDigits::CountDigits(XGlobal::MAX_EXP);
    m_numDispExp = std::make_unique<JRollNumberDisplay>(m_sceneManagerRef);
    StatusDigits::SetUp(*m_numDispExp, StatusDigits::LARGE, places);
    m_numDispExp->SetRollingParams(ROLLING_SPEED, ROLLING_MIN_DELTA);
    m_numDispExpNext = std::make_unique<JNumberDisplay>(m_sceneManagerRef);
    StatusDigits::SetUp(*m_numDispExpNext, StatusDigits::SMALL, places);
    Show(m_bShown);
}

void XHUDStatusExp::SetExp(int64_t exp) {
    if (m_numDispExp) m_numDispExp->SetNumber(exp);
}

void XHUDStatusExp::SetNextExp(int64_t nextExp) {
    if (m_numDispExpNext) m_numDispExpNext->SetNumber(nextExp);
}

void XHUDStatusExp::SetDrawLayer(int drawLayer) {
    if (!Built()) return;
    m_spriteLabel->SetDrawLayer(drawLayer);
    m_spriteSlash->SetDrawLayer(drawLayer);
    m_spriteMax->SetDrawLayer(drawLayer);
    m_numDispExp->SetDrawLayerOffset(drawLayer);
    m_numDispExpNext->SetDrawLayerOffset(drawLayer);
}

void XHUDStatusExp::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    if (!Built()) return;
    m_spriteLabel->Update(deltaTime);
    m_spriteSlash->Update(deltaTime);
    m_spriteMax->Update(deltaTime);
    m_numDispExp->Update(deltaTime);
    m_numDispExpNext->Update(deltaTime);
}

void XHUDStatusExp::TransformParts() {
    m_spriteLabel->Transform();
    m_spriteSlash->Transform();
    m_spriteMax->Transform();
    m_numDispExp->Transform();
    m_numDispExpNext->Transform();
}

void XHUDStatusExp::Transform() {
    JScreenObj::Transform();
    if (!Built()) return;
    if (!m_bShown) {
        TransformParts();
        return;
    }
    const float x = m_posFinal.x, y = m_posFinal.y;
    m_spriteLabel->SetPos(x, y + LABEL_OFFSET_Y);
    m_spriteLabel->Transform();
    float runX = x + m_spriteLabel->GetSize().x + LABEL_GAP;
    m_numDispExp->SetPos(runX, y);
    m_numDispExp->Transform();
    runX += m_numDispExp->GetDisplayWidth();

    if (m_bShowNextExp) {
        runX -= SLASH_OVERLAP;
        m_spriteSlash->Show(true);
        m_spriteSlash->SetPos(runX, y + SLASH_OFFSET_Y);
        if (m_bNextExpMax) {
            m_numDispExpNext->Show(false);
            runX += m_spriteSlash->GetSize().x - MAX_OVERLAP;
            m_spriteMax->SetPos(runX, y + MAX_OFFSET_Y);
            m_spriteMax->Show(true);
            runX += m_spriteMax->GetSize().x;
        } else {
            runX += m_spriteSlash->GetSize().x - NEXT_OVERLAP;
            m_numDispExpNext->SetPos(runX, y + NEXT_OFFSET_Y);
            m_numDispExpNext->Show(true);
            m_spriteMax->Show(false);
            m_numDispExpNext->Transform();
            runX += m_numDispExpNext->GetDisplayWidth();
        }
    } else {
        // Without the next-level part the readout ends after the experience, slash included.
        m_spriteSlash->Show(false);
        m_numDispExpNext->Show(false);
        m_spriteMax->Show(false);
    }
    m_spriteSlash->Transform();
    m_spriteMax->Transform();
    m_numDispExpNext->Transform();
    m_displayWidth = runX - x;
}

void XHUDStatusExp::Show(bool bShow) {
    JScreenObj::Show(bShow);
    if (!Built()) return;
    m_spriteLabel->Show(bShow);
    m_numDispExp->Show(bShow);
    const bool bNext = bShow && m_bShowNextExp;
    m_spriteSlash->Show(bNext);
    m_numDispExpNext->Show(bNext && !m_bNextExpMax);
    m_spriteMax->Show(bNext && m_bNextExpMax);
}

void XHUDStatusExp::Destroy() {
    WidgetParts::DestroyPart(m_spriteLabel);
    WidgetParts::DestroyPart(m_spriteSlash);
    WidgetParts::DestroyPart(m_spriteMax);
    WidgetParts::DestroyPart(m_numDispExp);
    WidgetParts::DestroyPart(m_numDispExpNext);
    JScreenObj::Destroy();
}
