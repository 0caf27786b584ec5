/*
 * Shows the player's level, experience, four rated abilities, boomerangs and medals. PrepareStart
 * copies the values from XGlobal and limits the counts to the sprites there are; UpdateParts rocks
 * the medals, TransformParts lays out the column from top to bottom, and ShowParts hides the
 * sprites that were not won. Layout and visibility use the same counts, so PrepareStart has to run
 * before either.
 */
#include "title/XTitleOverlayStatus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AtlasLayout.h"
#include "database/XDatabase.h"
#include "framework/JSceneManager.h"
#include "global/XSpriteLayerNames.h"
#include "title/TitleParts.h"
#include "widgets/WidgetParts.h"

namespace {
// The offsets form a chain, each counted from the part its name mentions. With the overlay at y 0
// and no offsets of the parts' own: caption 363, level 290, experience 240, boomerangs 180, weapon
// caption 115, first row 65, second row 7. Changing one moves everything hung below it.
constexpr float kCaptionY = 363.0f;
constexpr float kLeftX = -250.0f;
constexpr float kLevelBelowCaption = -73.0f;
constexpr float kExpBelowLevel = -50.0f;
constexpr float kWeaponBelowExp = -125.0f;
constexpr float kRangsBelowExp = -60.0f;
constexpr float kRowsBelowWeapon = -50.0f;
constexpr float kRowStep = -58.0f;
constexpr float kLabelX = -146.0f;
constexpr float kStarX = -32.0f;
constexpr float kStarStep = 54.0f;
constexpr float kMedalsBelowLastRow = -58.0f;
constexpr float kRangRotation = -30.0f;
constexpr float kMedalRock = 18.0f;
constexpr float kMedalLead = 0.03f;
// Medals turn about the point 32 px above their centre.
constexpr float kMedalPivotY = -32.0f;

// The order must match XGlobal::m_statusRang: label and stars of a row are picked with the same
// index.
const AtlasRegion* const kLabels[] = {&Atlas::HUDTitle::StatusLabelSize, &Atlas::HUDTitle::StatusLabelSpeed,
                                      &Atlas::HUDTitle::StatusLabelPower, &Atlas::HUDTitle::StatusLabelDistance};

void Place(JSprite& sprite, float x, float y) {
    sprite.SetPos(x, y);
    sprite.Transform();
}

// x of item k of a row of n centred on x0, step apart.
float RowX(float x0, int k, int n, float step, float halfStep) {
    // Three items with step 54 and half step 27 stand at x0 - 54, x0 and x0 + 54; a single one
    // stands at x0. halfStep has to be half of step, or the row drifts off centre.
    return x0 + step * static_cast<float>(k) - halfStep * static_cast<float>(n - 1);
}
}  // namespace

XTitleOverlayStatus::XTitleOverlayStatus(JSceneManager* sceneManager) : XTitleOverlay(sceneManager, SLIDE::HORIZONTAL) {
    m_parts.Add(m_spriteStatus);
    m_parts.Add(m_hudLevel);
    m_parts.Add(m_hudExp);
    m_parts.Add(m_spriteWeaponStaus);
    // Only as many boomerangs and medals show as were won (ShowParts, after the stars: a sprite's
    // show touches nothing but itself, so that they once came first is not seen).
    m_parts.Add(m_spriteRangs, JPartList::ALL & ~JPartList::SHOW);
    m_parts.Add(m_spriteMedals, JPartList::ALL & ~JPartList::SHOW);
    for (int i = 0; i < NUM_STATUS; ++i) {
        m_parts.Add(m_spriteStatusLabel[i]);
        m_parts.Add(m_spriteStar[i]);
    }
}

const JSprite* XTitleOverlayStatus::Star(int status, int level) const {
    // Both indices are checked before the lookup, so a bad one gives null instead of a read
    // outside the table.
    if (status < 0 || status >= NUM_STATUS || level < 0 || level >= NUM_STARS) return nullptr;
    return m_spriteStar[status][level].get();
}

