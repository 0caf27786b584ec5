/*
 * Records a cleared episode and shows the outcome as a series of overlay screens. Start stores the
 * outcome in m_pending, picks the completion screen for the game mode and slides it in from the
 * right. The states then run FADE_IN, INPUT, FADE_OUT; after each slide out TakeNextScreen uses up
 * one flag of m_pending and the cycle repeats with that screen, until none is left and the overlay
 * hides. The pieces of all screens are made once in Create, and SetScreenMode only switches their
 * visibility, so updating and layout run over the hidden ones as well.
 */
#include "hud/XGameEventEpisodeClear.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include <initializer_list>

#include "AtlasLayout.h"
#include "framework/JAnimSprite.h"
#include "framework/JSceneManager.h"
#include "global/XCampaign.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "hud/XHeroTailSwing.h"
#include "hud/XGameHUDScore.h"
#include "hud/XGameHUDTime.h"
#include "widgets/WidgetParts.h"
#include "widgets/XBubbleNumber.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XPopInNewRecord.h"
#include "widgets/XPopInTrophy.h"
#include "widgets/XRoundButton.h"

namespace {
// A readout at (x, y), laid out; its final x.
float PlaceReadout(JScreenObj& readout, float x, float y) {
    // Transform has to come before PosFinal is read, because TransformPieces works out the
    // trophy's place from the returned x.
    readout.SetPos(x, y);
    readout.Transform();
    return readout.PosFinal().x;
}
using L = XSpriteLayerNames;
using SM = XGameEventEpisodeClear::SCREENMODE;
namespace A = Atlas::HUDGame;
namespace P = Atlas::HUDParticle;
constexpr int kMessageStep = 48;
// Index 0 and 1 are the two flares of a pair, which UpdatePieces turns in opposite directions.
constexpr Color kHeroFlareColor[2] = {{1.0f, 1.0f, 0.6f, 1.0f}, {0.97f, 0.9f, 0.4f, 1.0f}};
constexpr Color kRangFlareColor[2] = {{0.3f, 0.6f, 1.0f, 1.0f}, {0.25f, 0.49f, 0.94f, 1.0f}};

constexpr const char* AUDIO_EPISODECOMPLETE = "Sound/EpisodeComplete";
constexpr const char* AUDIO_CONGRATS = "Sound/Congrats";
constexpr const char* AUDIO_RANGACQUIRED = "Sound/RangAcquired";
constexpr const char* AUDIO_UNLOCKED = "Sound/Unlocked";
constexpr const char* AUDIO_VOICE_EPISODE = "Sound/VoiceEpisodeComplete";
constexpr const char* AUDIO_VOICE_SCORE = "Sound/VoiceScoreComplete";
constexpr const char* AUDIO_VOICE_TIME = "Sound/VoiceTimeComplete";
constexpr const char* AUDIO_VOICE_CONGRATS = "Sound/VoiceCongrats";
// Faded in this order when a screen is left.
constexpr const char* kScreenSounds[] = {AUDIO_EPISODECOMPLETE, AUDIO_CONGRATS,    AUDIO_RANGACQUIRED,
                                         AUDIO_UNLOCKED,        AUDIO_VOICE_EPISODE, AUDIO_VOICE_SCORE,
                                         AUDIO_VOICE_TIME,      AUDIO_VOICE_CONGRATS};

// The screens Start can open with; the others are reached only through TakeNextScreen.
bool IsCompleteScreen(SM mode) {
    return mode == SM::EPISODE_COMPLETE || mode == SM::SCOREATTACK_COMPLETE || mode == SM::TIMEATTACK_COMPLETE;
}
bool IsUnlockScreen(SM mode) {
    return mode == SM::EPISODE_UNLOCKED || mode == SM::SCOREATTACK_UNLOCKED || mode == SM::TIMEATTACK_UNLOCKED;
}
void ShowIf(JScreenObj* piece, bool bShow) {
    if (piece) piece->Show(bShow);
}
}  // namespace

