#pragma once
#include <memory>
#include <string>

#include "framework/JSprite.h"
#include "framework/JTextDisplay.h"
#include "title/XTitleOverlay.h"
#include "widgets/XRoundButton.h"

// The information: the about picture with the version, and two buttons that open web addresses.
// A press waits in OPEN for the button's ring to run out, hands the address to the host once and
// goes back to INPUT; the screen stays open.
class XTitleOverlayInfo : public XTitleOverlay {
public:
    enum class RESULT : int { NONE = 0, BACK = 1, WEBSITE = 2, MOREGAMES = 3 };
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, OPEN = 3, FADE_OUT = 4 };
    static constexpr float BAND_SCALE_Y = 0.608f;
    static constexpr int VERSION_MAX_LENGTH = 8;

    explicit XTitleOverlayInfo(JSceneManager* sceneManager);

    // The address "More games" opens on this build: the store page is a phone store's, so the
    // desktop opens the page of the other games on the web site.
    static const char* MoreGamesURL();
    // Hands the address to the host; one it cannot open (or refuses: only http and https are
    // opened) is named in the log and false returned.
    static bool OpenAddress(const std::string& url);

    RESULT Result() const { return static_cast<RESULT>(ResultValue()); }
    const JTextDisplay* TextVersion() const { return m_textVersion.get(); }
    XRoundButton* ButtonWebsite() const { return m_buttonWebsite.get(); }
    XRoundButton* ButtonMoreGames() const { return m_buttonMoreGames.get(); }

    void StateEnter() override;
    void StateExit() override;
    void StateUpdate(float deltaTime) override;

protected:
    void CreateParts() override;
    void PrepareStart() override;
    void TransformParts() override;
    int ReadButtons() override { return RESULT_NONE; }

private:
    void StateUpdate_Input();
    void StateUpdate_Open();
    void SetButtonsInput(bool bEnabled);

    std::unique_ptr<JSprite> m_spriteTitle;
    std::unique_ptr<JSprite> m_spriteAboutScreen;
    std::unique_ptr<JTextDisplay> m_textVersion;
    std::unique_ptr<XRoundButton> m_buttonWebsite;
    std::unique_ptr<XRoundButton> m_buttonMoreGames;
};
