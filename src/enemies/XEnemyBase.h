#pragma once
#include <array>
#include <memory>
#include <vector>

#include "enemies/XEnemyKind.h"
#include "enemies/XEnemyLifeBar.h"
#include "enemies/XEnemyPartList.h"
#include "framework/JAnimSprite.h"
#include "framework/JSpline.h"
#include "game/XRangTarget.h"
#include "platform/Vector2.h"

class XEnemyInfo;
class XEnemyManager;
class XEpisodeInfo;
class XFormationInfo;
class XGameContext;
class XParticle;

// Base of every enemy of a stage, made from one enemy slot when the stage is built and living
// until the next stage is built. It owns the main state machine (STATE) with the entry along the
// slot's path, the formation life of home enemies (home chase with the common bob, drop bullets,
// rest, back home), hits, flinch, the death show and its rewards, and the attack sub-state
// machine that each kind fills in through the three DoAttackState operations.
//
// It reaches the Game scene through XGameContext, looked up once when it is made, and the stage's
// formation life (the common bob, the number of attackers) through the enemy manager that made
// it; it never knows the scene's manager.
class XEnemyBase : public JAnimSprite, public XRangTarget {
public:
    enum STATE : int {
        HIDDEN = 0,
        STANDBY = 1,
        ENTRY = 2,
        HOME = 3,
        REST = 4,
        BACKHOME = 5,
        DEATH = 6,
        FLINCH = 7,
        ATTACK = 8,
        TEST = 9,
    };
    static constexpr int ATTACKSTATE_NONE = -1;
    static constexpr int MAX_ATTACKSTATES = 8;

    static constexpr int MINIMUM_SPLINE_NODES = 15;
    static constexpr float FLINCH_DISTANCE = 120.0f;
    static constexpr float FLINCH_DURATION = 0.35f;
    static constexpr float DEATH_DISTANCE = 120.0f;
    static constexpr float DEATH_DURATION = 0.5f;
    static constexpr float DAMAGE_EFFECT_DURATION = 0.1f;
    // A boomerang on its way back hits this much harder.
    static constexpr int RETURN_EXTRA_DAMAGE = 2;
    static constexpr float HOME_MOVE_SPEED = 200.0f;
    // A home enemy starts this far beyond its home point, on the line from APPROACH_ORIGIN.
    static constexpr float HOME_ENTRY_DISTANCE = 560.0f;
    static constexpr Vector2 APPROACH_ORIGIN{0.0f, 40.0f};
    static constexpr float ENTRY_MIDPOINT_OFFSET = 120.0f;
    static constexpr float BACKHOME_MIDPOINT_OFFSET = -160.0f;
    static constexpr float LIFEBAR_OFFSET_Y = 40.0f;
    static constexpr float MOVE_LIMIT_X = 336.0f;
    static constexpr float HERO_TOUCH_BASE_Y = -357.0f;
    // Rewards start at this ratio of the death show.
    static constexpr float DEATH_EXPLODE_RATIO = 0.6f;
    static constexpr int ATTACK_KILL_BONUS = 50;
    static constexpr int WIPEOUT_BONUS_PER_SLOT = 100;
    static constexpr float STONE_GAP_TOTAL = 0.75f;
    static constexpr float STONE_GAP_MAX = 0.2f;
    static constexpr float STONE_FAN_STEP = 3.0f;
    static constexpr int ENTRY_SAMPLES_PER_SEGMENT = 5;

    // kindType names the row of the kind table the enemy is built from (XEnemyKind::Of).
    XEnemyBase(JSceneManager* sceneManager, ENEMYTYPE kindType);
    ~XEnemyBase() override;

    using JAnimSprite::CheckCollision;
    using JAnimSprite::Create;

