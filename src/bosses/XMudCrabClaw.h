#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "framework/JSpline.h"

class JSprite;
class XBossMudCrab;
class XEffectLaserCharge;
class XGameContext;

// One of the mud crab's two claws: a pincer on a wrist, joined to the crab's shoulder (this
// object's position, which the crab sets every frame) by an arm of ball segments. At rest it
// wobbles beside the crab; on the crab's order it charges, shoots out toward where the hero is,
// bends in a slow S-wave and, on the next order, is pulled back along the bent arm. Every part
// hurts the hero and stops boomerangs; none takes damage.
class XMudCrabClaw : public JComposite<JScreenObj> {
public:
    enum CLAWSTATE : int { NONE = -1, IDLE = 0, PRE_ATTACK = 1, ATTACK = 2, POST_ATTACK = 3 };

    static constexpr int NUM_SEGMENTS = 20;
    static constexpr float NUM_SEGMENTS_INV = 0.05f;
    static constexpr float WRIST_IDLE_ROT = 119.0f;
    static constexpr float MIN_ARMLENGTH = 360.0f;
    static constexpr float MAX_ARMLENGTH = 520.0f;
    static constexpr float CHARGE_SCALE = 3.2f;
    static constexpr float GUNFLASH_SCALE = 4.0f;
    static constexpr float ATTACK_DURATION = 0.75f;

    static constexpr float CHARGE_DURATION = 1.5f;
    static constexpr float CHARGE_FADE_DURATION = 1.125f;
    static constexpr float CHARGE_ALPHA = 0.7f;
    static constexpr float CHARGE_SOUND_FADE = 0.25f;
    // The arm reaches this much short of the hero.
    static constexpr float REACH_SHORT = 60.0f;
    static constexpr float RETRACT_SPEED = 400.0f;
    static constexpr float WAVE_AMPLITUDE = 30.0f;
    static constexpr float CLAW_OPEN_ROT = 8.0f;
    static constexpr float CLAW_WIDE_ROT = 50.0f;
    static constexpr float WRIST_CHARGE_ROT = 99.0f;
    static constexpr float CLAWROT_DURATION = 0.6f;
    static constexpr float CLAWROT_OFFSET = 8.0f;
    static constexpr float WRISTROT_DURATION = 1.2f;
    static constexpr float WRISTROT_OFFSET = 10.0f;
    static constexpr float ROT_SPEED = 8.0f;
    static constexpr float ROT_MIN_DELTA = 0.01f;
    static constexpr int DRAWLAYER_WRIST = NUM_SEGMENTS;
    static constexpr int DRAWLAYER_CLAWSUB = NUM_SEGMENTS + 1;
    static constexpr int DRAWLAYER_CLAWMAIN = NUM_SEGMENTS + 2;

    XMudCrabClaw(XBossMudCrab* boss, JSceneManager* sceneManager, bool bLeft);
    ~XMudCrabClaw() override;

    using JScreenObj::CheckCollision;
    using JScreenObj::Create;
    void Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName);
    // Leaves its state first, so that no charge sound or arm loop outlives it.
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    // Wrist, large half, small half, then the segments; in every state.
    bool CheckCollision(JScreenObj* screenObj) override;
    void StateEnter() final;
    void StateExit() final;
    void StateUpdate(float deltaTime) final;

    void SetAlpha(float alpha);
    void StartHitEffect(float effectDuration);
    // Segment i at drawLayer + i, the wrist, small half and large half above them.
    void SetDrawLayer(int drawLayer);

    // Back to rest at once, the charge hidden.
    void Reset();
    // From rest only: the charge begins.
    void StartAttack();
    // The crab's order to pull the arm back: ends a charge at once, waits for an arm on its way
    // out, pulls an extended arm back.
    void StartRetract();
    bool IsIdle() const { return m_state == IDLE; }

    // The arm's reach for a shoulder-to-hero distance.
    static float ArmLength(float distance);

    // --- For tests and tools ---
    bool Left() const { return m_bLeft; }
    JSprite* Wrist() const { return m_spriteWrist.get(); }
    JSprite* ClawMain() const { return m_spriteClawMain.get(); }
    JSprite* ClawSub() const { return m_spriteClawSub.get(); }
    XEffectLaserCharge* Charge() const { return m_spriteCharge.get(); }
    JSprite* Segment(int i) const;
    float DistToEnd() const { return m_distToEnd; }
    Vector2 EndPos() const { return m_endPos; }
    Vector2 Perpendicular() const { return m_perpendicular; }
    float TargetWristRot() const { return m_targetWristRot; }
    float TargetClawRot() const { return m_targetClawRot; }
    int SubState() const { return m_subState; }
    bool RetractAsked() const { return m_bStartRetract; }

private:
    // -1 for the left claw, 1 for the right: the sign of its rest angles.
    float Sign() const { return m_bLeft ? -1.0f : 1.0f; }
    void PlaceArmAtShoulder();
    void Aim();
    void BendArm();

    void StateEnter_Idle();
    void StateUpdate_Idle();
    void StateEnter_PreAttack();
    void StateUpdate_PreAttack();
    void StateExit_PreAttack();
    void StateEnter_Attack();
    void StateUpdate_Attack();
    void StateEnter_PostAttack();
    void StateUpdate_PostAttack(float deltaTime);
    void StateExit_PostAttack();

    XBossMudCrab* m_bossRef;
    XGameContext* m_gameRef;
    bool m_bLeft;
    std::unique_ptr<JSprite> m_spriteWrist;
    std::unique_ptr<JSprite> m_spriteClawMain;
    std::unique_ptr<JSprite> m_spriteClawSub;
    std::unique_ptr<XEffectLaserCharge> m_spriteCharge;
    std::vector<std::unique_ptr<JSprite>> m_spriteSegments;
    int m_refPointClawMain = -1;
    int m_refPointClawSub = -1;
    float m_targetClawRot = 0.0f;
    float m_targetWristRot = 0.0f;
    JSpline m_pathSpline;
    float m_distToEnd = 0.0f;
    Vector2 m_perpendicular;
    Vector2 m_endPos;
    Vector2 m_midPos0;
    Vector2 m_midPos1;
    int m_subState = -1;
    float m_subStateTime = 0.0f;
    bool m_bStartRetract = false;
};
