#pragma once
#include <memory>
#include <vector>

#include "framework/JSprite.h"
#include "game/XSpriteFadeGrid.h"
#include "platform/ObjectHandle.h"

class JSceneManager;

// Covers and uncovers the screen when a scene begins and ends, with an hourglass while it is fully
// covered. Touch input is off from the start of every fade to the end of a fade-in. Every scene
// owns one and updates it every frame; it needs nothing of a scene but JSceneManager.
class XFadeManager {
public:
    enum STATE : int {
        NONE = 0,
        FADEIN_DELAY = 1,
        FADEIN = 2,
        FADEOUT_DELAY = 3,
        FADEOUT = 4,
        TO_BE_DONE = 5,
        DONE = 6,
    };

    static constexpr float GRIDFADE_DURATION = 0.25f;
    static constexpr int GRIDNUM_X = 1;
    static constexpr int GRIDNUM_Y = 1;
    // How long DONE waits after the cover has fully cleared or closed.
    static constexpr float TO_BE_DONE_DURATION = 0.05f;

    explicit XFadeManager(JSceneManager* sceneManager);
    ~XFadeManager();
    XFadeManager(const XFadeManager&) = delete;
    XFadeManager& operator=(const XFadeManager&) = delete;

    void Create();
    void Destroy();
    void Update(float deltaTime);

    void StartFadeIn(float delayDuration);
    void StartFadeOut(float delayDuration);
    bool IsNone() const { return m_state == NONE; }
    bool IsDone() const { return m_state == DONE; }

    STATE State() const { return m_state; }
    float StateTime() const { return m_stateTime; }
    const XSpriteFadeGrid* Cover() const { return m_spriteFadeList.empty() ? nullptr : m_spriteFadeList.front().get(); }
    const JSprite* HourGlass() const { return m_spriteHourGlass.get(); }

private:
    void BuildSprites();
    void SetState(STATE state);
    // Renderer of a layer object that may be missing from the scene.
    void SetLayerOn(ObjectHandle layer, bool bOn);
    void SetInputEnabled(bool bEnabled);

    JSceneManager* m_sceneManager;
    STATE m_state = NONE;
    float m_stateTime = 0.0f;
    float m_delayDuration = 0.0f;
    std::unique_ptr<JSprite> m_spriteHourGlass;
    std::vector<std::unique_ptr<XSpriteFadeGrid>> m_spriteFadeList;
    ObjectHandle m_layerHourGlassRef;
    ObjectHandle m_layerScreenFadeRef;
};
