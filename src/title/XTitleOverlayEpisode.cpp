/*
 * Lets the player choose an episode from a row of cards that follows a sideways drag and snaps to
 * one card on release. CreateParts records each card's offset in the row, UpdateParts changes the
 * shared drag offset, and TransformParts adds the two to place the cards. A drag offset of minus a
 * card's own offset centres that card. The selection is taken from XGlobal before the screen opens
 * and written back when it starts to close.
 */
#include "title/XTitleOverlayEpisode.h"

#include <cmath>

#include "framework/JInput.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"

XTitleOverlayEpisode::XTitleOverlayEpisode(JSceneManager* sceneManager)
    : XTitleOverlay(sceneManager, SLIDE::VERTICAL) {
    // The dots and the cards are updated after the drag has moved the row (UpdateParts).
    m_parts.Add(m_pageDots, JPartList::ALL & ~JPartList::UPDATE);
    m_parts.Add(m_episodeBoxList, JPartList::ALL & ~JPartList::UPDATE);
    // This second list holds only the cards, so they can be updated after the dots and destroyed
    // ahead of the other parts.
    m_cards.Add(m_episodeBoxList);
}

// An index out of range gives 0, which is also the offset of the first card.
float XTitleOverlayEpisode::EpisodeOffset(int index) const {
    return (index >= 0 && index < static_cast<int>(m_episodeOffsets.size())) ? m_episodeOffsets[index] : 0.0f;
}

XEpisodeSelectBox* XTitleOverlayEpisode::Box(int index) const {
    return (index >= 0 && index < NumBoxes()) ? m_episodeBoxList[index].get() : nullptr;
}

void XTitleOverlayEpisode::CreateParts() {
    AddBackButton(XSpriteLayerNames::HUDTITLE, 100);
    m_pageDots = std::make_unique<XPageDots>(m_sceneManagerRef);
    m_pageDots->Create();
    m_pageDots->CreatePageDots(NUM_EPISODES);
    m_pageDots->SetDrawLayer(100);
    float offset = 0.0f;
    for (int i = 0; i < NUM_EPISODES; ++i) {
        auto box = std::make_unique<XEpisodeSelectBox>(m_sceneManagerRef);
        box->CreateEpisodeBox(i);
        m_episodeOffsets.push_back(offset);
        // The step is one card width plus the gap. With cards 400 wide and a gap of 40 the offsets
        // are 0, 440 and 880.
        offset += box->Size().x + CARD_GAP;
        m_episodeBoxList.push_back(std::move(box));
    }
}

void XTitleOverlayEpisode::DestroyParts() {
    m_cards.Destroy();
    // CreateParts appends, so old offsets left here would be taken for those of newly made cards.
    m_episodeOffsets.clear();
}

void XTitleOverlayEpisode::PrepareStart() {
    for (int i = 0; i < NumBoxes(); ++i)
        m_episodeBoxList[i]->ButtonPlay()->SetLocked(XGlobal::m_bEpisodeUnlocked[i] == 0);
    m_selectedEpisode = JTools::ClampI(XGlobal::m_episode, 0, NumBoxes() - 1);
    // The current episode is centred at once, without a snap.
    m_dragOffset = -EpisodeOffset(m_selectedEpisode);
    m_pageDots->SetSelIndex(m_selectedEpisode);
    // Otherwise a touch held when the screen last closed would count as a release on the first
    // update.
    m_bDragAreaTouchedLast = false;
}

// The area spans the viewport's width but only the first card's height, which serves for the whole
// row because the cards share one y.
bool XTitleOverlayEpisode::IsPosOnDragArea(Vector2 checkPos) const {
    if (m_episodeBoxList.empty()) return false;
    const XEpisodeSelectBox& first = *m_episodeBoxList.front();
    const float halfY = first.Size().y * 0.5f;
    const float y = first.PosFinal().y;
    return checkPos.y > y - halfY && checkPos.y < y + halfY && checkPos.x > m_sceneManagerRef->ViewportMinPos().x &&
           checkPos.x < m_sceneManagerRef->ViewportMaxPos().x;
}

bool XTitleOverlayEpisode::DragAreaTouched() const {
    const JInput* input = m_sceneManagerRef->Input();
    return input && input->Touched(0) && IsPosOnDragArea(input->TouchPos(0));
}

