/*
 * Owns the enemy bullets and hands them out again and again without allocating during play. Create
 * builds the pools; each Create function for a single bullet then finds a hidden one and calls its
 * Start, which shows it. Nobody gives a bullet back: it hides itself during Update, and the next
 * search sees that. The shown flag is therefore the one record of whether a bullet is in use.
 */
#include "game/XBulletManager.h"

#include <cmath>

#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameLayers.h"

namespace {
// Any negative value would do; it leaves a bullet on the layer its own Create gave it.
constexpr int NO_DRAW_LAYER = -1;
// The pools take neighbouring ranges from BULLET_MIN on: drops +0 to +9, lasers +10 to +19, trails
// +20 to +39.
constexpr int DROP_DRAW_LAYER = XGameLayers::BULLET_MIN;
constexpr int LASER_DRAW_LAYER = DROP_DRAW_LAYER + XBulletManager::NUM_DROP;
constexpr int TRAIL_DRAW_LAYER = LASER_DRAW_LAYER + XBulletManager::NUM_LASER;
// Stops the build when a pool's size changes without its layer range, which would make bullets
// share layers with other things or leave a gap.
static_assert(TRAIL_DRAW_LAYER + XBulletManager::NUM_TRAIL - 1 == XGameLayers::BULLET_MAX);
static_assert(XGameLayers::SMALLBULLET_MIN + XBulletManager::NUM_SMALL_FRONT - 1 == XGameLayers::SMALLBULLET_MAX);
}  // namespace

XBulletManager::XBulletManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

// Does no harm after an explicit Destroy, as the pools are empty by then.
XBulletManager::~XBulletManager() { Destroy(); }

template <class T>
void XBulletManager::Build(Pool<T>& pool, int count, const char* layer, int firstDrawLayer) {
    pool.owned.reserve(static_cast<size_t>(count));
    pool.list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto bullet = std::make_unique<T>(m_sceneManagerRef);
        bullet->Create(layer);
        // One layer per bullet gives overlapping bullets a fixed order. It has to follow Create,
        // which sets up the sprite.
        if (firstDrawLayer != NO_DRAW_LAYER) bullet->SetDrawLayer(firstDrawLayer + i);
        // The plain pointer is taken before the move below empties the unique_ptr.
        pool.list.push_back(bullet.get());
        pool.owned.push_back(std::move(bullet));
    }
}

void XBulletManager::Create() {
    // A second Create would leave the first set of bullets flying unseen by the pools.
    Destroy();
    Build(m_drop, NUM_DROP, XGameLayers::GAMECHARA, DROP_DRAW_LAYER);
    Build(m_laser, NUM_LASER, XGameLayers::GAMECHARA, LASER_DRAW_LAYER);
    Build(m_smallFront, NUM_SMALL_FRONT, XGameLayers::GAMECHARA, XGameLayers::SMALLBULLET_MIN);
    Build(m_trail, NUM_TRAIL, XGameLayers::GAMECHARA, TRAIL_DRAW_LAYER);
    Build(m_fireball, NUM_FIREBALL, XGameLayers::PARTICLE_BACK, NO_DRAW_LAYER);
}

// The pool's index is kept. It stays in range because Create rebuilds each pool with the same
// fixed count.
template <class T>
void XBulletManager::DestroyPool(Pool<T>& pool) {
    pool.list.clear();
    for (auto& bullet : pool.owned) bullet->Destroy();
    pool.owned.clear();
}

void XBulletManager::Destroy() {
    DestroyPool(m_drop);
    DestroyPool(m_laser);
    DestroyPool(m_smallFront);
    DestroyPool(m_trail);
    DestroyPool(m_fireball);
}

// Hidden bullets are updated as well; each class decides for itself what to skip.
void XBulletManager::Update(float deltaTime) {
    for (XBulletDrop* bullet : m_drop.list) bullet->Update(deltaTime);
    for (XBulletLaser* bullet : m_laser.list) bullet->Update(deltaTime);
    for (XBulletSmall* bullet : m_smallFront.list) bullet->Update(deltaTime);
    for (XBulletTrail* bullet : m_trail.list) bullet->Update(deltaTime);
    for (XBulletFireball* bullet : m_fireball.list) bullet->Update(deltaTime);
}

