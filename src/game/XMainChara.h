#pragma once
#include <ranges>
#include <vector>

#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

// STAND-IN until the hero is built: it flies in from the bottom edge over 3 s in START and then
// hovers in NORMAL (its body picture only), and keeps the collision list the Game scene fills for
// each stage. Tests put it into DEATH or DEAD with SetState. The hero's own work replaces this
// file.
class XMainChara : public JScreenObj {
public:
    enum STATE : int { HIDDEN = 0, START = 1, NORMAL = 2, DEATH = 3, DEAD = 4, TEST = 5 };

    static constexpr float START_POS_Y = -616.0f;
    static constexpr float NORMAL_POS_Y = -360.0f;
    static constexpr float START_DURATION = 3.0f;

    explicit XMainChara(JSceneManager* sceneManager);

    void Create() override;
    void Destroy() override;
    void Transform() override;
    void StateEnter() override;
    void StateUpdate(float deltaTime) override;

    void ResetForNewStage() { SetState(START, true); }
    void ProcessHit(JScreenObj* collidedObj);

    void ResetCollideCheckObjList() { m_collideCheckObjList.clear(); }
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

private:
    JSprite m_spriteBody;
    std::vector<JScreenObj*> m_collideCheckObjList;
    JScreenObj* m_lastHitScreenObj = nullptr;
};
