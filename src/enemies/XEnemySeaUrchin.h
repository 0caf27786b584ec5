#pragma once
#include <array>
#include <memory>

#include "enemies/XEnemyBase.h"
#include "framework/JSprite.h"

// The sea urchin: a sideways swing and fall, spinning, that shoots out eight long spines once it
// comes near the hero. Retracted spines stay shown at alpha 0 inside the body and still collide.
class XEnemySeaUrchin : public XEnemyBase {
public:
    enum ATTACKSTATE : int { NONE = -1, FALL = 0 };

    static constexpr int NUM_LONGSPINES = 8;
    static constexpr float MAX_LONGSPINE_OFFSET = 50.0f;
    static constexpr float LONGSPINE_ACTIVE_DIST = 300.0f;
    static constexpr float LONGSPINE_ACTIVE_DIST_SQ = 90000.0f;
    static constexpr float ANIM_DURATION = 0.45f;
    static constexpr float MOVE_DIST_X = 220.0f;
    static constexpr float MOVE_DIST_Y = 160.0f;
    // The fall ends this far below the bottom edge.
    static constexpr float FALL_END_BELOW = 40.0f;
    static constexpr float FALL_SPEED = 260.0f;
    static constexpr float FALL_ROTSPEED = 270.0f;

    explicit XEnemySeaUrchin(JSceneManager* sceneManager);
    ~XEnemySeaUrchin() override;

    using XEnemyBase::CheckCollision;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;
    // Never in HIDDEN or DEATH; only the long spines in STANDBY; else the body, then the spines.
    bool CheckCollision(JScreenObj* screenObj) override;
    void StartHitEffect(float effectDuration) override;
    // The body and the back spines; the long spines take the body's alpha while they are out.
    void SetAlpha(float alpha) override;
    void SetColor(float R, float G, float B) override;
    void SetDrawLayer(int drawLayer) override;

    bool LongSpineActivated() const { return m_bLongSpineActivated; }
    float FallDuration() const { return m_fallDuration; }
    float FallRotSpeed() const { return m_fallRotSpeed; }
    const JSprite& BackSpines() const { return *m_spriteBackSpines; }
    const JSprite& LongSpine(int index) const { return *m_spriteLongSpines[static_cast<size_t>(index)]; }
    float LongSpineOffset(int index) const { return m_longSpineOffset[static_cast<size_t>(index)]; }

protected:
    // The back spines and the long spines.
    void CreateExtras() override;
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateExit(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    std::unique_ptr<JSprite> m_spriteBackSpines;
    std::array<std::unique_ptr<JSprite>, NUM_LONGSPINES> m_spriteLongSpines;
    std::array<float, NUM_LONGSPINES> m_longSpineOffset{};
    float m_fallDuration = 0.0f;
    float m_fallRotSpeed = 0.0f;
    bool m_bLongSpineActivated = false;
};
