#pragma once
#include <array>
#include <memory>
#include <span>

#include "bosses/XBossBase.h"
#include "framework/JEvent.h"

class JAnimSprite;
class JSprite;
class XBullet;
class XEffectLaserCharge;
class XEffectLaserFlash;

// The boss of the second episode: a shark with an arm, a leg, three guns on its back and two laser
// cannons under its belly. It waits hidden and comes in from a side for one move at a time: a
// plain pass, a pass firing volleys, a stop in the middle for a bullet spiral or for two beams
// that follow the hero, or a lunge at the hero's height. Only the face can be hurt.
//
// The shapes, drawn offsets and explosion areas depend on the facing and exist only once SetFlip
// has run; the moves that bring the shark in call it.
class XBossShark : public XBossBase {
public:
    enum ATTACKSTATE : int {
        NONE = -1,
        WAIT_HIDDEN = 0,
        MOVE_ACROSS = 1,
        MOVE_SHOOT = 2,
        MOVE_IN = 3,
        MOVE_OUT = 4,
        SHOOT = 5,
        LASER = 6,
        CHARGE = 7,
        MAX = 8,
    };

    // The parts with a picture of their own (guns, lamps and cannons come in sets, see below).
    enum class PART : int { FACE, BODY, FIN0, FIN1, TAIL, ARM, LEG, COUNT };
    static constexpr int NUM_PARTS = static_cast<int>(PART::COUNT);
    static constexpr int NUM_GUNS = 3;
    static constexpr int NUM_CANNONS = 2;
    static constexpr int NUM_FACE_CIRCLES = 16;
    static constexpr int NUM_FACE_FRAMES = 5;

    // One row of the script: what the next WAIT_HIDDEN entry waits and which move follows. A row
    // writes only the fields its move uses (FIELD_ bits).
    struct ScriptRow {
        float wait;
        ATTACKSTATE attackState;
        unsigned fields;
        bool bFromLeft;
        float posY;
        float speed;
        bool bLaser;
    };
    static constexpr unsigned FIELD_SIDE = 1u << 0;
    static constexpr unsigned FIELD_POSY = 1u << 1;
    static constexpr unsigned FIELD_SPEED = 1u << 2;
    static constexpr unsigned FIELD_LASER = 1u << 3;

    static constexpr float FACEANIM_DURATION = 0.65f;
    static constexpr float FACEDEATHANIM_DURATION = 0.35f;
    static constexpr float CHARGEANIM_DURATION = 1.0f;
    static constexpr float TAILMOVE_DURATION = 1.3f;
    static constexpr float LAMP_DURATION = 0.65f;
    static constexpr float FINMOVE_DURATION = 1.95f;
    static constexpr float BULLET_SPEED = 160.0f;

    static constexpr int LIFE = 450;
    static constexpr std::array<int, 5> DROP_STONES{30, 40, 20, 5, 0};
    static constexpr int FACE_SEQ_IDLE = 0;
    static constexpr int FACE_SEQ_CHARGE = 1;
    static constexpr int FACE_SEQ_DEATH = 2;
    static constexpr float CANNON_REST_ROT = -140.0f;
    static constexpr float BEAM_SCALE_X = 0.6f;
    static constexpr float BEAM_SCALE_Y = 20.0f;
    static constexpr float BEAM_FROM_CANNON = 32.0f;
    static constexpr float BEAM_ANIM_DURATION = 1.0f / 6.0f;
    static constexpr float CHARGE_SCALE = 1.2f;
    static constexpr float GUNSHOT_FLASH_SCALE = 1.8f;
    static constexpr float DEATH_EXPLOSION_SCALE_BIG = 8.25f;
    static constexpr float DEATH_EXPFLASH_SCALE = 5.5f;

    // Script timing and geometry.
    static constexpr float ACROSS_MARGIN = 270.0f;
    static constexpr float ACROSS_SHIFT = 80.0f;
    static constexpr float IN_MARGIN = 190.0f;
    static constexpr float IN_TARGET_X = 80.0f;
    static constexpr float OUT_MARGIN = 350.0f;
    static constexpr float MOVEIN_DURATION = 3.5f;
    static constexpr float MOVEOUT_DURATION = 3.5f;
    static constexpr float MOVESHOOT_SPEED = 150.0f;
    static constexpr float MOVESHOOT_FIRST_SHOT = 1.9f;
    static constexpr float MOVESHOOT_INTERVAL = 1.0f;
    static constexpr std::array<float, NUM_GUNS> VOLLEY_ANGLES{210.0f, 180.0f, 150.0f};
    static constexpr float SPIRAL_FIRST_SHOT = 1.0f;
    static constexpr float SPIRAL_INTERVAL = 0.05f;
    static constexpr float SPIRAL_STEP = 10.0f;
    static constexpr float SPIRAL_BASE = 120.0f;
    static constexpr float SPIRAL_TURN_SHIFT = 4.0f;
    static constexpr float SPIRAL_DURATION = 15.0f;
    static constexpr float AIM_MIN = 135.0f;
    static constexpr float AIM_MAX = 225.0f;
    static constexpr float AIM_SPEED_CHARGING = 45.0f;
    static constexpr float AIM_SPEED_FIRING = 6.5f;
    static constexpr float LASER_CHARGE_TIME = 2.5f;
    static constexpr float LASER_FLASHUP_TIME = 1.0f;
    static constexpr float LASER_BEAMSON_TIME = 0.5f;
    static constexpr float LASER_FIRE_TIME = 5.5f;
    static constexpr float LASER_FADE_START = 5.1f;
    static constexpr float LASER_FADE_DURATION = 0.4f;
    static constexpr float LASER_CHARGE_SOUND_FADE = 0.25f;
    static constexpr float CHARGE_TARGET_X = 8.0f;
    static constexpr float CHARGE_LUNGE_TIME = 1.0f;
    static constexpr float CHARGE_HOLD_TIME = 2.0f;
    static constexpr float CHARGE_BACK_DURATION = 6.0f;

