#pragma once
#include <array>
#include <memory>
#include <string>

#include "framework/JAnimSprite.h"
#include "framework/JPartList.h"
#include "framework/JSprite.h"
#include "platform/Color.h"

// A fireball of the turban shell: fired upward in volleys from the cannon, or dropped from above
// the play area in rows, leaving a trail of fading puffs on the way down. A downward one stays in
// flight, off screen, until its last puff has faded, so that its trail does not vanish at once.
class XTurbanShellFireball : public JAnimSprite {
public:
    enum STATE : int { HIDDEN = 0, UPWARDS = 1, DOWNWARDS = 2 };

    // One puff of the trail: shrinks and fades where it was left.
    class XTrail : public JSprite {
    public:
        static constexpr Vector2 SIZE{44.0f, 44.0f};
        static constexpr float END_SCALE_RATIO = 0.3f;

        explicit XTrail(JSceneManager* sceneManager) : JSprite(sceneManager) {}

        using JSprite::Create;
        void Create() override;
        void Start(Vector2 pos, float scale);
        void Update(float deltaTime) override;

        float StartScale() const { return m_startScale; }
        float EndScale() const { return m_endScale; }

    private:
        float m_startScale = 1.0f;
        float m_endScale = END_SCALE_RATIO;
    };

    static constexpr float SPEED_UPWARDS = 1200.0f;
    static constexpr float SPEED_DOWNWARDS = 800.0f;
    static constexpr float ANIM_DURATION = 1.0f / 6.0f;
    static constexpr int NUM_TRAILS = 6;
    static constexpr float TRAIL_DURATION = 0.28f;
    static constexpr Color TRAIL_COLOR{0.8f, 0.3f, 0.2f, 1.0f};

    static constexpr float UPWARDS_SCALE = 0.65f;
    static constexpr float TRAIL_SCALE = 3.0f;
    // The highest start of a falling fireball above its lowest.
    static constexpr float DOWNWARDS_START_SPREAD = 100.0f;

    explicit XTurbanShellFireball(JSceneManager* sceneManager);
    ~XTurbanShellFireball() override;

    using JAnimSprite::CheckCollision;
    using JAnimSprite::Create;
    void Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) override;
    void Destroy() override;
    void Update(float deltaTime) override;
    bool CheckCollision(JScreenObj* screenObj) override;

    void StateEnter() override;
    void StateUpdate(float deltaTime) override;

    // rot 0 is straight up.
    void StartUpwards(Vector2 startPos, float rot);
    void StartDownwards(float startPosX);
    bool IsAvailable() const { return m_state == HIDDEN; }

    bool OutOfScreen() const { return m_bOutOfScreen; }
    Vector2 MoveVector() const { return m_moveVector; }
    const XTrail* Trail(int index) const;
    bool AnyTrailShown() const;

private:
    void HideTrails();
    void Restart();

    Vector2 m_moveVector;
    std::array<std::unique_ptr<XTrail>, NUM_TRAILS> m_spriteTrails;
    JPartList m_parts;
    float m_trailSpawnDuration = TRAIL_DURATION / static_cast<float>(NUM_TRAILS);
    float m_trailSpawnTimer = 0.0f;
    int m_trainIndex = 0;
    bool m_bOutOfScreen = false;
};
