#pragma once
#include <memory>

#include "framework/JComposite.h"
#include "framework/JSprite.h"

class XBossMudCrab;

// One of the mud crab's six legs: the upper leg (this sprite) with a shin hanging from its joint
// and a foot from the shin's. One angle sets the whole leg: the shin turns 1.6 times as far the
// other way and the foot stays level, so the toe's place follows from that angle alone and the
// crab's walk rests on it. A right leg is the left one mirrored.
class XMudCrabLeg : public JComposite<JSprite> {
public:
    static constexpr float SHIN_FACTOR = -1.6f;
    // The smaller legs are set this many degrees per size below the largest.
    static constexpr float SIZE_ROT_STEP = 5.0f;
    static constexpr float ROT_SPEED = 12.0f;
    static constexpr float ROT_MIN_DELTA = 0.01f;
    static constexpr int NUM_SIZES = 3;

    // The size factor of each size, largest (0) to smallest.
    static constexpr float SizeFactor(int sizeIndex) { return sizeIndex <= 0 ? 1.0f : sizeIndex == 1 ? 0.9f : 0.81f; }

    // The crab is not kept: a leg is driven only by the crab's calls.
    XMudCrabLeg(XBossMudCrab* boss, JSceneManager* sceneManager, bool bLeft, int sizeIndex);
    ~XMudCrabLeg() override;

    using JSprite::CheckCollision;
    using JSprite::Create;
    // Builds the upper leg in the layers named before, then the shin and the foot in the same ones.
    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;
    bool CheckCollision(JScreenObj* screenObj) override;
    void StartHitEffect(float effectDuration) override;
    void SetAlpha(float alpha) override;
    // Foot at drawLayer, shin + 1, upper leg + 2.
    void SetDrawLayer(int drawLayer) override;

    // Turns the leg to the angle at once; the angle is the crab's, before size and side.
    void SetLegRot(float angle);
    // The leg turns toward the angle in its updates.
    void SetTargetLegRot(float angle);
    // Transforms the leg and gives the toe's final position.
    Vector2 GetToePos();

    bool Left() const { return m_bLeft; }
    int SizeIndex() const { return m_sizeIndex; }
    float TargetLegRot() const { return m_targetLegRot; }
    JSprite* Shin() const { return m_spriteShin.get(); }
    JSprite* Foot() const { return m_spriteFoot.get(); }

private:
    // The upper leg's own angle for a crab angle: size step taken off, mirrored on the right.
    float LegRotFor(float angle) const;
    void TurnTo(float rot);

    bool m_bLeft;
    int m_sizeIndex;
    std::unique_ptr<JSprite> m_spriteShin;
    std::unique_ptr<JSprite> m_spriteFoot;
    int m_refPointShin = -1;
    int m_refPointFoot = -1;
    int m_refPointToe = -1;
    float m_targetLegRot = 0.0f;
};
