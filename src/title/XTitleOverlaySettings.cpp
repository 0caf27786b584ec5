/*
 * Offers two switches and three ways onward on one sliding panel. PrepareStart brings the switches
 * in line with XGlobal, and ReadButtons then either returns a result for the chosen screen or
 * flips a switch, copies its new state to XGlobal and passes it to the audio manager.
 * TransformParts lays the parts out at fixed offsets from the overlay's position.
 */
#include "title/XTitleOverlaySettings.h"

#include "AtlasLayout.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "title/TitleParts.h"
#include "title/XTitleManager.h"
#include "widgets/WidgetParts.h"

namespace {
// Offsets from the overlay's position, with y growing upwards: the caption on top, the two
// switches 200 apart in the middle, the three round buttons 200 apart at the bottom.
constexpr Vector2 kCaption{0.0f, 197.0f};
constexpr Vector2 kSound{-100.0f, 48.0f};
constexpr Vector2 kMusic{100.0f, 48.0f};
constexpr Vector2 kStatus{-200.0f, -136.0f};
constexpr Vector2 kSaveSlot{0.0f, -136.0f};
constexpr Vector2 kReset{200.0f, -136.0f};

// A template, because sprites, toggle buttons and round buttons all pass through it. The position
// is set first so that Transform works with this frame's value.
template <class T>
void Place(T& part, Vector2 base, Vector2 offset) {
    part.SetPos(base.x + offset.x, base.y + offset.y);
    part.Transform();
}
}  // namespace

XTitleOverlaySettings::XTitleOverlaySettings(JSceneManager* sceneManager)
    : XTitleOverlay(sceneManager, SLIDE::HORIZONTAL) {
    // These pointers are empty until CreateParts has run, so nothing may be read through them
    // before that.
    m_parts.Add(m_spriteSettings);
    m_parts.Add(m_buttonSound);
    m_parts.Add(m_buttonMusic);
    m_parts.Add(m_buttonStatus);
    m_parts.Add(m_buttonSaveSlot);
    m_parts.Add(m_buttonReset);
}

void XTitleOverlaySettings::CreateParts() {
    const std::string title = XSpriteLayerNames::HUDTITLE;
    AddBand(Vector2(0.0f, 0.0f), BAND_SCALE_Y);
    m_spriteSettings = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteSettings, XSpriteLayerNames::HUDGAME, 309, 80, Atlas::HUDGame::CaptionSettings);
    m_spriteSettings->SetDrawLayer(100);
    AddBackButton(title, 100);
    m_buttonSound = std::make_unique<XToggleButton>(m_sceneManagerRef);
    TitleParts::SetUpButton(*m_buttonSound, title, 100, &Atlas::HUDTitle::LabelSound);
    m_buttonMusic = std::make_unique<XToggleButton>(m_sceneManagerRef);
    TitleParts::SetUpButton(*m_buttonMusic, title, 100, &Atlas::HUDTitle::LabelMusic);
    m_buttonStatus = std::make_unique<XRoundButton>(m_sceneManagerRef, XRoundButton::TYPE::ROUND);
    TitleParts::SetUpButton(*m_buttonStatus, title, 100, &Atlas::HUDTitle::LabelStatus);
    m_buttonSaveSlot = std::make_unique<XRoundButton>(m_sceneManagerRef, XRoundButton::TYPE::ROUND);
    TitleParts::SetUpButton(*m_buttonSaveSlot, title, 100, &Atlas::HUDTitle::LabelSaveSlot);
    m_buttonReset = std::make_unique<XRoundButton>(m_sceneManagerRef, XRoundButton::TYPE::ROUND);
    TitleParts::SetUpButton(*m_buttonReset, title, 100, &Atlas::HUDTitle::LabelReset);
}

void XTitleOverlaySettings::PrepareStart() {
    // The switches may have been changed elsewhere since the last opening.
    m_buttonSound->SetToggle(XGlobal::m_bSoundOn);
    // Without this the button could show the old state, and the next tap would flip from there and
    // write the wrong value to XGlobal.
    m_buttonMusic->SetToggle(XGlobal::m_bMusicOn);
}

void XTitleOverlaySettings::TransformParts() {
    const Vector2 pos = PosFinal();
    Place(*m_spriteSettings, pos, kCaption);
    Place(*m_buttonSound, pos, kSound);
    Place(*m_buttonMusic, pos, kMusic);
    Place(*m_buttonStatus, pos, kStatus);
    Place(*m_buttonSaveSlot, pos, kSaveSlot);
    Place(*m_buttonReset, pos, kReset);
}

int XTitleOverlaySettings::ReadButtons() {
    // The ways onward are read before the switches and return at once, so a frame that leaves the
    // screen changes no sound setting.
    if (m_buttonSaveSlot->IsClicked()) return static_cast<int>(RESULT::SAVESLOT);
    if (m_buttonStatus->IsClicked()) return static_cast<int>(RESULT::STATUS);
    if (m_buttonReset->IsClicked()) return static_cast<int>(RESULT::RESET);
    JAudioManager& audio = *m_sceneManagerRef->AudioManager();
    // The button flips first and XGlobal copies the result, so picture and setting cannot part
    // here. The else below lets one switch act per frame, with sound ahead of music.
    if (m_buttonSound->IsClicked()) {
        m_buttonSound->DoToggle();
        XGlobal::m_bSoundOn = m_buttonSound->IsToggleOn();
        // A sound already playing goes on; only new ones are silenced.
        audio.MuteSound(!XGlobal::m_bSoundOn);
    } else if (m_buttonMusic->IsClicked()) {
        m_buttonMusic->DoToggle();
        XGlobal::m_bMusicOn = m_buttonMusic->IsToggleOn();
        // Muting takes the opposite of the switch: on means mute false. It is lifted before the
        // title music is started below.
        audio.MuteMusic(!XGlobal::m_bMusicOn);
        if (XGlobal::m_bMusicOn)
            audio.PlayMusic(XTitleManager::MUSIC_TITLE);
        else
            audio.FadeOutMusic(MUSIC_FADE_DURATION);
    }
    return static_cast<int>(RESULT::NONE);
}