float XTitleOverlayEpisode::FindDragDistance(float /*deltaTime*/) const {
    const JInput* input = m_sceneManagerRef->Input();
    // The first frame of a touch has no earlier position to move from.
    if (!DragAreaTouched() || input->TouchStarted(0)) return 0.0f;
    return input->TouchPos(0).x - input->TouchPosPrev(0).x;
}

void XTitleOverlayEpisode::ChooseOnRelease() {
    // This is the average speed over the last FLICK_DURATION: a move of -60 in 0.1 s would be
    // -600, a flick to the left that brings the next card.
    const float speed = m_sceneManagerRef->Input()->RetrieveTouchMove(0, FLICK_DURATION).x / FLICK_DURATION;
    if (speed < -FLICK_SPEED) {
        // A flick counts from the card selected before the drag, not from the nearest one, so it
        // moves by one card however far the row was dragged.
        m_selectedEpisode = JTools::MinI(m_selectedEpisode + 1, NumBoxes() - 1);
    } else if (speed > FLICK_SPEED) {
        m_selectedEpisode = JTools::MaxI(m_selectedEpisode - 1, 0);
    } else {
        // Strictly nearer only, so a card exactly between two leaves the lower index.
        int nearest = 0;
        // Centre is x 0, so of cards at -300 and 140 the second is chosen.
        for (int i = 1; i < NumBoxes(); ++i)
            if (std::fabs(m_episodeBoxList[i]->PosFinal().x) < std::fabs(m_episodeBoxList[nearest]->PosFinal().x))
                nearest = i;
        m_selectedEpisode = nearest;
    }
}

// A finger that slides out of the drag area counts as a release, just like one that is lifted. The
// choice is made once, on that frame, and the snap then goes on over the following frames.
void XTitleOverlayEpisode::UpdateParts(float deltaTime) {
    const bool bTouched = DragAreaTouched();
    if (bTouched) {
        m_dragOffset += FindDragDistance(deltaTime);
    } else {
        if (m_bDragAreaTouchedLast) ChooseOnRelease();
        m_dragOffset = JTools::TranslateSmooth(m_dragOffset, -EpisodeOffset(m_selectedEpisode), SNAP_SPEED,
                                               SNAP_MIN_DELTA, deltaTime);
    }
    // Only a card near the centre takes a click on its play button. The positions are those of the
    // last layout, since Transform runs after this.
    for (auto& box : m_episodeBoxList) box->ButtonPlay()->SetInputEnabled(std::fabs(box->PosFinal().x) < PLAY_REACH);
    m_pageDots->SetSelIndex(m_selectedEpisode);
    m_pageDots->Update(deltaTime);
    m_cards.Update(deltaTime);
    m_bDragAreaTouchedLast = bTouched;
}

// The dots follow the screen but not the drag. With a drag offset of -440, a card whose offset is
// 440 stands at the screen's own x.
void XTitleOverlayEpisode::TransformParts() {
    const Vector2 pos = PosFinal();
    m_pageDots->SetPos(pos.x, pos.y + PAGEDOTS_Y);
    m_pageDots->Transform();
    for (int i = 0; i < NumBoxes(); ++i) {
        m_episodeBoxList[i]->SetPos(pos.x + m_dragOffset + m_episodeOffsets[i], pos.y + CARDS_Y);
        m_episodeBoxList[i]->Transform();
    }
}

int XTitleOverlayEpisode::ReadButtons() {
    for (int i = 0; i < NumBoxes(); ++i) {
        if (m_episodeBoxList[i]->ButtonPlay()->IsClicked()) {
            // The clicked card becomes the selection, so StateEnter_FadeOut stores that episode
            // and the row snaps to it.
            m_selectedEpisode = i;
            return static_cast<int>(RESULT::EPISODE);
        }
    }
    return static_cast<int>(RESULT::NONE);
}

void XTitleOverlayEpisode::StateEnter_FadeOut() {
    // Backing out stores the selection too, locked or not.
    XGlobal::m_episode = JTools::ClampI(m_selectedEpisode, 0, NUM_EPISODES - 1);
    XGlobal::SaveSelectedEpisode();
}
