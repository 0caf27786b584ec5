/*
 * Shows a running or preset time with its caption to the left, in one of two sizes fixed at
 * construction. Create builds both parts from the matching Form, Update advances the clock while
 * the timer is on, and Transform places the parts and stores their joint width. The time itself is
 * held by the time display, so it can be set and read only once Create has run.
 */
#include "hud/XGameHUDTime.h"

#include "game/XGameLayers.h"
#include "global/XGlobal.h"
#include "hud/HUDFonts.h"
#include "widgets/WidgetParts.h"

namespace {
// The full stop and the colon take less room than a digit, 0.6 and 0.7 of the character width.
constexpr float WIDTH_SCALE_STOP = 0.6f;
constexpr float WIDTH_SCALE_COLON = 0.7f;

// What differs between the two sizes. The atlas region is held by reference and must outlive the
// tables below.
struct Form {
    float labelSizeX;
    float labelSizeY;
    int drawLayer;
    const AtlasRegion& label;
    HUDFonts::Font font;
    float labelGap;
    float labelOffsetY;
};
const Form SMALL{65.0f, 32.0f, XGameLayers::HUD_READOUT_MIN, Atlas::HUDGame::HUDTimeLabel, HUDFonts::TIME, 0.0f,
                 -3.0f};
const Form LARGE{100.0f, 48.0f, XGameLayers::HUD_OVERLAY_READOUT_MIN, Atlas::HUDGame::HUDTimeLabelLarge,
                 HUDFonts::NUMBER_LARGE, 3.0f, -5.0f};
}  // namespace

XGameHUDTime::XGameHUDTime(JSceneManager* sceneManager, bool bLarge) : JComposite(sceneManager), m_bLarge(bLarge) {
    m_parts.Add(m_spriteLabel);
    m_parts.Add(m_timeDispTime);
}

void XGameHUDTime::Create() {
    JScreenObj::Create();
    // Create and Transform must pick the same form, or the gap and offset would not suit the sizes
    // built here.
    const Form& form = m_bLarge ? LARGE : SMALL;
    m_spriteLabel = WidgetParts::MakeSprite(m_sceneManagerRef, XGameLayers::HUDGAME, form.labelSizeX,
                                            form.labelSizeY, form.label);
    m_spriteLabel->SetDrawLayer(form.drawLayer);
    m_spriteLabel->SetAlignH(HALIGN::RIGHT);
    m_spriteLabel->SetColor(XGlobal::COLOR_HUD);
    m_timeDispTime = std::make_unique<JTimeDisplay>(m_sceneManagerRef);
    HUDFonts::SetUp(*m_timeDispTime, form.font);
    m_timeDispTime->SetMode(JTimeDisplay::MODE::MM_SS_S);
    m_timeDispTime->SetDrawLayerOffset(form.drawLayer);
    m_timeDispTime->SetWidthScaleOfCharacter(u'.', WIDTH_SCALE_STOP);
    m_timeDispTime->SetWidthScaleOfCharacter(u':', WIDTH_SCALE_COLON);
    m_timeDispTime->SetAlignH(HALIGN::RIGHT);
}

void XGameHUDTime::SetTime(double seconds) {
    if (m_timeDispTime) m_timeDispTime->SetTime(seconds);
}

// Reads 0 before Create, just as SetTime does nothing then.
double XGameHUDTime::GetTime() const { return m_timeDispTime ? m_timeDispTime->Time() : 0.0; }

void XGameHUDTime::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    // Create makes the caption and the clock together, so the test on the caption covers both.
    if (!m_spriteLabel) return;
    // The clock runs before its display reads it; the caption's step is apart from both.
    if (m_bTimerOn) m_timeDispTime->AddTime(deltaTime);
    m_parts.Update(deltaTime);
}

void XGameHUDTime::Transform() {
    JScreenObj::Transform();
    if (!m_spriteLabel) return;
    if (m_bShown) {
        const Form& form = m_bLarge ? LARGE : SMALL;
        // The helper positions both parts from the final position and returns the width they take;
        // a hidden readout keeps its last width.
        m_displayWidth = HUDFonts::PlaceLabelBeforeValue(*m_timeDispTime, *m_spriteLabel, m_posFinal, form.labelGap,
                                                         form.labelOffsetY);
        return;
    }
    m_parts.Transform();
}