    // --- Life cycle ---
    // Layers, sprite and life bar.
    void Create() override;
    // The path for the slot, the kind's row and what the kind adds to it (CreateExtras); ends in
    // HIDDEN. The manager is the one whose stage the enemy plays in (null: none, so it never
    // leaves REST for an attack and its home point does not bob).
    virtual void CreateEnemy(XEnemyInfo* enemyInfo, const XEnemyManager* manager);
    void Destroy() override;
    // Sprite update; then, unless HIDDEN, the life bar, the transform and the death test.
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;
    // Never in HIDDEN, STANDBY or DEATH.
    bool CheckCollision(JScreenObj* screenObj) override;

    // --- Sprite operations, forwarded to the parts ---
    void StartHitEffect(float effectDuration) override;
    void SetAlpha(float alpha) override;
    void SetColor(float R, float G, float B) override;
    void SetDrawLayer(int drawLayer) override;
    void PlayAnim(int animIndex, bool bRepeat, bool bRestart, float animTimeOffset) override;

    // --- Hits ---
    bool ProcessHit(XBoomerang& boomerang) override;
    JScreenObj& RangTargetObj() override { return *this; }

    // --- States ---
    void StateEnter() override;
    void StateExit() override;
    void StateUpdate(float deltaTime) override;
    void StartEntry() { SetState(ENTRY, true); }
    void StartAttack() { SetState(ATTACK, true); }
    void SetAttackState(int attackState);

    // --- Helpers for the kinds ---
    bool CanMoveRight(float moveDist) const { return m_pos.x + moveDist <= MOVE_LIMIT_X; }
    bool CanMoveLeft(float moveDist) const { return m_pos.x - moveDist >= -MOVE_LIMIT_X; }
    // A coin flip where both sides have room, else the side that has.
    bool RandomMoveRight(float moveDist) const;
    // The height below which the enemy is low enough to touch the hero.
    float TouchHeroPosYLimit(float extraMargin) const;
    // A downward angle minAngle..maxAngle off straight down, on the hero's side.
    float RotToHero(Vector2 sourcePos, float minAngle, float maxAngle) const;
    static Vector2 GenerateMidPoint(Vector2 pos0, Vector2 pos1, float offsetMax);
    // The away-from-the-boomerang direction of flinch and death: its angle clamped to the upper
    // half and halved; straight up when the boomerang sits exactly on the enemy.
    static Vector2 KnockBackDir(Vector2 enemyPos, Vector2 rangPos);
    void ProcessBulletTimer(float deltaTime);

    // --- Rewards ---
    void GenerateDropStoneList(const std::array<int, XEnemyKind::NUM_STONETYPES>& numDropStones);
    static bool CheckFormationWipedOut(const XFormationInfo* formationInfo);
    static int FindFormationWipedOutBonus(const XFormationInfo* formationInfo);

    // --- Read-only properties ---
    int Life() const { return m_life; }
    int IniLife() const { return m_iniLife; }
    int Score() const { return m_score; }
    int TotalExp() const { return m_totalExp; }
    int AttackState() const { return m_attackState; }
    float AttackStateTime() const { return m_attackStateTime; }
    XEnemyInfo* EnemyInfo() const { return m_enemyInfoRef; }
    bool KilledByPlayer() const { return m_bKilledByPlayer; }
    bool KilledDuringAttack() const { return m_bKilledDuringAttack; }
    bool DropHeart() const { return m_bDropHeart; }
    const std::vector<int>& DropStoneList() const { return m_dropStoneList; }
    Vector2 HomePos() const { return m_homePos; }
    float EntryDelay() const { return m_entryDelay; }
    float EntryDuration() const { return m_entryDuration; }
    float RestDuration() const { return m_restDuration; }
    float NextBulletTimer() const { return m_nextBulletTimer; }
    Vector2 DeathMoveDir() const { return m_deathMoveDir; }
    bool IsFlyAway() const;
    ENEMYTYPE Type() const { return m_kind ? m_kind->type : ENEMYTYPE::NONE; }
    const XEnemyLifeBar* LifeBar() const { return m_lifeBar.get(); }
    const XEnemyPartList& Parts() const { return m_parts; }
    XEnemyPartList& Parts() { return m_parts; }
    JSpline& PathSpline() { return m_pathSpline; }
    XEpisodeInfo* EpisodeInfo() const;
    // The Game scene's context; null outside the Game scene (sounds, pools, the hero and the HUD
    // are then left out).
    XGameContext* Game() const { return m_gameRef; }

protected:
    // Size, frames, sequences, parts, shapes, life, score and gems from the kind's row.
    void ApplyKind(const XEnemyKind& kind);
    // What a kind builds beyond its row, once the row is applied and before the first Transform.
    virtual void CreateExtras() {}
    bool HasAnimSequence(int animIndex) const { return animIndex >= 0 && animIndex < GetNumAnimSequences(); }

