#pragma once
#include <memory>

#include "framework/JSprite.h"
#include "title/XTitleOverlay.h"

// The message that the slot's data is erased; only the back button or the back key leaves.
class XTitleOverlayResetDone : public XTitleOverlay {
public:
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };
    static constexpr float BAND_SCALE_Y = 0.2f;

    explicit XTitleOverlayResetDone(JSceneManager* sceneManager);

    const JSprite* SpriteText() const { return m_spriteText.get(); }

protected:
    void CreateParts() override;
    void TransformParts() override;
    int ReadButtons() override { return RESULT_NONE; }

private:
    std::unique_ptr<JSprite> m_spriteText;
};