void XTitleOverlayStatus::CreateParts() {
    const std::string game = XSpriteLayerNames::HUDGAME, title = XSpriteLayerNames::HUDTITLE;
    AddBand(Vector2(0.0f, 83.0f), BAND_SCALE_Y);
    m_spriteStatus = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteStatus, game, 241, 80, Atlas::HUDGame::CaptionStatus);
    m_spriteStatus->SetDrawLayer(100);
    AddBackButton(title, 100);
    m_hudLevel = std::make_unique<XHUDStatusLevel>(m_sceneManagerRef);
    m_hudLevel->Create();
    m_hudLevel->SetDrawLayer(100);
    m_hudExp = std::make_unique<XHUDStatusExp>(m_sceneManagerRef);
    m_hudExp->Create();
    m_hudExp->SetDrawLayer(100);
    m_hudExp->ShowNextExp(true);
    m_spriteWeaponStaus = TitleParts::MakeLanguageSprite(
        m_sceneManagerRef, title, 240, 40, Atlas::HUDTitle::StatusWeaponCaption, TitleParts::LANGUAGE_STEP::DOWN);
    // Its x is then the left edge, at the same kLeftX that the level and experience displays are
    // placed with.
    m_spriteWeaponStaus->SetAlignH(HALIGN::LEFT);
    m_spriteWeaponStaus->SetColor(XGlobal::COLOR_HUD);
    m_spriteWeaponStaus->SetDrawLayer(100);
    for (auto& rang : m_spriteRangs) {
        rang = WidgetParts::MakeSprite(m_sceneManagerRef, title, 32, 72, Atlas::HUDTitle::StatusRangIcon);
        rang->SetRotation(kRangRotation);
        rang->SetDrawLayer(100);
    }
    for (int k = 0; k < NUM_MEDALS; ++k) {
        m_spriteMedals[k] = WidgetParts::MakeSprite(m_sceneManagerRef, title, 64, 96, Atlas::HUDTitle::Medal);
        m_spriteMedals[k]->SetPosOffset(0.0f, kMedalPivotY);
        // One layer more per medal, so neighbours that overlap while rocking keep a fixed order,
        // the later one in front.
        m_spriteMedals[k]->SetDrawLayer(100 + k);
    }
    for (int i = 0; i < NUM_STATUS; ++i) {
        // The language versions of these labels lie side by side in the atlas, unlike those of the
        // weapon caption, which step down.
        m_spriteStatusLabel[i] = TitleParts::MakeLanguageSprite(m_sceneManagerRef, title, 144, 48, *kLabels[i],
                                                                TitleParts::LANGUAGE_STEP::RIGHT);
        m_spriteStatusLabel[i]->SetColor(COLOR_LABEL);
        m_spriteStatusLabel[i]->SetDrawLayer(100);
        for (auto& star : m_spriteStar[i]) {
            star = WidgetParts::MakeSprite(m_sceneManagerRef, game, 64, 64, Atlas::HUDGame::StatusStar);
            star->SetDrawLayer(100);
        }
    }
}

// Star j is lit when the status value is at least j, so a value of 0 lights one star and 2 lights
// three.
void XTitleOverlayStatus::RefreshStars() {
    for (int i = 0; i < NUM_STATUS; ++i)
        for (int j = 0; j < NUM_STARS; ++j)
            m_spriteStar[i][j]->SetUVFrameIndex(XGlobal::m_statusRang[i] >= j ? 1 : 0, false);
}

