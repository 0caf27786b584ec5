#pragma once
#include <cstdint>
#include <memory>

#include "framework/JComposite.h"
#include "AtlasLayout.h"
#include "framework/JNumberDisplay.h"
#include "framework/JRollNumberDisplay.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

// An experience readout: the caption, the rolling experience, a slash and the next level's
// experience, or the MAX image in its place. The in-game HUD reads it from the right, the title
// screens from the left; the look of each is its Settings. Reports the width it laid out.
class XHUDExpReadout : public JComposite<JScreenObj> {
public:
    static constexpr float LABEL_SIZE_X = 50.0f;
    static constexpr float SLASH_SIZE_X = 24.0f;
    static constexpr float MAX_SIZE_X = 99.0f;
    static constexpr float PART_SIZE_Y = 32.0f;

    struct Settings {
        // LEFT: laid out rightwards from the position, caption first. RIGHT: leftwards from it,
        // the next level's part first, the MAX image a little beyond it.
        HALIGN align;
        AtlasRegion label;
        AtlasRegion slash;
        AtlasRegion max;
        // Whether the slash and the MAX image take the caption's tint.
        bool bTintSigns;
        // Every part's draw layer (the numbers' glyphs from it on), when bDrawLayer.
        bool bDrawLayer;
        int drawLayer;
        float rollingSpeed;
        float rollingMinDelta;
    };

    XHUDExpReadout(JSceneManager* sceneManager, const Settings& settings);

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;

    // Shown at once.
    void SetExp(int64_t exp);
    void SetNextExp(int64_t nextExp);
    float GetDisplayWidth() const { return m_displayWidth; }

    const JSprite* LabelSprite() const { return m_spriteLabel.get(); }
    const JSprite* SlashSprite() const { return m_spriteSlash.get(); }
    const JSprite* MaxSprite() const { return m_spriteMax.get(); }
    const JRollNumberDisplay* ExpNumber() const { return m_numDispExp.get(); }
    const JNumberDisplay* NextExpNumber() const { return m_numDispExpNext.get(); }

protected:
    bool Built() const { return m_spriteLabel && m_spriteSlash && m_spriteMax && m_numDispExp && m_numDispExpNext; }

    std::unique_ptr<JSprite> m_spriteLabel;
    std::unique_ptr<JSprite> m_spriteSlash;
    std::unique_ptr<JSprite> m_spriteMax;
    std::unique_ptr<JRollNumberDisplay> m_numDispExp;
    std::unique_ptr<JNumberDisplay> m_numDispExpNext;
    float m_displayWidth = 0.0f;
    bool m_bNextExpMax = false;
    // The slash and the next-level part are drawn at all.
    bool m_bShowNextExp = true;

private:
    void LayOutFromLeft();
    void LayOutFromRight();

    Settings m_settings;
};
