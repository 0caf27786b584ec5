/*
 * Assembles and animates the main menu. CreateParts makes the sprites and buttons and registers
 * two reference points on the title, UpdateParts turns the scene time into offsets and angles, and
 * TransformParts places the title before the parts that hang from it. The title's rotation is
 * handed down to the subtitle and wings, while the flapping lies on top as a rotation offset.
 * ReadButtons turns a click or the back key into the screen's result.
 */
#include "title/XTitleOverlayMain.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "AtlasLayout.h"
#include "framework/JSceneManager.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "title/TitleParts.h"
#include "widgets/WidgetParts.h"

namespace {
constexpr float kTitleY = 270.0f;
constexpr float kHeroY = -38.0f;
constexpr float kButtonsY = -360.0f;
constexpr float kSideButtonX = 200.0f;
// The wings' reference points on the title, mirrored in x.
constexpr Vector2 kRefPointWingL{-142.0f, -66.0f};
constexpr Vector2 kRefPointWingR{142.0f, -66.0f};
// Distance of each wing from its reference point; x is negated for the left one.
constexpr Vector2 kWingOffset{78.0f, 116.0f};
constexpr float kSubTitleOffsetY = 111.0f;

void Place(JScreenObj& part, Vector2 pos) {
    part.SetPos(pos);
    part.Transform();
}

void Place(JSprite& sprite, Vector2 pos, float rot) {
    sprite.SetPos(pos);
    sprite.SetRotation(rot);
    sprite.Transform();
}
}  // namespace

XTitleOverlayMain::XTitleOverlayMain(JSceneManager* sceneManager) : XTitleOverlay(sceneManager, SLIDE::HORIZONTAL) {
    m_parts.Add(m_spriteTitle);
    m_parts.Add(m_spriteSubTitle);
    m_parts.Add(m_spriteWingL);
    m_parts.Add(m_spriteWingR);
    m_parts.Add(m_spriteHeroBody);
    m_parts.Add(m_buttonPlay);
    m_parts.Add(m_buttonSettings);
    m_parts.Add(m_buttonInfo);
}

void XTitleOverlayMain::CreateParts() {
    const std::string layer = XSpriteLayerNames::HUDTITLE;
    m_spriteTitle = WidgetParts::MakeSprite(m_sceneManagerRef, layer, 304, 224, Atlas::HUDTitle::TitleName);
    m_spriteTitle->SetDrawLayer(102);
    // The returned indices are kept because GetRefPoint needs them every time the wings are
    // placed.
    m_refPointWingL = m_spriteTitle->AddRefPoint(kRefPointWingL);
    m_refPointWingR = m_spriteTitle->AddRefPoint(kRefPointWingR);

    // English on top, each further language one step down.
    const AtlasRegion& sub = Atlas::HUDTitle::TitleSubTitle;
    m_spriteSubTitle = WidgetParts::MakeSprite(m_sceneManagerRef, layer, 192, 64, sub);
    const int64_t top = sub.FrameY(sub.frames - 1);
    // Worked in 64 bits so that an odd language value times the step cannot overflow before the
    // clamp. If the region starts at y 0 and its last frame at 192, language 1 gives 128, while
    // language 4 gives -64 and is clamped to 0.
    const int64_t subY = top - static_cast<int64_t>(SUBTITLE_LANGUAGE_STEP) * static_cast<int>(XGlobal::m_language);
    // A language beyond the table shows the nearest version rather than art outside the region.
    m_spriteSubTitle->SetUVPos(sub.x, static_cast<int>(subY < sub.y ? sub.y : (subY > top ? top : subY)));
    m_spriteSubTitle->SetDrawLayer(103);
    m_spriteSubTitle->SetPosOffset(0.0f, kSubTitleOffsetY);

    m_spriteWingL = WidgetParts::MakeSprite(m_sceneManagerRef, layer, 192, 304, Atlas::HUDTitle::TitleWing);
    m_spriteWingL->SetDrawLayer(101);
    m_spriteWingL->SetPosOffset(-kWingOffset.x, kWingOffset.y);
    m_spriteWingR = WidgetParts::MakeSprite(m_sceneManagerRef, layer, 192, 304, Atlas::HUDTitle::TitleWing);
    // Both wings use the same art; this one is flipped to face the other way.
    m_spriteWingR->SetUVFlipH(true);
    m_spriteWingR->SetDrawLayer(101);
    m_spriteWingR->SetPosOffset(kWingOffset.x, kWingOffset.y);

    m_spriteHeroBody = WidgetParts::MakeSprite(m_sceneManagerRef, layer, 512, 416, Atlas::HUDTitle::TitleHero);
    m_spriteHeroBody->SetDrawLayer(105);

    m_buttonPlay = std::make_unique<XRoundButton>(m_sceneManagerRef, XRoundButton::TYPE::OVAL);
    TitleParts::SetUpButton(*m_buttonPlay, layer, 100, &Atlas::HUDTitle::LabelPlay);
    m_buttonSettings = std::make_unique<XRoundButton>(m_sceneManagerRef, XRoundButton::TYPE::ROUND);
    TitleParts::SetUpButton(*m_buttonSettings, layer, 100, &Atlas::HUDTitle::LabelSettings);
    m_buttonInfo = std::make_unique<XRoundButton>(m_sceneManagerRef, XRoundButton::TYPE::ROUND);
    TitleParts::SetUpButton(*m_buttonInfo, layer, 100, &Atlas::HUDTitle::LabelInfo);
}

