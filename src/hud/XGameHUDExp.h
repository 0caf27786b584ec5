#pragma once
#include <cstdint>
#include <memory>

#include "framework/JNumberDisplay.h"
#include "framework/JRollNumberDisplay.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

// The experience readout of the role-playing mode, read from the right: the caption, the rolling
// experience, a slash and the next level's experience, or the MAX image at the top level.
// Reports the width it laid out, so that the level readout can stand left of it.
class XGameHUDExp : public JScreenObj {
public:
    static constexpr float LABEL_SIZE_X = 50.0f;
    static constexpr float SLASH_SIZE_X = 24.0f;
    static constexpr float MAX_SIZE_X = 99.0f;
    static constexpr float PART_SIZE_Y = 32.0f;
    static constexpr int DRAW_LAYER = 500;
    static constexpr float ROLLING_SPEED = 1.5f;
    static constexpr float ROLLING_MIN_DELTA = 10.0f;

    explicit XGameHUDExp(JSceneManager* sceneManager);

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;

    // Shown at once, without rolling.
    void SetExp(int64_t exp);
    // Only the rolling target; the shown number runs toward it.
    void RollExp(int64_t exp);
    void SetNextExp(int64_t nextExp);
    // While set, the MAX image stands in place of the next level's experience.
    void SetNextExpMax(bool bNextExpMax);
    float GetDisplayWidth() const { return m_displayWidth; }

    const JSprite* LabelSprite() const { return m_spriteLabel.get(); }
    const JSprite* SlashSprite() const { return m_spriteSlash.get(); }
    const JSprite* MaxSprite() const { return m_spriteMax.get(); }
    const JRollNumberDisplay* ExpNumber() const { return m_numDispExp.get(); }
    const JNumberDisplay* NextExpNumber() const { return m_numDispExpNext.get(); }

private:
    bool Built() const { return m_spriteLabel && m_spriteSlash && m_spriteMax && m_numDispExp && m_numDispExpNext; }
    void TransformParts();

    std::unique_ptr<JSprite> m_spriteLabel;
    std::unique_ptr<JSprite> m_spriteSlash;
    std::unique_ptr<JSprite> m_spriteMax;
    std::unique_ptr<JRollNumberDisplay> m_numDispExp;
    std::unique_ptr<JNumberDisplay> m_numDispExpNext;
    float m_displayWidth = 0.0f;
    bool m_bNextExpMax = false;
};
