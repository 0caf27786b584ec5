#pragma once
#include <memory>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"
#include "framework/JTextDisplay.h"

// The stage readout at the left end of the HUD line: its caption and the text episode-stage, read
// from the left. Reports the width it laid out, so that the hearts can follow it.
class XGameHUDStage : public JComposite<JScreenObj> {
public:
    static constexpr float LABEL_SIZE_X = 77.0f;
    static constexpr float LABEL_SIZE_Y = 32.0f;
    static constexpr int DRAW_LAYER = 520;
    static constexpr int MAX_TEXT_LENGTH = 5;

    explicit XGameHUDStage(JSceneManager* sceneManager);

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;

    // The two numbers as passed, "1-12" for (1, 12); what does not fit the five places is cut.
    void SetStage(int episode, int stage);
    float GetDisplayWidth() const { return m_displayWidth; }

    const JSprite* LabelSprite() const { return m_spriteLabel.get(); }
    const JTextDisplay* StageText() const { return m_textStage.get(); }

private:
    std::unique_ptr<JSprite> m_spriteLabel;
    std::unique_ptr<JTextDisplay> m_textStage;
    float m_displayWidth = 0.0f;
};
