/*
 * Declares the overlay that presents an episode clear as a chain of result screens built from one
 * shared set of pieces. Start takes the run's figures, and what the campaign reports back is kept
 * by value as the pending outcome. TakeNextScreen draws on that outcome, while the screen mode
 * names the screen now chosen. A second, separate state tells whether the overlay is hidden,
 * sliding or waiting for input. The accessors hand out the pieces without giving up ownership.
 */
#pragma once
#include <array>
#include <memory>

#include "global/XCampaign.h"
#include "hud/XGameEventOverlay.h"

// These types appear below only inside unique_ptr, so a forward declaration is enough here. The
// price is that the destructor must be defined where they are complete. XCampaign.h is included in
// full because its Outcome is held by value.
class JAnimSprite;
class XBubbleNumber;
class XBubbleSprite;
class XGameHUDScore;
class XGameHUDTime;
class XPopInNewRecord;
class XPopInTrophy;
class XRoundButton;

// The results after an episode's last stage. Start has the campaign record the clear with the
// run's score and time (XCampaign::RecordEpisodeClear); then a chain of screens slides through one
// at a time: the mode's completion screen, then one screen for each thing this clear brought.
class XGameEventEpisodeClear : public XGameEventOverlay {
public:
    // Unscoped, so a state converts to a plain int without a cast, unlike SCREENMODE below. The
    // state tells how far the slide has come; the screen mode tells what is on show.
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };
    enum class SCREENMODE : int {
        NONE = 0,
        EPISODE_COMPLETE = 1,
        SCOREATTACK_COMPLETE = 2,
        TIMEATTACK_COMPLETE = 3,
        ALLMEDALS_COLLECTED = 4,
        RANG_ACQUIRED = 5,
        EPISODE_UNLOCKED = 6,
        SCOREATTACK_UNLOCKED = 7,
        TIMEATTACK_UNLOCKED = 8,
    };

    static constexpr float FLARE_ANIM_DURATION = 1.0f;
    static constexpr float FLARE_ROT_SPEED = 40.0f;
    static constexpr float CORONA_ROT_SPEED = 28.0f;
    static constexpr float RANG_ROT_SPEED = 80.0f;
    static constexpr float HERO_CORONA_ALPHA = 0.3f;
    static constexpr float PLAYVOICE_DELAY = 2.5f;
    static constexpr float PLAYVOICE_DELAY_CONGRATS = 3.2f;
    static constexpr float NEWRECORD_DELAY = 0.2f;
    static constexpr float TROPHY_DELAY = 0.8f;
    static constexpr float SOUND_FADEOUT_DURATION = 0.5f;
    // Also the size of the medal array below, so the valid medal indices run from 0 to 9.
    static constexpr int NUM_MEDALS = 10;
    static constexpr int NUM_FLARE_FRAMES = 16;

    explicit XGameEventEpisodeClear(JSceneManager* sceneManager);
    // Must stay out of line: destroying the unique_ptr members needs the full types that are only
    // forward-declared above.
    ~XGameEventEpisodeClear() override;

    void Create() override;
    void StateUpdate(float deltaTime) override;
    // Takes both the score and the time whatever the mode is. The pieces begin as null pointers,
    // so Create belongs before the first Start.
    void Start(int episodeCleared, int score, double time);
    void SetScreenMode(SCREENMODE screenMode);

    SCREENMODE ScreenMode() const { return m_screenMode; }
    // Answers from the stored outcome and not from the label, so it does not depend on whether the
    // label has popped in yet.
    bool NewRecord() const { return m_pending.bNewRecord; }
    // This accessor and those down to the trophy give a mutable piece; the sprites after them are
    // const, for looking only. Each pointer is null until its piece has been made, and the overlay
    // stays the owner.
    XRoundButton* ButtonNext() const { return m_buttonNext.get(); }
    XGameHUDScore* HUDScore() const { return m_hudScore.get(); }
    XGameHUDTime* HUDTime() const { return m_hudTime.get(); }
    XPopInNewRecord* NewRecordLabel() const { return m_spriteNewRecord.get(); }
    XPopInTrophy* Trophy() const { return m_spriteTrophy.get(); }
    const JSprite* HeroBody() const { return m_spriteHeroBody.get(); }
    const JSprite* HeroTail() const { return m_spriteHeroTail.get(); }
    const JSprite* Medal() const { return m_spriteMedal.get(); }
    // i must be in 0..NUM_MEDALS - 1, as the index is not checked; a negative i would turn into a
    // huge size_t.
    const JSprite* Medals(int i) const { return m_spriteMedals[static_cast<size_t>(i)].get(); }
    const JSprite* Lock() const { return m_spriteLock.get(); }
    const JSprite* Rang() const { return m_spriteRang.get(); }
    const XBubbleNumber* EpisodeNumber() const { return m_numDispEpisode.get(); }

protected:
    void UpdatePieces(float deltaTime) override;
    void TransformPieces() override;
    void OnStateEnter() override;
    void StateExit() override;

private:
    void UpdateInput();
    // The next pending follow-up screen, its flag cleared; NONE when none is left.
    SCREENMODE TakeNextScreen();

    std::unique_ptr<JSprite> m_spriteHeroBody;
    std::unique_ptr<JSprite> m_spriteHeroTail;
    std::unique_ptr<JSprite> m_spriteNewRangMsg;
    std::unique_ptr<JSprite> m_spriteRang;
    std::unique_ptr<JSprite> m_spriteEpisodeUnlockedMsg;
    std::unique_ptr<JSprite> m_spriteScoreAttackUnlockedMsg;
    std::unique_ptr<JSprite> m_spriteTimeAttackUnlockedMsg;
    std::unique_ptr<JSprite> m_spriteAllMedalsMsg;
    std::unique_ptr<JSprite> m_spriteLock;
    std::unique_ptr<JSprite> m_spriteRangCorona;
    std::unique_ptr<JSprite> m_spriteMedal;
    std::array<std::unique_ptr<JSprite>, NUM_MEDALS> m_spriteMedals;
    std::array<std::unique_ptr<JSprite>, 2> m_spriteHeroCorona;
    std::array<std::unique_ptr<JAnimSprite>, 2> m_spriteFlaresHero;
    std::array<std::unique_ptr<JAnimSprite>, 2> m_spriteFlaresRang;
    std::unique_ptr<XBubbleSprite> m_spriteScoreAttack;
    std::unique_ptr<XBubbleSprite> m_spriteTimeAttack;
    std::unique_ptr<XBubbleSprite> m_spriteComplete;
    std::unique_ptr<XBubbleSprite> m_spriteEpisode;
    std::unique_ptr<XBubbleSprite> m_spriteCongrats;
    std::unique_ptr<XBubbleNumber> m_numDispEpisode;
    std::unique_ptr<XGameHUDScore> m_hudScore;
    std::unique_ptr<XGameHUDTime> m_hudTime;
    std::unique_ptr<XPopInNewRecord> m_spriteNewRecord;
    std::unique_ptr<XPopInTrophy> m_spriteTrophy;
    std::unique_ptr<XRoundButton> m_buttonNext;
    // What the clear brought; each follow-up flag is cleared as its screen is taken.
    XCampaign::Outcome m_pending;
    bool m_bPlayVoice = false;
    // NONE until a screen has been set, so ScreenMode() can be asked before the first Start.
    SCREENMODE m_screenMode = SCREENMODE::NONE;
};
