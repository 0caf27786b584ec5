#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "framework/JAudioManager.h"
#include "framework/JAudioSource.h"
#include "framework/JInput.h"
#include "framework/JSprite.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "platform/HostAudioClip.h"
#include "platform/HostCamera.h"
#include "platform/HostFrame.h"
#include "platform/HostInput.h"
#include "platform/HostResources.h"
#include "support/SpriteTestScene.h"
#include "widgets/WidgetParts.h"

// A started scene with the three layers the widgets draw in (atlases of the real sizes), the
// button-down sound registered, and one-frame steps driven through the mouse.
class WidgetScene {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    WidgetScene() {
        m_scene.AddLayer(XSpriteLayerNames::HUDGAME, 2048, 2048);
        m_scene.AddLayer(XSpriteLayerNames::HUDTITLE, 2048, 2048);
        m_scene.AddLayer(XSpriteLayerNames::HUDPARTICLEFRONT, 1024, 1024);
        auto clip = std::make_shared<HostAudioClip>();
        clip->sampleRate = 1000;
        clip->samples.assign(10000, 0);
        m_scene.host().resources().RegisterClip("Sound/ButtonDown", clip);
        m_soundButtonDown = audio().AddSound("Sound/ButtonDown", false);
    }

    JSceneManager* manager() { return m_scene.manager(); }
    JAudioManager& audio() { return *m_scene.manager()->AudioManager(); }
    HostSpriteLayer& layer(const std::string& name) { return *m_scene.Layer(name); }
    SpriteTestScene& scene() { return m_scene; }

    // The scene's own frame step (input, sound, clock) with the mouse held at touch, or up.
    void Step(std::optional<Vector2> touch) {
        const HostCamera* camera = m_scene.host().scene().MainCamera();
        const Vector2 px = touch ? camera->WorldToScreenPoint(Vector3(*touch)).xy() : Vector2();
        m_scene.host().input().SetMouse(px, touch.has_value());
        m_scene.manager()->OnFrame(HostFrame{kDt, 1.0f, &m_scene.host().input()});
    }
    // Whether the button-down sound started since the last call.
    bool TakeButtonDownSound() {
        const bool b = audio().Sound(m_soundButtonDown)->IsPlaying();
        audio().StopSoundAll();
        return b;
    }

private:
    SpriteTestScene m_scene;
    int m_soundButtonDown = -1;
};

// What the quad of a sprite shows.
inline Color QuadColor(const JSprite& s) { return s.SpriteLayer()->GetColor(s.Quad()); }
inline bool QuadHidden(const JSprite& s) { return s.SpriteLayer()->IsHidden(s.Quad()); }
// The lower-left corner of the atlas rectangle shown, in texels.
inline Vector2 QuadTexel(const JSprite& s) {
    const Vector2 uv = s.SpriteLayer()->GetUV(s.Quad());
    return {uv.x * static_cast<float>(s.GetTextureSize().x), uv.y * static_cast<float>(s.GetTextureSize().y)};
}

inline ::testing::AssertionResult SameRgb(Color actual, Color expected) {
    const float e = 1e-5f;
    if (std::abs(actual.r - expected.r) < e && std::abs(actual.g - expected.g) < e &&
        std::abs(actual.b - expected.b) < e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << "), expected (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}

// Puts the display language back when a test ends.
class LanguageGuard {
public:
    explicit LanguageGuard(XGlobal::LANGUAGE language) : m_saved(XGlobal::m_language) {
        XGlobal::m_language = language;
    }
    ~LanguageGuard() { XGlobal::m_language = m_saved; }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;

private:
    XGlobal::LANGUAGE m_saved;
};
