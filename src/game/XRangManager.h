#pragma once
#include <array>
#include <memory>
#include <ranges>
#include <vector>

#include "game/XRangTargetList.h"

class JSceneManager;
class XBoomerang;
class XRangTarget;

// The hero's eight boomerangs and the weapon they make: it turns the weapon status of the global
// state into power, speed, distance and size, decides which boomerang a tap throws, puts the owned
// ones back in hand when the hero re-enters, fades them out when the hero is hit, and keeps the
// list of targets the boomerangs can hit (rebuilt by the Game scene for every stage).
class XRangManager {
public:
    static constexpr int NUM_BOOMERANGS = 8;
    static constexpr float DEFAULT_DISTANCE = 440.0f;
    static constexpr float DEFAULT_SPEED = 700.0f;
    static constexpr float DISTANCE_STEP = 80.0f;
    // Indexed by a status level 0 to 4.
    static constexpr std::array<int, 5> STATUS_POWER{3, 4, 5, 6, 7};
    static constexpr std::array<float, 5> STATUS_SPEED{1.0f, 1.3f, 1.6f, 2.0f, 2.4f};
    static constexpr std::array<float, 5> STATUS_SIZESCALE{0.8f, 1.0f, 1.2f, 1.4f, 1.6f};

    explicit XRangManager(JSceneManager* sceneManager);
    ~XRangManager();
    XRangManager(const XRangManager&) = delete;
    XRangManager& operator=(const XRangManager&) = delete;

    void Create();
    void Destroy();
    void Update(float deltaTime);

    // Each value is read with its own status level.
    int Power() const;
    float Speed() const;
    float Distance() const;
    int Size() const;

    const std::vector<std::unique_ptr<XBoomerang>>& BoomerangList() const { return m_boomerangList; }
    XBoomerang* Boomerang(int index) const;

    // Pushes power and size to all boomerangs, those in flight included.
    void ResetStatus();
    bool IsBoomerangAvailable() const;
    void ThrowAvailableBoomerang();
    // The lowest index held in that hand, or -1.
    int GetNextAvailableBoomerangIndex(bool bLeft) const;
    void ResetToHold();
    void FadeOutAllBoomerangs();

    void ResetCollideCheckObjList() { m_collideCheckObjList.Clear(); }
    void AddToCollideCheckObjList(XRangTarget* target) { m_collideCheckObjList.Add(target); }
    template <std::ranges::range List>
    void AddToCollideCheckObjList(const List& list) {
        m_collideCheckObjList.AddAll(list);
    }
    template <std::ranges::range List>
    void AddToCollideCheckObjList(const List* list) {
        if (list) m_collideCheckObjList.AddAll(*list);
    }
    const XRangTargetList& CollideCheckObjList() const { return m_collideCheckObjList; }
    JSceneManager* SceneManager() const { return m_sceneManagerRef; }

    // A status level from the global state, kept to the tables (a level out of range is reported
    // once per read and taken as the nearest end).
    static int StatusLevel(int status);

private:
    JSceneManager* m_sceneManagerRef;
    std::vector<std::unique_ptr<XBoomerang>> m_boomerangList;
    XRangTargetList m_collideCheckObjList;
};