// The indices belong to the title sprite that handed them out, so they are dropped with it;
// CreateParts fetches new ones.
void XTitleOverlayMain::DestroyParts() {
    m_refPointWingL = -1;
    m_refPointWingR = -1;
}

void XTitleOverlayMain::UpdateParts(float /*deltaTime*/) {
    // Scene time, not state time: the bobbing goes on seamlessly each time the menu reopens.
    const float t = m_sceneManagerRef->SceneTime();
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    // Runs from -1 to 1. At 0.3 s, a quarter of the 1.2 s period, it is 1: the title is offset by
    // 9 and the wings are turned by 15 and -15.
    const float bob = std::sin(kTwoPi * t / BOB_PERIOD);
    // An offset, because TransformParts sets the title's position anew and would overwrite a bob
    // stored there.
    m_spriteTitle->SetPosOffset(0.0f, BOB_HEIGHT * bob);
    // Also an offset, since TransformParts sets the wing's own rotation to the title's. The value
    // swings between -3 and 15.
    m_spriteWingL->SetRotationOffset(BOB_HEIGHT * bob + WING_OPEN);
    // Negated for the mirrored wing, so that both open and close together.
    m_spriteWingR->SetRotationOffset(-(BOB_HEIGHT * bob + WING_OPEN));
    // The rocking takes twice as long as the bobbing, so at 0.6 s the bob is back at zero while
    // the title is at its full angle of 4.
    m_spriteTitle->SetRotation(ROCK_ANGLE * std::sin(kTwoPi * t / ROCK_PERIOD));
}

void XTitleOverlayMain::TransformParts() {
    const Vector2 pos = PosFinal();
    m_spriteTitle->SetPos(pos.x, pos.y + kTitleY);
    // Must come before RotFinal and GetRefPoint are read, or the subtitle and wings would trail
    // the title by a frame.
    m_spriteTitle->Transform();
    const float rot = m_spriteTitle->RotFinal();
    // The wings hang at the title's reference points as the title now stands.
    Place(*m_spriteSubTitle, m_spriteTitle->PosFinal(), rot);
    Place(*m_spriteWingL, m_spriteTitle->GetRefPoint(m_refPointWingL), rot);
    Place(*m_spriteWingR, m_spriteTitle->GetRefPoint(m_refPointWingR), rot);
    m_spriteHeroBody->SetPos(pos.x, pos.y + kHeroY);
    m_spriteHeroBody->Transform();
    // The buttons, like the hero, are placed from the screen's position, so they slide with it but
    // do not bob or rock.
    Place(*m_buttonPlay, Vector2(pos.x, pos.y + kButtonsY));
    Place(*m_buttonSettings, Vector2(pos.x - kSideButtonX, pos.y + kButtonsY));
    Place(*m_buttonInfo, Vector2(pos.x + kSideButtonX, pos.y + kButtonsY));
}

// The first match wins: if play is clicked in the frame the back key goes down, the game is played
// and not quit.
int XTitleOverlayMain::ReadButtons() {
    if (m_buttonPlay->IsClicked()) return static_cast<int>(RESULT::PLAY);
    if (m_buttonSettings->IsClicked()) return static_cast<int>(RESULT::SETTINGS);
    if (m_buttonInfo->IsClicked()) return static_cast<int>(RESULT::INFO);
    // No back button here: the back key comes last and quits.
    if (BackKeyDown()) return static_cast<int>(RESULT::QUIT);
    return static_cast<int>(RESULT::NONE);
}
