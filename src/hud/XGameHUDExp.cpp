#include "hud/XGameHUDExp.h"

#include "game/XGameLayers.h"
#include "global/XGlobal.h"
#include "hud/HUDFonts.h"
#include "widgets/WidgetParts.h"

namespace {
// Offsets from the HUD line and the overlaps that tie slash and numbers together.
constexpr float LABEL_OFFSET_Y = -3.0f;
constexpr float LABEL_GAP = 1.0f;
constexpr float SLASH_OFFSET_Y = -4.0f;
constexpr float SLASH_OVERLAP = 4.0f;
constexpr float NEXT_OFFSET_Y = -4.0f;
constexpr float NEXT_STEP = 5.0f;
constexpr float MAX_SHIFT_X = 4.0f;
constexpr float MAX_OFFSET_Y = -5.0f;
constexpr float MAX_STEP = 6.0f;
}  // namespace

XGameHUDExp::XGameHUDExp(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

void XGameHUDExp::Create() {
    JScreenObj::Create();
    struct Caption {
        std::unique_ptr<JSprite>& sprite;
        float sizeX;
        const AtlasRegion& region;
        bool bTinted;
    };
    for (const Caption& c : {Caption{m_spriteLabel, LABEL_SIZE_X, Atlas::HUDGame::HUDExpLabel, true},
                             Caption{m_spriteSlash, SLASH_SIZE_X, Atlas::HUDGame::HUDExpSlash, false},
                             Caption{m_spriteMax, MAX_SIZE_X, Atlas::HUDGame::HUDExpMax, false}}) {
        c.sprite = WidgetParts::MakeSprite(m_sceneManagerRef, XGameLayers::HUDGAME, c.sizeX, PART_SIZE_Y, c.region);
        c.sprite->SetDrawLayer(DRAW_LAYER);
        c.sprite->SetAlignH(HALIGN::RIGHT);
        if (c.bTinted) c.sprite->SetColor(XGlobal::COLOR_HUD);
    }
    const int places = HUDFonts::CountDigits(XGlobal::MAX_EXP);
    m_numDispExp = std::make_unique<JRollNumberDisplay>(m_sceneManagerRef);
    HUDFonts::SetUp(*m_numDispExp, HUDFonts::NUMBER);
    m_numDispExp->SetNumDigits(places);
    m_numDispExp->SetRollingParams(ROLLING_SPEED, ROLLING_MIN_DELTA);
    m_numDispExpNext = std::make_unique<JNumberDisplay>(m_sceneManagerRef);
    HUDFonts::SetUp(*m_numDispExpNext, HUDFonts::NUMBER_SMALL);
    m_numDispExpNext->SetNumDigits(places);
    for (JNumberDisplay* d : {static_cast<JNumberDisplay*>(m_numDispExp.get()), m_numDispExpNext.get()}) {
        d->SetShowZero(false);
        d->SetDrawLayerOffset(DRAW_LAYER);
        d->SetAlignH(HALIGN::RIGHT);
    }
    Show(m_bShown);
}

void XGameHUDExp::Destroy() {
    WidgetParts::DestroyPart(m_spriteLabel);
    WidgetParts::DestroyPart(m_spriteSlash);
    WidgetParts::DestroyPart(m_spriteMax);
    WidgetParts::DestroyPart(m_numDispExp);
    WidgetParts::DestroyPart(m_numDispExpNext);
    JScreenObj::Destroy();
}

void XGameHUDExp::SetExp(int64_t exp) {
    if (m_numDispExp) m_numDispExp->SetNumber(exp);
}

void XGameHUDExp::RollExp(int64_t exp) {
    if (m_numDispExp) m_numDispExp->SetTargetNumber(exp);
}

void XGameHUDExp::SetNextExp(int64_t nextExp) {
    if (m_numDispExpNext) m_numDispExpNext->SetNumber(nextExp);
}

void XGameHUDExp::SetNextExpMax(bool bNextExpMax) {
    m_bNextExpMax = bNextExpMax;
    Show(m_bShown);
}

void XGameHUDExp::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    if (!Built()) return;
    m_spriteLabel->Update(deltaTime);
    m_spriteSlash->Update(deltaTime);
    m_spriteMax->Update(deltaTime);
    m_numDispExp->Update(deltaTime);
    m_numDispExpNext->Update(deltaTime);
}

void XGameHUDExp::TransformParts() {
    m_spriteLabel->Transform();
    m_spriteSlash->Transform();
    m_spriteMax->Transform();
    m_numDispExp->Transform();
    m_numDispExpNext->Transform();
}

void XGameHUDExp::Transform() {
    JScreenObj::Transform();
    if (!Built()) return;
    if (!m_bShown) {
        TransformParts();
        return;
    }
    const float x = m_posFinal.x, y = m_posFinal.y;
    float runX = 0.0f;
    float step = 0.0f;
    if (m_bNextExpMax) {
        m_numDispExpNext->Show(false);
        m_spriteMax->Show(true);
        m_spriteMax->SetPos(x + MAX_SHIFT_X, y + MAX_OFFSET_Y);
        runX = x + MAX_SHIFT_X - m_spriteMax->GetScaledSizeX();
        step = MAX_STEP;
    } else {
        m_spriteMax->Show(false);
        m_numDispExpNext->Show(true);
        m_numDispExpNext->SetPos(x, y + NEXT_OFFSET_Y);
        m_numDispExpNext->Transform();
        runX = x - m_numDispExpNext->GetDisplayWidth();
        step = NEXT_STEP;
    }
    m_spriteSlash->SetPos(runX + step, y + SLASH_OFFSET_Y);
    const float expX = runX + step - m_spriteSlash->GetScaledSizeX() + SLASH_OVERLAP;
    m_numDispExp->SetPos(expX, y);
    m_numDispExp->Transform();
    const float labelX = expX - m_numDispExp->GetDisplayWidth() - LABEL_GAP;
    m_spriteLabel->SetPos(labelX, y + LABEL_OFFSET_Y);
    TransformParts();
    m_displayWidth = x - (labelX - m_spriteLabel->GetScaledSizeX());
}

void XGameHUDExp::Show(bool bShow) {
    JScreenObj::Show(bShow);
    if (!Built()) return;
    m_spriteLabel->Show(bShow);
    m_spriteSlash->Show(bShow);
    m_numDispExp->Show(bShow);
    m_spriteMax->Show(bShow && m_bNextExpMax);
    m_numDispExpNext->Show(bShow && !m_bNextExpMax);
}
