/*
 * Builds the stage grid, the two attack buttons and their record lines once, and refreshes what
 * they show from XGlobal at each opening. The episode index, clamped in PrepareStart, selects the
 * records, locks and medals. TransformParts places the buttons first and then hangs the numbers
 * and records on their final positions. ReadButtons turns a click into a result and keeps the
 * stage index beside it for ClickedStage.
 */
#include "title/XTitleOverlayStage.h"

#include <string_view>

#include "AtlasLayout.h"
#include "framework/JTools.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "title/TitleParts.h"
#include "widgets/WidgetParts.h"

namespace {
// Caption and episode number are both placed at this point; the two x offsets below, -27 and 143,
// set them side by side.
constexpr Vector2 kCaptionPos{0.0f, 420.0f};
constexpr float kCaptionOffsetX = -27.0f;
constexpr float kNumberOffsetX = 143.0f;
constexpr Vector2 kStatusPos{200.0f, -360.0f};
constexpr Vector2 kScoreAttackPos{-156.0f, -164.0f};
constexpr Vector2 kTimeAttackPos{156.0f, -164.0f};
// Handed to the attack button together with the rotation, not added to the overlay's position in
// the layout.
constexpr Vector2 kMedalPos{-126.0f, 28.0f};
constexpr float kMedalRot = -30.0f;
// Centres the four columns on the overlay: with a gap of 156 they stand at -234, -78, 78 and 234.
constexpr float kStageLeft = -234.0f;
constexpr float kStageTop = 288.0f;
constexpr int kRecordDigits = 9;  // the places of 999999999

void Place(JScreenObj& part, Vector2 pos) {
    part.SetPos(pos);
    part.Transform();
}

// Makes a wide button with its caption and medal. Score attack passes medal 0 and time attack
// medal 1; whether the medal is seen is decided later, in PrepareStart.
std::unique_ptr<XLockButton> MakeAttackButton(JSceneManager* m, const AtlasRegion& cap, int drawLayer, int medal) {
    auto b = std::make_unique<XLockButton>(m, XRoundButton::TYPE::WIDE);
    TitleParts::SetUpButton(*b, XSpriteLayerNames::HUDTITLE, drawLayer);
    // The language versions stand one under another, English on top.
    b->AddCapLabel(cap.x, cap.FrameY(cap.frames - 1));
    b->AddMedal(kMedalPos.x, kMedalPos.y, kMedalRot, medal);
    return b;
}

std::unique_ptr<JSprite> MakeRecordLabel(JSceneManager* m, const AtlasRegion& art) {
    auto s = WidgetParts::MakeSprite(m, XSpriteLayerNames::HUDTITLE, static_cast<float>(art.width),
                                     static_cast<float>(art.height), art);
    // PlaceReadout works out the left edge of the label, so any other alignment would shift the
    // line off centre.
    s->SetAlignH(JScreenObj::HALIGN::LEFT);
    s->SetColor(XGlobal::COLOR_HUD);
    s->SetDrawLayer(150);
    return s;
}
}  // namespace

XTitleOverlayStage::XTitleOverlayStage(JSceneManager* sceneManager) : XTitleOverlay(sceneManager, SLIDE::HORIZONTAL) {
    // In the order made, the reverse of the destroy order. The readouts were once updated and
    // shown ahead of the buttons; a sprite's or a number's update and show touch nothing but
    // itself, so only the buttons' order can be seen, and it is kept.
    m_parts.Add(m_spriteEpisode);
    // Number and caption are separate parts, so both need registering, as do the stage buttons and
    // their numbers below.
    m_parts.Add(m_numDispEpisode);
    m_parts.Add(m_buttonStatus);
    m_parts.Add(m_buttonScoreAttack);
    m_parts.Add(m_buttonTimeAttack);
    for (int i = 0; i < NUM_STAGES; ++i) {
        m_parts.Add(m_buttonStages[i]);
        m_parts.Add(m_numDispStages[i]);
    }
    m_parts.Add(m_spriteHighScore);
    m_parts.Add(m_numDispHighScore);
    m_parts.Add(m_spriteBestTime);
    m_parts.Add(m_timeDispBestTime);
}

XLockButton* XTitleOverlayStage::ButtonStage(int index) const {
    // Gives null for an index outside 0 to 11, and also before CreateParts has made the buttons,
    // so callers must check.
    return (index >= 0 && index < NUM_STAGES) ? m_buttonStages[index].get() : nullptr;
}

const JNumberDisplay* XTitleOverlayStage::NumDispStage(int index) const {
    return (index >= 0 && index < NUM_STAGES) ? m_numDispStages[index].get() : nullptr;
}

