#pragma once
#include <memory>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

// A framed bar that fills at once and drains smoothly: the hold progress of a button.
class XHUDProgressBar : public JComposite<JScreenObj> {
public:
    static constexpr float FRAME_SIZE_X = 240.0f;
    static constexpr float FRAME_SIZE_Y = 32.0f;
    static constexpr float BAR_SIZE_X = 16.0f;
    // The bar's left edge and its full width as shares of the frame's width.
    static constexpr float BAR_LEFT = -0.445f;
    static constexpr float BAR_FULL = 0.89f;
    static constexpr float DRAIN_SPEED = 20.0f;
    static constexpr float DRAIN_MIN_DELTA = 0.05f;

    explicit XHUDProgressBar(JSceneManager* sceneManager);

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;

    // The target, clamped to [0, 1]; not a number counts as 0.
    void SetProgressRate(float rate);
    float TargetProgressRate() const { return m_targetProgressRate; }
    float CurrentProgressRate() const { return m_currentProgressRate; }
    // The frame at drawLayer, the bar one above.
    void SetDrawLayer(int drawLayer);

    const JSprite* FrameSprite() const { return m_spriteFrame.get(); }
    const JSprite* BarSprite() const { return m_spriteBar.get(); }

protected:
    std::unique_ptr<JSprite> m_spriteFrame;
    std::unique_ptr<JSprite> m_spriteBar;
    float m_targetProgressRate = 0.0f;
    float m_currentProgressRate = 0.0f;
};
