#pragma once
#include <array>
#include <memory>
#include <vector>

#include "bosses/XBossBase.h"
#include "bosses/XCentipedePathData.h"

class XCentipedeBodyPart;

// The boss of the third episode: a centipede of 23 segments (head, neck, twenty body segments,
// tail) that crawls along six fixed paths in turn, 5 % faster after each path up to twice its
// first speed. The head breathes fire in a window of most paths and the tail's gun fires aimed
// shots on three. Each body segment and the tail break on their own; the head can be hurt only
// once all of them are broken, and its breaking ends the fight in a death show the segments play
// one after the other.
//
// The boss object has no picture or shape of its own: its position is the leading point on the
// path, which the segments follow.
class XBossCentipede : public XBossBase {
public:
    enum ATTACKSTATE : int { NONE = -1, NORMAL = 0, MAX = 1 };

    static constexpr int NUM_BODYS = 20;
    static constexpr int NUM_SEGMENTS = NUM_BODYS + 3;
    static constexpr int INDEX_HEAD = 0;
    static constexpr int INDEX_NECK = 1;
    static constexpr int INDEX_TAIL = NUM_SEGMENTS - 1;
    static constexpr int NUM_LEGANIM_FRAMES = 10;
    static constexpr float BODYOFFSET_DISTANCE = 8.0f;
    static constexpr float BASE_MOVE_SPEED = 120.0f;
    static constexpr float BASE_BODYOFFSET_DURATION = 0.9f;
    static constexpr float LAMP_DURATION = 0.65f;
    static constexpr float TAILMOVE_DURATION = 0.45f;
    static constexpr float BULLET_SPEED = 300.0f;
    static constexpr int LIFE_HEAD = 40;
    static constexpr int LIFE_BODY = 30;
    static constexpr int LIFE_TAIL = 30;
    static constexpr int NUM_PATHS = 6;
    static constexpr float SPEED_STEP = 1.05f;
    static constexpr float MAX_SPEED_SCALE = 2.0f;
    static constexpr float SEGMENT_TURN_SPEED = 16.0f;
    static constexpr int DRAWLAYER_HEAD = 395;
    static constexpr int DRAWLAYER_NECK = -1;
    static constexpr int DRAWLAYER_BODY = -5;
    static constexpr int DRAWLAYER_BODY_STEP = -4;
    static constexpr int DRAWLAYER_TAIL = -86;
    static constexpr std::array<int, 5> DROP_STONES{20, 40, 30, 5, 0};

    explicit XBossCentipede(JSceneManager* sceneManager);
    ~XBossCentipede() override;

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    using XBossBase::CheckCollision;
    bool CheckCollision(JScreenObj* screenObj) override;
    bool ProcessHit(XBoomerang& boomerang) override;
    void DeathBegin() override;
    void DeathEnd() override;
    void DeathUpdate(float deltaTime) override;
    void AttackBegin() override;
    void AttackEnd() override;
    void AttackStateEnter() override;
    void AttackStateExit() override;
    void AttackStateUpdate(float deltaTime) override;

    void BuildPathData();
    int TotalLife() const;

    // --- For the segments ---
    float SpeedScale() const { return m_speedScale; }
    using XBossBase::DropStoneList;
    // The death show's segments take their gems from it.
    std::vector<int>& DropStoneList() { return m_dropStoneList; }
    bool IsFlameOn() const;
    bool CannonFire() const;
    // Every segment behind the head is broken (the neck, which has no life, counts as broken).
    bool CanDamageHead() const;

    // --- For tests and tools ---
    XCentipedeBodyPart* Segment(int index) const;
    int NumSegments() const { return static_cast<int>(m_bodyParts.size()); }
    int NumPaths() const { return static_cast<int>(m_pathData.size()); }
    XCentipedePathData* PathData(int index) const;
    int PathIndex() const { return m_pathIndex; }
    float MoveSpeed() const { return m_moveSpeed; }
    float MoveDuration() const { return m_moveDuration; }
    float BodyOffsetDuration() const { return m_bodyOffsetDuration; }
    float BodyOffsetRatio() const { return m_bodyOffsetRatio; }
    float AttackStateTimePrev() const { return m_attackStateTimePrev; }
    // Starts a path anew at a speed scale, as when NORMAL is entered, without counting an entry.
    void StartPath(int pathIndex, float speedScale);

private:
    // Puts the boss and every segment on the first node of the current path and sets the
    // speeds of the path.
    void EnterNormal();
    void UpdateNormal(float deltaTime);

    std::vector<std::unique_ptr<XCentipedePathData>> m_pathData;
    std::vector<std::unique_ptr<XCentipedeBodyPart>> m_bodyParts;
    float m_moveSpeed = BASE_MOVE_SPEED;
    float m_moveDuration = 0.0f;
    float m_bodyOffsetDuration = BASE_BODYOFFSET_DURATION;
    float m_bodyOffsetDurationUnit = BASE_BODYOFFSET_DURATION / 10.0f;
    float m_bodyOffsetRatio = 0.0f;
    int m_pathIndex = 0;
    float m_speedScale = 1.0f;
    float m_attackStateTimePrev = 0.0f;
};
