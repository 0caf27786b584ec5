#pragma once
#include <array>
#include <memory>

#include "bosses/XCentipedeBodyPart.h"

class JSprite;

// The head: two tusks that open and close with the wave and clamp shut before the flame, and the
// flame itself, a charge glow and then a stream of fireballs during the path's flame window. It
// takes damage only once every other segment is broken; hits on the tusks count as head hits.
class XCentipedeHead : public XCentipedeBodyPart {
public:
    static constexpr float FIREBALL_INTERVAL = 0.04f;
    static constexpr int NUM_FLASH = 2;
    static constexpr int LIFE = 40;
    static constexpr float GAP = 24.0f;
    static constexpr float TUSK_ANGLE_OPEN = 40.0f;
    static constexpr float TUSK_TOUCH_ANGLE = 26.0f;
    static constexpr float TUSK_ANGLE_CHARGE = 5.0f;
    static constexpr float TUSK_ANGLE_FLAME = -15.0f;
    static constexpr float TUSK_ANGLE_BROKEN = 46.0f;
    static constexpr float FLASH_SCALE = 2.0f;
    // Path seconds of the charge before the flame.
    static constexpr float FLAME_CHARGE_DURATION = 2.0f;
    static constexpr float FIREBALL_DISTANCE = 320.0f;
    static constexpr float FLAME_SOUND_FADE = 0.25f;

    XCentipedeHead(XBossCentipede* boss, JSceneManager* sceneManager, int segmentIndex);
    ~XCentipedeHead() override;

    void Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) override;
    using XCentipedeBodyPart::Create;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void SetDrawLayer(int drawLayer) override;
    using XCentipedeBodyPart::CheckCollision;
    bool CheckCollision(JScreenObj* screenObj) override;
    bool ProcessHit(XBoomerang& boomerang) override;

    JSprite* Tusk(int side) const { return side == 0 ? m_spriteTuskL.get() : m_spriteTuskR.get(); }
    JAnimSprite* Flash(int index) const { return m_spriteFlash[static_cast<size_t>(index)].get(); }
    float TuskRot() const { return m_tuskRotCurr; }
    float TargetTuskRot() const { return m_targetTuskRot; }
    float FlashScale() const { return m_flashScale; }
    Vector2 FlamePos() const;

protected:
    void StateUpdate_Normal(float deltaTime) override;
    void StateEnter_FlameCharge() override;
    void StateExit_FlameCharge() override;
    void StateUpdate_FlameCharge(float deltaTime) override;
    void StateEnter_FlameOn() override;
    void StateExit_FlameOn() override;
    void StateUpdate_FlameOn(float deltaTime) override;
    void StateEnter_Broken() override;

private:
    void ShowFlashes(bool bShow);

    std::unique_ptr<JSprite> m_spriteTuskL;
    std::unique_ptr<JSprite> m_spriteTuskR;
    int m_refPointTuskL = -1;
    int m_refPointTuskR = -1;
    int m_refPointFlame = -1;
    std::array<std::unique_ptr<JAnimSprite>, NUM_FLASH> m_spriteFlash;
    float m_targetTuskRot = 0.0f;
    float m_fireballTimer = 0.0f;
    float m_flashScale = 0.0f;
    float m_tuskRotCurr = 0.0f;
    float m_tuskRotPrev = 0.0f;
};