XGameEventEpisodeClear::XGameEventEpisodeClear(JSceneManager* sceneManager)
    : XGameEventOverlay(sceneManager, FADE_OUT) {
    // Listed for showing and releasing: each piece moves by its own rule, so the update and the
    // layout below stay written out in their own order.
    const unsigned walks = JPartList::SHOW;
    // The fields are still empty here and Create fills them later, so it is the field that gets
    // registered, not an object.
    m_parts.Add(m_spriteHeroBody, walks);
    m_parts.Add(m_spriteHeroTail, walks);
    // NONE leaves the background out of the show walk, so SetScreenMode has to show it by itself.
    m_parts.Add(m_spriteBackground, JPartList::NONE);
    m_parts.Add(m_spriteScoreAttack, walks);
    m_parts.Add(m_spriteTimeAttack, walks);
    m_parts.Add(m_spriteComplete, walks);
    for (size_t i = 0; i < 2; ++i) {
        m_parts.Add(m_spriteHeroCorona[i], walks);
        m_parts.Add(m_spriteFlaresHero[i], walks);
        m_parts.Add(m_spriteFlaresRang[i], walks);
    }
    m_parts.Add(m_spriteEpisode, walks);
    m_parts.Add(m_spriteCongrats, walks);
    m_parts.Add(m_numDispEpisode, walks);
    m_parts.Add(m_spriteNewRangMsg, walks);
    m_parts.Add(m_spriteRang, walks);
    m_parts.Add(m_spriteEpisodeUnlockedMsg, walks);
    m_parts.Add(m_spriteScoreAttackUnlockedMsg, walks);
    m_parts.Add(m_spriteTimeAttackUnlockedMsg, walks);
    m_parts.Add(m_spriteAllMedalsMsg, walks);
    m_parts.Add(m_spriteLock, walks);
    m_parts.Add(m_spriteRangCorona, walks);
    m_parts.Add(m_spriteMedal, walks);
    m_parts.Add(m_spriteMedals, walks);
    m_parts.Add(m_hudScore, walks);
    m_parts.Add(m_hudTime, walks);
    m_parts.Add(m_spriteNewRecord, walks);
    m_parts.Add(m_spriteTrophy, walks);
    m_parts.Add(m_buttonNext, walks);
}

// Defined here, where the included widget headers make the owned types complete, as deleting
// through unique_ptr requires.
XGameEventEpisodeClear::~XGameEventEpisodeClear() = default;

