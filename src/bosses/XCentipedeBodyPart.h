#pragma once
#include <string>

#include "framework/JComposite.h"
#include "framework/JAnimSprite.h"

class XBoomerang;
class XBossCentipede;
class XGameContext;
class XParticle;

// One segment of the centipede: moved and turned along the path by the boss, which also feeds it
// its wave phase. It draws itself and what it carries, tests its own shapes, takes boomerang
// hits, breaks when its life is gone (and then still follows the chain and still hurts the hero)
// and plays its part of the boss's staged death, which ends in NONE. What it carries is listed in
// m_parts by the segment kind; updates, shows, fades, flashes and Destroy reach it here.
class XCentipedeBodyPart : public JComposite<JAnimSprite> {
public:
    enum BODYSTATE : int { NONE = -1, NORMAL = 0, FLAME_CHARGE = 1, FLAME_ON = 2, BROKEN = 3, DEATH = 4 };

    static constexpr float LARGE_EXPLOSION_FACTOR = 1.15f;
    static constexpr float BREAK_EXPLOSION_SCALE = 3.0f;
    static constexpr float BREAK_EXPFLASH_SCALE = 2.0f;
    static constexpr float DEATH_RING_DELAY = 0.1f;
    static constexpr float DEATH_FADE_DELAY = 1.2f;
    static constexpr float DEATH_EXPLOSION_SCALE_LARGE = 3.45f;
    static constexpr float DEATH_EXPLOSION_SCALE_SMALL = 3.0f;
    static constexpr float DEATH_EXPLOSION_INTERVAL = 1.0f;
    static constexpr float DEATH_SHAKE_DISTANCE = 5.0f;
    static constexpr float DEATH_SHAKE_DURATION = 2.0f / 15.0f;
    static constexpr float DEATH_FADE_DURATION = 12.0f;
    static constexpr float MAX_DROPSTONEANGLE = 15.0f;

    XCentipedeBodyPart(XBossCentipede* boss, JSceneManager* sceneManager, int segmentIndex, bool bLarge,
                       bool bImmortal);

    using JAnimSprite::Create;
    // The carried pieces go first.
    void Destroy() override;
    // The carried pieces update first.
    void Update(float deltaTime) override;
    void SetAlpha(float alpha) override;
    void StartHitEffect(float effectDuration) override;
    void StateEnter() final;
    void StateExit() final;
    void StateUpdate(float deltaTime) final;

    using JAnimSprite::CheckCollision;
    // The base hit: nothing once broken; otherwise the damage sound, life − the boomerangs'
    // power and the hit flash. Always true.
    virtual bool ProcessHit(XBoomerang& boomerang);

    int Life() const { return m_life; }
    // Tests and tools set the life directly (never below 0).
    void SetLife(int life) { m_life = life < 0 ? 0 : life; }
    float Gap() const { return m_gap; }
    bool Large() const { return m_bLarge; }
    bool Immortal() const { return m_bImmortal; }
    int SegmentIndex() const { return m_segmentIndex; }
    float OffsetRatio() const { return m_offsetRatio; }
    void SetOffsetRatio(float offsetRatio) { m_offsetRatio = offsetRatio; }
    int DeathStep() const { return m_subState; }
    float DeathStepTime() const { return m_subStateTime; }

protected:
    virtual void StateEnter_Normal() {}
    virtual void StateExit_Normal() {}
    virtual void StateUpdate_Normal(float /*deltaTime*/) {}
    virtual void StateEnter_FlameCharge() {}
    virtual void StateExit_FlameCharge() {}
    virtual void StateUpdate_FlameCharge(float /*deltaTime*/) {}
    virtual void StateEnter_FlameOn() {}
    virtual void StateExit_FlameOn() {}
    virtual void StateUpdate_FlameOn(float /*deltaTime*/) {}
    virtual void StateEnter_Broken() {}
    virtual void StateExit_Broken() {}
    virtual void StateUpdate_Broken(float /*deltaTime*/) {}
    virtual void StateEnter_Death();
    virtual void StateExit_Death() {}
    virtual void StateUpdate_Death(float deltaTime);

    // The Game scene's context; null outside it (sounds, pools and the hero are then left out).
    XGameContext* Game() const { return m_gameRef; }
    void PlaySound(int audioIndex) const;
    void FadeOutSound(int audioIndex, float duration) const;
    float ExplosionFactor() const { return m_bLarge ? LARGE_EXPLOSION_FACTOR : 1.0f; }
    float DeathExplosionScale() const { return m_bLarge ? DEATH_EXPLOSION_SCALE_LARGE : DEATH_EXPLOSION_SCALE_SMALL; }

    XBossCentipede* m_bossRef;
    // Pooled particles of the Game scene, which outlive the boss; dropped once hidden.
    XParticle* m_explosionRef = nullptr;
    XParticle* m_expFlashRef = nullptr;
    int m_segmentIndex = -1;
    int m_life = 0;
    float m_gap = 0.0f;
    bool m_bLarge = false;
    bool m_bImmortal = false;
    float m_offsetRatio = 0.0f;
    float m_deathExpTimer = 0.0f;
    int m_subState = -1;
    float m_subStateTime = 0.0f;

private:
    void Break();
    // One explosion of the death show, and the boss's next gem while any is left.
    void DeathExplode();

    XGameContext* m_gameRef;
};
