#pragma once
#include <array>
#include <memory>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

// A row of boomerang icons, one lit per boomerang owned, overlapping like a fan. The row grows to
// the right, or to the left when the owner right-aligns the widget (SetAlignH).
class XHUDStatusRangCount : public JComposite<JScreenObj> {
public:
    static constexpr int MAX_RANGS = 8;
    static constexpr float RANG_WIDTH = 14.0f;
    static constexpr float RANG_WIDTH_HALF = 7.0f;
    static constexpr float ICON_SIZE_X = 48.0f;
    static constexpr float ICON_SIZE_Y = 32.0f;
    static constexpr float ICON_ROTATION = -90.0f;

    explicit XHUDStatusRangCount(JSceneManager* sceneManager);

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;

    void SetNumRangs(int numRangs) { m_numRangs = numRangs; }
    int NumRangs() const { return m_numRangs; }
    void SetDrawLayer(int drawLayer);

    // Null for an index out of range or before Create.
    const JSprite* Icon(int index) const;

protected:
    std::array<std::unique_ptr<JSprite>, MAX_RANGS> m_spriteRangs;
    int m_numRangs = 0;
};