    virtual void AttackBegin();
    virtual void AttackEnd();
    virtual void AttackUpdate(float deltaTime);
    virtual void StateEnter_StandBy();
    virtual void StateExit_StandBy() {}
    virtual void StateUpdate_StandBy(float /*deltaTime*/) {}
    virtual void StateEnter_Home();
    virtual void StateExit_Home() {}
    virtual void StateUpdate_Home(float deltaTime);
    // The kind's attack states 0..7 (nothing in the base).
    virtual void DoAttackStateEnter(int /*attackState*/) {}
    virtual void DoAttackStateExit(int /*attackState*/) {}
    virtual void DoAttackStateUpdate(int /*attackState*/, float /*deltaTime*/) {}
    void AttackStateEnter();
    void AttackStateExit();
    void AttackStateUpdate(float deltaTime);

    const XEnemyManager* Manager() const { return m_managerRef; }

    int m_life = -1;
    int m_iniLife = -1;
    int m_score = 0;
    std::vector<int> m_dropStoneList;
    bool m_bDropHeart = false;
    JSpline m_pathSpline;
    int m_attackState = ATTACKSTATE_NONE;
    float m_attackStateTime = 0.0f;
    XEnemyInfo* m_enemyInfoRef = nullptr;
    Vector2 m_lastHitRangPos;
    Vector2 m_homePos;
    std::unique_ptr<XEnemyLifeBar> m_lifeBar;
    float m_entryDelay = 0.0f;
    float m_entryDuration = 0.0f;
    float m_restDuration = 0.0f;
    Vector2 m_deathMoveDir;
    Vector2 m_moveStartPos;
    Vector2 m_moveEndPos;
    float m_backHomeDuration = 0.0f;
    XParticle* m_explosionRef = nullptr;
    XParticle* m_expFlashRef = nullptr;
    int m_totalExp = 0;
    float m_nextBulletTimer = 0.0f;
    bool m_bKilledDuringAttack = false;
    bool m_bKilledByPlayer = false;
    bool m_bExploded = false;
    const XEnemyKind* m_kind = nullptr;
    XEnemyPartList m_parts;

private:
    void CreateEntryPath(XEnemyInfo* enemyInfo);
    void StateEnter_Entry();
    void StateUpdate_Entry(float deltaTime);
    void StateEnter_Rest();
    void StateUpdate_Rest(float deltaTime);
    void StateEnter_BackHome();
    void StateUpdate_BackHome(float deltaTime);
    void StateEnter_Flinch();
    void StateUpdate_Flinch(float deltaTime);
    void StateEnter_Death();
    void StateUpdate_Death(float deltaTime);
    void StateEnter_Test();
    // Toward the home point with the common bob, then the bullet clock.
    void HomeChase(float deltaTime);
    void GiveRewards();
    void DropStones(Vector2 pos);
    // A ratio that a path of no length or no time reaches at once.
    static float SafeRatio(float time, float duration) { return duration > 0.0f ? time / duration : 1.0f; }

    XGameContext* m_gameRef;
    ENEMYTYPE m_kindType;
    const XEnemyManager* m_managerRef = nullptr;
};
