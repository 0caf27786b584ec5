#pragma once
#include <memory>

#include "hud/XStageBanner.h"
#include "widgets/XBubbleSprite.h"
#include "framework/JPartList.h"

// The banner of a cleared stage: its caption slides in from the right, waits and slides out to
// the left, 2.5 s after Start, and the banner then stays at its end, off-screen, until it is
// reset; the Game scene moves on to the next stage when it finds it there.
class XStageClear : public XStageBanner {
public:
    static constexpr float START_DURATION = 0.5f;

    explicit XStageClear(JSceneManager* sceneManager);

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;

    void SetAlpha(float alpha);
    float Alpha() const { return m_alpha; }
    // Hidden until the next Start.
    void Reset() { SetState(HIDDEN, true); }

    const XBubbleSprite* StageClearSprite() const { return m_spriteStageClear.get(); }

private:
    std::unique_ptr<XBubbleSprite> m_spriteStageClear;
    float m_alpha = 1.0f;
    JPartList m_parts;
};
