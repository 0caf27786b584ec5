#pragma once
#include <memory>

#include "framework/JSprite.h"
#include "title/XTitleOverlay.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XHUDProgressBar.h"
#include "widgets/XRoundButton.h"

// The reset of the current slot, confirmed by holding the reset button for five seconds while a
// bar fills and a label flashes. A tap or a shorter hold does nothing. The erasing itself is the
// title's, when it moves on to the reset-done screen.
class XTitleOverlayReset : public XTitleOverlay {
public:
    enum class RESULT : int { NONE = 0, BACK = 1, RESET = 2 };
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };
    static constexpr float BAND_SCALE_Y = 0.381f;
    static constexpr float RESET_HOLDDOWN_DURATION = 5.0f;
    static constexpr float FLASH_DURATION = 0.25f;
    static constexpr int DESCRIPTION_LANGUAGE_STEP = 112;

    explicit XTitleOverlayReset(JSceneManager* sceneManager);

    RESULT Result() const { return static_cast<RESULT>(ResultValue()); }
    XRoundButton* ButtonReset() const { return m_buttonReset.get(); }
    const XHUDProgressBar* ProgressBar() const { return m_hudProgressBar.get(); }
    const JSprite* SpriteDeleting() const { return m_spriteDeleting.get(); }

protected:
    void CreateParts() override;
    void PrepareStart() override;
    void UpdateParts(float deltaTime) override;
    void TransformParts() override;
    int ReadButtons() override;

private:
    std::unique_ptr<XBubbleSprite> m_spriteReset;
    std::unique_ptr<JSprite> m_spriteDescription;
    std::unique_ptr<JSprite> m_spriteDeleting;
    std::unique_ptr<XRoundButton> m_buttonReset;
    std::unique_ptr<XHUDProgressBar> m_hudProgressBar;
};
