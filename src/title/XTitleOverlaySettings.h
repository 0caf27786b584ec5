#pragma once
#include <memory>

#include "title/XTitleOverlay.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XRoundButton.h"
#include "widgets/XToggleButton.h"

// The settings: sound and music switches that act the moment they are tapped, and the ways to the
// save slots, the status screen and the reset. The switches are stored only when the title leaves
// the settings for the main menu (or a save slot is changed), not here.
class XTitleOverlaySettings : public XTitleOverlay {
public:
    // MUSIC and SOUND name the switches; a switch sets no result, the screen stays in INPUT.
    enum class RESULT : int { NONE = 0, BACK = 1, MUSIC = 2, SOUND = 3, SAVESLOT = 4, STATUS = 5, RESET = 6 };
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };
    static constexpr float BAND_SCALE_Y = 0.463f;
    static constexpr float MUSIC_FADE_DURATION = 0.5f;

    explicit XTitleOverlaySettings(JSceneManager* sceneManager);

    RESULT Result() const { return static_cast<RESULT>(ResultValue()); }
    XToggleButton* ButtonSound() const { return m_buttonSound.get(); }
    XToggleButton* ButtonMusic() const { return m_buttonMusic.get(); }
    XRoundButton* ButtonSaveSlot() const { return m_buttonSaveSlot.get(); }
    XRoundButton* ButtonStatus() const { return m_buttonStatus.get(); }
    XRoundButton* ButtonReset() const { return m_buttonReset.get(); }

protected:
    void CreateParts() override;
    void PrepareStart() override;
    void TransformParts() override;
    int ReadButtons() override;

private:
    std::unique_ptr<XBubbleSprite> m_spriteSettings;
    std::unique_ptr<XToggleButton> m_buttonSound;
    std::unique_ptr<XToggleButton> m_buttonMusic;
    std::unique_ptr<XRoundButton> m_buttonSaveSlot;
    std::unique_ptr<XRoundButton> m_buttonStatus;
    std::unique_ptr<XRoundButton> m_buttonReset;
};
