#pragma once
#include "framework/JScreenObj.h"

// STAND-IN until the touch strip is built: it keeps the enable flag the Game scene writes every
// frame and reports no drag and no tap. The touch strip's own work replaces this file.
class XControlBar : public JScreenObj {
public:
    static constexpr float CONTROLBAR_ALPHA = 0.55f;
    static constexpr int NUM_BARSEGMENTS = 8;

    explicit XControlBar(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

    void Create() override { m_bEnabled = false; }
    void SetEnable(bool bEnable) { m_bEnabled = bEnable; }
    bool IsEnabled() const { return m_bEnabled; }
    float DragDistance() const { return 0.0f; }
    bool TapDetected() const { return false; }

private:
    bool m_bEnabled = false;
};
