#pragma once
#include <memory>
#include <string>

#include "framework/JPartList.h"
#include "widgets/XRoundButton.h"

// A round on/off switch: a stop sign shows over it while it is off. The owner flips it with
// DoToggle when it sees a click.
class XToggleButton : public XRoundButton {
public:
    static constexpr float STOPSIGN_ALPHA = 0.7f;
    static constexpr float STOPSIGN_SIZE = 96.0f;
    static constexpr int STOPSIGN_DRAW_LAYER_STEP = 1;
    static constexpr float INPUT_DISABLE_DURATION_AFTER_CLICK = 0.1f;

    explicit XToggleButton(JSceneManager* sceneManager);

    using XRoundButton::Create;

    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Create(const std::string& spriteManagerName) override;
    // The stop sign goes STOPSIGN_DRAW_LAYER_STEP above the button.
    void SetDrawLayer(int drawLayer) override;
    // The stop sign with the button, also when hidden through a base reference.
    void Show(bool bShow) override;

    bool IsToggleOn() const { return m_bToggleOn; }
    // Only the look follows, at the next Transform: no sound and no ring.
    void SetToggle(bool bToggleOn) { m_bToggleOn = bToggleOn; }
    void DoToggle() { m_bToggleOn = !m_bToggleOn; }
    const JSprite* StopSign() const { return m_spriteStopSign.get(); }

protected:
    bool m_bToggleOn = true;
    std::unique_ptr<JSprite> m_spriteStopSign;
    // Apart from the button's own list: released before the button's parts.
    JPartList m_overParts;
};
