/*
 * Builds a beam from two rows of segment sprites and passes the beam's own state on to them.
 * Create must run before the beam can show or hit anything, since the beam sprite has neither size
 * nor shape. After that Transform copies position, rotation and scale to the segments, Show and
 * SetAlpha reach them directly, and Update scrolls their textures. The segments belong to the rows
 * and are destroyed with them, on Destroy or on another Create.
 */
#include "game/XBulletLightning.h"

#include <string_view>

#include "AtlasLayout.h"
#include "framework/JTools.h"

namespace {
// The overlays' layers draw from the HUD particle atlas, the play layers from the particle atlas.
const AtlasRegion& SegmentRegionFor(const std::string& spriteManagerName) {
    constexpr std::string_view hudLayers = "SpriteManager_HUD";
    return std::string_view(spriteManagerName).starts_with(hudLayers) ? Atlas::HUDParticle::Lightning
                                                                       : Atlas::Particle::Lightning;
}
}  // namespace

XBulletLightning::XBulletLightning(JSceneManager* sceneManager) : XBullet(sceneManager) {}

void XBulletLightning::Create(const std::string& spriteManagerName, int numSegments) {
    if (numSegments < 0) {
        Report("[ERROR] XBulletLightning.Create: " + std::to_string(numSegments) + " segments; the beam gets none");
        numSegments = 0;
    }
    // Built again: the old segments go first, or their quads would stay on screen unowned.
    DestroySegments();
    XBullet::Create(spriteManagerName);
    SetSize(0.0f, 0.0f);

    const AtlasRegion& region = SegmentRegionFor(spriteManagerName);
    m_spriteLightning.resize(NUM_LIGHTNING_LAYERS);
    for (int row = 0; row < NUM_LIGHTNING_LAYERS; ++row) {
        auto& segments = m_spriteLightning[static_cast<size_t>(row)];
        segments.reserve(static_cast<size_t>(numSegments));
        for (int j = 0; j < numSegments; ++j) {
            auto segment = std::make_unique<JSprite>(m_sceneManagerRef);
            segment->Create(spriteManagerName);
            segment->SetSize(SEGMENT_SIZE_X, SEGMENT_SIZE_Y);
            SetupFrames(*segment, region);
            segment->SetUVFrameIndex(0, true);
            // Centres segment j on its stretch of the column: segment 0 sits at 64 and covers 0 to
            // 128, segment 1 sits at 192 and covers 128 to 256.
            segment->SetPosOffset(0.0f, SEGMENT_SIZE_Y * static_cast<float>(j) + SEGMENT_SIZE_Y / 2.0f);
            if (row == 0)
                segment->AddCollideBox(Vector2(), Vector2(COLLIDE_SIZE_X, SEGMENT_SIZE_Y), 0.0f);
            else
                segment->SetUVFlipH(true);
            segments.push_back(std::move(segment));
        }
    }
    // Comes after the loop because Show reaches just the segments that exist when it is called.
    Show(false);
}

void XBulletLightning::DestroySegments() {
    for (auto& row : m_spriteLightning) {
        for (auto& segment : row) segment->Destroy();
        row.clear();
    }
    m_spriteLightning.clear();
}

void XBulletLightning::Destroy() {
    DestroySegments();
    XBullet::Destroy();
}

void XBulletLightning::Update(float deltaTime) {
    XBullet::Update(deltaTime);
    // A hidden beam keeps its scroll offsets and goes on from them when shown again.
    if (!Shown()) return;
    float speed = m_effectSpeed;
    for (auto& row : m_spriteLightning) {
        // A beam built with 0 segments still has its two rows, and front() on an empty one would
        // be undefined.
        if (!row.empty()) {
            // One offset is worked out from the first segment and given to the whole row, so the
            // texture runs on without a break from segment to segment. At 500 px/s and 0.016 s the
            // step is 8: an offset of 3 becomes -5 and wraps to 123.
            const float v = JTools::NormalizeF(row.front()->UVOffset().y - speed * deltaTime, 0.0f, SEGMENT_SIZE_Y);
            for (auto& segment : row) {
                segment->SetUVOffsetY(v);
                segment->Update(deltaTime);
            }
        }
        // With the default speed the first row scrolls at 500 and the second at 300.
        speed *= LAYER1_SPEED_RATIO;
    }
}

void XBulletLightning::Transform() {
    // The base goes first, because the segments take over the final position and rotation it works
    // out.
    XBullet::Transform();
    for (auto& row : m_spriteLightning)
        for (auto& segment : row) {
            segment->SetPos(m_posFinal);
            segment->SetRotation(m_rotFinal);
            segment->SetScale(m_scale);
            segment->Transform();
        }
}

bool XBulletLightning::CheckCollision(JScreenObj* screenObj) {
    // The second row was built without collide boxes, so it adds no hits although it is looped
    // over.
    for (auto& row : m_spriteLightning)
        for (auto& segment : row)
            if (segment->CheckCollision(screenObj)) return true;
    return false;
}

void XBulletLightning::SetEnableCollision(bool bEnable) {
    // The beam sprite was given no shape of its own, so switching the segments is enough.
    for (auto& row : m_spriteLightning)
        for (auto& segment : row) segment->SetEnableCollision(bEnable);
}

void XBulletLightning::Show(bool bShow) {
    XBullet::Show(bShow);
    for (auto& row : m_spriteLightning)
        for (auto& segment : row) segment->Show(bShow);
}

void XBulletLightning::SetAlpha(float alpha) {
    XBullet::SetAlpha(alpha);
    for (auto& row : m_spriteLightning)
        for (auto& segment : row) segment->SetAlpha(alpha);
}

const JSprite* XBulletLightning::Segment(int row, int index) const {
    // Also covers a beam that has not been created or was destroyed, which has no rows at all.
    if (row < 0 || row >= static_cast<int>(m_spriteLightning.size())) return nullptr;
    const auto& segments = m_spriteLightning[static_cast<size_t>(row)];
    if (index < 0 || index >= static_cast<int>(segments.size())) return nullptr;
    return segments[static_cast<size_t>(index)].get();
}
