/*
 * Declares the main menu screen with its results and the constants that shape its motion.
 * ReadButtons returns a RESULT as a plain int, and Result() casts the stored number back. The
 * screen owns its parts, and the accessors lend out plain pointers that are null until CreateParts
 * has run.
 */
#pragma once
#include <memory>

#include "framework/JSprite.h"
#include "title/XTitleOverlay.h"
#include "widgets/XRoundButton.h"

// The main menu: the game's title bobbing and rocking with its two wings flapping, the hero's
// picture, and the play, settings and information buttons. The back key quits.
class XTitleOverlayMain : public XTitleOverlay {
public:
    enum class RESULT : int { NONE = 0, PLAY = 1, SETTINGS = 2, INFO = 3, QUIT = 4 };
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };

    static constexpr float BOB_PERIOD = 1.2f;
    // Used twice: as the title's travel and as the swing of the wings' angle, so a change alters
    // both.
    static constexpr float BOB_HEIGHT = 9.0f;
    // Middle of the flap: 6 plus or minus 9.
    static constexpr float WING_OPEN = 6.0f;
    // Twice BOB_PERIOD, so the whole movement repeats every 2.4 seconds.
    static constexpr float ROCK_PERIOD = 2.4f;
    static constexpr float ROCK_ANGLE = 4.0f;
    // Equals the height of the subtitle sprite, so one step moves by one full picture.
    static constexpr int SUBTITLE_LANGUAGE_STEP = 64;

    explicit XTitleOverlayMain(JSceneManager* sceneManager);

    RESULT Result() const { return static_cast<RESULT>(ResultValue()); }
    const JSprite* SpriteTitle() const { return m_spriteTitle.get(); }
    const JSprite* SpriteSubTitle() const { return m_spriteSubTitle.get(); }
    const JSprite* SpriteWingL() const { return m_spriteWingL.get(); }
    const JSprite* SpriteWingR() const { return m_spriteWingR.get(); }
    XRoundButton* ButtonPlay() const { return m_buttonPlay.get(); }
    XRoundButton* ButtonSettings() const { return m_buttonSettings.get(); }
    XRoundButton* ButtonInfo() const { return m_buttonInfo.get(); }

protected:
    void CreateParts() override;
    void DestroyParts() override;
    void UpdateParts(float deltaTime) override;
    void TransformParts() override;
    int ReadButtons() override;

private:
    std::unique_ptr<JSprite> m_spriteTitle;
    std::unique_ptr<JSprite> m_spriteSubTitle;
    std::unique_ptr<JSprite> m_spriteWingL;
    std::unique_ptr<JSprite> m_spriteWingR;
    std::unique_ptr<JSprite> m_spriteHeroBody;
    std::unique_ptr<XRoundButton> m_buttonPlay;
    std::unique_ptr<XRoundButton> m_buttonSettings;
    std::unique_ptr<XRoundButton> m_buttonInfo;
    // Both indices are -1 while there is no title sprite to ask.
    int m_refPointWingL = -1;
    int m_refPointWingR = -1;
};
