#include "framework/JSceneManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "framework/JAudioManager.h"
#include "framework/JDebugCircleManager.h"
#include "framework/JGlobal.h"
#include "framework/JInput.h"
#include "framework/JTools.h"
#include "platform/Host.h"
#include "platform/HostCamera.h"
#include "platform/HostText.h"

namespace {
// A float in the start-up report: up to seven significant digits, enough to tell two aspect
// ratios apart without a tail of noise.
std::string FloatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

constexpr float kStepFrameTime = 1.0f / 60.0f;
}  // namespace

JSceneManager::JSceneManager() = default;

JSceneManager::~JSceneManager() {
    if (s_runningSceneSerial == m_sceneSerial) s_runningSceneSerial = 0;
}

void JSceneManager::OnSceneStart() {
    s_runningSceneSerial = m_sceneSerial;
    SceneStart();
}

void JSceneManager::OnSceneEnd() {
    SceneEnd();
    if (s_runningSceneSerial == m_sceneSerial) s_runningSceneSerial = 0;
}

HostText* JSceneManager::DebugOutputText() const {
    HostObject* obj = Host::Current().scene().Get(m_debugOutputGUI);
    return obj ? obj->text.get() : nullptr;
}

void JSceneManager::UseDebugOutputText(HostObject& object) {
    if (!object.text) return;
    m_debugOutputGUI = object.handle();
    object.text->text.clear();
    m_debugOutputLineCount = 0;
}

void JSceneManager::SceneStartBase() {
    Host& host = Host::Current();
    HostScene& scene = host.scene();

    // The on-screen report text first, so that the report lines below already reach it.
    if (HostObject* out = scene.Find(JGlobal::OBJECT_DEBUGOUTPUT); out && out->text) {
        if constexpr (JGlobal::DISPLAY_OUTPUT) {
            UseDebugOutputText(*out);
        } else {
            out->text->enabled = false;
        }
    }

    // Debug layers stay dark unless their switches are on.
    if constexpr (!JGlobal::DISPLAY_COLLIDEOBJ && !JGlobal::DISPLAY_DEBUGCIRCLE) {
        if (HostObject* layer = scene.FindSpriteLayer(JGlobal::SPRITEMANAGER_DEBUGCIRCLE))
            layer->rendererEnabled = false;
    }
    if constexpr (!JGlobal::DISPLAY_COLLIDEOBJ) {
        if (HostObject* layer = scene.FindSpriteLayer(JGlobal::SPRITEMANAGER_DEBUGBOX)) layer->rendererEnabled = false;
    }

    // Camera fit: 640 design pixels wide, 960 to 1136 high, bars beyond that.
    HostCamera* camera = scene.MainCamera();
    if (!camera) {
        DebugOutput("[ERROR] The scene has no main camera");
        camera = &host.CreateMainCamera();
    }
    const float a = camera->aspect();
    if (a < ASPECTRATIO_MIN) {
        const float r = a / ASPECTRATIO_MIN;
        camera->rect = {0.0f, (1.0f - r) * 0.5f, 1.0f, r};
        camera->orthographicSize = 568.0f;
    } else if (a > ASPECTRATIO_MAX) {
        const float r = ASPECTRATIO_MAX / a;
        camera->rect = {(1.0f - r) * 0.5f, 0.0f, r, 1.0f};
        camera->orthographicSize = 480.0f;
    } else {
        camera->orthographicSize = TARGET_SCREEN_X / a * 0.5f;
    }

    // The viewport is fixed for the scene: a window resized later keeps the design area.
    const float s = camera->orthographicSize;
    const float c = camera->aspect();
    m_viewportSize = Vector2(2.0f * s * c, 2.0f * s);
    m_viewportMinPos = m_viewportSize * -0.5f;
    m_viewportMaxPos = m_viewportSize * 0.5f;

    DebugOutput("ScreenAspect=" + FloatText(a));
    DebugOutput("ScreenSize=(" + std::to_string(host.screen().width) + ", " + std::to_string(host.screen().height) +
                ")");
    DebugOutput("CameraAspect=" + FloatText(c));
    DebugOutput("ViewportSize=" + m_viewportSize.ToString());

    // The background camera draws first and leaves whatever the main camera does not cover black.
    HostCamera& background = host.CreateCamera("Background Camera");
    background.depth = static_cast<float>(std::numeric_limits<int32_t>::min());
    background.clearFlags = HostCamera::ClearFlags::SolidColor;
    background.backgroundColor = Color::black();
    background.cullingMask = 0;
    m_backgroundCamera = scene.Find("Background Camera")->handle();

    // What every scene needs; the input reads touches in the viewport's design pixels.
    m_input = std::make_unique<JInput>(m_viewportSize);
    m_audioManager = std::make_unique<JAudioManager>(this);
    m_audioManager->Create();
    m_spriteTemplate = scene.Create("Sprite");
    m_debugCircleManager = std::make_unique<JDebugCircleManager>(this);
    m_debugCircleManager->Create(MAX_DEBUGCIRCLES);

    // The first frames-per-second window closes half a second into the scene.
    m_fpsTimeleft = FPS_UPDATE_INTERVAL;
}

