#pragma once
#include <ranges>
#include <vector>

#include "framework/JAnimSprite.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"
#include "platform/Color.h"

class XStone;

// The hero: it hovers at a fixed height near the bottom of the play area, slides with the touch
// strip's drag, throws a boomerang on each tap, collects gems and hearts, and loses a heart when
// anything in its collision list touches it. Hit, it falls off the screen and flies back in,
// invincible for a while, as long as hearts remain; with none left it ends in DEAD.
class XMainChara : public JScreenObj {
public:
    enum STATE : int { HIDDEN = 0, START = 1, NORMAL = 2, DEATH = 3, DEAD = 4, TEST = 5 };

    static constexpr const char* SPRITE_MANAGER = "SpriteManager_GameChara";
    static constexpr const char* SPRITE_MANAGER_HIT = "SpriteManager_GameCharaHit";
    static constexpr float POSY_BASE = -360.0f;
    static constexpr float POSY_START = -616.0f;
    static constexpr float POSY_OFFSET = 3.0f;
    static constexpr float ANIM_DURATION = 0.5f;
    static constexpr float ANIM_DURATION_FALL = 0.25f;
    static constexpr float START_DURATION = 3.0f;
    static constexpr float DAMAGE_EFFECT_DURATION = 0.2f;
    static constexpr float INVINCIBLE_DURATION = 6.0f;
    static constexpr float INVINCIBLE_BLINK = 0.125f;
    static constexpr float DEATH_MOVE_SPEED = 600.0f;
    static constexpr float DEATH_MOVE_ANGLE = 25.0f;
    static constexpr float GRAVITY = 600.0f;
    static constexpr float DEATH_ROT_SPEED = 900.0f;
    static constexpr float DEATH_ROT_DECCEL = 360.0f;
    static constexpr float CONTROL_SENSITIVITY = 1.6f;
    static constexpr float MAGNET_RADIUS = 100.0f;
    // How far inside the viewport's side edges the hero's centre stays.
    static constexpr float EDGE_MARGIN = 18.0f;
    static constexpr float CRITICAL_FLASH_SCALE = 2.2f;
    static constexpr float DEATH_MUSIC_FADE = 0.5f;
    static constexpr float DEATH_SOUND_WAIT = 0.2f;

    explicit XMainChara(JSceneManager* sceneManager);
    ~XMainChara() override;

    using JScreenObj::Create;
    using JScreenObj::SetPos;
    using JScreenObj::SetRotation;
    using JScreenObj::SetRotationOffset;
    using JScreenObj::SetScale;
    using JScreenObj::SetScaleOffset;
    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    // x is kept within the viewport's sides (less EDGE_MARGIN); every move goes through here.
    void SetPos(float posX, float posY) override;
    void SetScale(float scaleX, float scaleY) override;
    void SetScaleOffset(float scaleOffsetX, float scaleOffsetY) override;
    void SetRotation(float rot) override;
    void SetRotationOffset(float rotOffset) override;
    void Show(bool bShow) override;
    void StateEnter() override;
    void StateExit() override;
    void StateUpdate(float deltaTime) override;

    void SetAlpha(float alpha);
    void SetColor(float R, float G, float B);
    void SetColor(Color color) { SetColor(color.r, color.g, color.b); }
    void StartHitEffect(float effectDuration);
    void PlayAnim(int animIndex, bool bRepeat, bool bRestart, float animTimeOffset);

    void ResetForNewStage() { SetState(START, true); }
    void ProcessHit(JScreenObj* collidedObj);
    void ProcessPickStone(XStone* stone);
    void ProcessLevelUp();

    // Emptied when the Game scene rebuilds the stage, together with the last hit object (the
    // objects of the old stage are gone by then).
    void ResetCollideCheckObjList();
    void AddToCollideCheckObjList(JScreenObj* obj) {
        if (obj) m_collideCheckObjList.push_back(obj);
    }
    // Any list of enemies or bullets, by pointer or owning pointer; a null list is ignored.
    template <std::ranges::range List>
    void AddToCollideCheckObjList(const List* list) {
        if (!list) return;
        for (const auto& obj : *list) AddToCollideCheckObjList(&*obj);
    }
    template <std::ranges::range List>
    void AddToCollideCheckObjList(const List& list) {
        AddToCollideCheckObjList(&list);
    }
    const std::vector<JScreenObj*>& CollideCheckObjList() const { return m_collideCheckObjList; }

    // The invisible circle of MAGNET_RADIUS the gems are caught by.
    JScreenObj* CollisionObjForGems() { return &m_collisionObjForGems; }
    float InvincibleTimer() const { return m_invincibleTimer; }
    Vector2 DeathMoveVector() const { return m_deathMoveVector; }
    float DeathRotSpeed() const { return m_deathRotSpeed; }
    const JScreenObj* LastHitScreenObj() const { return m_lastHitScreenObj; }
    const JSprite& SpriteBody() const { return m_spriteBody; }
    const JAnimSprite& SpriteEars() const { return m_spriteEars; }
    const JAnimSprite& SpriteTail() const { return m_spriteTail; }

private:
    void UpdateNormal();
    void UpdateDeath(float deltaTime);
    void EnterDeath();
    template <class F>
    void ForEachSprite(F&& f);

    JSprite m_spriteBody;
    JAnimSprite m_spriteEars;
    JAnimSprite m_spriteTail;
    JScreenObj* m_lastHitScreenObj = nullptr;
    float m_invincibleTimer = 0.0f;
    Vector2 m_deathMoveVector;
    float m_deathRotSpeed = 0.0f;
    JScreenObj m_collisionObjForGems;
    std::vector<JScreenObj*> m_collideCheckObjList;
    // Reused by every swept move so that flying allocates nothing per frame.
    std::vector<JScreenObj*> m_hitObjs;
};
