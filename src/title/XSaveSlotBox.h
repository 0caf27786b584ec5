/*
 * Declares a composite screen object that owns five widgets, namely a frame, a number display and
 * three status displays, and lends them out as read-only pointers. Selection is plain state:
 * SetSelected only stores a flag, so the look cannot change at the moment of the call. Per-frame
 * work, layout and teardown go through the overridden Update, Transform and Destroy.
 */
#pragma once
#include <memory>

#include "framework/JComposite.h"
#include "framework/JNumberDisplay.h"
#include "framework/JScreenObj.h"
#include "platform/Color.h"
#include "widgets/XHUDStatusExp.h"
#include "widgets/XHUDStatusLevel.h"
#include "widgets/XHUDStatusRangCount.h"
#include "widgets/XPictureFrame.h"

// One save slot on the save-slot screen: a framed box with the slot's number, level, experience
// and owned boomerangs. The selected box pulses red and its number breathes.
class XSaveSlotBox : public JComposite<JScreenObj> {
public:
    static constexpr float BACKFADE_ALPHA = 0.65f;
    // The inline keyword gives the whole program one shared object per colour, although several
    // sources may include this header.
    static inline const Color COLOR_SELECTED_LIGHT{0.9f, 0.45f, 0.45f, 1.0f};
    static inline const Color COLOR_SELECTED_DARK{0.7f, 0.3f, 0.3f, 1.0f};
    static inline const Color COLOR_NORMAL{0.3f, 0.1f, 0.1f, 1.0f};
    static inline const Color COLOR_UNSELECTED{0.6f, 0.6f, 0.6f, 1.0f};
    static constexpr float TOUCH_SIZE_X = 550.0f;
    static constexpr float TOUCH_SIZE_Y = 80.0f;
    static constexpr float TOUCH_CENTRE_X = -10.0f;

    explicit XSaveSlotBox(JSceneManager* sceneManager);

    void CreateSaveSlotBox(int slotIndex);
    void SetDrawLayer(int drawLayer);
    void SetStatus(int level, int exp, int numRangs);
    void SetSelected(bool bSelected) { m_bSelected = bSelected; }
    bool IsSelected() const { return m_bSelected; }
    // The touch is down this frame inside the box.
    bool IsTouched() const;

    void Update(float deltaTime) override;
    void Transform() override;
    void Destroy() override;

    // The box keeps ownership: a pointer from these getters is null while the widget does not
    // exist and must not be kept beyond the widget's life.
    const XPictureFrame* PictureFrame() const { return m_pictureFrame.get(); }
    const JNumberDisplay* SlotNumber() const { return m_numDispSlot.get(); }
    const XHUDStatusLevel* HudLevel() const { return m_hudLevel.get(); }
    const XHUDStatusExp* HudExp() const { return m_hudExp.get(); }
    const XHUDStatusRangCount* HudRangCount() const { return m_hudRangCount.get(); }

private:
    std::unique_ptr<XPictureFrame> m_pictureFrame;
    std::unique_ptr<JNumberDisplay> m_numDispSlot;
    std::unique_ptr<XHUDStatusLevel> m_hudLevel;
    std::unique_ptr<XHUDStatusExp> m_hudExp;
    std::unique_ptr<XHUDStatusRangCount> m_hudRangCount;
    bool m_bSelected = false;
};
