/*
 * Flies a spinning bullet with a glow around it and a ring of puffs that it leaves behind. While
 * inside the play area it moves and starts a puff at regular intervals; once outside it stops and
 * waits for the puffs to fade before it hides and becomes free. The puffs stay where they were
 * started and run on their own clocks, but the bullet has to update them.
 */
#include "game/XBulletTrail.h"

#include "AtlasLayout.h"
#include "framework/JTools.h"
#include "game/XGameLayers.h"

// ---- XTrail ----

void XBulletTrail::XTrail::Create(const std::string& spriteManagerName) {
    JSprite::Create(spriteManagerName);
    SetSize(SIZE, SIZE);
    XBullet::SetupFrames(*this, Atlas::Particle::BulletTrailPuff);
    SetUVFrameIndex(0, true);
    SetColor(TRAIL_COLOR);
    Show(false);
    Transform();
}

void XBulletTrail::XTrail::Start(Vector2 pos) {
    SetPos(pos);
    SetAlpha(1.0f);
    SetScale(1.0f);
    Show(true);
    Transform();
    // The fade is worked out from this time, so a reused puff would otherwise start already faded.
    m_stateTime = 0.0f;
}

void XBulletTrail::XTrail::Update(float deltaTime) {
    JSprite::Update(deltaTime);
    if (!Shown()) return;
    // The clamp keeps the last step from overshooting to a negative alpha. Half way through, r is
    // 0.5 and so is the alpha.
    const float r = JTools::ClampF(m_stateTime / TRAIL_DURATION, 0.0f, 1.0f);
    SetAlpha(JTools::InterpolateLinear(1.0f, 0.0f, r));
    SetScale(JTools::InterpolateLinear(1.0f, END_SCALE, r));
    Transform();
    if (m_stateTime >= TRAIL_DURATION) Show(false);
}

// ---- XBulletTrail ----

XBulletTrail::XBulletTrail(JSceneManager* sceneManager)
    : XBullet(sceneManager),
      m_spriteTrails{XTrail(sceneManager), XTrail(sceneManager), XTrail(sceneManager), XTrail(sceneManager)},
      m_spriteColona(sceneManager) {}

void XBulletTrail::Create(const std::string& spriteManagerName) {
    XBullet::Create(spriteManagerName);
    XBulletSmall::SetupBody(*this);
    AddCollideCircle(Vector2(), COLLIDE_RADIUS);

    m_spriteColona.Create(XGameLayers::PARTICLE_BACK);
    m_spriteColona.SetSize(COLONA_SIZE, COLONA_SIZE);
    SetupFrames(m_spriteColona, Atlas::Particle::BulletTrailGlow);
    m_spriteColona.SetUVFrameIndex(0, true);
    m_spriteColona.SetColor(TRAIL_COLOR);
    for (XTrail& trail : m_spriteTrails) trail.Create(XGameLayers::PARTICLE_BACK);
    m_trailSpawnDuration = TRAIL_SPAWN_DURATION;

    Show(false);
    Transform();
}

void XBulletTrail::Destroy() {
    for (XTrail& trail : m_spriteTrails) trail.Destroy();
    m_spriteColona.Destroy();
    XBullet::Destroy();
}

void XBulletTrail::Start(TYPE type, Vector2 pos, float angle, float speed) {
    m_dir = JTools::ConvertRotToDir(angle);
    m_speed = speed;
    PlayAnim(XBulletSmall::AnimIndexOf(type), true, true, 0.0f);
    for (XTrail& trail : m_spriteTrails) trail.Show(false);
    m_trainIndex = 0;
    // The first puff comes one full interval after the start, not at the muzzle.
    m_trailSpawnTimer = m_trailSpawnDuration;
    m_bOutOfScreen = false;
    SetPos(pos);
    Show(true);
    Transform();
}

void XBulletTrail::Update(float deltaTime) {
    XBullet::Update(deltaTime);
    if (!Shown()) return;
    for (XTrail& trail : m_spriteTrails) trail.Update(deltaTime);

    // Neither movement nor new puffs from here on, so the number of puffs can only fall. With none
    // left the bullet is freed.
    if (m_bOutOfScreen) {
        bool bAnyTrail = false;
        for (const XTrail& trail : m_spriteTrails) bAnyTrail = bAnyTrail || trail.Shown();
        if (!bAnyTrail) Show(false);
        return;
    }

    m_trailSpawnTimer -= deltaTime;
    if (m_trailSpawnTimer <= 0.0f) {
        // Started before this frame's move, so the puff lies behind the bullet. The fifth puff
        // takes slot 0 again, even if the first is still fading.
        m_spriteTrails[static_cast<size_t>(m_trainIndex)].Start(m_pos);
        m_trainIndex = (m_trainIndex + 1) % NUM_TRAILS;
        // Adding keeps the overshoot, so the average spacing holds: with an interval of 0.1, a
        // timer at -0.02 goes to 0.08.
        m_trailSpawnTimer += m_trailSpawnDuration;
    }

    ShiftPos(m_dir * (m_speed * deltaTime));
    ShiftRotation(-ROT_SPEED * deltaTime);
    Transform();
    // Hiding at once would wipe out the puffs still fading.
    if (OutsidePlayArea(m_pos)) m_bOutOfScreen = true;
}

void XBulletTrail::Transform() {
    XBullet::Transform();
    // Read after the base transform, so that the glow does not lag behind the bullet.
    m_spriteColona.SetPos(PosFinal());
    m_spriteColona.Transform();
}

void XBulletTrail::Show(bool bShow) {
    XBullet::Show(bShow);
    m_spriteColona.Show(bShow);
    // Showing the bullet leaves the puffs alone; each appears through its own Start.
    if (!bShow)
        for (XTrail& trail : m_spriteTrails) trail.Show(false);
}