// Must run before Start or any update, since most pieces are used there without a null check. Draw
// layers rise from the hero's tail at 600 through body, captions and number to the rang and the
// lock at 605.
void XGameEventEpisodeClear::Create() {
    XGameEventOverlay::Create();
    JSceneManager* sm = m_sceneManagerRef;
    const int language = static_cast<int>(XGlobal::m_language);
    auto bubble = [&](std::unique_ptr<XBubbleSprite>& field, float w, float h, const AtlasRegion& region, int layer) {
        field = std::make_unique<XBubbleSprite>(sm);
        WidgetParts::SetUpSprite(*field, L::HUDGAME, w, h, region);
        field->SetDrawLayer(layer);
    };
    // English is the top copy of a message; each next language lies one line lower.
    auto message = [&](float w, float h, const AtlasRegion& region) {
        auto sprite = MakeSprite(L::HUDGAME, w, h, region, 602);
        // The last frame's y is the English row, and each further language subtracts 48: language
        // 2 reads 96 below it. The row is fixed here, so a language change after Create does not
        // reach these sprites.
        sprite->SetUVPos(region.x, region.FrameY(region.frames - 1) - kMessageStep * language);
        return sprite;
    };

    m_spriteHeroBody = MakeSprite(L::HUDGAME, 512.0f, 448.0f, A::HeroCheer, 601);
    m_spriteHeroTail = MakeSprite(L::HUDGAME, 112.0f, 192.0f, A::HeroBigTail, 600);
    m_spriteHeroTail->SetUVFlipV(true);
    // The offset moves the tail down from the point it is placed at, so that it hangs from the
    // hero's body instead of being centred on that point.
    m_spriteHeroTail->SetPosOffset(0.0f, -85.0f);
    CreateBackdrop();
    bubble(m_spriteScoreAttack, 481.0f, 80.0f, A::ScoreAttackCaption, 602);
    bubble(m_spriteTimeAttack, 427.0f, 80.0f, A::TimeAttackCaption, 602);
    bubble(m_spriteComplete, 361.0f, 80.0f, A::Complete, 602);
    for (size_t i = 0; i < 2; ++i) {
        m_spriteHeroCorona[i] = MakeSprite(L::HUDPARTICLEBACK, 128.0f, 128.0f, P::Glow, -1);
        m_spriteHeroCorona[i]->SetScale(3.6f);
        m_spriteHeroCorona[i]->SetAlpha(HERO_CORONA_ALPHA);
        auto flare = [&](std::unique_ptr<JAnimSprite>& field, float scale, Color color) {
            field = std::make_unique<JAnimSprite>(sm);
            WidgetParts::SetUpSprite(*field, L::HUDPARTICLEBACK, 80.0f, 80.0f, P::OverlayFlare);
            field->SetScale(scale);
            field->SetColor(color);
            // The second flare of each pair starts half the frames later, so the two never begin
            // on the same picture.
            const int anim = field->AddAnimSequence_FullFrames(FLARE_ANIM_DURATION, i == 0 ? 0 : NUM_FLARE_FRAMES / 2);
            field->PlayAnim(anim, true, true, 0.0f);
        };
        // The scales apply to an 80 unit sprite: 14 makes the hero's flare 1120 units wide, 10
        // makes the rang's 800.
        flare(m_spriteFlaresHero[i], 14.0f, kHeroFlareColor[i]);
        flare(m_spriteFlaresRang[i], 10.0f, kRangFlareColor[i]);
    }
    bubble(m_spriteEpisode, 276.0f, 80.0f, A::EpisodeCaption, 603);
    // Caption and number are placed at the same point in TransformPieces; only the offsets, -26
    // here and 144 for the number, set them side by side.
    m_spriteEpisode->SetPosOffset(-26.0f, 0.0f);
    bubble(m_spriteCongrats, 594.0f, 80.0f, A::Congrats, 603);
    m_numDispEpisode = std::make_unique<XBubbleNumber>(sm);
    const AtlasGlyphs& g = A::FontNumberBig;
    m_numDispEpisode->Create(L::HUDGAME, std::string_view(g.characterMap), JIntVector2(g.x, g.y),
                             JIntVector2(g.width, g.height), JIntVector2(g.gridX, g.gridY));
    m_numDispEpisode->SetDrawLayerOffset(604);
    m_numDispEpisode->SetNumDigits(2);
    m_numDispEpisode->SetShowZero(false);
    m_numDispEpisode->SetCharWidth(48.0f);
    m_numDispEpisode->SetGapWidth(-12.0f);
    m_numDispEpisode->SetPosOffset(144.0f, 0.0f);
    m_spriteNewRangMsg = message(512.0f, 48.0f, A::NewRangMsg);
    m_spriteRang = MakeSprite(L::HUDGAME, 128.0f, 240.0f, A::RangRaised, 605);
    m_spriteEpisodeUnlockedMsg = message(608.0f, 48.0f, A::EpisodeUnlockedMsg);
    m_spriteScoreAttackUnlockedMsg = message(608.0f, 48.0f, A::ScoreAttackUnlockedMsg);
    m_spriteTimeAttackUnlockedMsg = message(608.0f, 48.0f, A::TimeAttackUnlockedMsg);
    m_spriteAllMedalsMsg = MakeSprite(L::HUDGAME, 464.0f, 40.0f, A::AllMedalsMsg, 602);
    m_spriteLock = MakeSprite(L::HUDGAME, 144.0f, 176.0f, A::Lock, 605);
    m_spriteRangCorona = MakeSprite(L::HUDPARTICLEBACK, 128.0f, 240.0f, P::OverlayCorona, -1);
    m_spriteRangCorona->SetColor(0.23f, 0.37f, 0.9f);
    m_spriteMedal = MakeSprite(L::HUDGAME, 80.0f, 128.0f, WidgetParts::MEDAL, 604);
    m_spriteMedal->SetRotation(-15.0f);
    for (int i = 0; i < NUM_MEDALS; ++i) {
        // Each medal gets a draw layer of its own, so that neighbours overlapping as they swing
        // keep a fixed order.
        auto medal = MakeSprite(L::HUDGAME, 80.0f, 128.0f, WidgetParts::MEDAL, 604 + i);
        // Frame 0 is the score attack medal and frame 1 the time attack one, as SetScreenMode uses
        // them for the single medal; the first half of the row gets the former, the rest the
        // latter.
        medal->SetUVFrameIndex(i < NUM_MEDALS / 2 ? 0 : 1, true);
        medal->SetPosOffset(0.0f, -52.0f);
        m_spriteMedals[static_cast<size_t>(i)] = std::move(medal);
    }
    m_hudScore = std::make_unique<XGameHUDScore>(sm, true);
    m_hudScore->Create();
    m_hudTime = std::make_unique<XGameHUDTime>(sm, true);
    m_hudTime->Create();
    m_spriteNewRecord = std::make_unique<XPopInNewRecord>(sm);
    m_spriteNewRecord->Create();
    m_spriteTrophy = std::make_unique<XPopInTrophy>(sm);
    m_spriteTrophy->Create();
    m_buttonNext = MakeButton(static_cast<int>(XRoundButton::TYPE::ROUND), 603, nullptr);
    ChangeState(HIDDEN);
}

