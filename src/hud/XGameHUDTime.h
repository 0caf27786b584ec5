#pragma once
#include <memory>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"
#include "framework/JTimeDisplay.h"

// The clock readout, read from the right: the caption left of minutes, seconds and tenths. Small
// on the HUD line, large on the result lines. The clock advances only while its timer is on and
// stops at 99:59.9.
class XGameHUDTime : public JComposite<JScreenObj> {
public:
    XGameHUDTime(JSceneManager* sceneManager, bool bLarge);

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;

    void StartTimer() { m_bTimerOn = true; }
    void StopTimer() { m_bTimerOn = false; }
    bool IsTimerOn() const { return m_bTimerOn; }
    // Kept within 0 .. 5999.9 s.
    void SetTime(double seconds);
    double GetTime() const;
    float GetDisplayWidth() const { return m_displayWidth; }
    bool IsLarge() const { return m_bLarge; }

    const JSprite* LabelSprite() const { return m_spriteLabel.get(); }
    const JTimeDisplay* TimeText() const { return m_timeDispTime.get(); }

private:
    bool m_bLarge;
    std::unique_ptr<JSprite> m_spriteLabel;
    std::unique_ptr<JTimeDisplay> m_timeDispTime;
    float m_displayWidth = 0.0f;
    bool m_bTimerOn = false;
};
