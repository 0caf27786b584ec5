#pragma once
#include <memory>

#include "hud/XGameEventOverlay.h"

class XBubbleSprite;
class XGameHUDScore;
class XPopInNewRecord;
class XPopInTrophy;
class XRoundButton;

// The game-over overlay: the fallen hero with its swinging tail, the caption of the mode, in
// score attack the final score with the record label and trophy, Retry and Exit. Start has the
// campaign record the fall with the run's score (XCampaign::RecordGameOver); Retry restarts the
// play-through at once, behind the overlay as it slides away.
class XGameEventGameOver : public XGameEventOverlay {
public:
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };
    enum class RESULT : int { NONE = 0, RETRY = 1, EXIT = 2 };

    static constexpr float PLAYVOICE_DELAY = 1.5f;
    static constexpr float NEWRECORD_DELAY = 0.2f;
    static constexpr float TROPHY_DELAY = 0.8f;
    static constexpr float SOUND_FADEOUT_DURATION = 0.5f;
    static constexpr const char* AUDIO_GAMEOVER = "Sound/GameOver";
    static constexpr const char* AUDIO_VOICE_STAGEFAILED = "Sound/VoiceStageFailed";
    static constexpr const char* AUDIO_VOICE_GAMEOVER = "Sound/VoiceGameOver";

    explicit XGameEventGameOver(JSceneManager* sceneManager);
    ~XGameEventGameOver() override;

    void Create() override;
    void StateUpdate(float deltaTime) override;
    void Start(int episodeFailed, int score);

    RESULT Result() const { return m_result; }
    bool NewRecord() const { return m_bNewRecord; }

    const JSprite* HeroTail() const { return m_spriteHeroTail.get(); }
    const XBubbleSprite* CaptionGameOver() const { return m_spriteGameOver.get(); }
    const XBubbleSprite* CaptionStageFailed() const { return m_spriteStageFailed.get(); }
    const JSprite* TimeAttackFailed() const { return m_spriteTimeAtkFailed.get(); }
    XGameHUDScore* HUDScore() const { return m_hudScore.get(); }
    XPopInNewRecord* NewRecordLabel() const { return m_spriteNewRecord.get(); }
    XPopInTrophy* Trophy() const { return m_spriteTrophy.get(); }
    XRoundButton* ButtonRetry() const { return m_buttonRetry.get(); }
    XRoundButton* ButtonExit() const { return m_buttonExit.get(); }

protected:
    void UpdatePieces(float deltaTime) override;
    void TransformPieces() override;
    void OnStateEnter() override;
    void StateExit() override;

private:
    void UpdateInput();

    std::unique_ptr<JSprite> m_spriteHeroBody;
    std::unique_ptr<JSprite> m_spriteHeroTail;
    std::unique_ptr<XBubbleSprite> m_spriteGameOver;
    std::unique_ptr<XBubbleSprite> m_spriteStageFailed;
    std::unique_ptr<XGameHUDScore> m_hudScore;
    std::unique_ptr<XPopInNewRecord> m_spriteNewRecord;
    std::unique_ptr<XPopInTrophy> m_spriteTrophy;
    std::unique_ptr<JSprite> m_spriteTimeAtkFailed;
    std::unique_ptr<XRoundButton> m_buttonRetry;
    std::unique_ptr<XRoundButton> m_buttonExit;
    RESULT m_result = RESULT::NONE;
    bool m_bNewRecord = false;
    bool m_bPlayVoice = false;
};
