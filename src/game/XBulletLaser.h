#pragma once
#include <string>

#include "game/XBullet.h"

// The laser beam an attacking enemy fires straight down: it grows down from its muzzle point to
// its target length, then the whole beam falls out of the play area. Its position is the muzzle
// point, its upper end. The owner keeps the beam while its attack lasts and lets it go with Drop.
class XBulletLaser : public XBullet {
public:
    enum STATE : int { HIDDEN = 0, EXTEND = 1, DROP = 2 };

    static constexpr float ANIM_DURATION = 1.0f / 6.0f;
    // The body's picture, stretched to the length.
    static constexpr float BODY_SIZE = 32.0f;
    static constexpr float CAP_SIZE_X = 32.0f;
    static constexpr float CAP_SIZE_Y = 16.0f;
    static constexpr float COLLIDE_SIZE_X = 14.0f;

    explicit XBulletLaser(JSceneManager* sceneManager);

    // The caps in the body's layer; ends HIDDEN.
    using XBullet::Create;
    void Create(const std::string& spriteManagerName) override;
    void Destroy() override;
    // The body's update (state and animation), then the caps'.
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;
    void StateEnter() override;
    void StateExit() override;
    void StateUpdate(float deltaTime) override;
    // The caps show the body's frame.
    void SetUVFrameIndex(int frameIndex, bool bForce) override;
    void SetDrawLayer(int drawLayer) override;

    // speed in px/s is both the growth and the fall speed; length in px; scaleX widens body, caps
    // and collision alike.
    void Start(Vector2 pos, float speed, float length, float scaleX);
    // Cuts the growth short; only while the beam grows.
    void Drop();

    float Speed() const { return m_speed; }
    float LengthTarget() const { return m_lengthTarget; }
    float LengthCurrent() const { return m_lengthCurrent; }
    const JAnimSprite& CapTop() const { return m_spriteCapTop; }
    const JAnimSprite& CapBottom() const { return m_spriteCapBottom; }

private:
    float m_speed = 0.0f;
    float m_lengthTarget = 0.0f;
    float m_lengthCurrent = 0.0f;
    JAnimSprite m_spriteCapTop;
    JAnimSprite m_spriteCapBottom;
};