// --- Results ---

void XGameEventEpisodeClear::Start(int episodeCleared, int score, double time) {
    // Episodes are counted from 0 in the code and from 1 on screen: index 0 shows as 1.
    m_numDispEpisode->SetNumber(episodeCleared + 1);
    // Only a fresh start clears the backdrop's alpha. SetScreenMode leaves it alone when one
    // screen follows another.
    if (m_spriteBackground) m_spriteBackground->SetAlpha(0.0f);
    // UpdateInput starts the two pop-ups only while they are not started, so they must be rearmed
    // here to play again for the next clear.
    m_spriteNewRecord->Rearm();
    m_spriteTrophy->Rearm();
    const XGlobal::GAMEMODE mode = XGlobal::m_gameMode;
    // Recording comes before any screen is chosen, because the outcome decides the pop-ups and
    // every screen that follows. It replaces whatever the previous clear left in m_pending.
    m_pending = XCampaign::RecordEpisodeClear(mode, episodeCleared, score, time);
    // This test comes before the mode tests, so an unknown episode gets the plain completion
    // screen even in the attack modes, and neither readout is given a value.
    if (m_pending.bNoEpisode) {
        // The screen still lets go.
        Report("[ERROR] XGameEventEpisodeClear: no episode " + std::to_string(episodeCleared) + ", nothing recorded");
        SetScreenMode(SCREENMODE::EPISODE_COMPLETE);
    } else if (mode == XGlobal::GAMEMODE::RPG_MODE) {
        SetScreenMode(SCREENMODE::EPISODE_COMPLETE);
    } else if (mode == XGlobal::GAMEMODE::SCOREATTACK_MODE) {
        m_hudScore->SetScore(score);
        SetScreenMode(SCREENMODE::SCOREATTACK_COMPLETE);
    } else {
        m_hudTime->SetTime(time);
        SetScreenMode(SCREENMODE::TIMEATTACK_COMPLETE);
    }
    // The overlay is moved and transformed before FADE_IN begins, so that it starts off to the
    // right and not where the last screen left it.
    SetPos(SLIDE_DISTANCE, 0.0f);
    Transform();
    ChangeState(FADE_IN);
}

