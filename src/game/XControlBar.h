#pragma once
#include "framework/JInput.h"
#include "framework/JSceneManager.h"
#include "framework/JScreenObj.h"

// STAND-IN until the touch strip is built: it keeps the enable flag the Game scene writes every
// frame and reports a tap that ends below TOUCH_LIMIT_Y while enabled, but no drag. The touch
// strip's own work replaces this file.
class XControlBar : public JScreenObj {
public:
    static constexpr float CONTROLBAR_ALPHA = 0.55f;
    static constexpr int NUM_BARSEGMENTS = 8;
    static constexpr float TOUCH_LIMIT_Y = 40.0f;

    explicit XControlBar(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

    void Create() override { m_bEnabled = false; }
    void Update(float deltaTime) override {
        JScreenObj::Update(deltaTime);
        const JInput* input = m_sceneManagerRef ? m_sceneManagerRef->Input() : nullptr;
        m_bTapDetected = m_bEnabled && input && input->TapDetected(0) && input->LastTapPos(0).y < TOUCH_LIMIT_Y;
    }
    void SetEnable(bool bEnable) { m_bEnabled = bEnable; }
    bool IsEnabled() const { return m_bEnabled; }
    float DragDistance() const { return 0.0f; }
    bool TapDetected() const { return m_bTapDetected; }

private:
    bool m_bEnabled = false;
    bool m_bTapDetected = false;
};