void XTitleOverlayStage::CreateParts() {
    JSceneManager* m = m_sceneManagerRef;
    const std::string title = XSpriteLayerNames::HUDTITLE;
    const std::string game = XSpriteLayerNames::HUDGAME;

    m_spriteEpisode = std::make_unique<XBubbleSprite>(m);
    WidgetParts::SetUpSprite(*m_spriteEpisode, title, 276, 80, Atlas::HUDTitle::EpisodeCaption);
    m_spriteEpisode->SetDrawLayer(100);
    m_spriteEpisode->SetPosOffset(kCaptionOffsetX, 0.0f);
    m_numDispEpisode = std::make_unique<XBubbleNumber>(m);
    // Two digits, each 48 wide with a gap of -12, so a second digit starts 36 after the first.
    TitleParts::SetUpDigits(*m_numDispEpisode, game, Atlas::HUDGame::FontNumberBig, 2, 48.0f, -12.0f);
    m_numDispEpisode->SetDrawLayerOffset(100);
    m_numDispEpisode->SetPosOffset(kNumberOffsetX, 0.0f);

    AddBackButton(title, 200);
    m_buttonStatus = std::make_unique<XRoundButton>(m, XRoundButton::TYPE::ROUND);
    TitleParts::SetUpButton(*m_buttonStatus, title, 200, &Atlas::HUDTitle::LabelStatus);
    // The attack buttons get bases of their own, 210 and 220, above the 200 of the other buttons.
    m_buttonScoreAttack = MakeAttackButton(m, Atlas::HUDTitle::CapScoreAttack, 210, 0);
    m_buttonTimeAttack = MakeAttackButton(m, Atlas::HUDTitle::CapTimeAttack, 220, 1);

    for (int i = 0; i < NUM_STAGES; ++i) {
        // The remainder gives the column and the whole quotient the row, filled from the left and
        // downwards. Index 6 is column 2, row 1: x = 2 * 156 - 234 = 78 and y = 288 - 156 = 132.
        m_buttonStageOffset[i] = Vector2(static_cast<float>(i % STAGE_COLUMNS) * STAGE_GAP + kStageLeft,
                                         kStageTop - static_cast<float>(i / STAGE_COLUMNS) * STAGE_GAP);
        m_buttonStages[i] = std::make_unique<XLockButton>(m, XRoundButton::TYPE::SQUARE);
        TitleParts::SetUpButton(*m_buttonStages[i], title, 200);
        m_numDispStages[i] = std::make_unique<JNumberDisplay>(m);
        TitleParts::SetUpDigits(*m_numDispStages[i], title, Atlas::HUDTitle::FontNumberBig, 2, 48.0f, -12.0f);
        // One layer above the button's 200, so that the digits are not covered by its face.
        m_numDispStages[i]->SetDrawLayerOffset(201);
        // Set once here, since a stage's number does not depend on the episode. Indices count from
        // 0, the labels from 1.
        m_numDispStages[i]->SetNumber(i + 1);
    }

    m_spriteHighScore = MakeRecordLabel(m, Atlas::HUDTitle::HighScoreLabel);
    m_numDispHighScore = std::make_unique<JNumberDisplay>(m);
    TitleParts::SetUpDigits(*m_numDispHighScore, game, Atlas::HUDGame::FontNumber, kRecordDigits, 21.0f, -3.0f);
    m_numDispHighScore->SetDrawLayerOffset(150);
    // Left-aligned for the same reason as the label: PlaceReadout passes the value's left edge.
    m_numDispHighScore->SetAlignH(JScreenObj::HALIGN::LEFT);

    m_spriteBestTime = MakeRecordLabel(m, Atlas::HUDTitle::BestTimeLabel);
    m_timeDispBestTime = std::make_unique<JTimeDisplay>(m);
    const AtlasGlyphs& t = Atlas::HUDGame::FontTime;
    m_timeDispBestTime->Create(game, std::string_view(t.characterMap), JIntVector2(t.x, t.y),
                               JIntVector2(t.width, t.height), JIntVector2(t.gridX, t.gridY));
    m_timeDispBestTime->SetMode(JTimeDisplay::MODE::MM_SS_S);
    m_timeDispBestTime->SetDrawLayerOffset(150);
    // The same width and gap as the high score's digits, so both records look alike.
    m_timeDispBestTime->SetCharWidth(21.0f);
    m_timeDispBestTime->SetGapWidth(-3.0f);
    // Narrower cells for the separators: 21 * 0.6 = 12.6 for the point and 21 * 0.8 = 16.8 for the
    // colon.
    m_timeDispBestTime->SetWidthScaleOfCharacter(u'.', 0.6f);
    m_timeDispBestTime->SetWidthScaleOfCharacter(u':', 0.8f);
    m_timeDispBestTime->SetAlignH(JScreenObj::HALIGN::LEFT);
}