// Switches visibility only; position and state are the caller's to set. Pieces not named for the
// mode stay hidden.
void XGameEventEpisodeClear::SetScreenMode(SCREENMODE screenMode) {
    m_screenMode = screenMode;
    // Show(false) hides the overlay with its listed parts. The qualified base call then shows the
    // overlay object alone, without bringing the parts back, and the switch below adds the ones
    // this mode needs.
    Show(false);
    JScreenObj::Show(true);
    ShowIf(m_spriteBackground.get(), true);
    ShowIf(m_buttonNext.get(), true);
    auto heroScreen = [&] {
        ShowIf(m_spriteHeroBody.get(), true);
        ShowIf(m_spriteHeroTail.get(), true);
        ShowIf(m_spriteComplete.get(), true);
        for (size_t i = 0; i < 2; ++i) {
            ShowIf(m_spriteHeroCorona[i].get(), true);
            ShowIf(m_spriteFlaresHero[i].get(), true);
        }
    };
    auto rangFlares = [&] {
        for (auto& flare : m_spriteFlaresRang) ShowIf(flare.get(), true);
    };
    switch (screenMode) {
        case SM::EPISODE_COMPLETE:
            heroScreen();
            ShowIf(m_spriteEpisode.get(), true);
            ShowIf(m_numDispEpisode.get(), true);
            break;
        case SM::SCOREATTACK_COMPLETE:
        case SM::TIMEATTACK_COMPLETE: {
            const bool bScore = screenMode == SM::SCOREATTACK_COMPLETE;
            heroScreen();
            ShowIf(bScore ? static_cast<JScreenObj*>(m_spriteScoreAttack.get()) : m_spriteTimeAttack.get(), true);
            m_spriteMedal->SetUVFrameIndex(bScore ? 0 : 1, false);
            ShowIf(m_spriteMedal.get(), true);
            if (bScore) {
                m_hudScore->Show(true);
            } else {
                m_hudTime->Show(true);
            }
            // Made visible for every attack clear, but UpdateInput starts them only when the
            // outcome holds a new record.
            ShowIf(m_spriteNewRecord.get(), true);
            ShowIf(m_spriteTrophy.get(), true);
            break;
        }
        case SM::ALLMEDALS_COLLECTED:
            ShowIf(m_spriteCongrats.get(), true);
            ShowIf(m_spriteAllMedalsMsg.get(), true);
            // The medal screen borrows the rang's flares but leaves the rang itself hidden;
            // TransformPieces still uses the rang's position as the centre of this screen.
            rangFlares();
            for (auto& medal : m_spriteMedals) ShowIf(medal.get(), true);
            break;
        case SM::RANG_ACQUIRED:
            ShowIf(m_spriteNewRangMsg.get(), true);
            ShowIf(m_spriteRang.get(), true);
            ShowIf(m_spriteRangCorona.get(), true);
            rangFlares();
            break;
        case SM::EPISODE_UNLOCKED:
        case SM::SCOREATTACK_UNLOCKED:
        case SM::TIMEATTACK_UNLOCKED:
            ShowIf(screenMode == SM::EPISODE_UNLOCKED       ? m_spriteEpisodeUnlockedMsg.get()
                   : screenMode == SM::SCOREATTACK_UNLOCKED ? m_spriteScoreAttackUnlockedMsg.get()
                                                            : m_spriteTimeAttackUnlockedMsg.get(),
                   true);
            ShowIf(m_spriteLock.get(), true);
            break;
        case SM::NONE:
            break;
    }
}

