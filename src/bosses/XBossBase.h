#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "game/XGameLayers.h"
#include "game/XRangTarget.h"
#include "platform/Vector2.h"

class XBullet;
class XGameContext;

// What every boss shares: the life the HUD's boss bar reads, the two state levels (the boss state
// and, inside ATTACK, the boss's own attack states with an entry count each and a sub-state below
// them), the warning voices, the hit routing over an ordered part table, and the death show with
// its explosions, gems, camera shake, score and fade.
//
// A boss lists its piece slots in m_parts once, builds the pieces in Create, places them from its
// final position in Transform, updates them and then calls this Update, and routes hits through
// the part table it filled. Showing, fading, hit flashes and Destroy reach the listed pieces here.
// The boss object itself is no sprite.
class XBossBase : public JComposite<JScreenObj>, public XRangTarget {
public:
    enum STATE : int { HIDDEN = 0, WARNING = 1, DEATH = 2, ATTACK = 3 };

    // A circle of the boss's body the death show explodes in, relative to the boss's final
    // position; bigger circles get more of the explosions.
    struct JCircle {
        Vector2 pos;
        float radius = 0.0f;
        float area = 0.0f;
    };

    // What a hit on a part of the table does.
    enum class PART_ROLE {
        WEAK,      // the base hit: damage sound, life − power, hit flash
        ARMOUR,    // the no-damage sound only
        DELEGATE,  // the part's own handler
    };

    static constexpr const char* SPRITE_MANAGER = XGameLayers::GAMECHARA;
    static constexpr const char* SPRITE_MANAGER_HIT = XGameLayers::GAMECHARA_HIT;
    static constexpr int DRAWLAYER_BASE = XGameLayers::BOSS_MIN;
    static constexpr float DAMAGE_EFFECT_DURATION = 0.1f;
    static constexpr float DEATH_SHAKE_DURATION = 0.13333333f;
    static constexpr float DEATH_SHAKE_DISTANCE = 5.0f;
    static constexpr float DEATH_FADE_DURATION = 12.0f;
    static constexpr float MAX_DROPSTONEANGLE = 15.0f;
    static constexpr int BOSS_SCORE = 20000;

    static constexpr int NUM_WARNINGS = 3;
    static constexpr float WARNING_INTERVAL = 0.85f;
    static constexpr float DEATH_EXPLOSION_INTERVAL = 0.05f;
    static constexpr float DEATH_EXPLOSION_SCALE = 3.5f;
    static constexpr float DEATH_CAMERASHAKE_DURATION = 6.0f;
    static constexpr float DEATH_CAMERASHAKE_MAGNITUDE = 16.0f;
    static constexpr float DEATH_MUSIC_FADE = 0.5f;
    static constexpr float DEATH_SOUND_FADE = 0.5f;

    explicit XBossBase(JSceneManager* sceneManager);
    ~XBossBase() override;

    // --- Life cycle (a boss's Create ends in HIDDEN through a forced state change) ---
    void Create() override {}
    // The listed pieces go first, in their listed order.
    void Destroy() override;
    void Update(float deltaTime) override;
    void StateEnter() final;
    void StateExit() final;
    void StateUpdate(float deltaTime) final;

    // --- Hits ---
    // The base hit: the damage sound, life − the boomerangs' power (never below 0) and the hit
    // flash; nothing on a boss without life left. Always true. A boss routes its hits with
    // RouteHit and calls this for its weak parts.
    bool ProcessHit(XBoomerang& boomerang) override;
    JScreenObj& RangTargetObj() override { return *this; }

    // --- What a boss adds ---
    virtual void StartHitEffect(float effectDuration) { m_parts.StartHitEffect(effectDuration); }
    virtual void SetAlpha(float alpha) { m_parts.SetAlpha(alpha); }
    virtual void DeathBegin();
    virtual void DeathEnd();
    virtual void DeathUpdate(float deltaTime);
    virtual void AttackBegin() {}
    // Stops what the attacks may leave running and sets the attack state to -1.
    virtual void AttackEnd() {}
    virtual void AttackStateEnter() {}
    virtual void AttackStateExit() {}
    virtual void AttackStateUpdate(float /*deltaTime*/) {}

    // --- Attack states ---
    // Exit of the current attack state, entry count of the new one raised (re-entries count too),
    // sub-state 0 with its time 0, then its entry.
    void SetAttackState(int attackState);
    // The entry count of the current attack state.
    int StateCounter() const { return AttackStateCount(m_attackState); }
    // 0 for a state outside the boss's table.
    int AttackStateCount(int attackState) const;
    // A script's reset rule sets a count back.
    void SetAttackStateCount(int attackState, int count);
    // The third state level: a new sub-state starts with its time at 0.
    void SetSubState(int subState);

