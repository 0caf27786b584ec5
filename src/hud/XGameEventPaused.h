#pragma once
#include <memory>
#include <vector>

#include "hud/XGameEventOverlay.h"

class XBubbleSprite;
class XRoundButton;

// The pause overlay: the sleeping hero with rising Z letters, Resume and Exit. The back key
// leaves as Exit does, but only once the overlay is waiting, so the press that paused cannot
// also leave.
class XGameEventPaused : public XGameEventOverlay {
public:
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };
    enum class RESULT : int { NONE = 0, RESUME = 1, EXIT = 2 };

    static constexpr int NUM_ZZZ = 4;
    static constexpr float ZZZ_CYCLE = 4.8f;
    static constexpr float ZZZ_PHASE = 1.2f;
    static constexpr float ZZZ_ROCK_PERIOD = 1.6f;
    static constexpr float ZZZ_ROCK_ANGLE = 8.0f;
    static constexpr float HERO_OFFSET_Y = 40.0f;
    static constexpr float CAPTION_OFFSET_Y = 280.0f;
    static constexpr float BUTTON_OFFSET_X = 100.0f;
    static constexpr float BUTTON_OFFSET_Y = -260.0f;

    explicit XGameEventPaused(JSceneManager* sceneManager);
    ~XGameEventPaused() override;

    void Create() override;
    void StateUpdate(float deltaTime) override;
    void Start();

    RESULT Result() const { return m_result; }

    // The letter's alpha at cycle position c (seconds into its 4.8 s cycle).
    static float LetterAlpha(float cycle);

    const JSprite* HeroBody() const { return m_spriteHeroBody.get(); }
    XRoundButton* ButtonResume() const { return m_buttonResume.get(); }
    XRoundButton* ButtonExit() const { return m_buttonExit.get(); }
    const JSprite* Letter(int i) const { return m_spriteZZZ[static_cast<size_t>(i)].get(); }

protected:
    void UpdatePieces(float deltaTime) override;
    void TransformPieces() override;
    void OnStateEnter() override;

private:
    void UpdateLetters(float deltaTime);

    std::unique_ptr<JSprite> m_spriteHeroBody;
    std::unique_ptr<XBubbleSprite> m_spritePaused;
    std::unique_ptr<XRoundButton> m_buttonResume;
    std::unique_ptr<XRoundButton> m_buttonExit;
    std::vector<std::unique_ptr<JSprite>> m_spriteZZZ;
    RESULT m_result = RESULT::NONE;
};