// Returns the first screen still flagged in m_pending, in the order of the table, or NONE. With a
// rang acquired and an episode unlocked, successive calls give RANG_ACQUIRED, EPISODE_UNLOCKED and
// NONE. Reordering the table reorders the screens.
XGameEventEpisodeClear::SCREENMODE XGameEventEpisodeClear::TakeNextScreen() {
    struct Pending {
        bool XCampaign::Outcome::*flag;
        SCREENMODE mode;
    };
    static constexpr Pending kChain[] = {
        {&XCampaign::Outcome::bRangAcquired, SM::RANG_ACQUIRED},
        {&XCampaign::Outcome::bEpisodeUnlocked, SM::EPISODE_UNLOCKED},
        {&XCampaign::Outcome::bScoreAttackUnlocked, SM::SCOREATTACK_UNLOCKED},
        {&XCampaign::Outcome::bTimeAttackUnlocked, SM::TIMEATTACK_UNLOCKED},
        {&XCampaign::Outcome::bAllMedalsCollected, SM::ALLMEDALS_COLLECTED},
    };
    for (const Pending& p : kChain) {
        if (m_pending.*p.flag) {
            // Clearing the flag is what ends the chain; left set, the same screen would come back
            // after every slide out.
            m_pending.*p.flag = false;
            return p.mode;
        }
    }
    return SM::NONE;
}

// --- States ---

void XGameEventEpisodeClear::OnStateEnter() {
    if (m_state == FADE_IN) {
        // Completion and congratulation sounds start with the slide, while the rang and unlock
        // sounds below wait until the screen has arrived.
        if (IsCompleteScreen(m_screenMode)) PlayClip(AUDIO_EPISODECOMPLETE);
        if (m_screenMode == SM::ALLMEDALS_COLLECTED) PlayClip(AUDIO_CONGRATS);
    } else if (m_state == INPUT) {
        if (m_screenMode == SM::RANG_ACQUIRED) PlayClip(AUDIO_RANGACQUIRED);
        if (IsUnlockScreen(m_screenMode)) PlayClip(AUDIO_UNLOCKED);
        // Armed on each arrival, also for screens without a voice; UpdateInput disarms it once the
        // delay has passed.
        m_bPlayVoice = true;
    }
}

void XGameEventEpisodeClear::StateExit() {
    // Relies on m_state still naming the state being left. Sounds begun in FADE_IN therefore play
    // on through the change to INPUT and fade only when the player leaves the screen.
    if (m_state != INPUT) return;
    for (const char* clip : kScreenSounds) FadeOutClip(clip, SOUND_FADEOUT_DURATION);
}

void XGameEventEpisodeClear::StateUpdate(float /*deltaTime*/) {
    switch (m_state) {
        case FADE_IN:
            if (SlideIn()) ChangeState(INPUT);
            break;
        case INPUT:
            UpdateInput();
            break;
        case FADE_OUT:
            if (SlideOut()) {
                // The next screen is taken only after the slide out has finished, so the pieces
                // are not swapped while the old screen is still moving away.
                const SCREENMODE next = TakeNextScreen();
                if (next == SM::NONE) {
                    ChangeState(HIDDEN);
                } else {
                    // The overlay comes in again from where it left; the first slide frame puts it
                    // back on the right.
                    SetScreenMode(next);
                    ChangeState(FADE_IN);
                }
            }
            break;
        default:
            break;
    }
}

void XGameEventEpisodeClear::UpdateInput() {
    if (m_bPlayVoice) {
        if (m_screenMode == SM::ALLMEDALS_COLLECTED) {
            if (m_stateTime >= PLAYVOICE_DELAY_CONGRATS) {
                PlayClip(AUDIO_VOICE_CONGRATS);
                m_bPlayVoice = false;
            }
        } else if (m_stateTime >= PLAYVOICE_DELAY) {
            // Rang and unlock screens match none of these and stay silent, but the flag is cleared
            // all the same, so the test runs once per arrival.
            if (m_screenMode == SM::EPISODE_COMPLETE) PlayClip(AUDIO_VOICE_EPISODE);
            if (m_screenMode == SM::SCOREATTACK_COMPLETE) PlayClip(AUDIO_VOICE_SCORE);
            if (m_screenMode == SM::TIMEATTACK_COMPLETE) PlayClip(AUDIO_VOICE_TIME);
            m_bPlayVoice = false;
        }
    }
    if (m_pending.bNewRecord) {
        // Both conditions stay true on every frame after their delay, and bNewRecord is not
        // cleared, so IsStarted is what limits each pop-up to one start.
        if (m_stateTime >= NEWRECORD_DELAY && !m_spriteNewRecord->IsStarted()) m_spriteNewRecord->Start();
        if (m_stateTime >= TROPHY_DELAY && !m_spriteTrophy->IsStarted()) m_spriteTrophy->Start();
    }
    // Leaving is possible from the first INPUT frame; it waits for neither the voice nor the
    // pop-ups.
    if (m_buttonNext->IsClicked() || BackKeyDown()) ChangeState(FADE_OUT);
}

