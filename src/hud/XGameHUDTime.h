#pragma once

class JSceneManager;

// STAND-IN until the HUD readouts are built: the clock's switch and time without a readout. The
// HUD's own work replaces this file.
class XGameHUDTime {
public:
    XGameHUDTime(JSceneManager* /*sceneManager*/, bool bLarge) : m_bLarge(bLarge) {}

    void Update(float deltaTime) {
        if (m_bTimerOn) m_time += deltaTime;
    }
    void StartTimer() { m_bTimerOn = true; }
    void StopTimer() { m_bTimerOn = false; }
    bool IsTimerOn() const { return m_bTimerOn; }
    void SetTime(double seconds) { m_time = seconds; }
    double GetTime() const { return m_time; }

private:
    bool m_bLarge;
    bool m_bTimerOn = false;
    double m_time = 0.0;
};
