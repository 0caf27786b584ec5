/*
 * Lines up a caption, a rolling number, a slash and either a second number or the MAX image.
 * Create builds the five parts from the Settings; until then the setters, Update and Transform
 * leave the parts alone. Transform picks the end of the line to start from by the alignment, and
 * each layout walks along it with a running x, transforming a number before reading its width.
 * Both layouts end by storing the total in m_displayWidth, so the width is current only after a
 * Transform while shown.
 */
#include "widgets/XHUDExpReadout.h"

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
// Read from the right, the MAX image stands this far beyond the readout's position.
constexpr float MAX_SHIFT_X = 4.0f;
}  // namespace

XHUDExpReadout::XHUDExpReadout(JSceneManager* sceneManager, const Settings& settings)
    : JComposite(sceneManager), m_settings(settings) {
    // The pointers are still empty here. The list is filled once, in the constructor, and Create
    // only replaces what the members hold.
    m_parts.Add(m_spriteLabel);
    m_parts.Add(m_spriteSlash);
    m_parts.Add(m_spriteMax);
    m_parts.Add(m_numDispExp);
    m_parts.Add(m_numDispExpNext);
}

void XHUDExpReadout::Create() {
    JScreenObj::Create();
    struct Caption {
        std::unique_ptr<JSprite>& sprite;
        float sizeX;
        const AtlasRegion& region;
        bool bTinted;
    };
    const Settings& s = m_settings;
    // Caption holds a reference to the member pointer, so assigning c.sprite replaces the member
    // itself even though c is const.
    for (const Caption& c : {Caption{m_spriteLabel, LABEL_SIZE_X, s.label, true},
                             Caption{m_spriteSlash, SLASH_SIZE_X, s.slash, s.bTintSigns},
                             Caption{m_spriteMax, MAX_SIZE_X, s.max, s.bTintSigns}}) {
        // A second Create releases each caption just before its successor is made, and both
        // numbers before theirs, so that the successors take the same quads.
        if (c.sprite) c.sprite->Destroy();
        c.sprite = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDGAME, c.sizeX, PART_SIZE_Y,
                                           c.region);
        if (s.bDrawLayer) c.sprite->SetDrawLayer(s.drawLayer);
        c.sprite->SetAlignH(s.align);
        if (c.bTinted) c.sprite->SetColor(XGlobal::COLOR_HUD);
    }
    if (m_numDispExp) m_numDispExp->Destroy();
    if (m_numDispExpNext) m_numDispExpNext->Destroy();
    // Both numbers get as many places as the largest experience needs; a maximum of 999999999
    // would give 9.
    const int places = StatusDigits::CountDigits(XGlobal::MAX_EXP);
    m_numDispExp = std::make_unique<JRollNumberDisplay>(m_sceneManagerRef);
    StatusDigits::SetUp(*m_numDispExp, StatusDigits::LARGE, places);
    m_numDispExp->SetRollingParams(s.rollingSpeed, s.rollingMinDelta);
    m_numDispExpNext = std::make_unique<JNumberDisplay>(m_sceneManagerRef);
    StatusDigits::SetUp(*m_numDispExpNext, StatusDigits::SMALL, places);
    // The cast gives both list entries the same pointer type. The alignment set here replaces the
    // LEFT that StatusDigits::SetUp chose.
    for (JNumberDisplay* d : {static_cast<JNumberDisplay*>(m_numDispExp.get()), m_numDispExpNext.get()}) {
        if (s.bDrawLayer) d->SetDrawLayerOffset(s.drawLayer);
        d->SetAlignH(s.align);
    }
    // New parts take over the readout's present visibility, including the choice between the next
    // number and the MAX image.
    Show(m_bShown);
}

void XHUDExpReadout::SetExp(int64_t exp) {
    // The value is kept only in the number display, so a call before Create is lost, and after a
    // second Create it has to be set again.
    if (m_numDispExp) m_numDispExp->SetNumber(exp);
}

