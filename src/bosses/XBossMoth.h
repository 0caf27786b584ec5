#pragma once
#include <array>
#include <memory>
#include <span>

#include "bosses/XBossBase.h"
#include "bosses/XBossScript.h"

class JSprite;
class XBulletLightning;
class XEffectLaserCharge;
class XEffectLaserFlash;
class XParticle;

// The boss of the first episode: a moth of nineteen sprites that beat, wiggle and bob on their
// own, with a charge glow, a muzzle blaze and a lightning beam at each antenna tip. It waits above
// the screen, dives to just above the hero, hovers while its wings speed up, rises firing fans of
// small bullets, then sweeps its two beams along a short script or, after every second and fourth
// sweep, charges without firing; then it hops and dives again. Only the body and the tail can be
// hurt.
class XBossMoth : public XBossBase {
public:
    enum ATTACKSTATE : int {
        NONE = -1,
        WAIT_HIDDEN = 0,
        JUMP = 1,
        DASH = 2,
        WAIT_ACCEL = 3,
        RISE = 4,
        LASER_FAKE = 5,
        LASER_START = 6,
        LASER_MOVE = 7,
        LASER_END = 8,
        MAX = 9,
    };

    // One step of a sweep script: move to an x, or wait some seconds.
    struct ActionItem {
        enum class Action : int { MOVE = 0, WAIT = 1 };
        Action action;
        float param;
        constexpr ActionItem(Action a, float p) : action(a), param(p) {}
    };

    // The pieces, in the order they are created, updated and placed; the pieces from TUSK on come
    // in left and right pairs.
    enum class PIECE : int { BODY, FACE, TAIL, TUSK, ANTENNA, CORONA, LEG_A, LEG_B, LEG_C, WING_A, WING_B, COUNT };
    static constexpr int NUM_PIECES = static_cast<int>(PIECE::COUNT);
    static constexpr int NUM_SPRITES = 19;

    static constexpr float WAITHIDDEN_DURATION = 0.5f;
    static constexpr float JUMP_DURATION = 0.25f;
    static constexpr float DASH_DURATION = 1.0f;
    static constexpr float RISE_DURATION = 3.5f;
    static constexpr float LASERCHARGE_DURATION = 2.5f;
    static constexpr float FAKECHARGE_DURATION = 3.0f;
    static constexpr float LASER_FADE_DURATION = 0.5f;
    static constexpr float BODYMOVE_DURATION = 1.6f;
    static constexpr float LEGMOVE_DURATION = 0.8f;
    static constexpr float ANTENNAMOVE_DURATION = 0.4f;
    static constexpr float WINGMOVE_DURATION_MAX = 1.6f;
    static constexpr float WINGMOVE_DURATION_MIN = 0.2f;
    static constexpr float WINGANGLE_MAX = 36.0f;
    static constexpr float WINGANGLE_MIN = -18.0f;
    static constexpr float POSY_BASE = 220.0f;
    static constexpr float CHARGE_SCALE = 2.4f;
    static constexpr float FLASH_SCALE = 3.6f;
    static constexpr float LASER_SCALE = 1.2f;
    static constexpr float MOVE_SPEED_MIN = 90.0f;
    static constexpr float MOVE_SPEED_MAX = 200.0f;
    static constexpr float BULLET_SPEED = 160.0f;
    static constexpr float FIRE_INTERVAL = 0.8f;
    static constexpr float WING_PITCH_MIN = 0.5f;
    static constexpr float WING_PITCH_MAX = 1.5f;

    static constexpr float WING_PITCH_STEP = 0.15f;
    static constexpr float WINGMOVE_DURATION_RATIO = 0.65f;
    static constexpr float WAIT_ABOVE_TOP = 160.0f;
    static constexpr float JUMP_HEIGHT = 140.0f;
    static constexpr float DASH_POSY = -280.0f;
    static constexpr float MOVE_SPEED_STEP = 20.0f;
    // The sweep after which the speed rises and the scripts start again.
    static constexpr int SPEEDUP_SWEEP = 5;
    static constexpr int LIFE = 220;
    static constexpr std::array<int, 5> DROP_STONES{40, 30, 15, 5, 0};
    static constexpr std::array<float, 4> VOLLEY_ANGLES{140.0f, 167.0f, 193.0f, 220.0f};
    static constexpr float GUNSHOT_FLASH_SCALE = 2.8f;
    static constexpr float FLASH_ALPHA = 0.7f;
    static constexpr int LIGHTNING_SEGMENTS = 7;
    static constexpr float LIGHTNING_ROT = 180.0f;
    static constexpr float LIGHTNING_EFFECT_SPEED = 1000.0f;
    static constexpr float DEATH_EXPLOSION_SCALE_BIG = 9.0f;
    static constexpr float DEATH_EXPFLASH_SCALE = 6.0f;

    explicit XBossMoth(JSceneManager* sceneManager);
    ~XBossMoth() override;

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

    // The sweep script for an entry count of LASER_MOVE (the fifth row for five or more), and
    // whether a fake charge follows it.
    static std::span<const ActionItem> SweepScript(int count);
    static bool SweepFollowedByFake(int count);

