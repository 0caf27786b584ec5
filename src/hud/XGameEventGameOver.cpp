/*
 * Runs the overlay shown when a run fails. Create builds the pieces for all modes once; each Start
 * then picks the ones for the current mode through their alpha, records the result and begins the
 * slide. From there the state goes from FADE_IN to INPUT, where the delayed voice and pop-ins play
 * and the buttons are read, and through FADE_OUT back to HIDDEN. The player's choice is left in
 * m_result for the owner to read. The pieces are laid out from the overlay's final position, with
 * the tail and the trophy placed from pieces laid out before them.
 */
#include "hud/XGameEventGameOver.h"

#include "AtlasLayout.h"
#include "framework/JSceneManager.h"
#include "global/XCampaign.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "hud/XHeroTailSwing.h"
#include "hud/XGameHUDScore.h"
#include "play/XGameManager.h"
#include "widgets/WidgetParts.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XPopInNewRecord.h"
#include "widgets/XPopInTrophy.h"
#include "widgets/XRoundButton.h"

namespace {
// A readout at (x, y), laid out; its final x.
float PlaceReadout(JScreenObj& readout, float x, float y) {
    // Transform has to come between the two: it brings the final position up to date with the one
    // just set.
    readout.SetPos(x, y);
    readout.Transform();
    return readout.PosFinal().x;
}
using L = XSpriteLayerNames;
namespace A = Atlas::HUDGame;
// One line of the caption picture, equal to the 48 height given to the sprite in Create; the two
// must change together.
constexpr float kTimeAtkFailedStep = 48.0f;
}  // namespace

// The members are registered while still empty, and Create fills them later. The tail is listed
// for showing only, because UpdatePieces and TransformPieces step and place it by hand.
XGameEventGameOver::XGameEventGameOver(JSceneManager* sceneManager) : XGameEventOverlay(sceneManager, FADE_OUT) {
    m_parts.Add(m_spriteHeroBody);
    // The tail swings after the others' step.
    m_parts.Add(m_spriteHeroTail, JPartList::SHOW);
    m_parts.Add(m_spriteBackground, JPartList::NONE);
    m_parts.Add(m_spriteGameOver);
    m_parts.Add(m_spriteStageFailed);
    m_parts.Add(m_hudScore);
    m_parts.Add(m_spriteNewRecord);
    m_parts.Add(m_spriteTrophy);
    m_parts.Add(m_spriteTimeAtkFailed);
    m_parts.Add(m_buttonRetry);
    m_parts.Add(m_buttonExit);
}

XGameEventGameOver::~XGameEventGameOver() = default;

void XGameEventGameOver::Create() {
    XGameEventOverlay::Create();
    m_spriteHeroBody = MakeSprite(L::HUDGAME, 576.0f, 384.0f, A::HeroFallen, 600);
    m_spriteHeroTail = MakeSprite(L::HUDGAME, 112.0f, 192.0f, A::HeroBigTail, 601);
    m_spriteHeroTail->SetPosOffset(0.0f, 85.0f);
    CreateBackdrop();
    m_spriteGameOver = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteGameOver, L::HUDGAME, 384.0f, 80.0f, A::GameOver);
    m_spriteGameOver->SetDrawLayer(602);
    m_spriteStageFailed = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteStageFailed, L::HUDGAME, 446.0f, 80.0f, A::StageFailed);
    m_spriteStageFailed->SetDrawLayer(602);
    m_hudScore = std::make_unique<XGameHUDScore>(m_sceneManagerRef, true);
    m_hudScore->Create();
    m_spriteNewRecord = std::make_unique<XPopInNewRecord>(m_sceneManagerRef);
    m_spriteNewRecord->Create();
    m_spriteTrophy = std::make_unique<XPopInTrophy>(m_sceneManagerRef);
    m_spriteTrophy->Create();
    m_spriteTimeAtkFailed = MakeSprite(L::HUDGAME, 372.0f, 48.0f, A::TimeAtkFailed, 602);
    // English is the top copy; each next language lies one line lower.
    const int language = static_cast<int>(XGlobal::m_language);
    // Y falls from line to line: language 0 takes FrameY(3) itself, and language 2 takes 96 less
    // (2 * 48).
    m_spriteTimeAtkFailed->SetUVPos(A::TimeAtkFailed.x,
                                    A::TimeAtkFailed.FrameY(3) - static_cast<int>(kTimeAtkFailedStep) * language);
    m_buttonRetry = MakeButton(static_cast<int>(XRoundButton::TYPE::ROUND), 603, &A::LabelRetry);
    m_buttonExit = MakeButton(static_cast<int>(XRoundButton::TYPE::ROUND), 604, &A::LabelExit);
    // Kept last, so that the pieces all exist before any state is entered.
    ChangeState(HIDDEN);
}

// Needs Create first: only the backdrop is tested for null. Pieces the mode does not use keep
// their place in the layout and just get alpha 0.
void XGameEventGameOver::Start(int episodeFailed, int score) {
    if (m_spriteBackground) m_spriteBackground->SetAlpha(0.0f);
    const bool bScore = XGlobal::IsScoreAttackMode();
    const bool bTime = XGlobal::IsTimeAttackMode();
    m_spriteGameOver->SetAlpha(bScore || bTime ? 1.0f : 0.0f);
    m_spriteStageFailed->SetAlpha(XGlobal::IsRPGMode() ? 1.0f : 0.0f);
    m_hudScore->SetAlpha(bScore ? 1.0f : 0.0f);
    m_spriteTimeAtkFailed->SetAlpha(bTime ? 1.0f : 0.0f);
    // The same overlay serves one fall after another. UpdateInput starts a pop-in only while
    // IsStarted() is false, so both are made ready again here.
    m_spriteNewRecord->Rearm();
    m_spriteTrophy->Rearm();

    // Only the readout depends on score attack; the campaign is given the score in every mode.
    if (bScore) m_hudScore->SetScore(score);
    const XCampaign::Outcome outcome = XCampaign::RecordGameOver(XGlobal::m_gameMode, episodeFailed, score);
    // An unknown episode does not stop the overlay. It is reported, and the slide still starts so
    // that the player can retry or exit.
    if (outcome.bNoEpisode) {
        Report("[ERROR] XGameEventGameOver: no episode " + std::to_string(episodeFailed) + ", nothing recorded");
    }
    m_bNewRecord = outcome.bNewRecord;
    StartSlide(true);
}