    explicit XBossShark(JSceneManager* sceneManager);
    ~XBossShark() override;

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

    // Facing left (flipped) or right: rebuilds every facing-dependent shape, offset and area.
    void SetFlip(bool bFlipped);
    bool Flipped() const { return m_bFlipped; }

    // The script row for an entry count of WAIT_HIDDEN; null past the table, where the count goes
    // back to 1.
    static const ScriptRow* ScriptRowFor(int count);

    // --- For tests and tools ---
    JSprite* Part(PART part) const;
    JAnimSprite* Face() const { return m_spriteFace.get(); }
    JSprite* Gun(int i) const { return m_spriteGun[Index(i, NUM_GUNS)].get(); }
    JSprite* GunLamp(int i) const { return m_spriteGunLamp[Index(i, NUM_GUNS)].get(); }
    JSprite* Cannon(int i) const { return m_spriteCannon[Index(i, NUM_CANNONS)].get(); }
    JScreenObj* CannonBase(int i) const { return m_objCannonBase[Index(i, NUM_CANNONS)].get(); }
    XBullet* Beam(int i) const { return m_spriteLaser[Index(i, NUM_CANNONS)].get(); }
    XEffectLaserFlash* Flash(int i) const { return m_spriteFlash[Index(i, NUM_CANNONS)].get(); }
    XEffectLaserCharge* Charge(int i) const { return m_spriteCharge[Index(i, NUM_CANNONS)].get(); }
    float NextWait() const { return m_nextWait; }
    int NextAttackState() const { return m_nextAttackState; }
    bool NextFromLeft() const { return m_nextFromLeft; }
    float NextPosY() const { return m_nextPosY; }
    float NextSpeed() const { return m_nextSpeed; }
    bool NextLaser() const { return m_nextLaser; }
    Vector2 MoveStartPos() const { return m_moveStartPos; }
    Vector2 MoveTargetPos() const { return m_moveTargetPos; }
    float ShootAngle() const { return m_shootAngle; }
    int ShootCounter() const { return m_shootCounter; }

private:
    static size_t Index(int i, int count) { return i < 0 ? 0u : (i >= count ? size_t(count - 1) : size_t(i)); }
    std::unique_ptr<JSprite>& PartSlot(PART part);
    void OnFrameChanged_Face();
    void BuildShapes(PART part, JSprite& sprite);

    // Script helpers.
    void EnterFromSide(float leftStartX, float leftTargetX, float rightStartX, float rightTargetX);
    void FireSmall(int gun, float angle);
    void AimCannons(float speed, float deltaTime);
    void SetBeams(float scaleX, float alpha);
    void SetFlashScale(float scale);
    void HideLaserEffects();

    void AttackStateEnter_WaitHidden();
    void AttackStateUpdate_WaitHidden(float deltaTime);
    void AttackStateExit_WaitHidden();
    void AttackStateEnter_MoveAcross();
    void AttackStateUpdate_MoveAcross(float deltaTime);
    void AttackStateEnter_MoveShoot();
    void AttackStateUpdate_MoveShoot(float deltaTime);
    void AttackStateEnter_MoveIn();
    void AttackStateUpdate_MoveIn(float deltaTime);
    void AttackStateEnter_MoveOut();
    void AttackStateUpdate_MoveOut(float deltaTime);
    void AttackStateEnter_Shoot();
    void AttackStateUpdate_Shoot(float deltaTime);
    void AttackStateEnter_Laser();
    void AttackStateUpdate_Laser(float deltaTime);
    void AttackStateExit_Laser();
    void AttackStateEnter_Charge();
    void AttackStateUpdate_Charge(float deltaTime);

    std::unique_ptr<JAnimSprite> m_spriteFace;
    std::unique_ptr<JSprite> m_spriteBody;
    std::unique_ptr<JSprite> m_spriteFin0;
    std::unique_ptr<JSprite> m_spriteFin1;
    std::unique_ptr<JSprite> m_spriteTail;
    std::unique_ptr<JSprite> m_spriteArm;
    std::unique_ptr<JSprite> m_spriteLeg;
    std::array<std::unique_ptr<JSprite>, NUM_GUNS> m_spriteGun;
    std::array<std::unique_ptr<JSprite>, NUM_GUNS> m_spriteGunLamp;
    std::array<std::unique_ptr<JSprite>, NUM_CANNONS> m_spriteCannon;
    std::array<std::unique_ptr<XBullet>, NUM_CANNONS> m_spriteLaser;
    std::array<std::unique_ptr<JScreenObj>, NUM_CANNONS> m_objCannonBase;
    std::array<std::unique_ptr<XEffectLaserFlash>, NUM_CANNONS> m_spriteFlash;
    std::array<std::unique_ptr<XEffectLaserCharge>, NUM_CANNONS> m_spriteCharge;
    JEvent<JSprite&>::Token m_faceFrameToken = JEvent<JSprite&>::kNoToken;

    bool m_bFlipped = false;
    float m_nextPosY = 0.0f;
    float m_nextWait = 0.0f;
    float m_nextSpeed = 0.0f;
    bool m_nextFromLeft = true;
    bool m_nextLaser = false;
    int m_nextAttackState = NONE;
    Vector2 m_moveStartPos;
    Vector2 m_moveTargetPos;
    float m_shootTimer = 0.0f;
    float m_shootAngle = 0.0f;
    int m_shootCounter = 0;
    float m_flashScale = 0.0f;
    float m_chargeAlpha = 0.0f;
    bool m_bLaserFadeOutStarted = false;
};
