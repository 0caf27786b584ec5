#pragma once
#include <memory>

#include "framework/JScreenObj.h"
#include "widgets/XBubbleSprite.h"

// The banner of a cleared stage: its caption slides in from the right, waits and slides out to
// the left, 2.5 s after Start, and the banner then stays at its end, off-screen, until it is
// reset; the Game scene moves on to the next stage when it finds it there.
class XStageClear : public JScreenObj {
public:
    enum STATE : int { HIDDEN = 0, START = 1, FADE_IN = 2, WAIT = 3, FADE_OUT = 4, END = 5 };

    static constexpr float START_DURATION = 0.5f;
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float WAIT_DURATION = 1.5f;
    static constexpr float SLIDE_DISTANCE = 640.0f;

    explicit XStageClear(JSceneManager* sceneManager);

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;
    void StateEnter() override;
    void StateUpdate(float deltaTime) override;

    void SetAlpha(float alpha);
    float Alpha() const { return m_alpha; }
    // Restarts from any state.
    void Start();
    // Hidden until the next Start.
    void Reset() { SetState(HIDDEN, true); }

    const XBubbleSprite* StageClearSprite() const { return m_spriteStageClear.get(); }

private:
    void PlaySound(int index) const;

    std::unique_ptr<XBubbleSprite> m_spriteStageClear;
    float m_alpha = 1.0f;
};
