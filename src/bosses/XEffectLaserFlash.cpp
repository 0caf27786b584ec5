/*
 * Builds three tinted sprites around a sizeless parent and makes them flicker. Create picks the
 * frames by the name of the layer, Update gives the children a new look, and Transform then
 * carries the parent's position and scale over to them.
 */
#include "bosses/XEffectLaserFlash.h"

#include <string_view>

#include "AtlasLayout.h"
#include "framework/JTools.h"
#include "game/XBullet.h"

namespace {
// The overlays' layers draw from the HUD particle atlas, the play layers from the particle atlas.
const AtlasRegion& FrameRegionFor(const std::string& spriteManagerName) {
    // Tested as a prefix: a layer whose name begins with this text gets the HUD frames, whatever
    // follows it.
    constexpr std::string_view hudLayers = "SpriteManager_HUD";
    return std::string_view(spriteManagerName).starts_with(hudLayers) ? Atlas::HUDParticle::LaserFlash
                                                                       : Atlas::Particle::LaserFlash;
}
}  // namespace

XEffectLaserFlash::XEffectLaserFlash(JSceneManager* sceneManager) : JComposite(sceneManager) {
    m_parts.Add(m_spriteFlash);
}

void XEffectLaserFlash::Create(const std::string& spriteManagerName) {
    Destroy();
    JSprite::Create(spriteManagerName);
    SetSize(0.0f, 0.0f);
    const AtlasRegion& frames = FrameRegionFor(spriteManagerName);
    m_spriteFlash.reserve(NUM_CHILDREN);
    for (int k = 0; k < NUM_CHILDREN; ++k) {
        auto child = std::make_unique<JSprite>(m_sceneManagerRef);
        child->Create(spriteManagerName);
        child->SetSize(CHILD_SIZE, CHILD_SIZE);
        XBullet::SetupFrames(*child, frames);
        child->SetUVFrameIndex(0, true);
        child->SetColor(CHILD_COLOR[static_cast<size_t>(k)]);
        m_spriteFlash.push_back(std::move(child));
    }
    Show(false);
}

void XEffectLaserFlash::Update(float deltaTime) {
    JSprite::Update(deltaTime);
    if (!Shown()) return;
    for (auto& child : m_spriteFlash) {
        // Frame and angle are drawn separately for each child, six draws per update. A hidden
        // effect has returned above and takes nothing from the random source.
        child->SetUVFrameIndex(JTools::RandomI(0, NUM_FRAMES), false);
        child->SetRotation(JTools::RandomF(0.0f, 360.0f));
        child->Update(deltaTime);
    }
}

void XEffectLaserFlash::Transform() {
    JSprite::Transform();
    for (auto& child : m_spriteFlash) {
        // The angle is left as Update drew it, so the effect's own rotation does not turn the
        // children, unlike in the charge.
        child->SetPos(m_posFinal);
        child->SetScale(m_scale.x, m_scale.x);
        child->Transform();
    }
}

void XEffectLaserFlash::SetAlpha(float alpha) {
    JSprite::SetAlpha(alpha);
    m_parts.SetAlpha(alpha);
}
