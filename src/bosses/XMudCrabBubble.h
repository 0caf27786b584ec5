#pragma once
#include <memory>

#include "framework/JComposite.h"
#include "framework/JSprite.h"

class XBoomerang;
class XBossMudCrab;
class XGameContext;

// One bubble of the mud crab's pool: it swells into view after its delay, then wobbles and drifts
// toward random points of a ring in the lower half of the screen until five points of boomerang
// damage or the crab's death burst it; the burst and its splash fade, and the bubble is free
// again. It hurts the hero and stops boomerangs while it swells or drifts.
class XMudCrabBubble : public JComposite<JSprite> {
public:
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, NORMAL = 2, EXPLODE = 3 };

    static constexpr float EXPLODE_SCALE_MIN = 0.2f;
    static constexpr float EXPLODE_SCALE_MAX = 1.5f;
    static constexpr float SPLASH_SCALE_MIN = 0.3f;
    static constexpr float SPLASH_SCALE_MAX = 1.35f;
    static constexpr int BUBBLE_LIFE = 5;
    static constexpr float RANDOM_POSY = -160.0f;
    static constexpr float RANDOM_RADIUS = 240.0f;
    static constexpr float RANDOM_RADIUS_MIN = 60.0f;
    static constexpr float RANDOM_DURATION_MIN = 3.0f;
    static constexpr float RANDOM_DURATION_MAX = 9.0f;
    static constexpr float MOVE_SPEED = 60.0f;
    static constexpr float MOVEROT_SPEED = 30.0f;
    static constexpr float FADEIN_DURATION = 0.6f;
    static constexpr float EXPLODE_DURATION = 0.25f;
    static constexpr float SPLASH_DURATION = 0.4f;
    static constexpr float WOBBLE_SCALE = 0.13f;
    static constexpr float WOBBLE_ROT = 8.0f;
    static constexpr float WOBBLE_ROT_DURATION = 3.0f;
    static constexpr float HIT_EFFECT_DURATION = 0.1f;
    static constexpr float SIZE = 112.0f;
    static constexpr float RADIUS = 44.0f;
    static constexpr float SPLASH_SIZE = 128.0f;
    static constexpr int FRAME_BUBBLE = 0;
    static constexpr int FRAME_BURST = 1;

    // The crab is not kept: the bubble lives by its own states.
    XMudCrabBubble(XBossMudCrab* boss, JSceneManager* sceneManager);
    ~XMudCrabBubble() override;

    using JSprite::CheckCollision;
    using JSprite::Create;
    // The bubble in the layers named before, its splash in the front particle layer; HIDDEN.
    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;
    // Only while it swells or drifts.
    bool CheckCollision(JScreenObj* screenObj) override;
    void StateEnter() final;
    void StateExit() final;
    void StateUpdate(float deltaTime) final;

    // Released at pos, swelling after the delay; ignored unless HIDDEN.
    void Start(Vector2 pos, float delay);
    // Bursts a bubble that swells or drifts; ignored otherwise.
    void Explode();
    // Damage only while it drifts: life − the boomerangs' power, a burst at none left, else a hit
    // flash. Always true, so that the boomerang stops whatever the state.
    bool ProcessHit(XBoomerang& boomerang);
    // A drift target: a point of the ring around (0, RANDOM_POSY), the distance drawn first.
    static Vector2 GetRandomPos();

    int Life() const { return m_life; }
    float Delay() const { return m_delay; }
    float MoveRot() const { return m_moveRot; }
    Vector2 MoveTargetPos() const { return m_moveTargetPos; }
    float RandomTimer() const { return m_randomTimer; }
    JSprite* Splash() const { return m_spriteSplash.get(); }

private:
    void StateEnter_Hidden();
    void StateExit_Hidden();
    void StateEnter_FadeIn();
    void StateUpdate_FadeIn();
    void StateEnter_Normal();
    void StateUpdate_Normal(float deltaTime);
    void StateEnter_Explode();
    void StateUpdate_Explode();
    // Look of a fresh bubble: clear, no size, upright, the whole picture; the splash clear.
    void ResetLook();

    XGameContext* m_gameRef;
    std::unique_ptr<JSprite> m_spriteSplash;
    float m_localTime = 0.0f;
    float m_moveRot = 0.0f;
    Vector2 m_moveTargetPos;
    float m_randomTimer = 0.0f;
    float m_delay = 0.0f;
    int m_life = -1;
};