void XHUDExpReadout::SetNextExp(int64_t nextExp) {
    if (m_numDispExpNext) m_numDispExpNext->SetNumber(nextExp);
}

void XHUDExpReadout::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    if (!Built()) return;
    m_parts.Update(deltaTime);
}

void XHUDExpReadout::Transform() {
    JScreenObj::Transform();
    if (!Built()) return;
    // A hidden readout must not reach the layouts, because they call Show(true) on some parts. Its
    // parts are still transformed, and m_displayWidth keeps its last value.
    if (!m_bShown)
        m_parts.Transform();
    else if (m_settings.align == HALIGN::RIGHT)
        LayOutFromRight();
    else
        LayOutFromLeft();
}

// Here runX is the right end of what has been placed so far. With x = 100, a caption 50 wide and
// an experience 60 wide, the number starts at 151 and ends at 211, the slash (24 wide) starts at
// 207, the MAX image (99 wide) at 225, and the width is 324 - 100 = 224.
void XHUDExpReadout::LayOutFromLeft() {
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
        // Both branches set the visibility of both parts, since m_bNextExpMax can change between
        // two frames without a call to Show.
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
    // When the next number is shown it was already transformed above for its width; this call also
    // covers the cases where it is hidden.
    m_numDispExpNext->Transform();
    m_displayWidth = runX - x;
}

// Works leftwards, with each position being a part's right edge. With x = 500 and the MAX image at
// scale 1, the image ends at 504 and starts at 405, the slash ends at 411, and the experience ends
// at 391. If that is 60 wide, the caption ends at 330 and starts at 280, so the width is 220; the
// 4 units beyond x are not counted.
void XHUDExpReadout::LayOutFromRight() {
    const float x = m_posFinal.x, y = m_posFinal.y;
    float runX = 0.0f;
    float step = 0.0f;
    if (m_bNextExpMax) {
        m_numDispExpNext->Show(false);
        m_spriteMax->Show(true);
        m_spriteMax->SetPos(x + MAX_SHIFT_X, y + MAX_OFFSET_Y);
        runX = x + MAX_SHIFT_X - m_spriteMax->GetScaledSizeX();
        step = MAX_OVERLAP;
    } else {
        m_spriteMax->Show(false);
        m_numDispExpNext->Show(true);
        m_numDispExpNext->SetPos(x, y + NEXT_OFFSET_Y);
        m_numDispExpNext->Transform();
        runX = x - m_numDispExpNext->GetDisplayWidth();
        step = NEXT_OVERLAP;
    }
    // Adding the step moves the slash back to the right, over its neighbour: by 6 for the MAX
    // image, by 5 for the number.
    m_spriteSlash->SetPos(runX + step, y + SLASH_OFFSET_Y);
    const float expX = runX + step - m_spriteSlash->GetScaledSizeX() + SLASH_OVERLAP;
    m_numDispExp->SetPos(expX, y);
    m_numDispExp->Transform();
    const float labelX = expX - m_numDispExp->GetDisplayWidth() - LABEL_GAP;
    m_spriteLabel->SetPos(labelX, y + LABEL_OFFSET_Y);
    m_parts.Transform();
    m_displayWidth = x - (labelX - m_spriteLabel->GetScaledSizeX());
}

void XHUDExpReadout::Show(bool bShow) {
    JScreenObj::Show(bShow);
    if (!Built()) return;
    m_spriteLabel->Show(bShow);
    m_numDispExp->Show(bShow);
    // The slash goes with the next-level part, of which at most one form is visible: the number or
    // the MAX image.
    const bool bNext = bShow && m_bShowNextExp;
    m_spriteSlash->Show(bNext);
    m_numDispExpNext->Show(bNext && !m_bNextExpMax);
    m_spriteMax->Show(bNext && m_bNextExpMax);
}
