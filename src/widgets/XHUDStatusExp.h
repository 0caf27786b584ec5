#pragma once
#include <cstdint>
#include <memory>

#include "framework/JNumberDisplay.h"
#include "framework/JRollNumberDisplay.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

// The title screens' experience readout, read from the left: the caption, the experience and,
// when asked for, a slash with the next level's experience or the MAX image. Reports the width it
// laid out.
class XHUDStatusExp : public JScreenObj {
public:
    static constexpr float LABEL_SIZE_X = 50.0f;
    static constexpr float SLASH_SIZE_X = 24.0f;
    static constexpr float MAX_SIZE_X = 99.0f;
    static constexpr float PART_SIZE_Y = 32.0f;
    static constexpr float ROLLING_SPEED = 2.0f;
    static constexpr float ROLLING_MIN_DELTA = 25.0f;

    explicit XHUDStatusExp(JSceneManager* sceneManager);

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;

    // Shown at once.
    void SetExp(int64_t exp);
    void SetNextExp(int64_t nextExp);
    // The MAX image in place of the next level's experience.
    void SetNextExpMax(bool bNextExpMax) { m_bNextExpMax = bNextExpMax; }
    // Whether the slash and the next-level part are drawn at all; takes effect at the next Show
    // or Transform.
    void ShowNextExp(bool bShowNextExp) { m_bShowNextExp = bShowNextExp; }
    // Captions at drawLayer, both numbers' glyphs from drawLayer on.
    void SetDrawLayer(int drawLayer);
    float GetDisplayWidth() const { return m_displayWidth; }

    const JSprite* LabelSprite() const { return m_spriteLabel.get(); }
    const JSprite* SlashSprite() const { return m_spriteSlash.get(); }
    const JSprite* MaxSprite() const { return m_spriteMax.get(); }
    const JRollNumberDisplay* ExpNumber() const { return m_numDispExp.get(); }
    const JNumberDisplay* NextExpNumber() const { return m_numDispExpNext.get(); }

protected:
    bool Built() const { return m_spriteLabel && m_spriteSlash && m_spriteMax && m_numDispExp && m_numDispExpNext; }
    void TransformParts();

    std::unique_ptr<JSprite> m_spriteLabel;
    std::unique_ptr<JSprite> m_spriteSlash;
    std::unique_ptr<JSprite> m_spriteMax;
    std::unique_ptr<JRollNumberDisplay> m_numDispExp;
    std::unique_ptr<JNumberDisplay> m_numDispExpNext;
    float m_displayWidth = 0.0f;
    bool m_bNextExpMax = false;
    bool m_bShowNextExp = true;
};
