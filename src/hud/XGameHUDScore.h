#pragma once
#include <memory>

#include "framework/JComposite.h"
#include "framework/JRollNumberDisplay.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"
#include "global/XGlobal.h"

// The score readout, read from the right: the caption left of the rolling score. Small on the
// HUD line, large on the result lines of the overlays. The score itself is the rolling target;
// the number shown runs toward it.
class XGameHUDScore : public JComposite<JScreenObj> {
public:
    static constexpr int MAX_SCORE = XGlobal::MAX_SCORE;
    static constexpr float ROLLING_SPEED = 2.5f;
    static constexpr float ROLLING_MIN_DELTA = 20.0f;

    XGameHUDScore(JSceneManager* sceneManager, bool bLarge);

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;

    // Kept within 0 .. MAX_SCORE.
    void AddScore(int score);
    // Shown at once, and the target.
    void SetScore(int score);
    // The target, not the number shown while it rolls.
    int GetScore() const { return m_score; }
    // Caption and number.
    void SetAlpha(float alpha);
    float GetDisplayWidth() const { return m_displayWidth; }
    bool IsLarge() const { return m_bLarge; }

    const JSprite* LabelSprite() const { return m_spriteLabel.get(); }
    const JRollNumberDisplay* ScoreNumber() const { return m_numDispScore.get(); }

private:
    bool m_bLarge;
    std::unique_ptr<JSprite> m_spriteLabel;
    std::unique_ptr<JRollNumberDisplay> m_numDispScore;
    float m_displayWidth = 0.0f;
    // Kept apart from the display so that the score is there before Create and after Destroy.
    int m_score = 0;
};
