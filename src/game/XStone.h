#pragma once
#include <array>
#include <memory>

#include "framework/JAnimSprite.h"
#include "framework/JSprite.h"
#include "platform/Color.h"
#include "platform/Vector2.h"

// A dropped pickup: gem types 0 to 4 of rising value, and the heart (type 5). It waits out its
// delay unseen, is launched, falls and spins, is pulled to the hero once within the hero's
// gem-collecting circle, and is collected when it touches the hero.
class XStone : public JSprite {
public:
    enum STATE : int { HIDDEN = 0, DELAY = 1, DROP = 2, MAGNET = 3 };

    static constexpr int NUM_STONETYPES = 5;  // gems only
    static constexpr int TYPE_HEART = 5;
    static constexpr int NUM_TYPES = 6;
    // Indexed by gem type.
    static constexpr std::array<int, NUM_STONETYPES> STONE_EXP{1, 3, 6, 10, 50};
    static constexpr std::array<int, NUM_STONETYPES> STONE_SCORE{10, 20, 30, 50, 100};
    static constexpr int HEART_SCORE = 2000;
    static constexpr float MOVE_SPEED = 400.0f;
    static constexpr float GRAVITY = 600.0f;
    static constexpr float MAX_DROP_SPEED = 800.0f;
    static constexpr float ROT_SPEED_MIN = 120.0f;
    static constexpr float ROT_SPEED_MAX = 300.0f;
    static constexpr float FLARE_ROT_SPEED = 60.0f;
    static constexpr float FLARE_ANIM_DURATION = 1.0f;
    static constexpr float FLARE_SCALE = 1.4f;
    static constexpr float SIZE = 48.0f;
    static constexpr float FLARE_SIZE = 80.0f;
    static constexpr float COLLIDE_RADIUS = 20.0f;
    static constexpr float MAGNET_SPEED = 12.0f;
    static constexpr float MAGNET_MIN_SPEED = 1.0f;
    static constexpr int NUM_FLARES = 2;
    // Flare colours by type, 0..255.
    static constexpr std::array<std::array<int, 3>, NUM_TYPES> FLARE_COLOR{
        {{163, 214, 148}, {146, 215, 231}, {212, 166, 224}, {248, 182, 194}, {218, 223, 230}, {255, 140, 160}}};

    explicit XStone(JSceneManager* sceneManager);
    ~XStone() override;

    using JSprite::Create;
    void Create(const std::string& spriteManagerName) override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;
    void StateEnter() override;
    void StateExit() override;
    void StateUpdate(float deltaTime) override;

    // A type outside 0..5 is refused (reported; the pickup stays hidden).
    void Start(int type, Vector2 pos, Vector2 dir, float delayTimer);
    void SetFlareColor(int R, int G, int B);

    int Type() const { return m_type; }
    bool IsStone() const { return m_type >= 0 && m_type < NUM_STONETYPES; }
    bool IsHeart() const { return m_type == TYPE_HEART; }
    int Exp() const { return IsStone() ? STONE_EXP[static_cast<size_t>(m_type)] : 0; }
    int Score() const { return IsStone() ? STONE_SCORE[static_cast<size_t>(m_type)] : HEART_SCORE; }
    // 0 for a type that is not a gem.
    static int GetStoneExp(int stoneType);

    Vector2 MoveVector() const { return m_moveVecor; }
    float RotationSpeed() const { return m_rotationSpeed; }
    float DelayTimer() const { return m_delayTimer; }
    const JAnimSprite& SpriteFlare(int index) const { return *m_spriteFlares[static_cast<size_t>(index)]; }

private:
    void UpdateFlares(float deltaTime);
    void UpdateDrop(float deltaTime);
    void UpdateMagnet(float deltaTime);

    int m_type = -1;
    float m_delayTimer = 0.0f;
    float m_rotationSpeed = 0.0f;
    Vector2 m_moveVecor;
    std::array<std::unique_ptr<JAnimSprite>, NUM_FLARES> m_spriteFlares;
};
