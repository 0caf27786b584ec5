/*
 * Builds and places the parts of the information screen and adds an OPEN state between a button
 * press and the opening of its address. StateUpdate_Input stores the pressed button as the result
 * and enters OPEN; StateUpdate_Open reads that result back to choose the button and the address.
 * The result is therefore both what Result() reports and the only record of which address is
 * pending. States other than INPUT and OPEN are updated by the base class.
 */
#include "title/XTitleOverlayInfo.h"

#include <string_view>

#include "AtlasLayout.h"
#include "framework/JSystem.h"
#include "framework/JTools.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "title/TitleParts.h"
#include "widgets/WidgetParts.h"

namespace {
constexpr Vector2 kAbout{0.0f, 124.0f};
// Measured from the picture, not from the screen. With the screen at (0, 0) and no other offsets,
// the picture stands at y 124, the caption at 124 + 238 = 362 and the version at (6, 316).
constexpr Vector2 kTitleFromAbout{0.0f, 238.0f};
constexpr Vector2 kVersionFromAbout{6.0f, 192.0f};
constexpr Vector2 kWebsite{-120.0f, -136.0f};
constexpr Vector2 kMoreGames{120.0f, -136.0f};
constexpr float kVersionSpacing = -0.2f;
constexpr float kFullStopWidth = 0.55f;

template <class T>
void Place(T& part, Vector2 base, Vector2 offset) {
    // The transform follows at once because TransformParts reads the picture's PosFinal to place
    // the next parts.
    part.SetPos(base.x + offset.x, base.y + offset.y);
    part.Transform();
}
}  // namespace

// FADE_OUT is passed on because OPEN takes the value 3 here and pushes FADE_OUT to 4.
XTitleOverlayInfo::XTitleOverlayInfo(JSceneManager* sceneManager)
    : XTitleOverlay(sceneManager, SLIDE::HORIZONTAL, FADE_OUT) {
    // In the order made, the reverse of the destroy order. The caption was once updated and shown
    // before the picture; a plain sprite's update and show touch nothing but itself, so no one
    // sees the picture go first.
    m_parts.Add(m_spriteAboutScreen);
    m_parts.Add(m_spriteTitle);
    m_parts.Add(m_textVersion);
    m_parts.Add(m_buttonWebsite);
    m_parts.Add(m_buttonMoreGames);
}

const char* XTitleOverlayInfo::MoreGamesURL() { return XGlobal::URL_OTHERAPPS; }

bool XTitleOverlayInfo::OpenAddress(const std::string& url) {
    if (JSystem::OpenURL(url)) return true;
    JTools::Log("[title] info: could not open \"" + url + "\"");
    return false;
}

void XTitleOverlayInfo::CreateParts() {
    const std::string title = XSpriteLayerNames::HUDTITLE;
    AddBand(Vector2(0.0f, 83.0f), BAND_SCALE_Y);
    m_spriteAboutScreen = WidgetParts::MakeSprite(m_sceneManagerRef, title, 512, 512, Atlas::HUDTitle::InfoPicture);
    m_spriteAboutScreen->SetDrawLayer(100);
    m_spriteTitle = WidgetParts::MakeSprite(m_sceneManagerRef, title, 384, 48, Atlas::HUDTitle::InfoCaption);
    m_spriteTitle->SetDrawLayer(101);
    const AtlasGlyphs& font = Atlas::HUDGame::FontText;
    m_textVersion = std::make_unique<JTextDisplay>(m_sceneManagerRef);
    m_textVersion->Create(XSpriteLayerNames::HUDGAME, std::string_view(font.characterMap), JIntVector2(font.x, font.y),
                          JIntVector2(font.width, font.height), JIntVector2(font.gridX, font.gridY));
    // Eight characters hold three two-digit numbers and their two full stops, as in 12.34.56.
    m_textVersion->SetMaxTextLength(VERSION_MAX_LENGTH);
    m_textVersion->SetSpacing(kVersionSpacing);
    m_textVersion->SetWidthScaleOfCharacter(u'.', kFullStopWidth);
    m_textVersion->SetAlignH(HALIGN::LEFT);
    m_textVersion->SetDrawLayerOffset(100);
    AddBackButton(title, 100);
    m_buttonWebsite = std::make_unique<XRoundButton>(m_sceneManagerRef, XRoundButton::TYPE::ROUND);
    TitleParts::SetUpButton(*m_buttonWebsite, title, 100, &Atlas::HUDTitle::LabelWebsite);
    m_buttonMoreGames = std::make_unique<XRoundButton>(m_sceneManagerRef, XRoundButton::TYPE::ROUND);
    TitleParts::SetUpButton(*m_buttonMoreGames, title, 100, &Atlas::HUDTitle::LabelMoreGames);
}

