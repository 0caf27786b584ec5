/*
 * Lets a pooled bullet fall at a constant speed until its position leaves the play area, where
 * hiding it frees it.
 */
#include "game/XBulletDrop.h"

#include "AtlasLayout.h"

void XBulletDrop::Create(const std::string& spriteManagerName) {
    XBullet::Create(spriteManagerName);
    SetSize(SIZE_X, SIZE_Y);
    SetupFrames(*this, Atlas::GameChara::BulletDrop);
    AddAnimSequence(ANIM_DURATION, {0, 1});
    AddCollideBox(Vector2(), Vector2(COLLIDE_SIZE_X, COLLIDE_SIZE_Y), 0.0f);
    SetUVFrameIndex(0, true);
    Show(false);
    Transform();
}

void XBulletDrop::Start(Vector2 pos, float speed) {
    m_speed = speed;
    PlayAnim(0, true, true, 0.0f);
    SetPos(pos);
    Show(true);
    Transform();
}

void XBulletDrop::Update(float deltaTime) {
    XBullet::Update(deltaTime);
    if (!Shown()) return;
    // Y grows upward, so the shift is negative: 300 px/s over 0.02 s lowers it by 6 px.
    ShiftPosY(-m_speed * deltaTime);
    Transform();
    if (OutsidePlayArea(m_pos)) Show(false);
}