    // --- For tests and tools ---
    // Null for a side a single piece does not have, or before Create.
    JSprite* Piece(PIECE piece, int side = XBossScript::LEFT) const;
    XEffectLaserFlash* Flash(int side) const { return m_spriteFlash[Side(side)].get(); }
    XEffectLaserCharge* Charge(int side) const { return m_spriteCharge[Side(side)].get(); }
    XBulletLightning* Lightning(int side) const { return m_spriteLightning[Side(side)].get(); }
    Vector2 MouthPos() const;
    Vector2 LaserPos(int side) const;
    float MoveSpeed() const { return m_moveSpeed; }
    float WingMoveDuration() const { return m_wingMoveDuration; }
    float WingAudioPitch() const { return m_wingAudioPitch; }
    bool NextLaserFake() const { return m_bNextLaserFake; }
    int MoveActionIndex() const { return m_moveActionIndex; }
    std::span<const ActionItem> MoveActionList() const { return m_moveActionList; }
    const XParticle* FireFlash() const { return m_fireFlashRef; }

private:
    static size_t Side(int side) { return side == XBossScript::RIGHT ? 1u : 0u; }
    // The owning slot of a piece, for the const and the non-const moth alike.
    template <class Self>
    static auto& SlotOf(Self& self, PIECE piece, int side);
    std::unique_ptr<JSprite>& PieceSlot(PIECE piece, int side);
    void CreatePiece(PIECE piece, int side);
    void CreateShapes(PIECE piece, int side, JSprite& sprite);
    void PlacePiece(PIECE piece, int side);
    // Wings A [0] get -w, A [1] w, B [0] w and B [1] -w.
    void SetWings(float w);
    void UpdateIdleMotion(float deltaTime);
    void UpdateWingBeat(float deltaTime);
    void UpdateChargeFadeIn(float deltaTime);
    void SetFlashScale(float scale);
    void SetBeamWidth(float widthScale);
    void ShowEffects(bool bShow);
    void StartCharge();

    void AttackStateEnter_WaitHidden();
    void AttackStateUpdate_WaitHidden(float deltaTime);
    void AttackStateEnter_Jump();
    void AttackStateUpdate_Jump(float deltaTime);
    void AttackStateEnter_Dash();
    void AttackStateUpdate_Dash(float deltaTime);
    void AttackStateEnter_WaitAccel();
    void AttackStateUpdate_WaitAccel(float deltaTime);
    void AttackStateExit_WaitAccel();
    void AttackStateEnter_Rise();
    void AttackStateUpdate_Rise(float deltaTime);
    void AttackStateExit_Rise();
    void AttackStateEnter_LaserFake();
    void AttackStateUpdate_LaserFake(float deltaTime);
    void AttackStateExit_LaserFake();
    void AttackStateEnter_LaserStart();
    void AttackStateUpdate_LaserStart(float deltaTime);
    void AttackStateEnter_LaserMove();
    void AttackStateUpdate_LaserMove(float deltaTime);
    void AttackStateExit_LaserMove();
    void AttackStateEnter_LaserEnd();
    void AttackStateUpdate_LaserEnd(float deltaTime);
    void AttackStateExit_LaserEnd();

    std::unique_ptr<JSprite> m_spriteBody;
    std::unique_ptr<JSprite> m_spriteFace;
    std::unique_ptr<JSprite> m_spriteTail;
    std::array<std::unique_ptr<JSprite>, 2> m_spriteTusks;
    std::array<std::unique_ptr<JSprite>, 2> m_spriteAntennas;
    std::array<std::unique_ptr<JSprite>, 2> m_spriteCoronas;
    std::array<std::unique_ptr<JSprite>, 2> m_spriteLegsA;
    std::array<std::unique_ptr<JSprite>, 2> m_spriteLegsB;
    std::array<std::unique_ptr<JSprite>, 2> m_spriteLegsC;
    std::array<std::unique_ptr<JSprite>, 2> m_spriteWingsA;
    std::array<std::unique_ptr<JSprite>, 2> m_spriteWingsB;
    std::array<std::unique_ptr<XEffectLaserFlash>, 2> m_spriteFlash;
    std::array<std::unique_ptr<XEffectLaserCharge>, 2> m_spriteCharge;
    std::array<std::unique_ptr<XBulletLightning>, 2> m_spriteLightning;
    std::array<int, 2> m_refPointLaser{-1, -1};
    int m_refPointMouth = -1;
    Vector2 m_moveStartPos;
    Vector2 m_moveEndPos;
    float m_wingRotTime = 0.0f;
    float m_wingMoveDuration = 0.0f;
    bool m_bWingCycleEvent = false;
    float m_wingAudioPitch = 1.0f;
    float m_antennaTargetRot = 0.0f;
    float m_tuskTargetRot = 0.0f;
    std::span<const ActionItem> m_moveActionList;
    int m_moveActionIndex = -1;
    float m_moveSpeed = MOVE_SPEED_MIN;
    float m_fireTimer = 0.0f;
    // A pooled particle of the Game scene, which outlives the boss; dropped once hidden.
    XParticle* m_fireFlashRef = nullptr;
    bool m_bNextLaserFake = false;
};
