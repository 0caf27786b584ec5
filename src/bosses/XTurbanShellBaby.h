#pragma once
#include <memory>
#include <string>

#include "framework/JComposite.h"
#include "framework/JAnimSprite.h"
#include "framework/JSprite.h"

class XBoomerang;
class XBossTurbanShell;
class XGameContext;
class XParticle;

// A small shell the turban shell releases at home. It shoots out of the shell drawn behind it,
// slows to a cruise and roams around a point near the middle of the screen, hurting the hero on
// contact. It takes damage only once fully out (1.5 s) and not while knocked back; it gives no
// score and drops nothing.
class XTurbanShellBaby : public JComposite<JAnimSprite> {
public:
    enum STATE : int { HIDDEN = 0, ATTACK = 1, FLINCH = 2, DEATH = 3 };

    static constexpr float ANIM_DURATION = 0.45f;
    static constexpr float SPAWN_SPEED = 840.0f;
    static constexpr float MOVE_SPEED = 100.0f;
    static constexpr float MOVEROT_SPEED = 50.0f;
    static constexpr float RANDOM_POSY = -80.0f;
    static constexpr float RANDOM_RADIUS = 200.0f;
    static constexpr float RANDOM_DURATION_MIN = 2.0f;
    static constexpr float RANDOM_DURATION_MAX = 6.0f;
    static constexpr float FLINCH_DISTANCE = 140.0f;
    static constexpr float FLINCH_DURATION = 0.4f;
    static constexpr float DEATH_DISTANCE = 140.0f;
    static constexpr float DEATH_DURATION = 0.5f;
    static constexpr float SWAPSPRITE_DURATION = 0.5f;
    static constexpr float SPAWNHIDE_DURATION = 1.0f;

    static constexpr int LIFE = 7;
    static constexpr float DECELERATION = 420.0f;
    static constexpr float RANDOM_RADIUS_MIN = 50.0f;
    static constexpr float HIT_EFFECT_DURATION = 0.1f;
    // Knock-backs and the death flight bend halfway toward straight up.
    static constexpr float KNOCKBACK_ANGLE_SCALE = 0.5f;
    static constexpr float EXPLODE_RATIO = 0.7f;
    static constexpr float EXPLOSION_SCALE = 2.75f;
    static constexpr float EXPFLASH_SCALE = 1.8f;
    static constexpr Vector2 REFPOINT_FACE{8.0f, -20.0f};
    static constexpr int FACE_SEQUENCE_BLINK = 0;
    static constexpr int FACE_SEQUENCE_DEAD = 1;

    XTurbanShellBaby(XBossTurbanShell* boss, JSceneManager* sceneManager);
    ~XTurbanShellBaby() override;

    using JAnimSprite::CheckCollision;
    using JAnimSprite::Create;
    void Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void StartHitEffect(float effectDuration) override;
    using JAnimSprite::SetDrawLayer;
    void SetDrawLayer(int drawLayerBack, int drawLayerFront);
    bool CheckCollision(JScreenObj* screenObj) override;
    // Always true.
    bool ProcessHit(XBoomerang& boomerang);

    void StateEnter() override;
    void StateExit() override;
    void StateUpdate(float deltaTime) override;

    // Still drawn behind the shell, without its face, or knocked back: hits do no damage.
    bool IsInsideShell() const;
    bool IsAvailable() const { return m_state == HIDDEN; }
    // Released from HIDDEN only; dirRot is the heading it shoots out along.
    void Spawn(Vector2 spawnPos, float dirRot);
    // The boss's death: gone in an explosion at once, in ATTACK or FLINCH only.
    void Explode();
    // A point around (0, RANDOM_POSY), 50 to 200 px away.
    static Vector2 GetRandomPos();
    // The direction at scale times the angle of sourceDir, angles from straight up in (-180, 180].
    static Vector2 _ScaleDirAngle(Vector2 sourceDir, float scale);
    // The unit direction from one point to another; straight up where they coincide.
    static Vector2 DirTo(Vector2 from, Vector2 to);

    int Life() const { return m_life; }
    int IniLife() const { return m_iniLife; }
    float MoveRot() const { return m_moveRot; }
    float MoveSpeed() const { return m_moveSpeed; }
    Vector2 MoveTargetPos() const { return m_moveTargetPos; }
    float SwapSpriteTimer() const { return m_swapSpriteTimer; }
    float SpawnHideTimer() const { return m_spawnHideTimer; }
    JSprite* SpawnSprite() const { return m_spriteSpawn.get(); }
    JAnimSprite* Face() const { return m_spriteFace.get(); }

private:
    void StateEnter_Hidden();
    void StateEnter_Attack();
    void StateEnter_Flinch();
    void StateEnter_Death();
    void StateUpdate_Attack(float deltaTime);
    void StateUpdate_Flinch(float deltaTime);
    void StateUpdate_Death();
    // Away from the last boomerang that hit, or up without one.
    Vector2 AwayFromLastHit() const;
    void PlaySound(int audioIndex) const;
    void CreateBurst();

    XGameContext* m_gameRef;
    std::unique_ptr<JSprite> m_spriteSpawn;
    std::unique_ptr<JAnimSprite> m_spriteFace;
    int m_life = -1;
    int m_iniLife = -1;
    float m_moveRot = 0.0f;
    float m_flinchRot = 0.0f;
    Vector2 m_moveTargetPos;
    Vector2 m_moveStartPos;
    Vector2 m_moveEndPos;
    Vector2 m_deathMoveDir;
    float m_randomTimer = 0.0f;
    float m_moveSpeed = 0.0f;
    float m_swapSpriteTimer = 0.0f;
    float m_spawnHideTimer = 0.0f;
    int m_refPointFace = -1;
    // Read by the flinch and the death flight that follow the hit; the scene's boomerangs outlive
    // the baby, and the link goes with its return to HIDDEN.
    const XBoomerang* m_lastHitBoomerang = nullptr;
    bool m_bDeathBurst = false;
    // Pooled particles of the Game scene, which outlive the baby; dropped once they are hidden.
    XParticle* m_explosionRef = nullptr;
    XParticle* m_expFlashRef = nullptr;
};
