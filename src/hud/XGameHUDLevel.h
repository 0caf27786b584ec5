#pragma once
#include <memory>

#include "framework/JComposite.h"
#include "framework/JNumberDisplay.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

// The level readout of the role-playing mode, read from the right: the caption left of the level
// number. The HUD places it beside the experience readout.
class XGameHUDLevel : public JComposite<JScreenObj> {
public:
    static constexpr float LABEL_SIZE_X = 73.0f;
    static constexpr float LABEL_SIZE_Y = 32.0f;
    static constexpr int DRAW_LAYER = 510;

    explicit XGameHUDLevel(JSceneManager* sceneManager);

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;

    // Shown at the next Transform.
    void SetLevel(int level);

    const JSprite* LabelSprite() const { return m_spriteLabel.get(); }
    const JNumberDisplay* LevelNumber() const { return m_numDispLevel.get(); }

private:
    std::unique_ptr<JSprite> m_spriteLabel;
    std::unique_ptr<JNumberDisplay> m_numDispLevel;
};
