/*
 * Flies by the animation's clock instead of a speed: Start fixes both end points, Update
 * interpolates between them, and the end of the one-shot animation hides the bullet and so frees
 * it.
 */
#include "game/XBulletFireball.h"

#include "AtlasLayout.h"
#include "framework/JTools.h"

void XBulletFireball::Create(const std::string& spriteManagerName) {
    XBullet::Create(spriteManagerName);
    SetSize(SIZE, SIZE);
    SetupFrames(*this, Atlas::Particle::BulletFireball);
    AddAnimSequence_FullFrames(ANIM_DURATION, 0);
    SetScale(SCALE);
    const int circle = AddCollideCircle(Vector2(), COLLIDE_RADIUS);
    m_collideCircle = CollideObjList()[static_cast<size_t>(circle)].get();
    SetUVFrameIndex(0, true);
    Show(false);
    Transform();
}

bool XBulletFireball::CollisionOn() const { return m_collideCircle && m_collideCircle->Enabled(); }

void XBulletFireball::Start(Vector2 pos, float angle, float distance) {
    m_startPos = pos;
    m_endPos = pos + JTools::ConvertRotToDir(angle) * distance;
    // An earlier flight switched the circle off near its end; without this a reused fireball would
    // never hit.
    if (m_collideCircle) m_collideCircle->SetEnabled(true);
    PlayAnim(0, false, true, 0.0f);
    SetRotation(JTools::RandomF(0.0f, 360.0f));
    SetPos(pos);
    Show(true);
    Transform();
}

void XBulletFireball::Update(float deltaTime) {
    XBullet::Update(deltaTime);
    if (!Shown()) return;
    // Runs from 0 to 1: at 0.25 s it is 0.5, half way, and from 0.375 s on the circle is off.
    const float r = GetAnimTime() / ANIM_DURATION;
    SetPos(JTools::InterpolateLinearV2(m_startPos, m_endPos, r));
    Transform();
    if (r >= HARMLESS_RATIO && CollisionOn()) m_collideCircle->SetEnabled(false);
    if (!IsAnimPlaying()) Show(false);
}