void XTitleOverlayInfo::PrepareStart() {
    m_textVersion->SetText(std::to_string(XGlobal::VERSION_MAJOR) + "." + std::to_string(XGlobal::VERSION_MINOR) + "." +
                           std::to_string(XGlobal::VERSION_MINI));
}

void XTitleOverlayInfo::TransformParts() {
    const Vector2 pos = PosFinal();
    Place(*m_spriteAboutScreen, pos, kAbout);
    // Read only after the picture has been placed, so the caption and version follow it in the
    // same frame as the screen slides.
    const Vector2 about = m_spriteAboutScreen->PosFinal();
    Place(*m_spriteTitle, about, kTitleFromAbout);
    Place(*m_textVersion, about, kVersionFromAbout);
    Place(*m_buttonWebsite, pos, kWebsite);
    Place(*m_buttonMoreGames, pos, kMoreGames);
}

// Covers the back button too. A button that does not exist is skipped.
void XTitleOverlayInfo::SetButtonsInput(bool bEnabled) {
    for (XRoundButton* b : {m_buttonBack.get(), m_buttonWebsite.get(), m_buttonMoreGames.get()})
        if (b) b->SetInputEnabled(bEnabled);
}

// All three buttons lose their input on entering OPEN and get it back in StateExit, whichever
// state follows.
void XTitleOverlayInfo::StateEnter() {
    if (m_state == OPEN)
        SetButtonsInput(false);
    else
        XTitleOverlay::StateEnter();
}

void XTitleOverlayInfo::StateExit() {
    if (m_state == OPEN) SetButtonsInput(true);
}

void XTitleOverlayInfo::StateUpdate(float deltaTime) {
    if (m_state == INPUT)
        StateUpdate_Input();
    else if (m_state == OPEN)
        StateUpdate_Open();
    else
        XTitleOverlay::StateUpdate(deltaTime);
}

// Reads the clicks here because ReadButtons returns no result on this screen. The first match
// wins: with back and a web button in the same frame, the screen closes and no address is opened.
void XTitleOverlayInfo::StateUpdate_Input() {
    if (m_buttonBack->IsClicked() || BackKeyDown()) {
        SetResult(static_cast<int>(RESULT::BACK));
        SetState(FADE_OUT, true);
    } else if (m_buttonWebsite->IsClicked()) {
        SetResult(static_cast<int>(RESULT::WEBSITE));
        SetState(OPEN, true);
    } else if (m_buttonMoreGames->IsClicked()) {
        SetResult(static_cast<int>(RESULT::MOREGAMES));
        SetState(OPEN, true);
    }
}

void XTitleOverlayInfo::StateUpdate_Open() {
    const RESULT result = Result();
    // An empty result means an earlier update has already handed the address over, so the screen
    // can take input again.
    if (result == RESULT::NONE) {
        SetState(INPUT, true);
        return;
    }
    const bool bWebsite = result == RESULT::WEBSITE;
    // OPEN is entered only with WEBSITE or MOREGAMES, so whatever is not the web site is the other
    // games.
    const XRoundButton& pressed = bWebsite ? *m_buttonWebsite : *m_buttonMoreGames;
    if (!pressed.IsRingEffectFinished()) return;
    const std::string url = bWebsite ? XGlobal::URL_WEBSITE : MoreGamesURL();
    // The screen carries on whether the address opened or not.
    OpenAddress(url);
    // Clearing the result is what limits a press to one opening. If it stayed set, the next update
    // would find the ring still finished and open the address again. The state changes only on
    // that next update.
    SetResult(static_cast<int>(RESULT::NONE));
}
