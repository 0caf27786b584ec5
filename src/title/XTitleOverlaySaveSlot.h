#pragma once
#include <array>
#include <memory>

#include "framework/JSprite.h"
#include "global/XGlobal.h"
#include "title/XSaveSlotBox.h"
#include "title/XTitleOverlay.h"
#include "widgets/XBubbleSprite.h"

// The four save slots, each with what its store holds. A touch picks a slot at once (also while
// the screen slides); the choice is committed once, when the screen has slid out: a different
// slot becomes the current one, the settings are stored and that slot's progress is loaded.
class XTitleOverlaySaveSlot : public XTitleOverlay {
public:
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };
    static constexpr float BAND_SCALE_Y = 0.576f;
    static constexpr int BOX_DRAW_LAYER = 101;
    static constexpr int BOX_DRAW_LAYER_STEP = 10;
    static constexpr float BOX_TOP_Y = 152.0f;
    static constexpr float BOX_STEP_Y = 112.0f;

    explicit XTitleOverlaySaveSlot(JSceneManager* sceneManager);

    void Update(float deltaTime) override;
    // Marks the box of the chosen slot, and only that one, selected.
    void OnSelectionChanged();
    int SelectedSlot() const { return m_selectedSlot; }
    const XSaveSlotBox* Box(int slot) const;

protected:
    void CreateParts() override;
    void PrepareStart() override;
    void UpdateParts(float deltaTime) override;
    void TransformParts() override;
    int ReadButtons() override { return RESULT_NONE; }

private:
    std::unique_ptr<XBubbleSprite> m_spriteSaveSlot;
    std::unique_ptr<JSprite> m_spriteText;
    std::array<std::unique_ptr<XSaveSlotBox>, XGlobal::NUM_SAVESLOTS> m_slotFrames;
    int m_selectedSlot = 0;
};
