#pragma once
#include <memory>
#include <vector>

#include "framework/JScreenObj.h"
#include "framework/JSprite.h"
#include "game/XRangCaptive.h"
#include "platform/Color.h"
#include "platform/Vector2.h"

class XRangCapturer;

// One of the hero's eight boomerangs: held in a hand until thrown, it flies straight up to the
// weapon's distance while drifting to the hero's x at the throw, comes back down to the hand that
// threw it, and calls the hit handler of every target it passes. A spinning picture, a power halo,
// a trail of twelve puffs and two afterimages draw it. A jellyfish can hold it for a while (the
// capture link of XRangCaptive).
class XBoomerang : public JScreenObj, public XRangCaptive {
public:
    enum STATE : int { HIDDEN = 0, HOLD = 1, THROW = 2, RETURN = 3, HITRETURN = 4, FADING = 5, CAPTURED = 6 };

    static constexpr float ROTATION_SPEED = 2880.0f;
    static constexpr int NUM_TRAILS = 12;
    static constexpr int NUM_AFTERIMAGES = 2;
    static constexpr Color COLOR_HALO{0.2f, 0.5f, 1.0f, 1.0f};
    static constexpr Color COLOR_TRAIL{0.15f, 0.4f, 0.8f, 1.0f};
    static constexpr float ALPHA_TRAIL = 0.5f;
    static constexpr float COLLIDE_RADIUS = 15.0f;
    static constexpr float HITRETURN_SPEED_FACTOR = 1.333f;
    static constexpr float HITRETURN_ALPHA = 0.666f;
    static constexpr float HITRETURN_SPIN_FACTOR = 0.333f;
    static constexpr float CAPTURE_MOVE_DURATION = 0.08f;
    static constexpr float CAPTURE_WOBBLE = 16.0f;
    static constexpr float CAPTURE_WOBBLE_PERIOD = 0.12f;
    static constexpr float TRAIL_SMOOTHING = 12.0f;
    static constexpr float TRAIL_MIN_STEP = 0.1f;
    static constexpr float TRAIL_SPACING = 18.0f;

    explicit XBoomerang(JSceneManager* sceneManager);
    ~XBoomerang() override;

    using JScreenObj::Create;
    void Create(int rangIndex);
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;
    void StateEnter() override;
    void StateExit() override;
    void StateUpdate(float deltaTime) override;

    void SetPower(int powerLevel);
    void SetSize(int sizeIndex, float sizeScale);
    void ResetToHidden();
    void ResetToHold();
    void MoveToBasePosition();
    // Called by the capturing enemy from its hit handler; false for a spot it does not have.
    bool CapturedBy(XRangCapturer& capturer, int capturedSpotIndex) {
        return XRangCaptive::CapturedBy(capturer, capturedSpotIndex);
    }

    bool IsLeftHand() const { return m_rangIndex % 2 == 0; }
    // On the way down to the hand (not after a hit).
    bool IsReturning() const { return m_state == RETURN; }
    int RangIndex() const { return m_rangIndex; }
    float GetBaseRotation() const { return m_baseRotation; }
    Vector2 GetBasePosOffset() const { return m_basePosOffset; }
    float GetRotationSpeed() const { return m_rotationSpeed; }

    // For tests and tools.
    float ThrowDuration() const { return m_throwDuration; }
    Vector2 ThrowTargetPos() const { return m_throwTargetPos; }
    float ReturnDuration() const { return m_returnDuration; }
    float HitReturnSpeed() const { return m_hitReturnSpeed; }
    float TrailSpeed() const { return m_trailSpeed; }
    const JSprite& SpriteRang() const { return m_spriteRang; }
    const JSprite& SpriteHalo() const { return m_spriteHalo; }
    const std::vector<std::unique_ptr<JSprite>>& SpriteTrails() const { return m_spriteTrails; }
    const std::vector<std::unique_ptr<JSprite>>& SpriteAfterimages() const { return m_spriteAfterimages; }
    // Hit flashes this boomerang asked for since it was created.
    int NumHitFlashes() const { return m_numHitFlashes; }

    // The hand of boomerang i: rotation ±(60 − 20 · (i div 2)), negative for the left hand (even
    // i); offset (−27 − 2i, 22 − 2i) on the left, (26 + 2i, 24 − 2i) on the right.
    static float BaseRotationFor(int rangIndex);
    static Vector2 BasePosOffsetFor(int rangIndex);

private:
    void UpdateThrow();
    void UpdateReturn();
    void UpdateHitReturn(float deltaTime);
    void UpdateFading();
    void UpdateCaptured();
    void UpdateTrails(float deltaTime);
    void UpdateHalo();
    void UpdateAfterimages();
    // Calls the hit handler of every target the last sweep touched; the last handler's answer
    // decides the hit flash.
    void ProcessHits();
    void Spin(float deltaTime, float factor);
    Vector2 HeroPos() const;
    Vector2 HomePos() const { return HeroPos() + m_basePosOffset; }
    float Speed() const;
    float Distance() const;
    void SetEffectsAlpha(float alpha);
    template <class F>
    void ForEachSprite(F&& f);

    JSprite m_spriteRang;
    JSprite m_spriteHalo;
    std::vector<std::unique_ptr<JSprite>> m_spriteTrails;
    std::vector<std::unique_ptr<JSprite>> m_spriteAfterimages;
    int m_audioThrow = -1;
    int m_audioCatch = -1;
    int m_rangIndex = -1;
    float m_baseRotation = 0.0f;
    Vector2 m_basePosOffset;
    float m_rotationSpeed = 0.0f;
    Vector2 m_posPrev;
    float m_trailSpeed = 0.0f;
    Vector2 m_throwStartPos;
    Vector2 m_throwTargetPos;
    float m_throwDuration = 0.0f;
    Vector2 m_returnStartPos;
    float m_returnDuration = 0.0f;
    float m_hitReturnSpeed = 0.0f;
    Vector2 m_captureStartPos;
    float m_captureStartRot = 0.0f;
    int m_numHitFlashes = 0;
    // Reused by every sweep so that a flight allocates nothing per frame.
    std::vector<JScreenObj*> m_hitObjs;
};
