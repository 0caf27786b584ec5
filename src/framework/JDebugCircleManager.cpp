/*
 * Keeps a fixed set of sprites and reuses them by hiding and showing, so drawing a circle creates
 * nothing. Whether a circle is shown is the one mark of its being in use: Reset hides all of them,
 * and Add claims the first hidden one it finds. Create has to run first, since Add never enlarges
 * the pool.
 */
#include "framework/JDebugCircleManager.h"

#include "framework/JDebugCircle.h"
#include "framework/JGlobal.h"
#include "platform/Host.h"

JDebugCircleManager::JDebugCircleManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

JDebugCircleManager::~JDebugCircleManager() = default;

void JDebugCircleManager::Create(int maxCircles) {
    if constexpr (JGlobal::DISPLAY_DEBUGCIRCLE) CreatePool(maxCircles);
}

void JDebugCircleManager::CreatePool(int maxCircles) {
    if (!Host::Current().scene().FindSpriteLayer(JGlobal::SPRITEMANAGER_DEBUGCIRCLE)) return;
    // A negative count is clamped before the cast, which would otherwise turn it into a huge size.
    m_debugCircleList.reserve(m_debugCircleList.size() + static_cast<size_t>(maxCircles > 0 ? maxCircles : 0));
    for (int i = 0; i < maxCircles; ++i) {
        auto circle = std::make_unique<JDebugCircle>(m_sceneManagerRef);
        circle->Create(JGlobal::SPRITEMANAGER_DEBUGCIRCLE);
        circle->SetPos(0.0f, 0.0f);
        circle->SetSize(0.0f, 0.0f);
        circle->SetAlpha(0.5f);
        circle->Show(false);
        m_debugCircleList.push_back(std::move(circle));
    }
}

void JDebugCircleManager::Reset() {
    for (auto& circle : m_debugCircleList) circle->Show(false);
}

void JDebugCircleManager::Add(Vector2 pos, float radius, Color color) {
    JDebugCircle* found = nullptr;
    for (auto& c : m_debugCircleList) {
        if (!c->Shown()) {
            found = c.get();
            break;
        }
    }
    if (!found) return;
    JDebugCircle& circle = *found;
    circle.SetPos(pos);
    // The sprite's size is a diameter: radius 30 gives a 60 by 60 quad.
    circle.SetSize(2.0f * radius, 2.0f * radius);
    circle.SetColor(color.r, color.g, color.b);
    circle.Show(true);
    circle.Transform();
}

void JDebugCircleManager::Destroy() {
    for (auto& circle : m_debugCircleList) {
        circle->Destroy();
        circle.reset();
    }
    m_debugCircleList.clear();
}
