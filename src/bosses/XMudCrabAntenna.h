#pragma once
#include "framework/JSprite.h"

class XBoomerang;
class XBossMudCrab;
class XGameContext;

// One of the mud crab's two antennas, its only vulnerable parts: the crab's life is the sum of
// both. A hit shakes the antenna for a few seconds and flashes the whole crab; at no life left it
// breaks with an explosion, shows its broken picture and lets boomerangs pass from then on.
class XMudCrabAntenna : public JSprite {
public:
    static constexpr int LIFE = 90;
    static constexpr float SHAKE_DURATION = 3.0f;
    static constexpr float SHAKE_SIN_DURATION = 1.0f / 6.0f;
    static constexpr float SHAKE_OFFSET = 10.0f;
    static constexpr float BREAK_EXPLOSION_SCALE = 3.0f;
    static constexpr float BREAK_EXPFLASH_SCALE = 2.0f;
    static constexpr float HIT_EFFECT_DURATION = 0.1f;
    static constexpr int FRAME_WHOLE = 0;
    static constexpr int FRAME_BROKEN = 1;

    XMudCrabAntenna(XBossMudCrab* boss, JSceneManager* sceneManager, bool bLeft);
    ~XMudCrabAntenna() override;

    using JSprite::CheckCollision;
    using JSprite::Create;
    void Create() override;
    void Destroy() override;
    // The shake, the sprite's update, then the break once the life is gone.
    void Update(float deltaTime) override;
    // False once broken.
    bool CheckCollision(JScreenObj* screenObj) override;

    // The damage sound, life − the boomerangs' power (never below 0), the whole crab's hit flash
    // and a new shake; nothing at no life left. Always true.
    bool ProcessHit(XBoomerang& boomerang);
    // The final position of its circle.
    Vector2 GetCollidePos() const;

    int Life() const { return m_life; }
    bool Broken() const { return m_bBroken; }
    bool Left() const { return m_bLeft; }
    float ShakeTimer() const { return m_shakeTimer; }

private:
    XBossMudCrab* m_bossRef;
    XGameContext* m_gameRef;
    bool m_bLeft;
    bool m_bBroken = false;
    int m_life = 0;
    int m_collideIndex = -1;
    float m_shakeTimer = 0.0f;
};
