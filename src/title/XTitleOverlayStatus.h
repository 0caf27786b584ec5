#pragma once
#include <array>
#include <memory>

#include "framework/JSprite.h"
#include "global/XGlobal.h"
#include "platform/Color.h"
#include "title/XTitleOverlay.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XHUDStatusExp.h"
#include "widgets/XHUDStatusLevel.h"

// The current slot's status, read-only: level, experience toward the next level, the boomerangs
// owned, the medals won (score medals first) and the four weapon values as rows of five stars.
// Every value is taken when it opens.
class XTitleOverlayStatus : public XTitleOverlay {
public:
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };
    static constexpr float BAND_SCALE_Y = 0.608f;
    static constexpr float RANG_WIDTH = 44.0f;
    static constexpr float RANG_WIDTH_HALF = 22.0f;
    static constexpr float MEDAL_WIDTH = 44.0f;
    static constexpr float MEDAL_WIDTH_HALF = 22.0f;
    static constexpr int NUM_RANGS = 8;
    static constexpr int NUM_MEDALS = 10;
    static inline const Color COLOR_LABEL{1.0f, 1.0f, 1.0f, 1.0f};

    explicit XTitleOverlayStatus(JSceneManager* sceneManager);

    // Star (i, j) lit while weapon value i is at least j: level L lights L + 1 stars.
    void RefreshStars();

    int NumRangs() const { return m_numRangs; }
    int NumMedals() const { return m_numMedalsScore + m_numMedalsTime; }
    const XHUDStatusLevel* HudLevel() const { return m_hudLevel.get(); }
    const XHUDStatusExp* HudExp() const { return m_hudExp.get(); }
    const JSprite* Rang(int k) const { return k >= 0 && k < NUM_RANGS ? m_spriteRangs[k].get() : nullptr; }
    const JSprite* Medal(int k) const { return k >= 0 && k < NUM_MEDALS ? m_spriteMedals[k].get() : nullptr; }
    const JSprite* Star(int status, int level) const;

protected:
    void CreateParts() override;
    void PrepareStart() override;
    void UpdateParts(float deltaTime) override;
    void TransformParts() override;
    void ShowParts(bool bShow) override;
    int ReadButtons() override { return RESULT_NONE; }

private:
    static constexpr int NUM_STATUS = XGlobal::NUM_RANGSTATUS;
    static constexpr int NUM_STARS = XGlobal::NUM_RANGSTATUSLEVEL;

    std::unique_ptr<XBubbleSprite> m_spriteStatus;
    std::unique_ptr<XHUDStatusLevel> m_hudLevel;
    std::unique_ptr<XHUDStatusExp> m_hudExp;
    std::unique_ptr<JSprite> m_spriteWeaponStaus;
    std::array<std::unique_ptr<JSprite>, NUM_RANGS> m_spriteRangs;
    std::array<std::unique_ptr<JSprite>, NUM_MEDALS> m_spriteMedals;
    std::array<std::unique_ptr<JSprite>, NUM_STATUS> m_spriteStatusLabel;
    std::array<std::array<std::unique_ptr<JSprite>, NUM_STARS>, NUM_STATUS> m_spriteStar;
    int m_numRangs = 0;
    int m_numMedalsScore = 0;
    int m_numMedalsTime = 0;
};
