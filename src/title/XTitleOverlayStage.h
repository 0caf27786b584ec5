#pragma once
#include <array>
#include <memory>

#include "framework/JNumberDisplay.h"
#include "framework/JSprite.h"
#include "framework/JTimeDisplay.h"
#include "title/XTitleOverlay.h"
#include "widgets/XBubbleNumber.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XLockButton.h"
#include "widgets/XRoundButton.h"

// The stage select of the current episode: twelve stage buttons, open up to the episode's
// unlocked stage, the score-attack and time-attack buttons with their medals and records, a
// status button and a back button. It changes nothing in the game-wide state: the title's state
// machine writes the mode and stage the result asks for.
class XTitleOverlayStage : public XTitleOverlay {
public:
    enum class RESULT : int { NONE = 0, BACK = 1, STAGE = 2, SCOREATTACK = 3, TIMEATTACK = 4, STATUS = 5 };
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };

    static constexpr int NUM_STAGES = 12;
    static constexpr int STAGE_COLUMNS = 4;
    static constexpr float STAGE_GAP = 156.0f;
    static constexpr float READOUT_GAP = 2.0f;
    static constexpr float READOUT_BELOW = 84.0f;
    static constexpr float READOUT_NUMBER_RAISE = 3.0f;

    explicit XTitleOverlayStage(JSceneManager* sceneManager);

    RESULT Result() const { return static_cast<RESULT>(ResultValue()); }
    int ClickedStage() const { return m_clickedStage; }

    XLockButton* ButtonStage(int index) const;
    const JNumberDisplay* NumDispStage(int index) const;
    XLockButton* ButtonScoreAttack() const { return m_buttonScoreAttack.get(); }
    XLockButton* ButtonTimeAttack() const { return m_buttonTimeAttack.get(); }
    XRoundButton* ButtonStatus() const { return m_buttonStatus.get(); }
    const JNumberDisplay* NumDispHighScore() const { return m_numDispHighScore.get(); }
    const JTimeDisplay* TimeDispBestTime() const { return m_timeDispBestTime.get(); }
    const JSprite* SpriteHighScore() const { return m_spriteHighScore.get(); }
    const JSprite* SpriteBestTime() const { return m_spriteBestTime.get(); }
    const XBubbleNumber* NumDispEpisode() const { return m_numDispEpisode.get(); }

protected:
    void CreateParts() override;
    void PrepareStart() override;
    void TransformParts() override;
    int ReadButtons() override;

private:
    // A record under its button, label and value centred together as one line.
    void PlaceReadout(JSprite& label, JTextDisplay& value, const XRoundButton& button);

    std::unique_ptr<XBubbleSprite> m_spriteEpisode;
    std::unique_ptr<XBubbleNumber> m_numDispEpisode;
    std::unique_ptr<JSprite> m_spriteHighScore;
    std::unique_ptr<JSprite> m_spriteBestTime;
    std::unique_ptr<JNumberDisplay> m_numDispHighScore;
    std::unique_ptr<JTimeDisplay> m_timeDispBestTime;
    std::unique_ptr<XRoundButton> m_buttonStatus;
    std::unique_ptr<XLockButton> m_buttonScoreAttack;
    std::unique_ptr<XLockButton> m_buttonTimeAttack;
    std::array<std::unique_ptr<XLockButton>, NUM_STAGES> m_buttonStages;
    std::array<std::unique_ptr<JNumberDisplay>, NUM_STAGES> m_numDispStages;
    std::array<Vector2, NUM_STAGES> m_buttonStageOffset{};
    int m_clickedStage = 0;
};
