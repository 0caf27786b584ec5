#pragma once
#include <memory>

#include "bosses/XCentipedeBodyPart.h"

class JSprite;
class XParticle;

// The tail: two spikes that sway (armour: a hit on them does no damage), and a gun with a pulsing
// lamp that fires aimed shots by the path's schedule until the tail is broken. A broken tail's
// gun and lamp stay invisible.
class XCentipedeEnd : public XCentipedeBodyPart {
public:
    static constexpr int LIFE = 30;
    static constexpr float GAP = 24.0f;
    static constexpr int FRAME_BROKEN = 1;
    static constexpr float SPIKE_ANGLE_BROKEN = 16.0f;
    static constexpr float GUNSHOT_FLASH_SCALE = 2.0f;

    XCentipedeEnd(XBossCentipede* boss, JSceneManager* sceneManager, int segmentIndex);
    ~XCentipedeEnd() override;

    void Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) override;
    using XCentipedeBodyPart::Create;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void SetAlpha(float alpha) override;
    void SetDrawLayer(int drawLayer) override;
    using XCentipedeBodyPart::CheckCollision;
    bool CheckCollision(JScreenObj* screenObj) override;
    bool ProcessHit(XBoomerang& boomerang) override;

    bool Broken() const { return m_bBroken; }
    JSprite* Spike(int side) const { return side == 0 ? m_spriteTailL.get() : m_spriteTailR.get(); }
    JSprite* Gun() const { return m_spriteGun.get(); }
    JSprite* GunLamp() const { return m_spriteGunLamp.get(); }
    const JScreenObj* LastCollidedObj() const { return m_lastCollidedObj; }

protected:
    void StateUpdate_Normal(float deltaTime) override;
    void StateEnter_Broken() override;

private:
    void Fire();

    bool m_bBroken = false;
    std::unique_ptr<JSprite> m_spriteTailL;
    std::unique_ptr<JSprite> m_spriteTailR;
    std::unique_ptr<JSprite> m_spriteGun;
    std::unique_ptr<JSprite> m_spriteGunLamp;
    int m_refPointTailL = -1;
    int m_refPointTailR = -1;
    int m_refPointGun = -1;
    float m_targetTailRot = 0.0f;
    float m_tailRot = 0.0f;
    XParticle* m_flashRef = nullptr;
    JScreenObj* m_lastCollidedObj = nullptr;
};
