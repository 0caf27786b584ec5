#pragma once
#include <memory>
#include <vector>

#include "game/XBulletDrop.h"
#include "game/XBulletFireball.h"
#include "game/XBulletLaser.h"
#include "game/XBulletSmall.h"
#include "game/XBulletTrail.h"
#include "platform/Vector2.h"

class JSceneManager;

// The five fixed pools of enemy bullets of the Game scene, built once at its start. A hand-out
// takes a free (hidden) bullet of its pool, or gives null with a report when every one is flying;
// the search goes on from where the last one stopped, so two hand-outs from an idle pool give
// neighbours. The pool lists go into the hero's collision list.
class XBulletManager {
public:
    static constexpr int NUM_DROP = 10;
    static constexpr int NUM_LASER = 10;
    static constexpr int NUM_SMALL_FRONT = 60;
    static constexpr int NUM_TRAIL = 20;
    static constexpr int NUM_FIREBALL = 20;

    explicit XBulletManager(JSceneManager* sceneManager);
    ~XBulletManager();
    XBulletManager(const XBulletManager&) = delete;
    XBulletManager& operator=(const XBulletManager&) = delete;

    // Builds the five pools, every bullet hidden.
    void Create();
    // Destroys every bullet and empties the pools.
    void Destroy();
    // Drop, laser, small front, trail and fireball pools, in this order.
    void Update(float deltaTime);
    // Hides every bullet for a new play-through; lasers go back to HIDDEN so that they can be
    // handed out again. The pool indexes stay.
    void Reset();

    // Angles in degrees (0 up, counter-clockwise), speeds in px/s. Each returns null when its pool
    // has no free bullet; the caller goes on without it.
    XBulletDrop* CreateDrop(Vector2 pos, float speed);
    // pos is the muzzle; the beam grows down to length. Null also, with a report, for a speed not
    // above 0 or a length that is negative or not finite: such a beam would never end.
    XBulletLaser* CreateLaser(Vector2 pos, float speed, float length, float scaleX);
    XBulletSmall* CreateSmallFront(XBulletSmall::TYPE type, Vector2 pos, float angle, float speed);
    XBulletTrail* CreateTrail(XBulletTrail::TYPE type, Vector2 pos, float angle, float speed);
    // Flies distance px along angle in 0.5 s.
    XBulletFireball* CreateFireball(Vector2 pos, float angle, float distance);

    // Drop bullets shown now (0 to NUM_DROP).
    int NumDropUsed() const;

    const std::vector<XBulletDrop*>& DropList() const { return m_drop.list; }
    const std::vector<XBulletLaser*>& LaserList() const { return m_laser.list; }
    const std::vector<XBulletSmall*>& SmallFrontList() const { return m_smallFront.list; }
    const std::vector<XBulletTrail*>& TrailList() const { return m_trail.list; }
    const std::vector<XBulletFireball*>& FireballList() const { return m_fireball.list; }

    // Where each pool's next search starts (for tests and tools).
    int DropIndex() const { return m_drop.index; }
    int LaserIndex() const { return m_laser.index; }
    int SmallFrontIndex() const { return m_smallFront.index; }
    int TrailIndex() const { return m_trail.index; }
    int FireballIndex() const { return m_fireball.index; }

private:
    template <class T>
    struct Pool {
        int index = 0;
        std::vector<std::unique_ptr<T>> owned;
        // The same bullets, for the hero's collision list.
        std::vector<T*> list;
    };

    // Per bullet: the constructor, Create in layer, and the draw layer firstDrawLayer + i unless
    // it is negative.
    template <class T>
    void Build(Pool<T>& pool, int count, const char* layer, int firstDrawLayer);
    // The first free bullet from the pool's index on, or null with the pool's report.
    template <class T>
    T* FindFree(Pool<T>& pool, const char* message);
    template <class T>
    static void DestroyPool(Pool<T>& pool);

    JSceneManager* m_sceneManagerRef;
    Pool<XBulletDrop> m_drop;
    Pool<XBulletLaser> m_laser;
    Pool<XBulletSmall> m_smallFront;
    Pool<XBulletTrail> m_trail;
    Pool<XBulletFireball> m_fireball;
};