// --- Pieces ---

void XGameEventEpisodeClear::UpdatePieces(float deltaTime) {
    const float t = m_sceneManagerRef->SceneTime();
    m_spriteHeroBody->Update(deltaTime);
    for (XBubbleSprite* caption : {m_spriteScoreAttack.get(), m_spriteTimeAttack.get(), m_spriteComplete.get(),
                                   m_spriteEpisode.get(), m_spriteCongrats.get()}) {
        caption->Update(deltaTime);
    }
    m_numDispEpisode->Update(deltaTime);
    for (JSprite* msg :
         {m_spriteNewRangMsg.get(), m_spriteEpisodeUnlockedMsg.get(), m_spriteScoreAttackUnlockedMsg.get(),
          m_spriteTimeAttackUnlockedMsg.get(), m_spriteAllMedalsMsg.get(), m_spriteLock.get()}) {
        msg->Update(deltaTime);
    }
    m_hudScore->Update(deltaTime);
    m_hudTime->Update(deltaTime);
    m_spriteNewRecord->Update(deltaTime);
    m_spriteTrophy->Update(deltaTime);
    m_spriteMedal->Update(deltaTime);
    m_buttonNext->Update(deltaTime);
    for (int i = 0; i < NUM_MEDALS; ++i) {
        JSprite& medal = *m_spriteMedals[static_cast<size_t>(i)];
        // Each medal swings 18 degrees to either side, one full swing per unit of scene time, and
        // runs 0.03 of a swing ahead of the one before, which sends a wave along them. At t = 0
        // medal 0 stands at 0 degrees and medal 5 at 18 * sin(54 degrees), about 14.6.
        medal.SetRotation(18.0f * std::sin(2.0f * std::numbers::pi_v<float> * (0.03f * static_cast<float>(i) + t)));
        medal.Update(deltaTime);
    }
    XHeroTailSwing::Apply(*m_spriteHeroTail, t, true, deltaTime);
    for (size_t i = 0; i < 2; ++i) {
        // The opposite signs make the two sprites of each pair turn against each other.
        const float sign = i == 0 ? 1.0f : -1.0f;
        m_spriteHeroCorona[i]->ShiftRotation(CORONA_ROT_SPEED * deltaTime * sign);
        m_spriteHeroCorona[i]->Update(deltaTime);
        m_spriteFlaresHero[i]->ShiftRotation(FLARE_ROT_SPEED * deltaTime * sign);
        m_spriteFlaresHero[i]->Update(deltaTime);
        m_spriteFlaresRang[i]->ShiftRotation(FLARE_ROT_SPEED * deltaTime * sign);
        m_spriteFlaresRang[i]->Update(deltaTime);
    }
    m_spriteRang->ShiftRotation(-RANG_ROT_SPEED * deltaTime);
    m_spriteRang->Update(deltaTime);
    m_spriteRangCorona->Update(deltaTime);
}

