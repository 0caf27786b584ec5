#pragma once
#include <memory>
#include <vector>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

// A centred row of page dots with a brighter dot over the selected page.
class XPageDots : public JComposite<JScreenObj> {
public:
    static constexpr float DOT_GAP = 40.0f;
    static constexpr float DOT_SIZE = 32.0f;
    static constexpr float BASEDOT_ALPHA = 0.65f;
    static constexpr float WHITEDOT_ALPHA = 0.5f;

    explicit XPageDots(JSceneManager* sceneManager);

    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;

    void CreatePageDots(int numDots);
    // Base dots at drawLayer, the selection dot one above.
    void SetDrawLayer(int drawLayer);
    // The owner keeps the index within the dots; one outside is drawn at the nearest dot.
    void SetSelIndex(int index) { m_selIndex = index; }
    int SelIndex() const { return m_selIndex; }
    int NumDots() const { return static_cast<int>(m_spriteBaseDots.size()); }

    const JSprite* WhiteDot() const { return m_spriteWhiteDot.get(); }
    // Null for an index out of range.
    const JSprite* BaseDot(int index) const;
    float BaseDotOffset(int index) const;

protected:
    std::unique_ptr<JSprite> m_spriteWhiteDot;
    std::vector<std::unique_ptr<JSprite>> m_spriteBaseDots;
    std::vector<float> m_baseDotOffsets;
    int m_selIndex = 0;
    bool m_bReportedSelIndex = false;
};
