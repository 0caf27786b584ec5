/*
 * Declares a boss that runs as an attack state machine and owns its parts. AttackBegin enters
 * IDLE, whose script picks the next state; from there the path runs through SHOOT, or through
 * RISE_TO_HOME, HOME and FALL, back to IDLE. The enter methods set the counters, targets and move
 * end points that the update methods then use up. The rain gap index and the speed flag outlive a
 * state and carry over to later ones.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "bosses/XBossBase.h"

class JSprite;
class XTurbanShellBaby;
class XTurbanShellBody;
class XTurbanShellCannon;
class XTurbanShellFireball;

// The boss of the fifth episode: a huge spiral shell that rests below the play area. It rises to
// fire volleys of fireballs upward from the cannon on its top and sinks again while fireballs rain
// down in rows with one gap; at intervals it floats up to a home near the top, releases a stream of
// small shell babies and lets its soft body out for half a minute, then hops and drops back. Only
// the body takes damage; a hit on the shell shakes it, chases the body back in and, at home once
// the stream is over, releases one more baby.
class XBossTurbanShell : public XBossBase {
public:
    // Plain ints, so m_nextAttackState can hold any of them. AttackEnd parks the machine in NONE,
    // for which the enter, exit and update dispatchers do nothing. MAX is one past FALL, not a
    // state.
    enum ATTACKSTATE : int {
        NONE = -1,
        IDLE = 0,
        MOVE_TO_SHOOT = 1,
        SHOOT = 2,
        RISE_TO_HOME = 3,
        HOME = 4,
        FALL = 5,
        MAX = 6,
    };

    static constexpr int NUM_FIREBALLS = 28;
    static constexpr int NUM_SHELLBABIES = 30;
    static constexpr float SHADE_ALPHA = 0.4f;
    static constexpr float SHAKE_DURATION = 1.5f;
    static constexpr float SHAKE_SIN_DURATION = 1.0f / 6.0f;
    static constexpr float SHAKE_OFFSET = 10.0f;
    // Firing height and resting height. The climb of 168 units takes 168 / 50 = 3.36 seconds at
    // the slow speed and 168 / 200 = 0.84 at the fast one.
    static constexpr float SHOOT_POSY_HIGH = -510.0f;
    static constexpr float SHOOT_POSY_LOW = -678.0f;
    static constexpr float HOME_POSX = -40.0f;
    static constexpr float HOME_POSY = 200.0f;
    static constexpr float HOME_UPDOWN_OFFSET = 12.0f;
    static constexpr float HOME_UPDOWN_DURATION = 2.0f;
    static constexpr float RISE_DURATION = 4.0f;
    static constexpr float JUMP_DURATION = 0.6f;
    static constexpr float FALL_DURATION = 1.1f;
    static constexpr float COMEOUT_DURATION = 30.0f;
    // Rows per SHOOT. One round of the IDLE script has three SHOOTs, so it uses 3 * 6 = 18 gaps,
    // exactly NUM_GAP_POS; changing either number ends that match.
    static constexpr int NUM_FIREBALLRAIN = 6;
    static constexpr int NUM_FIREBALLSHOOT = 14;
    static constexpr int NUM_SPAWNBABIES = 15;
    static constexpr int NUM_GAP_POS = 18;

    static constexpr float MOVE_SPEED_SLOW = 50.0f;
    static constexpr float MOVE_SPEED_FAST = 200.0f;
    static constexpr float SHOOT_INTERVAL = 0.2f;
    static constexpr float RAIN_INTERVAL = 0.9f;
    static constexpr float SPAWN_INTERVAL = 0.25f;
    static constexpr float COMEOUT_DELAY = 1.0f;
    static constexpr float JUMP_HEIGHT = 160.0f;
    static constexpr float RECOIL_OFFSET = -20.0f;
    static constexpr float GUNSHOT_FLASH_SCALE = 3.5f;
    static constexpr Vector2 MUZZLE_SHOT_OFFSET{0.0f, 10.0f};
    static constexpr float VOLLEY_SPREAD = 8.0f;
    // Eight columns 80 apart, starting at -280, end at -280 + 7 * 80 = 280, which is symmetric
    // about x 0. Change the three values together to keep it so.
    static constexpr int NUM_RAIN_COLUMNS = 8;
    static constexpr float RAIN_COLUMN_STEP = 80.0f;
    static constexpr float RAIN_COLUMN_LEFT = -280.0f;
    static constexpr float RAIN_GAP_PUSH = 8.0f;
    static constexpr float EXTRA_BABY_SPREAD = 5.0f;
    static constexpr float BELOW_BOTTOM = 230.0f;
    static constexpr int LIFE = 800;
    static constexpr std::array<int, 5> DROP_STONES{10, 35, 40, 10, 0};
    static constexpr float DEATH_EXPLOSION_SCALE_BIG = 9.0f;
    static constexpr float DEATH_EXPFLASH_SCALE = 6.0f;

    // The order matters: inside babies and the body lie between the back and the front of the
    // shell, and the shade comes after the body but before the front.
    static constexpr int DRAWLAYER_SHELLBACK = 300;
    static constexpr int DRAWLAYER_BABY_INSIDE = 301;
    static constexpr int DRAWLAYER_BODY = 302;
    static constexpr int DRAWLAYER_SHADE = 315;
    static constexpr int DRAWLAYER_SHELLFRONT = 316;
    static constexpr int DRAWLAYER_CANNON = 317;
    static constexpr int DRAWLAYER_FIREBALL = 318;
    static constexpr int DRAWLAYER_BABY = 340;

    explicit XBossTurbanShell(JSceneManager* sceneManager);
    // Defined out of line because the unique_ptr members point to classes that are only forward
    // declared here; deleting them needs the full types.
    ~XBossTurbanShell() override;

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    using XBossBase::CheckCollision;
    // Overriding one overload hides the base's others by name, hence the using declaration above.
    bool CheckCollision(JScreenObj* screenObj) override;
    bool ProcessHit(XBoomerang& boomerang) override;
    void SetAlpha(float alpha) override;
    void DeathBegin() override;
    void DeathEnd() override;
    void DeathUpdate(float deltaTime) override;
    void AttackBegin() override;
    void AttackEnd() override;
    void AttackStateEnter() override;
    void AttackStateExit() override;
    void AttackStateUpdate(float deltaTime) override;

    // --- For tests and tools ---
    const std::array<int, NUM_GAP_POS>& GapPosTable() const { return FIREBALLRAIN_GAP_POS; }
    JSprite* ShellFront() const { return m_spriteShellFront.get(); }
    JSprite* ShellBack() const { return m_spriteShellBack.get(); }
    JSprite* Shade() const { return m_spriteShade.get(); }
    XTurbanShellCannon* Cannon() const { return m_spriteCannon.get(); }
    XTurbanShellBody* Body() const { return m_spriteBody.get(); }
    int NumFireballs() const { return static_cast<int>(m_spriteFireballs.size()); }
    int NumShellBabies() const { return static_cast<int>(m_spriteShellBabies.size()); }
    // Null for an index out of the pool.
    XTurbanShellFireball* Fireball(int index) const;
    XTurbanShellBaby* ShellBaby(int index) const;
    Vector2 MuzzlePos() const;
    bool MoveFaster() const { return m_bMoveFaster; }
    float ShakeTimer() const { return m_shakeTimer; }
    float NextWait() const { return m_nextWait; }
    int NextAttackState() const { return m_nextAttackState; }
    int FireballCounter() const { return m_fireballCounter; }
    int FireballRainGapPosIndex() const { return m_fireballRainGapPosIndex; }
    float DesiredPosY() const { return m_desiredPosY; }
    int ShellBabyCounter() const { return m_shellBabyCounter; }

private:
    void _SpawnShellBaby(Vector2 spawnPos, float dirRot);
    int _FindAvailableFireball() const;
    bool _AllFireballsAvailable() const;
    void _CreateFireballUpwards(Vector2 pos);
    void _CreateFireballRain(int gapSpot);
    int _FindAvailableShellBaby() const;
    void UpdateShake(float deltaTime);

    void AttackStateEnter_Idle();
    void AttackStateUpdate_Idle(float deltaTime);
    void AttackStateUpdate_MoveToShoot(float deltaTime);
    void AttackStateEnter_Shoot();
    void AttackStateUpdate_Shoot(float deltaTime);
    void AttackStateEnter_RiseToHome();
    void AttackStateUpdate_RiseToHome(float deltaTime);
    void AttackStateEnter_Home();
    void AttackStateUpdate_Home(float deltaTime);
    void AttackStateExit_Home();
    void AttackStateEnter_Fall();
    void AttackStateUpdate_Fall(float deltaTime);

    // Zeros until filled. SHOOT reads one entry per rain row, at m_fireballRainGapPosIndex.
    std::array<int, NUM_GAP_POS> FIREBALLRAIN_GAP_POS{};
    std::unique_ptr<JSprite> m_spriteShellFront;
    std::unique_ptr<JSprite> m_spriteShellBack;
    std::unique_ptr<JSprite> m_spriteShade;
    std::unique_ptr<XTurbanShellCannon> m_spriteCannon;
    std::unique_ptr<XTurbanShellBody> m_spriteBody;
    std::vector<std::unique_ptr<XTurbanShellFireball>> m_spriteFireballs;
    std::vector<std::unique_ptr<XTurbanShellBaby>> m_spriteShellBabies;
    // Written by the IDLE script rows that name a speed and read by MOVE_TO_SHOOT; KEEP rows leave
    // the last choice standing.
    bool m_bMoveFaster = false;
    float m_shakeTimer = 0.0f;
    float m_nextWait = 0.0f;
    int m_nextAttackState = NONE;
    // Shared by two steps of SHOOT: shots left in the volley, then rows left in the rain. It is
    // reloaded between them.
    int m_fireballCounter = 0;
    // Stays within 0 to NUM_GAP_POS - 1 and is not reset per SHOOT, so the next rain goes on where
    // the last one stopped.
    int m_fireballRainGapPosIndex = 0;
    int m_refPointMuzzle = -1;
    float m_desiredPosY = 0.0f;
    // Babies still to come in the stream, counting down from 15; its remainder by 4 also picks the
    // angle of the next one.
    int m_shellBabyCounter = 0;
    // Start and end of the current glide, shared by RISE_TO_HOME and FALL. Each sets both on
    // entry, and FALL sets them again between the hop and the drop.
    Vector2 m_moveStartPos;
    Vector2 m_moveEndPos;
};
