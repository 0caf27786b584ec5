/*
 * Flies a bullet along a direction fixed at its start while the picture spins, and hides it once
 * it is outside the play area.
 */
#include "game/XBulletSmall.h"

#include "AtlasLayout.h"
#include "framework/JTools.h"

void XBulletSmall::SetupBody(JAnimSprite& sprite) {
    sprite.SetSize(SIZE, SIZE);
    SetupFrames(sprite, Atlas::GameChara::BulletRound, 0);
    // The oval frames follow the round ones; the sequence {2, 3} below needs the round region to
    // have exactly two.
    SetupFrames(sprite, Atlas::GameChara::BulletOval, Atlas::GameChara::BulletRound.frames);
    sprite.AddAnimSequence(ANIM_DURATION, {0, 1});
    sprite.AddAnimSequence(ANIM_DURATION, {2, 3});
    sprite.SetUVFrameIndex(0, true);
}

void XBulletSmall::Create(const std::string& spriteManagerName) {
    XBullet::Create(spriteManagerName);
    SetupBody(*this);
    AddCollideCircle(Vector2(), COLLIDE_RADIUS);
    Show(false);
    Transform();
}

void XBulletSmall::Start(TYPE type, Vector2 pos, float angle, float speed) {
    m_dir = JTools::ConvertRotToDir(angle);
    m_speed = speed;
    PlayAnim(AnimIndexOf(type), true, true, 0.0f);
    SetPos(pos);
    // Clears the spin left from the last flight.
    SetRotation(0.0f);
    Show(true);
    Transform();
}

void XBulletSmall::Update(float deltaTime) {
    XBullet::Update(deltaTime);
    if (!Shown()) return;
    ShiftPos(m_dir * (m_speed * deltaTime));
    // Turns the picture alone, 8.64 degrees in 0.02 s; the path follows m_dir and stays straight.
    ShiftRotation(-ROT_SPEED * deltaTime);
    Transform();
    if (OutsidePlayArea(m_pos)) Show(false);
}