void XTitleOverlayStatus::PrepareStart() {
    const int level = XGlobal::m_statusLevel;
    m_hudExp->SetExp(XGlobal::m_statusExp);
    // Asked for at the top level as well; the flag set next tells the display that the maximum is
    // reached.
    m_hudExp->SetNextExp(XDatabase::GetExpForLevel(level + 1));
    m_hudExp->SetNextExpMax(level >= XDatabase::GetMaxLevel());
    m_hudLevel->SetLevel(level);
    // Counts out of the arrays' range show as many as there are pictures.
    m_numRangs = std::clamp(XGlobal::GetRangCount(), 0, NUM_RANGS);
    m_numMedalsScore = std::clamp(XGlobal::GetScoreAttackMedalCount(), 0, NUM_MEDALS);
    // Score medals claim their places first and time medals get what is left: with room for 10, 6
    // and 7 won would show 6 and 4. Limiting the score count first also keeps the upper bound from
    // going below 0, which std::clamp requires.
    m_numMedalsTime = std::clamp(XGlobal::GetTimeAttackMedalCount(), 0, NUM_MEDALS - m_numMedalsScore);
    RefreshStars();
}

void XTitleOverlayStatus::UpdateParts(float /*deltaTime*/) {
    // Set after the medals' update, which does not read their turn, and before the layout, which
    // does.
    const float t = m_sceneManagerRef->SceneTime();
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    // The angle is worked out from the scene time and not added up, so it cannot drift. It swings
    // between -18 and 18 degrees once per unit of time, and each medal runs 0.03 of a swing ahead
    // of the one before: at t = 0 medal 0 is at 0 and medal 1 at about 3.4.
    for (int k = 0; k < NUM_MEDALS; ++k)
        m_spriteMedals[k]->SetRotation(kMedalRock * std::sin(kTwoPi * (kMedalLead * static_cast<float>(k) + t)));
}

void XTitleOverlayStatus::TransformParts() {
    const Vector2 pos = PosFinal();
    Place(*m_spriteStatus, pos.x, pos.y + kCaptionY);
    // Reads the caption's final y, so the caption must be transformed first; the same holds for
    // each link further down.
    m_hudLevel->SetPos(pos.x + kLeftX, m_spriteStatus->PosFinal().y + kLevelBelowCaption);
    m_hudLevel->Transform();
    m_hudExp->SetPos(pos.x + kLeftX, m_hudLevel->PosFinal().y + kExpBelowLevel);
    m_hudExp->Transform();
    const float expY = m_hudExp->PosFinal().y;
    Place(*m_spriteWeaponStaus, pos.x + kLeftX, expY + kWeaponBelowExp);
    // Declared outside the loop because the last row's y is needed again for the medals.
    float rowY = 0.0f;
    for (int i = 0; i < NUM_STATUS; ++i) {
        rowY = m_spriteWeaponStaus->PosFinal().y + kRowsBelowWeapon + kRowStep * static_cast<float>(i);
        Place(*m_spriteStatusLabel[i], pos.x + kLabelX, rowY);
        for (int j = 0; j < NUM_STARS; ++j)
            Place(*m_spriteStar[i][j], pos.x + kStarX + kStarStep * static_cast<float>(j), rowY);
    }
    // Sprites beyond the count are not placed and keep an old position, which is not seen because
    // ShowParts hides them.
    for (int k = 0; k < m_numRangs; ++k)
        Place(*m_spriteRangs[k], RowX(pos.x, k, m_numRangs, RANG_WIDTH, RANG_WIDTH_HALF), expY + kRangsBelowExp);
    const int numMedals = NumMedals();
    for (int k = 0; k < numMedals; ++k) {
        // Score medals first.
        m_spriteMedals[k]->SetUVFrameIndex(k < m_numMedalsScore ? 0 : 1, false);
        Place(*m_spriteMedals[k], RowX(pos.x, k, numMedals, MEDAL_WIDTH, MEDAL_WIDTH_HALF), rowY + kMedalsBelowLastRow);
    }
}

void XTitleOverlayStatus::ShowParts(bool bShow) {
    // Showing the overlay must not reveal sprites beyond the counts, so both conditions are
    // needed; with bShow false all of them are hidden.
    for (int k = 0; k < NUM_RANGS; ++k) m_spriteRangs[k]->Show(bShow && k < m_numRangs);
    for (int k = 0; k < NUM_MEDALS; ++k) m_spriteMedals[k]->Show(bShow && k < NumMedals());
}
