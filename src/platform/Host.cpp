/*
 * Drives the game frame by frame: RunFrame pumps backend events into the input, steps the scene
 * manager and the audio, draws, then applies a waiting scene change and commits the preferences.
 * LoadScene only records a name; the change itself happens in ApplyPendingLoad, called near the
 * end of a frame or by Start. After Shutdown, RunFrame returns false at once.
 */
#include "platform/Host.h"

#include <cstdlib>

#include "platform/HostCamera.h"
#include "platform/HostLog.h"
#include "platform/HostSceneComponent.h"
#include "platform/HostSpriteLayer.h"
#include "platform/IAudioDevice.h"
#include "platform/IRenderer.h"

Host::Host(std::unique_ptr<IBackend> backend, std::unique_ptr<IPrefStore> prefs)
    : m_backend(std::move(backend)), m_prefs(std::move(prefs)) {
    m_resources.SetRenderer(m_backend->Renderer());
    if (s_current) {
        HostLog::Write("[host] instance: a second host was created; the first one stays current");
        return;
    }
    s_current = this;
}

Host::~Host() {
    // Shutdown comes first so that the manager's end step can still reach the current host through
    // Current().
    Shutdown();
    if (s_current == this) s_current = nullptr;
}

void Host::NoHost() {
    HostLog::Write("[host] instance: no host exists");
    std::abort();
}

IAudioDevice& Host::audio() { return m_backend->Audio(); }

void Host::RegisterScene(const std::string& name, SceneBuilder builder) { m_sceneTable[name] = std::move(builder); }

bool Host::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        HostLog::Write("[host] scene: no scene named \"" + name + "\"");
        return false;
    }
    // A second call before the load is applied overwrites the first, so only the last name is
    // loaded.
    m_pendingScene = name;
    return true;
}

HostCamera& Host::CreateCamera(const std::string& objectName) {
    return m_scene.AddCamera(m_scene.Create(objectName), &m_screen);
}

HostSpriteLayer& Host::CreateSpriteLayer(const std::string& objectName, HostMaterial material) {
    return m_scene.AddSpriteLayer(m_scene.Create(objectName), std::move(material));
}

HostCamera& Host::CreateMainCamera() { return CreateCamera("Main Camera"); }

bool Host::Start(const std::string& firstScene) {
    m_backend->ReadScreenSize(m_screen);
    if (!LoadScene(firstScene)) return false;
    ApplyPendingLoad();
    return true;
}

void Host::EndCurrentScene() {
    // The manager ends and is destroyed before its scene's objects are unloaded.
    if (m_manager) m_manager->OnSceneEnd();
    m_manager.reset();
    m_scene.UnloadScene();
    m_scene.FlushDestroyed();
}

void Host::ApplyPendingLoad() {
    if (m_pendingScene.empty()) return;
    // The pending name is emptied before the steps below, so a LoadScene made by an end or start
    // step is kept for the next frame instead of being wiped.
    const std::string name = std::move(m_pendingScene);
    m_pendingScene.clear();
    EndCurrentScene();
    m_currentSceneName = name;
    m_manager = m_sceneTable[name](*this);
    if (m_manager) m_manager->OnSceneStart();
}

bool Host::RunFrame() {
    if (m_shutDown) return false;
    // Must precede PumpEvents, or the key presses and touches just pumped would be cleared or aged
    // at once.
    m_input.BeginFrame();
    const IBackend::FrameEvents ev = m_backend->PumpEvents(m_input, m_screen);
    if (ev.quitRequested) m_quitRequested = true;
    if (m_quitRequested) return false;

    if (ev.suspended != m_suspended) {
        m_suspended = ev.suspended;
        audio().SetAllPaused(m_suspended);
        if (m_suspended) m_input.ReleaseAll();
    }
    const double elapsed = m_backend->ElapsedSeconds();
    if (m_suspended) {
        m_backend->PaceFrame(m_pace ? 10 : 0);
        return true;
    }

    m_time.BeginFrame(m_fixedFrameTime > 0.0f ? m_fixedFrameTime : elapsed);
    if (m_manager) m_manager->OnFrame({m_time.deltaTime(), m_time.timeScale, &m_input});
    audio().Update(m_time.deltaTime());

    // A quit seen here was asked for during this frame, since an earlier one has already returned
    // above; this is then the last frame, so it is drawn.
    m_lastFrameDrawn = m_drawEveryFrame || m_drawRequested || m_quitRequested;
    if (m_lastFrameDrawn) {
        m_drawRequested = false;
        if (IRenderer* r = m_backend->Renderer()) r->DrawFrame(m_scene, m_screen);
        m_backend->Present();
    }
    // The frame that asked for a load is shown whole; what the end and start steps write is
    // committed with it.
    ApplyPendingLoad();
    m_prefs->HostCommit();
    m_scene.FlushDestroyed();
    if (m_pace) m_backend->PaceFrame(m_time.targetFrameRate);
    return !m_quitRequested;
}

void Host::DrawLastFrame() {
    if (m_lastFrameDrawn || m_shutDown) return;
    m_lastFrameDrawn = true;
    if (IRenderer* r = m_backend->Renderer()) r->DrawFrame(m_scene, m_screen);
}

void Host::Shutdown() {
    if (m_shutDown) return;
    // Set before the scene ends, so a nested call, or the destructor's later one, does nothing.
    m_shutDown = true;
    EndCurrentScene();
    m_prefs->HostCommit();
}

bool Host::OpenURL(const std::string& url) {
    // rfind with position 0 tests only the start of the string, and the match is case-sensitive.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        HostLog::Write("[host] url: refused to open \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    return m_backend->OpenURL(url);
}
