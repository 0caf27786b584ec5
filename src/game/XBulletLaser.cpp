/*
 * Draws a beam as one body sprite stretched in y plus two caps, which the overrides keep in step
 * with the body. Start sets up the beam and enters EXTEND, where StateUpdate grows it; reaching
 * the target length or a call to Drop leads to DROP, and leaving the play area leads back to
 * HIDDEN. The state hooks do the showing and hiding, so a beam becomes free for its pool by
 * entering HIDDEN.
 */
#include "game/XBulletLaser.h"

#include <algorithm>

#include "AtlasLayout.h"
#include "framework/JTools.h"

XBulletLaser::XBulletLaser(JSceneManager* sceneManager)
    : XBullet(sceneManager), m_spriteCapTop(sceneManager), m_spriteCapBottom(sceneManager) {}

void XBulletLaser::Create(const std::string& spriteManagerName) {
    XBullet::Create(spriteManagerName);
    // The caps first: every frame the body shows goes to them too.
    const struct {
        JAnimSprite& sprite;
        const AtlasRegion& region;
        float offsetY;
    } caps[] = {
        {m_spriteCapTop, Atlas::GameChara::LaserCapTop, CAP_SIZE_Y / 2.0f},
        {m_spriteCapBottom, Atlas::GameChara::LaserCapBottom, -CAP_SIZE_Y / 2.0f},
    };
    for (const auto& cap : caps) {
        cap.sprite.Create(spriteManagerName);
        cap.sprite.SetSize(CAP_SIZE_X, CAP_SIZE_Y);
        // Half a cap's height puts the top cap just above the muzzle and the bottom cap just below
        // the beam's lower end.
        cap.sprite.SetPosOffset(0.0f, cap.offsetY);
        SetupFrames(cap.sprite, cap.region);
        cap.sprite.SetUVFrameIndex(0, true);
    }

    SetSize(BODY_SIZE, BODY_SIZE);
    // Hangs the body below its position, so that scaling in y moves the lower end and leaves the
    // muzzle where it is.
    SetPosOffset(0.0f, -BODY_SIZE / 2.0f);
    SetupFrames(*this, Atlas::GameChara::BulletLaser);
    AddAnimSequence(ANIM_DURATION, {0, 1});
    AddCollideBox(Vector2(), Vector2(COLLIDE_SIZE_X, BODY_SIZE), 0.0f);
    SetUVFrameIndex(0, true);
    Transform();
    SetState(HIDDEN, true);
}

void XBulletLaser::Destroy() {
    m_spriteCapTop.Destroy();
    m_spriteCapBottom.Destroy();
    XBullet::Destroy();
}

void XBulletLaser::Start(Vector2 pos, float speed, float length, float scaleX) {
    m_speed = speed;
    m_lengthTarget = length;
    SetScaleX(scaleX);
    m_spriteCapTop.SetScaleX(scaleX);
    m_spriteCapBottom.SetScaleX(scaleX);
    SetPos(pos);
    // Must come before the state change, which shows the beam; otherwise it would appear with the
    // length of its last shot.
    SetScaleY(0.0f);
    PlayAnim(0, true, true, 0.0f);
    SetState(EXTEND, true);
}

void XBulletLaser::Drop() {
    if (m_state != EXTEND) return;
    JTools::Log("Laser dropping before fully extended!");
    SetState(DROP, true);
}

void XBulletLaser::Update(float deltaTime) {
    XBullet::Update(deltaTime);
    m_spriteCapTop.Update(deltaTime);
    m_spriteCapBottom.Update(deltaTime);
}

void XBulletLaser::Transform() {
    XBullet::Transform();
    m_spriteCapTop.SetPos(m_pos);
    m_spriteCapTop.Transform();
    // The scaled height is the current length, so this is the beam's lower end.
    m_spriteCapBottom.SetPos(m_pos.x, m_pos.y - GetScaledSizeY());
    m_spriteCapBottom.Transform();
}

void XBulletLaser::Show(bool bShow) {
    XBullet::Show(bShow);
    m_spriteCapTop.Show(bShow);
    m_spriteCapBottom.Show(bShow);
}

void XBulletLaser::SetUVFrameIndex(int frameIndex, bool bForce) {
    // The caps have no animation sequence of their own; the body's frame changes drive them
    // through here.
    XBullet::SetUVFrameIndex(frameIndex, bForce);
    m_spriteCapTop.SetUVFrameIndex(frameIndex, bForce);
    m_spriteCapBottom.SetUVFrameIndex(frameIndex, bForce);
}

void XBulletLaser::SetDrawLayer(int drawLayer) {
    XBullet::SetDrawLayer(drawLayer);
    m_spriteCapTop.SetDrawLayer(drawLayer);
    m_spriteCapBottom.SetDrawLayer(drawLayer);
}

void XBulletLaser::StateEnter() {
    switch (m_state) {
        case HIDDEN:
            Show(false);
            Transform();
            break;
        case EXTEND:
            m_lengthCurrent = 0.0f;
            break;
        default:
            break;
    }
}

void XBulletLaser::StateExit() {
    // m_state is still the state being left here, so this shows the beam when Start takes it out
    // of HIDDEN.
    if (m_state != HIDDEN) return;
    Show(true);
    Transform();
}

void XBulletLaser::StateUpdate(float deltaTime) {
    switch (m_state) {
        case EXTEND:
            // Not-a-number in speed or length ends the growth at once rather than never.
            m_lengthCurrent = std::min(m_lengthCurrent + m_speed * deltaTime, m_lengthTarget);
            // A length of 96 px gives a scale of 3 on the 32 px body.
            SetScaleY(m_lengthCurrent / BODY_SIZE);
            Transform();
            // With 600 px/s, steps of 0.02 s and a target of 100 px, the beam grows 12 px a step;
            // the ninth step is cut from 108 to 100 and ends the growth.
            if (!(m_lengthCurrent < m_lengthTarget)) SetState(DROP, true);
            break;
        case DROP:
            ShiftPosY(-m_speed * deltaTime);
            Transform();
            // m_pos is the upper end, so the beam falls on until its whole body is below the
            // bottom edge. The top edge is not tested.
            if (!(m_pos.y >= XGameContext::SCREEN_LIMIT_BOTTOM && m_pos.x >= XGameContext::SCREEN_LIMIT_LEFT &&
                  m_pos.x <= XGameContext::SCREEN_LIMIT_RIGHT))
                SetState(HIDDEN, true);
            break;
        default:
            break;
    }
}
