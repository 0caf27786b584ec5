#pragma once
#include <array>
#include <memory>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"

class JSprite;
class JSpriteButton;

// The five tutorial pages shown at the start of a save slot's first play-through: each page pops
// in with its picture and line of text, waits for the blinking next button and pops out; after
// the fifth the panel is gone. The whole panel grows and shrinks as one piece about its position.
// The button cannot be pressed while a page pops in or out.
class XTutorial : public JComposite<JScreenObj> {
public:
    enum STATE : int { HIDDEN = 0, START = 1, FADE_IN = 2, INPUT = 3, FADE_OUT = 4 };

    static constexpr const char* SPRITE_MANAGER = "SpriteManager_Tutorial";
    static constexpr int NUM_PAGES = 5;
    static constexpr float START_DURATION = 0.25f;
    static constexpr float FADEIN_DURATION = 0.4f;
    static constexpr float FADEOUT_DURATION = 0.3f;
    static constexpr float FADEIN_MID_POINT = 0.2f;
    static constexpr float FADEOUT_MID_POINT = 0.6f;
    static constexpr float POP_MID_POINT = 0.7f;
    static constexpr float POP_MAX_SCALE = 1.3f;
    static constexpr float BUTTON_FLASHDURATION = 0.6f;
    static constexpr const char* AUDIO_BUBBLE = "Sound/Bubble";
    static constexpr const char* AUDIO_BUTTON_DOWN = "Sound/ButtonDown";
    static constexpr float POS_X = 0.0f;
    static constexpr float POS_Y = 200.0f;

    explicit XTutorial(JSceneManager* sceneManager);
    ~XTutorial() override;

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void StateEnter() override;
    void StateExit() override;
    void StateUpdate(float deltaTime) override;

    void Start();
    void SetAlpha(float frameAlpha, float contentsAlpha);

    int CurrentPage() const { return m_currentPage; }
    const JSprite* Frame() const { return m_spriteFrame.get(); }
    JSpriteButton* ButtonNext() const { return m_buttonNext.get(); }
    const JSprite* Text(int page) const { return m_spriteText[static_cast<size_t>(page)].get(); }
    const JSprite* Icon(int page) const { return m_spriteIcon[static_cast<size_t>(page)].get(); }

private:
    std::unique_ptr<JSprite> m_spriteFrame;
    std::unique_ptr<JSpriteButton> m_buttonNext;
    std::array<std::unique_ptr<JSprite>, NUM_PAGES> m_spriteText;
    std::array<std::unique_ptr<JSprite>, NUM_PAGES> m_spriteIcon;
    int m_currentPage = -1;
};
