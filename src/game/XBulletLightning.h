#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/JSprite.h"
#include "game/XBullet.h"

// A segmented lightning beam: a column of tall segments laid end to end from the beam's position
// along its direction (rotation 0 = up), drawn twice, the second row mirrored, with the texture of
// each row flowing along the beam. Not pooled: its owner builds it with the segments it needs,
// places, turns, scales, fades and shows it and updates it every frame. Only the first row
// collides. The beam sprite itself has no size; it carries position, rotation, scale and alpha.
class XBulletLightning : public XBullet {
public:
    static constexpr int NUM_LIGHTNING_LAYERS = 2;
    static constexpr float SEGMENT_SIZE_X = 48.0f;
    static constexpr float SEGMENT_SIZE_Y = 128.0f;
    static constexpr float COLLIDE_SIZE_X = 12.0f;
    // The second row's scroll speed as a part of the first's.
    static constexpr float LAYER1_SPEED_RATIO = 0.6f;
    static constexpr float DEFAULT_EFFECT_SPEED = 500.0f;

    explicit XBulletLightning(JSceneManager* sceneManager);

    // Beam and segments in that layer; everything hidden. A layer of the overlays
    // ("SpriteManager_HUD...") cuts the segments from its own atlas.
    void Create(const std::string& spriteManagerName, int numSegments);
    void Destroy() override;
    // Scrolls and updates the segments while the beam is shown.
    void Update(float deltaTime) override;
    void Transform() override;
    // True as soon as one segment of the first row touches screenObj.
    using XBullet::CheckCollision;
    bool CheckCollision(JScreenObj* screenObj) override;
    void SetEnableCollision(bool bEnable) override;
    void Show(bool bShow) override;
    void SetAlpha(float alpha) override;

    // Atlas pixels per second of the first row; the second scrolls at 0.6 times it. Negative
    // scrolls the other way.
    void SetEffectSpeed(float effectSpeed) { m_effectSpeed = effectSpeed; }
    float EffectSpeed() const { return m_effectSpeed; }

    int NumSegments() const { return m_spriteLightning.empty() ? 0 : static_cast<int>(m_spriteLightning[0].size()); }
    // Null outside the rows.
    const JSprite* Segment(int row, int index) const;
    // Segments × 128 × scale y.
    float Length() const { return static_cast<float>(NumSegments()) * SEGMENT_SIZE_Y * m_scale.y; }

private:
    // The sprite's own Create is replaced by the one with the segment count.
    using XBullet::Create;
    void DestroySegments();

    std::vector<std::vector<std::unique_ptr<JSprite>>> m_spriteLightning;
    float m_effectSpeed = DEFAULT_EFFECT_SPEED;
};
