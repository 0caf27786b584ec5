#pragma once
#include <array>
#include <memory>
#include <vector>

#include "framework/JPartList.h"
#include "framework/JScreenObj.h"
#include "hud/XPopupNumber.h"

// The column of floating "+n" numbers under the score: every gain flies in from the right edge,
// lines up under the ones showing and frees its line when it is gone, after which the numbers
// below close up. Its position is the column's anchor: x the right edge of every number, y the
// top line. A fixed pool of 20 numbers serves it.
class XGameHUDPopupManager : public JScreenObj {
public:
    static constexpr int NUM_POPUPITEMS = 20;
    static constexpr int LINE_SPACE = 30;
    static constexpr float NUMBER_START_MARGIN = 24.0f;
    static constexpr int DRAW_LAYER = 550;

    explicit XGameHUDPopupManager(JSceneManager* sceneManager);

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;

    // Every number hidden, no line taken.
    void Reset();
    // A full pool drops the number with a report; the gain itself is the caller's.
    void AddPopup(int value, bool bBonus);
    // The first pool number not shown, or -1.
    int FindAvailableObj() const;

    const XPopupNumber* Popup(int index) const;
    // Pool indexes by line, the top line first; a finished number's entry stays until the
    // per-frame update removes it, or until the number is handed out again.
    const std::vector<int>& SlotList() const { return m_slotList; }

private:
    std::array<std::unique_ptr<XPopupNumber>, NUM_POPUPITEMS> m_popupObjList;
    std::vector<int> m_slotList;
    JPartList m_parts;
};
