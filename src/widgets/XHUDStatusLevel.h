#pragma once
#include <memory>

#include "framework/JComposite.h"
#include "framework/JNumberDisplay.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

// The title screens' level readout, read from the left: the level caption and, touching it, the
// level number. Reports the width it laid out so that its owner can place neighbours.
class XHUDStatusLevel : public JComposite<JScreenObj> {
public:
    static constexpr float LABEL_SIZE_X = 73.0f;
    static constexpr float LABEL_SIZE_Y = 32.0f;
    // The caption sits a little lower than the digits' centre.
    static constexpr float LABEL_OFFSET_Y = -3.0f;

    explicit XHUDStatusLevel(JSceneManager* sceneManager);

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;

    void SetLevel(int level);
    // The label at drawLayer, the number's glyphs from drawLayer on.
    void SetDrawLayer(int drawLayer);
    float GetDisplayWidth() const { return m_displayWidth; }

    const JSprite* LabelSprite() const { return m_spriteLabel.get(); }
    const JNumberDisplay* LevelNumber() const { return m_numDispLevel.get(); }

protected:
    std::unique_ptr<JSprite> m_spriteLabel;
    std::unique_ptr<JNumberDisplay> m_numDispLevel;
    float m_displayWidth = 0.0f;
};