void XBulletManager::Reset() {
    const auto hide = [](auto& list) {
        for (auto* bullet : list) {
            bullet->Show(false);
            bullet->Transform();
        }
    };
    hide(m_drop.list);
    // A beam caught growing or falling would otherwise stay out of HIDDEN while hidden, and the
    // next owner to be handed it would fire a beam that never shows and never hits.
    for (XBulletLaser* laser : m_laser.list) laser->SetState(XBulletLaser::HIDDEN, true);
    hide(m_smallFront.list);
    hide(m_trail.list);
    hide(m_fireball.list);
}

// The index stays on the bullet returned, so the caller has to show it or the next call would
// return it again. With index 3 and bullets 3 and 4 flying, this returns 5 and leaves the index at
// 5; once 5 is shown, the next search moves on to 6 by itself. When every bullet flies, the index
// has gone full circle back to where it began. An empty pool skips the loop and gives null.
template <class T>
T* XBulletManager::FindFree(Pool<T>& pool, const char* message) {
    const int count = static_cast<int>(pool.list.size());
    for (int i = 0; i < count; ++i) {
        T* bullet = pool.list[static_cast<size_t>(pool.index)];
        if (!bullet->Shown()) return bullet;
        pool.index = (pool.index + 1) % count;
    }
    if (m_sceneManagerRef)
        m_sceneManagerRef->DebugOutput(message);
    else
        JTools::Log(message);
    return nullptr;
}

XBulletDrop* XBulletManager::CreateDrop(Vector2 pos, float speed) {
    XBulletDrop* bullet = FindFree(m_drop, "[ERROR] No available XBulletDrop");
    if (bullet) bullet->Start(pos, speed);
    return bullet;
}

XBulletLaser* XBulletManager::CreateLaser(Vector2 pos, float speed, float length, float scaleX) {
    // The negated comparisons also refuse not-a-number, and isfinite refuses infinity, which would
    // pass them. A length of 0 is allowed: such a beam starts to drop at its first update. Testing
    // before the search leaves the pool's index alone.
    if (!(speed > 0.0f) || !std::isfinite(speed) || !(length >= 0.0f) || !std::isfinite(length)) {
        const char* message =
            "[ERROR] XBulletLaser: a beam needs a speed above 0 and a finite length of 0 or more; none fired";
        if (m_sceneManagerRef)
            m_sceneManagerRef->DebugOutput(message);
        else
            JTools::Log(message);
        return nullptr;
    }
    XBulletLaser* bullet = FindFree(m_laser, "[ERROR] No available XBulletLaser");
    if (bullet) bullet->Start(pos, speed, length, scaleX);
    return bullet;
}

XBulletSmall* XBulletManager::CreateSmallFront(XBulletSmall::TYPE type, Vector2 pos, float angle, float speed) {
    XBulletSmall* bullet = FindFree(m_smallFront, "[ERROR] No available XBulletSmall (Front)");
    if (bullet) bullet->Start(type, pos, angle, speed);
    return bullet;
}

// A trail bullet that has left the play area still counts as flying until its last puff is gone,
// so it holds its place longer than a small one.
XBulletTrail* XBulletManager::CreateTrail(XBulletTrail::TYPE type, Vector2 pos, float angle, float speed) {
    XBulletTrail* bullet = FindFree(m_trail, "[ERROR] No available XBulletTrail");
    if (bullet) bullet->Start(type, pos, angle, speed);
    return bullet;
}

XBulletFireball* XBulletManager::CreateFireball(Vector2 pos, float angle, float distance) {
    XBulletFireball* bullet = FindFree(m_fireball, "[ERROR] No available XBulletFireball");
    if (bullet) bullet->Start(pos, angle, distance);
    return bullet;
}

int XBulletManager::NumDropUsed() const {
    int used = 0;
    for (const XBulletDrop* bullet : m_drop.list)
        if (bullet->Shown()) ++used;
    return used;
}
