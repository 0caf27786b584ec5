#pragma once
#include <string>

#include "framework/JSprite.h"

// The fader's cover: a sprite of "SpriteManager_ScreenFade" that fades its own alpha in or out
// after a delay.
class XSpriteFadeGrid : public JSprite {
public:
    enum STATE : int { NONE = 0, FADEIN_DELAY = 1, FADEIN = 2, FADEOUT_DELAY = 3, FADEOUT = 4, DONE = 5 };

    explicit XSpriteFadeGrid(JSceneManager* sceneManager);

    using JSprite::Create;
    void Create() override;
    void Update(float deltaTime) override;

    // Uncovers (alpha 1 to 0) or covers (0 to 1) over fadeDuration seconds after delayDuration.
    void StartFadeIn(float fadeDuration, float delayDuration);
    void StartFadeOut(float fadeDuration, float delayDuration);
    bool IsDone() const { return m_state == DONE; }

private:
    float m_fadeDuration = 1.0f;
    float m_delayDuration = 0.0f;
};