void JSceneManager::SceneFrame(const HostFrame& frame) {
    m_frame = frame;
    float dt = frame.deltaTime;

    if (GetKeyDown(HostInput::Key::P)) m_bDebugPause = !m_bDebugPause;
    if (m_bDebugPause) {
        const bool k = GetKeyDown(HostInput::Key::UpArrow);
        const bool p = m_bDebugStepKeyDownPrev;
        m_bDebugStepKeyDownPrev = k;
        if (k || !p) return;
        dt = kStepFrameTime;
    }

    // Frames per second over half-second windows. The host never hands out a frame time of 0, but
    // a step must not divide by zero whatever the caller does.
    m_fpsTimeleft -= dt;
    if (dt > 0.0f) m_fpsAccum += frame.timeScale / dt;
    ++m_fpsNumFrames;
    if (m_fpsTimeleft <= 0.0f) {
        const double mean = m_fpsNumFrames > 0 ? static_cast<double>(m_fpsAccum) / m_fpsNumFrames : 0.0;
        // A sum that overflowed to infinity is above every int and saturates; only NaN reads 0.
        const double clamped =
            std::isnan(mean) ? 0.0
                             : std::clamp(std::trunc(mean), 0.0, static_cast<double>(std::numeric_limits<int>::max()));
        m_fps = static_cast<int>(clamped);
        m_fpsTimeleft = FPS_UPDATE_INTERVAL;
        m_fpsAccum = 0.0f;
        m_fpsNumFrames = 0;
    }

    if (m_debugCircleManager) m_debugCircleManager->Reset();
    if (m_input) m_input->UdpateTouch(dt);
    if (m_audioManager) m_audioManager->Update(dt);
    m_sceneTime += dt;
    if (m_state >= 0) m_stateTime += dt;
    DoUpdate(dt);
    StateUpdate(dt);
}

void JSceneManager::SceneEndBase() {
    m_input.reset();
    m_debugOutputGUI = {};
    if (m_audioManager) m_audioManager->Destroy();
    m_audioManager.reset();
    if (m_debugCircleManager) m_debugCircleManager->Destroy();
    m_debugCircleManager.reset();
    Host::Current().scene().Destroy(m_spriteTemplate);
    m_spriteTemplate = {};
}

void JSceneManager::SetState(int newState) {
    StateExit();
    m_statePrev = m_state;
    m_stateTime = 0.0f;
    m_state = newState;
    StateEnter();
}

void JSceneManager::DebugOutput(std::string_view text) {
    if (HostText* out = DebugOutputText()) {
        out->text.append(text);
        out->text.push_back('\n');
        if (++m_debugOutputLineCount > JGlobal::NUM_DEBUGOUTPUTLINES) {
            const size_t cut = out->text.find('\n');
            out->text.erase(0, cut == std::string::npos ? out->text.size() : cut + 1);
            --m_debugOutputLineCount;
        }
    }
    JTools::Log(text);
}

void JSceneManager::ClearDebugOutput() {
    if (HostText* out = DebugOutputText()) {
        out->text.clear();
        m_debugOutputLineCount = 0;
    }
}

void JSceneManager::DebugCircle(Vector2 pos, float radius, Color color) {
    if (m_debugCircleManager) m_debugCircleManager->Add(pos, radius, color);
}
