#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/HostInput.h"
#include "platform/HostResources.h"
#include "platform/HostScene.h"
#include "platform/HostScreen.h"
#include "platform/HostTime.h"
#include "platform/IBackend.h"
#include "platform/IPrefStore.h"

class HostCamera;
class HostSpriteLayer;
struct HostMaterial;
class HostSceneComponent;
class IAudioDevice;

// The game-engine host: the one object through which game code reaches the platform. Exactly one
// exists at a time (the app's, or a test's); Current() returns it.
class Host {
public:
    // Builds a scene's objects (cameras, layers) and returns its manager.
    using SceneBuilder = std::function<std::unique_ptr<HostSceneComponent>(Host& host)>;

    Host(std::unique_ptr<IBackend> backend, std::unique_ptr<IPrefStore> prefs);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& Current() {
        if (!s_current) NoHost();
        return *s_current;
    }
    static bool Exists() { return s_current != nullptr; }

    IBackend& backend() { return *m_backend; }
    IPrefStore& Prefs() { return *m_prefs; }
    HostScene& scene() { return m_scene; }
    HostInput& input() { return m_input; }
    HostTime& time() { return m_time; }
    HostScreen& screen() { return m_screen; }
    HostResources& resources() { return m_resources; }
    IAudioDevice& audio();

    // --- Scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return m_sceneTable.count(name) != 0; }
    // Applied after the current frame: the old manager's end step, its objects destroyed (except
    // those kept across loads), the new scene built and its start step run. False for an unknown
    // name (logged).
    bool LoadScene(const std::string& name);
    const std::string& currentSceneName() const { return m_currentSceneName; }
    HostSceneComponent* currentManager() { return m_manager.get(); }

    // Creates the object "Main Camera" with an orthographic camera covering the whole screen.
    HostCamera& CreateMainCamera();
    // Creates a camera on a new object (the background camera).
    HostCamera& CreateCamera(const std::string& objectName);
    // Creates a sprite layer object (named "SpriteManager_" + layer name by the scenes).
    HostSpriteLayer& CreateSpriteLayer(const std::string& objectName, HostMaterial material);

    // --- Frame loop ---
    // Loads the first scene now. False when the name is unknown.
    bool Start(const std::string& firstScene);
    // Runs one frame; false once a quit was requested (by the game or the backend).
    bool RunFrame();
    // Ends the current scene and commits the preference store.
    void Shutdown();
    void Quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }
    // A frame time used instead of the real elapsed time (headless runs and tests); 0 = real.
    void SetFixedFrameTime(float seconds) { m_fixedFrameTime = seconds; }
    // Whether the host waits to hold the target frame rate.
    void SetPacing(bool pace) { m_pace = pace; }
    // Off: frames are simulated as always but drawn only when asked for with DrawNextFrame (and
    // the frame that asks to quit, being the last), for runs whose frames nobody watches. What a
    // run computes does not depend on what it draws.
    void SetDrawEveryFrame(bool every) { m_drawEveryFrame = every; }
    void DrawNextFrame() { m_drawRequested = true; }
    // Draws the scene as it stands when the last frame run was not drawn (a run stopped early).
    void DrawLastFrame();
    bool suspended() const { return m_suspended; }

    // --- System ---
    uint32_t TickMilliseconds() { return m_backend->TickMilliseconds(); }
    bool IsMobile() const { return m_backend->IsMobile(); }
    std::string SystemLanguage() const { return m_backend->SystemLanguage(); }
    // Only http:// and https:// addresses are opened; anything else is refused and logged.
    bool OpenURL(const std::string& url);

private:
    [[noreturn]] static void NoHost();
    void ApplyPendingLoad();
    void EndCurrentScene();

    static inline Host* s_current = nullptr;

    std::unique_ptr<IBackend> m_backend;
    std::unique_ptr<IPrefStore> m_prefs;
    HostScreen m_screen;
    HostTime m_time;
    HostInput m_input;
    HostResources m_resources;
    // Declared after the backend so that every sound source is gone before the audio device.
    HostScene m_scene;
    std::map<std::string, SceneBuilder> m_sceneTable;
    std::unique_ptr<HostSceneComponent> m_manager;
    std::string m_currentSceneName;
    std::string m_pendingScene;
    float m_fixedFrameTime = 0.0f;
    bool m_pace = true;
    bool m_drawEveryFrame = true;
    bool m_drawRequested = false;
    bool m_lastFrameDrawn = true;
    bool m_quitRequested = false;
    bool m_suspended = false;
    bool m_shutDown = false;
};