void XGameEventGameOver::OnStateEnter() {
    if (m_state == FADE_IN) {
        PlayClip(AUDIO_GAMEOVER);
    } else if (m_state == INPUT) {
        m_bPlayVoice = true;
        // Cleared only here, so the choice can still be read during FADE_OUT and HIDDEN, and lasts
        // until the next INPUT begins.
        m_result = RESULT::NONE;
    }
}

void XGameEventGameOver::StateExit() {
    // m_state still names the state being left, so the sounds are faded just once, when the player
    // has chosen.
    if (m_state != INPUT) return;
    FadeOutClip(AUDIO_GAMEOVER, SOUND_FADEOUT_DURATION);
    // Both voices are faded, though UpdateInput plays only one of them, which spares a second look
    // at the mode.
    FadeOutClip(AUDIO_VOICE_STAGEFAILED, SOUND_FADEOUT_DURATION);
    FadeOutClip(AUDIO_VOICE_GAMEOVER, SOUND_FADEOUT_DURATION);
}

void XGameEventGameOver::StateUpdate(float /*deltaTime*/) {
    switch (m_state) {
        case FADE_IN:
            if (SlideIn()) ChangeState(INPUT);
            break;
        case INPUT:
            UpdateInput();
            break;
        case FADE_OUT:
            if (SlideOut()) ChangeState(HIDDEN);
            break;
        default:
            break;
    }
}

void XGameEventGameOver::UpdateInput() {
    // The state time stays past the delay from then on, so without the flag the voice would be
    // played again on each update.
    if (m_bPlayVoice && m_stateTime >= PLAYVOICE_DELAY) {
        PlayClip(XGlobal::IsRPGMode() ? AUDIO_VOICE_STAGEFAILED : AUDIO_VOICE_GAMEOVER);
        m_bPlayVoice = false;
    }
    // The label is due at 0.2 and the trophy at 0.8 after INPUT begins. A choice made at 0.5
    // leaves INPUT before the trophy has started, and it then stays away.
    if (m_bNewRecord) {
        if (m_stateTime >= NEWRECORD_DELAY && !m_spriteNewRecord->IsStarted()) m_spriteNewRecord->Start();
        if (m_stateTime >= TROPHY_DELAY && !m_spriteTrophy->IsStarted()) m_spriteTrophy->Start();
    }
    // Both buttons are asked before the branch, so Exit is polled even when Retry was clicked. If
    // both report a click in one update, Retry wins.
    const bool bRetry = m_buttonRetry->IsClicked();
    const bool bExit = m_buttonExit->IsClicked();
    if (bRetry) {
        m_result = RESULT::RETRY;
        // There may be no game manager for this scene; the result is then still set and the
        // overlay still leaves.
        if (XGameManager* game = XGameManager::Of(m_sceneManagerRef)) game->ResetForNewStage();
        ChangeState(FADE_OUT);
    } else if (bExit || BackKeyDown()) {
        m_result = RESULT::EXIT;
        ChangeState(FADE_OUT);
    }
}

void XGameEventGameOver::UpdatePieces(float deltaTime) {
    m_parts.Update(deltaTime);
    XHeroTailSwing::Apply(*m_spriteHeroTail, m_sceneManagerRef->SceneTime(), false, deltaTime);
}

void XGameEventGameOver::TransformPieces() {
    // The body goes first because the tail hangs on its final position: a body at y -55 puts the
    // tail at y 121.
    Place(m_spriteHeroBody.get(), 0.0f, -55.0f);
    const Vector2 hero = m_spriteHeroBody->PosFinal();
    m_spriteHeroTail->SetPos(hero.x, hero.y + 176.0f);
    m_spriteHeroTail->Transform();
    // The two captions share one spot. Start shows the first in score and time attack and the
    // second in RPG mode.
    Place(m_spriteGameOver.get(), 0.0f, 335.0f);
    Place(m_spriteStageFailed.get(), 0.0f, 335.0f);
    // The sums treat the readout's x as its right edge, so half the width to the right centres it.
    // With the overlay at x 0 and a width of 200, the readout goes to 100 and its digits reach
    // from -100 to 100.
    const float width = m_hudScore->GetDisplayWidth();
    const float scoreX = PlaceReadout(*m_hudScore, m_posFinal.x + width * 0.5f, m_posFinal.y + 235.0f);
    Place(m_spriteNewRecord.get(), 0.0f, 180.0f);
    // 64 beyond the left end of the digits, so the trophy moves out as the score grows longer: in
    // the example above, 100 - 200 - 64 = -164.
    m_spriteTrophy->SetPos(scoreX - width - 64.0f, m_posFinal.y + 231.0f);
    m_spriteTrophy->Transform();
    Place(m_spriteTimeAtkFailed.get(), 0.0f, 235.0f);
    Place(m_buttonRetry.get(), 100.0f, -315.0f);
    Place(m_buttonExit.get(), -100.0f, -315.0f);
}
