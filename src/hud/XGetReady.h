#pragma once
#include <memory>

#include "hud/XStageBanner.h"
#include "widgets/XBubbleNumber.h"
#include "widgets/XBubbleSprite.h"
#include "framework/JPartList.h"

// The banner that opens every stage: the stage caption with the stage number over the get-ready
// caption, sliding in from the right, waiting with the get-ready voice, and sliding out to the
// left. Play waits until it is hidden again, 3.25 s after Start.
class XGetReady : public XStageBanner {
public:
    static constexpr float START_DURATION = 0.25f;
    static constexpr float END_DURATION = 1.0f;

    explicit XGetReady(JSceneManager* sceneManager);

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;
    void StateEnter() override;

    // Both captions and the number.
    void SetAlpha(float alpha);
    float Alpha() const { return m_alpha; }
    // Restarts from any state, with the number of the stage in XGlobal.
    void Start();

    const XBubbleSprite* GetReadySprite() const { return m_spriteGetReady.get(); }
    const XBubbleSprite* StageSprite() const { return m_spriteStage.get(); }
    const XBubbleNumber* StageNumber() const { return m_numDispStage.get(); }

private:
    bool Built() const { return m_spriteGetReady && m_spriteStage && m_numDispStage; }

    std::unique_ptr<XBubbleSprite> m_spriteGetReady;
    std::unique_ptr<XBubbleSprite> m_spriteStage;
    std::unique_ptr<XBubbleNumber> m_numDispStage;
    float m_alpha = 1.0f;
    JPartList m_parts;
};
