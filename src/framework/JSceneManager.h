#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/HostInput.h"
#include "platform/HostSceneComponent.h"
#include "platform/ObjectHandle.h"
#include "platform/Vector2.h"

class JAudioManager;
class JDebugCircleManager;
class JInput;
struct HostText;
class HostObject;

// Base of every scene's manager: fits the camera, builds what every scene needs, runs the frame
// loop and an int state machine, and carries the report line.
class JSceneManager : public HostSceneComponent {
public:
    static constexpr float TARGET_SCREEN_X = 640.0f;
    static constexpr float TARGET_SCREEN_Y_MIN = 960.0f;
    static constexpr float TARGET_SCREEN_Y_MAX = 1136.0f;
    static constexpr float ASPECTRATIO_MIN = 0.5633803f;
    static constexpr float ASPECTRATIO_MAX = 0.6666667f;
    static constexpr int MAX_DEBUGCIRCLES = 500;
    static constexpr float FPS_UPDATE_INTERVAL = 0.5f;

    JSceneManager();
    ~JSceneManager() override;

    int State() const { return m_state; }
    int StatePrev() const { return m_statePrev; }
    float StateTime() const { return m_stateTime; }
    float SceneTime() const { return m_sceneTime; }
    JInput* Input() const { return m_input.get(); }
    JAudioManager* AudioManager() const { return m_audioManager.get(); }
    Vector2 ViewportSize() const { return m_viewportSize; }
    Vector2 ViewportMinPos() const { return m_viewportMinPos; }
    Vector2 ViewportMaxPos() const { return m_viewportMaxPos; }
    int FPS() const { return m_fps; }
    ObjectHandle SpriteTemplate() const { return m_spriteTemplate; }
    // A number no other manager of this run carries, so a link kept as (manager, serial) can tell
    // whether the manager it names is still the one running, even when a later manager was
    // allocated at the same address.
    uint64_t SceneSerial() const { return m_sceneSerial; }
    // The serial of the manager between its start and end steps; 0 while none runs.
    static uint64_t RunningSceneSerial() { return s_runningSceneSerial; }
    bool DebugPaused() const { return m_bDebugPause; }

    // No same-state guard: setting the current state again runs its exit and enter again.
    // The keys of the frame being run, as the host handed them over; none before the first frame.
    bool GetKeyDown(HostInput::Key key) const { return m_frame.input && m_frame.input->GetKeyDown(key); }

    void SetState(int newState);
    void DebugOutput(std::string_view text);
    void ClearDebugOutput();
    void DebugCircle(Vector2 pos, float radius, Color color);

    virtual void DoUpdate(float /*deltaTime*/) {}
    virtual void StateEnter() {}
    virtual void StateExit() {}
    virtual void StateUpdate(float /*deltaTime*/) {}

    // The three steps the host calls. A derived scene's start step runs SceneStartBase before it
    // builds anything; the game's scenes have end steps of their own that skip SceneEndBase.
    virtual void SceneStart() { SceneStartBase(); }
    void SceneFrame(const HostFrame& frame);
    virtual void SceneEnd() { SceneEndBase(); }

    // HostSceneComponent
    void OnSceneStart() override;
    void OnFrame(const HostFrame& frame) override { SceneFrame(frame); }
    void OnSceneEnd() override;

protected:
    void SceneStartBase();
    // Makes the object's text component the on-screen report text (scene start does this while
    // the on-screen output switch is on).
    void UseDebugOutputText(HostObject& object);
    void SceneEndBase();

    Vector2 m_viewportSize;
    Vector2 m_viewportMinPos;
    Vector2 m_viewportMaxPos;
    std::unique_ptr<JInput> m_input;
    std::unique_ptr<JAudioManager> m_audioManager;
    std::unique_ptr<JDebugCircleManager> m_debugCircleManager;
    float m_fpsAccum = 0.0f;
    int m_fpsNumFrames = 0;
    float m_fpsTimeleft = 0.0f;
    int m_fps = 0;
    bool m_bDebugPause = false;
    bool m_bDebugStepKeyDownPrev = false;
    ObjectHandle m_backgroundCamera;
    ObjectHandle m_spriteTemplate;
    int m_debugOutputLineCount = 0;
    // The object that carries the on-screen report text; null while the output switch is off.
    ObjectHandle m_debugOutputGUI;
    int m_state = -1;
    int m_statePrev = -1;
    float m_stateTime = 0.0f;
    float m_sceneTime = 0.0f;
    // The frame being run; its input pointer is the host's, which outlives every scene.
    HostFrame m_frame;

private:
    HostText* DebugOutputText() const;

    static inline uint64_t s_lastSceneSerial = 0;
    static inline uint64_t s_runningSceneSerial = 0;
    const uint64_t m_sceneSerial = ++s_lastSceneSerial;
};
