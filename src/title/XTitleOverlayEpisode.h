#pragma once
#include <memory>
#include <vector>

#include "title/XEpisodeSelectBox.h"
#include "title/XTitleOverlay.h"
#include "widgets/XPageDots.h"

// The episode carousel: five cards in a row that follow a drag on their band 1:1; on release a
// flick moves one card, else the card nearest the centre is taken, and the row snaps to it. The
// play button of an unlocked card near the centre chooses its episode. Whenever it starts to slide
// out, the selected episode becomes the current one and is stored for the slot.
class XTitleOverlayEpisode : public XTitleOverlay {
public:
    enum class RESULT : int { NONE = 0, BACK = 1, EPISODE = 2 };
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };

    static constexpr int NUM_EPISODES = 5;
    static constexpr float CARD_GAP = 16.0f;
    static constexpr float CARDS_Y = 90.0f;
    static constexpr float FLICK_DURATION = 0.1f;
    static constexpr float FLICK_SPEED = 500.0f;
    static constexpr float SNAP_SPEED = 12.0f;
    static constexpr float SNAP_MIN_DELTA = 0.01f;
    static constexpr float PLAY_REACH = 64.0f;
    static constexpr float PAGEDOTS_Y = -320.0f;

    explicit XTitleOverlayEpisode(JSceneManager* sceneManager);

    RESULT Result() const { return static_cast<RESULT>(ResultValue()); }
    bool DragAreaTouched() const;
    float FindDragDistance(float deltaTime) const;
    bool IsPosOnDragArea(Vector2 checkPos) const;

    int SelectedEpisode() const { return m_selectedEpisode; }
    float DragOffset() const { return m_dragOffset; }
    float EpisodeOffset(int index) const;
    int NumBoxes() const { return static_cast<int>(m_episodeBoxList.size()); }
    // Null for an index out of range.
    XEpisodeSelectBox* Box(int index) const;
    const XPageDots* PageDots() const { return m_pageDots.get(); }

protected:
    void CreateParts() override;
    void DestroyParts() override;
    void PrepareStart() override;
    void UpdateParts(float deltaTime) override;
    void TransformParts() override;
    int ReadButtons() override;
    void StateEnter_FadeOut() override;

private:
    void ChooseOnRelease();

    std::unique_ptr<XPageDots> m_pageDots;
    std::vector<std::unique_ptr<XEpisodeSelectBox>> m_episodeBoxList;
    // The cards alone: they are updated apart from the rest, and destroyed first to last ahead of
    // the dots, where the screen's list would take them last to first.
    JPartList m_cards;
    std::vector<float> m_episodeOffsets;
    float m_dragOffset = 0.0f;
    bool m_bDragAreaTouchedLast = false;
    int m_selectedEpisode = 0;
};