    // --- Explosion areas and gems of the death show ---
    void ResetExplosionAreas();
    void AddExplosionArea(Vector2 pos, float radius);
    // A random point of the areas, relative to the boss; (0, 0) without areas.
    Vector2 GenerateRandomExplosionPos() const;
    // The gem types, numDropStones[t] times type t, shuffled; their experience in TotalExp.
    void GenerateDropStoneList(std::span<const int> numDropStones);

    // --- Read by the HUD, the manager, the Game scene and tests ---
    const std::vector<XBullet*>& BulletRefList() const { return m_bulletRefList; }
    int Life() const { return m_life; }
    int IniLife() const { return m_iniLife; }
    // Tests and tools set the life directly (never below 0).
    void SetLife(int life) { m_life = life < 0 ? 0 : life; }
    int AttackState() const { return m_attackState; }
    int AttackStatePrev() const { return m_attackStatePrev; }
    float AttackStateTime() const { return m_attackStateTime; }
    int SubState() const { return m_subState; }
    float SubStateTime() const { return m_subStateTime; }
    int TotalExp() const { return m_totalExp; }
    int NumStones() const { return static_cast<int>(m_dropStoneList.size()); }
    const std::vector<int>& DropStoneList() const { return m_dropStoneList; }
    int ExplosionCounter() const { return m_explosionCounter; }
    int WarningCounter() const { return m_warningCounter; }
    const std::vector<JCircle>& ExplosionAreas() const { return m_explosionAreas; }
    float TotalExplosionArea() const { return m_totalExplosionArea; }
    // The part the last successful collision test found; null when none did.
    const JScreenObj* LastCollidedChildObj() const { return m_lastCollidedChildObj; }

protected:
    // The order of the table is the order of the collision test: the first part that touches
    // counts.
    void AddHitPart(JScreenObj* part, PART_ROLE role, XRangTarget* handler = nullptr);
    // Tests the parts in table order (shown parts only) and remembers the first that collides;
    // with none, the remembered part is cleared and the result is false.
    bool CheckHitParts(JScreenObj* screenObj);
    // Handles a hit by the role of the remembered part; a hit that found no part of the table
    // counts as armour.
    bool RouteHit(XBoomerang& boomerang);

    // The Game scene's context; null outside the Game scene (sounds, pools and the HUD are then
    // left out).
    XGameContext* Game() const { return m_gameRef; }
    void PlaySound(int audioIndex) const;
    void StopSound(int audioIndex) const;
    void FadeOutSound(int audioIndex, float duration) const;
    void SetSoundPitch(int audioIndex, float pitch) const;
    void ReportError(std::string_view text) const;

    std::vector<XBullet*> m_bulletRefList;
    JScreenObj* m_lastCollidedChildObj = nullptr;
    int m_life = -1;
    int m_iniLife = -1;
    std::vector<int> m_dropStoneList;
    int m_attackState = -1;
    int m_attackStatePrev = -1;
    float m_attackStateTime = 0.0f;
    int m_numAttackStates = 0;
    std::vector<int> m_attackStateCounter;
    int m_subState = -1;
    float m_subStateTime = 0.0f;
    float m_deathExpTimer = 0.0f;
    std::vector<JCircle> m_explosionAreas;
    float m_totalExplosionArea = 0.0f;
    int m_explosionCounter = 0;
    int m_totalExp = 0;
    int m_warningCounter = 0;
    float m_warningTimer = 0.0f;

private:
    struct HitPart {
        JScreenObj* part;
        PART_ROLE role;
        XRangTarget* handler;
    };

    void StateEnter_Hidden();
    void StateEnter_Warning();
    void StateEnter_Death();
    void StateEnter_Attack();
    void StateExit_Warning();
    void StateExit_Death();
    void StateExit_Attack();
    void StateUpdate_Warning(float deltaTime);
    void StateUpdate_Death(float deltaTime);
    void StateUpdate_Attack(float deltaTime);
    // One death explosion, and a gem with every second one where the mode drops gems.
    void DeathExplode();

    XGameContext* m_gameRef;
    std::vector<HitPart> m_hitPartList;
    PART_ROLE m_lastCollidedRole = PART_ROLE::ARMOUR;
    XRangTarget* m_lastCollidedHandler = nullptr;
};