void XTitleOverlayStage::PrepareStart() {
    // Read afresh at every opening: a play-through may have changed any of it.
    const int e = JTools::ClampI(XGlobal::m_episode, 0, XGlobal::NUM_EPISODES - 1);
    // The clamped index e is used for every lookup below, so an episode out of range reads the
    // nearest valid entry and not past the arrays. The screen counts from 1.
    m_numDispEpisode->SetNumber(e + 1);
    m_numDispHighScore->SetNumber(XGlobal::m_highScore[e]);
    m_timeDispBestTime->SetTime(XGlobal::m_bestTime[e]);
    // The stored value is the highest open index, not a count: 0 opens just the first stage, 3
    // opens indices 0 to 3 and locks 4 to 11.
    for (int i = 0; i < NUM_STAGES; ++i) m_buttonStages[i]->SetLocked(XGlobal::m_stageUnlocked[e] < i);
    m_buttonScoreAttack->SetLocked(XGlobal::ScoreAttackLocked(e));
    m_buttonScoreAttack->ShowMedal(XGlobal::ScoreAttackCompleted(e));
    m_buttonTimeAttack->SetLocked(XGlobal::TimeAttackLocked(e));
    m_buttonTimeAttack->ShowMedal(XGlobal::TimeAttackCompleted(e));
}

// Needs the button already placed in this frame, since its final position is the anchor. The value
// is transformed twice: once to learn its width, and again in Place at its real position.
void XTitleOverlayStage::PlaceReadout(JSprite& label, JTextDisplay& value, const XRoundButton& button) {
    // The value is laid out first, so that its width is known.
    value.Transform();
    const float w1 = label.GetScaledSizeX();
    const float w2 = value.GetDisplayWidth();
    const Vector2 at = button.PosFinal();
    // Half the total width to the left of the button's centre. With a label of 100 and a value of
    // 198 the line is 300 wide: the label starts at -150, the value at -150 + 100 + 2 = -48, and
    // it ends at 150.
    const float labelX = at.x - (w1 + w2 + READOUT_GAP) * 0.5f;
    const float labelY = at.y - READOUT_BELOW;
    Place(label, Vector2(labelX, labelY));
    Place(value, Vector2(labelX + w1 + READOUT_GAP, labelY + READOUT_NUMBER_RAISE));
}

void XTitleOverlayStage::TransformParts() {
    const Vector2 pos = PosFinal();
    Place(*m_spriteEpisode, pos + kCaptionPos);
    Place(*m_numDispEpisode, pos + kCaptionPos);
    Place(*m_buttonStatus, pos + kStatusPos);
    Place(*m_buttonScoreAttack, pos + kScoreAttackPos);
    Place(*m_buttonTimeAttack, pos + kTimeAttackPos);
    // Must follow the placing of both attack buttons; earlier, the records would trail the slide
    // by a frame.
    PlaceReadout(*m_spriteHighScore, *m_numDispHighScore, *m_buttonScoreAttack);
    PlaceReadout(*m_spriteBestTime, *m_timeDispBestTime, *m_buttonTimeAttack);
    for (int i = 0; i < NUM_STAGES; ++i) {
        XLockButton& button = *m_buttonStages[i];
        Place(button, pos + m_buttonStageOffset[i]);
        // The number follows the button's press swell; a locked button shows none.
        JNumberDisplay& number = *m_numDispStages[i];
        // Taken from the button after its Place call, so the number sits on this frame's position
        // and not the last one.
        number.SetPos(button.PosFinal());
        number.SetScale(button.Scale());
        number.SetScaleOffset(button.ScaleOffset());
        number.SetAlpha(button.IsLocked() ? 0.0f : 1.0f);
        number.Transform();
    }
}

int XTitleOverlayStage::ReadButtons() {
    // The first clicked button in this order wins, so one call reports at most one result.
    if (m_buttonStatus->IsClicked()) return static_cast<int>(RESULT::STATUS);
    if (m_buttonScoreAttack->IsClicked()) return static_cast<int>(RESULT::SCOREATTACK);
    if (m_buttonTimeAttack->IsClicked()) return static_cast<int>(RESULT::TIMEATTACK);
    for (int i = 0; i < NUM_STAGES; ++i) {
        if (m_buttonStages[i]->IsClicked()) {
            // Written for a stage click alone. After another result it still holds the earlier
            // index, so read ClickedStage only when the result is STAGE.
            m_clickedStage = i;
            return static_cast<int>(RESULT::STAGE);
        }
    }
    return static_cast<int>(RESULT::NONE);
}