// The order matters: a piece used as an anchor must be placed before the pieces that read its
// final position. The hero's body leads the tail, medal and flares, and the rang leads its corona,
// flares and the whole medal screen.
void XGameEventEpisodeClear::TransformPieces() {
    // Captions with the same coordinates belong to different screens, so they never show together;
    // the same holds for the unlock messages further down.
    Place(m_spriteEpisode.get(), 0.0f, 335.0f);
    Place(m_numDispEpisode.get(), 0.0f, 335.0f);
    Place(m_spriteScoreAttack.get(), 0.0f, 335.0f);
    Place(m_spriteTimeAttack.get(), 0.0f, 335.0f);
    Place(m_spriteComplete.get(), 0.0f, -180.0f);
    Place(m_spriteHeroBody.get(), 0.0f, 130.0f);
    const Vector2 h = m_spriteHeroBody->PosFinal();
    auto at = [](JScreenObj& piece, Vector2 anchor, float x, float y) {
        piece.SetPos(anchor.x + x, anchor.y + y);
        piece.Transform();
    };
    at(*m_spriteHeroTail, h, 5.0f, -140.0f);
    at(*m_spriteMedal, h, 140.0f, 65.0f);
    for (size_t i = 0; i < 2; ++i) {
        at(*m_spriteFlaresHero[i], h, 0.0f, -30.0f);
        // The corona follows its flare's final position, so the flare has to be transformed first.
        at(*m_spriteHeroCorona[i], m_spriteFlaresHero[i]->PosFinal(), 0.0f, 0.0f);
    }
    Place(m_spriteNewRangMsg.get(), 0.0f, 210.0f);
    Place(m_spriteRang.get(), 0.0f, 30.0f);
    const Vector2 b = m_spriteRang->PosFinal();
    Place(m_spriteEpisodeUnlockedMsg.get(), 0.0f, 210.0f);
    Place(m_spriteScoreAttackUnlockedMsg.get(), 0.0f, 210.0f);
    Place(m_spriteTimeAttackUnlockedMsg.get(), 0.0f, 210.0f);
    Place(m_spriteLock.get(), 0.0f, 30.0f);
    // Copied each time from the rang, which UpdatePieces turns, and set before the corona's own
    // transform, so that the outline stays aligned with the spinning rang.
    m_spriteRangCorona->SetRotation(m_spriteRang->RotFinal());
    at(*m_spriteRangCorona, b, 0.0f, 0.0f);
    for (auto& flare : m_spriteFlaresRang) at(*flare, b, 0.0f, 0.0f);
    at(*m_spriteCongrats, b, 0.0f, 240.0f);
    at(*m_spriteAllMedalsMsg, b, 0.0f, -200.0f);
    for (int i = 0; i < NUM_MEDALS; ++i) {
        // Rows of five, 80 apart and centred on the anchor, with 140 between rows; i / 5 is an
        // integer division. Medal 0 lies at (-160, 122), medal 4 at (160, 122) and medal 7 at (0,
        // -18).
        at(*m_spriteMedals[static_cast<size_t>(i)], b, static_cast<float>(i % 5) * 80.0f - 160.0f,
           122.0f - 140.0f * static_cast<float>(i / 5));
    }
    const float scoreWidth = m_hudScore->GetDisplayWidth();
    // The readout extends left from its position, so half the width is added to centre it. With
    // the overlay at x 0 and a width of 200 it is placed at 100 and its left edge lies at -100.
    const float scoreX = PlaceReadout(*m_hudScore, m_posFinal.x + scoreWidth * 0.5f, m_posFinal.y - 80.0f);
    const float timeWidth = m_hudTime->GetDisplayWidth();
    const float timeX = PlaceReadout(*m_hudTime, m_posFinal.x + timeWidth * 0.5f, m_posFinal.y - 80.0f);
    Place(m_spriteNewRecord.get(), 0.0f, -22.0f);
    // Both readouts are laid out in every mode, and the trophy goes by the current mode's one: a
    // left edge at -100 puts it at -164. Outside the attack modes it falls back to the overlay's
    // centre.
    float trophyX = m_posFinal.x;
    if (XGlobal::IsScoreAttackMode()) trophyX = scoreX - scoreWidth;
    if (XGlobal::IsTimeAttackMode()) trophyX = timeX - timeWidth;
    m_spriteTrophy->SetPos(trophyX - 64.0f, m_posFinal.y - 84.0f);
    m_spriteTrophy->Transform();
    Place(m_buttonNext.get(), 0.0f, -315.0f);
}
