#pragma once
#include <ranges>

#include "game/XRangTargetList.h"

class JSceneManager;
class XRangTarget;

// STAND-IN until the boomerangs are built: no boomerangs, the weapon values of the lowest levels,
// and the boomerangs' collision list the Game scene fills for each stage. The boomerang set's own
// work replaces this file.
class XRangManager {
public:
    static constexpr int NUM_BOOMERANGS = 8;

    explicit XRangManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

    void Create() {}
    void Destroy() { m_collideCheckObjList.Clear(); }
    void Update(float /*deltaTime*/) {}

    int Power() const { return 3; }
    float Speed() const { return 700.0f; }
    float Distance() const { return 440.0f; }
    int Size() const { return 0; }

    void ResetStatus() {}
    bool IsBoomerangAvailable() const { return false; }
    void ThrowAvailableBoomerang() {}
    void ResetToHold() {}
    void FadeOutAllBoomerangs() {}

    void ResetCollideCheckObjList() { m_collideCheckObjList.Clear(); }
    void AddToCollideCheckObjList(XRangTarget* target) { m_collideCheckObjList.Add(target); }
    template <std::ranges::range List>
    void AddToCollideCheckObjList(const List& list) {
        m_collideCheckObjList.AddAll(list);
    }
    const XRangTargetList& CollideCheckObjList() const { return m_collideCheckObjList; }
    JSceneManager* SceneManager() const { return m_sceneManagerRef; }

private:
    JSceneManager* m_sceneManagerRef;
    XRangTargetList m_collideCheckObjList;
};
