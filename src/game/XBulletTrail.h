#pragma once
#include <array>
#include <string>

#include "framework/JSprite.h"
#include "game/XBullet.h"
#include "game/XBulletSmall.h"
#include "platform/Color.h"

// A small bullet with a glow that leaves fading puffs behind it. Once it has crossed the edge of
// the play area it stays where it crossed, shown and collidable, until its last puff has faded.
class XBulletTrail : public XBullet {
public:
    using TYPE = XBulletSmall::TYPE;

    // One puff: its state time is its age.
    class XTrail : public JSprite {
    public:
        static constexpr float SIZE = 44.0f;
        static constexpr float END_SCALE = 0.3f;

        using JSprite::JSprite;

        using JSprite::Create;
        void Create(const std::string& spriteManagerName) override;
        void Update(float deltaTime) override;

        void Start(Vector2 pos);
    };

    static constexpr int NUM_TRAILS = 4;
    // How long a puff lives.
    static constexpr float TRAIL_DURATION = 0.24f;
    static constexpr float TRAIL_SPAWN_DURATION = 0.06f;
    static constexpr float ROT_SPEED = XBulletSmall::ROT_SPEED;
    static constexpr float ANIM_DURATION = XBulletSmall::ANIM_DURATION;
    static constexpr float COLONA_SIZE = 46.0f;
    static constexpr float COLLIDE_RADIUS = XBulletSmall::COLLIDE_RADIUS;
    // Tints the glow and the puffs.
    static constexpr Color TRAIL_COLOR{0.8f, 0.3f, 0.2f, 1.0f};

    explicit XBulletTrail(JSceneManager* sceneManager);

    // The body in spriteManagerName; the glow and the puffs in the back particle layer.
    using XBullet::Create;
    void Create(const std::string& spriteManagerName) override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    // Body and glow; hiding hides the puffs too.
    void Show(bool bShow) override;

    // angle in degrees, 0 up and counter-clockwise; speed in px/s. The rotation goes on from
    // where the last flight left it.
    void Start(TYPE type, Vector2 pos, float angle, float speed);

    Vector2 Dir() const { return m_dir; }
    float Speed() const { return m_speed; }
    bool OutOfScreen() const { return m_bOutOfScreen; }
    // index 0 .. NUM_TRAILS - 1; std::out_of_range otherwise.
    const XTrail& Trail(int index) const { return m_spriteTrails.at(static_cast<size_t>(index)); }
    const JSprite& Colona() const { return m_spriteColona; }

private:
    Vector2 m_dir;
    float m_speed = 0.0f;
    std::array<XTrail, NUM_TRAILS> m_spriteTrails;
    JSprite m_spriteColona;
    float m_trailSpawnDuration = 0.0f;
    float m_trailSpawnTimer = 0.0f;
    int m_trainIndex = 0;
    bool m_bOutOfScreen = false;
};
