/*
 * Assembles the tail from a segment sprite, two spikes, a gun and a lamp, and lets it sway, shoot
 * and break. The state methods set a target spike angle, Update eases the current angle towards
 * it, and Transform pins the pieces to reference points of the segment. CheckCollision leaves the
 * shape it hit in m_lastCollidedObj and ProcessHit reads it, so the two must be called in that
 * order for the same object.
 */
#include "bosses/XCentipedeEnd.h"

#include <cmath>
#include <numbers>

#include "AtlasLayout.h"
#include "bosses/XBossCentipede.h"
#include "bosses/XBossPiece.h"
#include "bosses/XBossScript.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XBulletManager.h"
#include "game/XBulletTrail.h"
#include "game/XGameContext.h"
#include "game/XMainChara.h"
#include "game/XParticle.h"
#include "game/XParticleManager.h"

namespace {
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr Vector2 REFPOINT_SPIKE{-14, 24};
constexpr Vector2 REFPOINT_GUN{0, 8};
constexpr Vector2 SPIKE_POSOFFSET{-7, 69};

// The left spike's boxes; the right spike mirrors them.
struct Box {
    Vector2 pos;
    Vector2 size;
    float rot;
};
constexpr Box SPIKE_BOXES[] = {{{-6, 2}, {10, 80}, 1}, {{1, 59}, {7, 35}, -19}, {{2, -55}, {14, 35}, 19}};

}  // namespace

// The list receives the holders while they are still empty; Create fills them later.
XCentipedeEnd::XCentipedeEnd(XBossCentipede* boss, JSceneManager* sceneManager, int segmentIndex)
    : XCentipedeBodyPart(boss, sceneManager, segmentIndex, false, false) {
    // The tail does not flash, and its fade has its own rule for the gun (SetAlpha).
    constexpr unsigned PIECE = JPartList::SHOW | JPartList::UPDATE;
    m_parts.Add(m_spriteTailL, PIECE);
    m_parts.Add(m_spriteTailR, PIECE);
    m_parts.Add(m_spriteGun, PIECE);
    m_parts.Add(m_spriteGunLamp, PIECE);
}

XCentipedeEnd::~XCentipedeEnd() = default;

void XCentipedeEnd::Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) {
    XCentipedeBodyPart::Create(spriteManagerName, spriteManagerHitName);
    const AtlasRegion& region = Atlas::GameChara::CentipedeTail;
    SetSize(static_cast<float>(region.width), static_cast<float>(region.height));
    XBullet::SetupFrames(*this, region);
    SetUVFrameIndex(0, true);
    AddCollideCircle({0, 3}, 30.0f);
    m_refPointTailL = AddRefPoint(REFPOINT_SPIKE);
    m_refPointTailR = AddRefPoint(XBossScript::Mirror(REFPOINT_SPIKE, XBossScript::RIGHT));
    m_refPointGun = AddRefPoint(REFPOINT_GUN);
    // Both spikes share one atlas picture, so the right one is flipped and has its offset, boxes
    // and box angles mirrored to match.
    for (int side = XBossScript::LEFT; side <= XBossScript::RIGHT; ++side) {
        auto spike = XBossPiece::Make<JSprite>(m_sceneManagerRef, spriteManagerName, spriteManagerHitName,
                                               Atlas::GameChara::CentipedeSpike);
        if (side == XBossScript::RIGHT) spike->SetUVFlipH(true);
        spike->SetPosOffset(XBossScript::Mirror(SPIKE_POSOFFSET, side));
        for (const Box& box : SPIKE_BOXES)
            spike->AddCollideBox(XBossScript::Mirror(box.pos, side), box.size, XBossScript::MirrorRot(box.rot, side));
        (side == XBossScript::LEFT ? m_spriteTailL : m_spriteTailR) = std::move(spike);
    }
    m_spriteGun = XBossPiece::Make<JSprite>(m_sceneManagerRef, spriteManagerName, spriteManagerHitName,
                                            Atlas::GameChara::CentipedeGun);
    m_spriteGunLamp = XBossPiece::Make<JSprite>(m_sceneManagerRef, spriteManagerName, spriteManagerHitName,
                                                Atlas::GameChara::CentipedeLamp);
    m_spriteGunLamp->SetColor(0.0f, 0.0f, 0.0f);
    m_life = LIFE;
    m_gap = GAP;
    // If this stayed set after a rebuild, SetAlpha would keep the new gun invisible.
    m_bBroken = false;
}

// Both pointers are borrowed. m_lastCollidedObj may name a spike, so it is cleared before the base
// call destroys the pieces.
void XCentipedeEnd::Destroy() {
    m_refPointTailL = m_refPointTailR = m_refPointGun = -1;
    m_flashRef = nullptr;
    m_lastCollidedObj = nullptr;
    XCentipedeBodyPart::Destroy();
}

void XCentipedeEnd::Update(float deltaTime) {
    if (m_spriteGun) {
        m_tailRot = JTools::TranslateSmoothRot(m_tailRot, m_targetTailRot, 12.0f, 0.01f, deltaTime);
        // One angle drives both spikes with opposite signs, so they swing as mirror images.
        m_spriteTailR->SetRotationOffset(m_tailRot);
        m_spriteTailL->SetRotationOffset(-m_tailRot);
        const float sceneTime = m_sceneManagerRef ? m_sceneManagerRef->SceneTime() : 0.0f;
        // The factor moves between 0.3 and 1.0, so the lamp's red runs from 0.195 to 0.65 and
        // never goes fully dark.
        const float k = 0.65f + 0.35f * std::sin(TWO_PI * sceneTime / XBossCentipede::LAMP_DURATION);
        m_spriteGunLamp->SetColor(0.65f * k, 0.15f * k, 0.1f * k);
    }
    XCentipedeBodyPart::Update(deltaTime);
    // The flash belongs to the particle pool: it follows the gun while shown and is let go once
    // hidden, so a later reuse is not dragged along.
    if (m_flashRef) {
        if (m_flashRef->Shown() && m_spriteGun) {
            m_flashRef->SetPos(m_spriteGun->PosFinal());
            m_flashRef->Transform();
        } else {
            m_flashRef = nullptr;
        }
    }
}

// The base call comes first because the reference points and m_rotFinal depend on the segment's
// new pose. The spikes' swing sits in their rotation offset, so SetRotation does not erase it.
void XCentipedeEnd::Transform() {
    XCentipedeBodyPart::Transform();
    if (!m_spriteGun) return;
    m_spriteTailL->SetPos(GetRefPoint(m_refPointTailL));
    m_spriteTailR->SetPos(GetRefPoint(m_refPointTailR));
    m_spriteGun->SetPos(GetRefPoint(m_refPointGun));
    m_spriteGunLamp->SetPos(GetRefPoint(m_refPointGun));
    for (JSprite* sprite : {m_spriteTailL.get(), m_spriteTailR.get(), m_spriteGun.get(), m_spriteGunLamp.get()}) {
        sprite->SetRotation(m_rotFinal);
        sprite->Transform();
    }
}

void XCentipedeEnd::SetAlpha(float alpha) {
    XCentipedeBodyPart::SetAlpha(alpha);
    if (m_spriteTailL) m_spriteTailL->SetAlpha(alpha);
    if (m_spriteTailR) m_spriteTailR->SetAlpha(alpha);
    // Once the tail is broken its gun is gone for good, fade or not.
    const float gunAlpha = m_bBroken ? 0.0f : alpha;
    if (m_spriteGun) m_spriteGun->SetAlpha(gunAlpha);
    if (m_spriteGunLamp) m_spriteGunLamp->SetAlpha(gunAlpha);
}

// The tail takes five layers in a row: a call with 10 puts the spikes on 10 and 11, the segment on
// 12, the lamp on 13 and the gun on 14.
void XCentipedeEnd::SetDrawLayer(int drawLayer) {
    if (m_spriteTailL) m_spriteTailL->SetDrawLayer(drawLayer);
    if (m_spriteTailR) m_spriteTailR->SetDrawLayer(drawLayer + 1);
    XCentipedeBodyPart::SetDrawLayer(drawLayer + 2);
    if (m_spriteGunLamp) m_spriteGunLamp->SetDrawLayer(drawLayer + 3);
    if (m_spriteGun) m_spriteGun->SetDrawLayer(drawLayer + 4);
}

// The segment's own shapes are tested before the spikes, so an object touching both counts as a
// hit on the segment and can do damage. A miss leaves m_lastCollidedObj null.
bool XCentipedeEnd::CheckCollision(JScreenObj* screenObj) {
    m_lastCollidedObj = nullptr;
    if (XCentipedeBodyPart::CheckCollision(screenObj)) {
        m_lastCollidedObj = this;
        return true;
    }
    for (JSprite* spike : {m_spriteTailL.get(), m_spriteTailR.get()}) {
        if (spike && spike->CheckCollision(screenObj)) {
            m_lastCollidedObj = spike;
            return true;
        }
    }
    return false;
}

// Anything but a recorded hit on the segment itself, a null record included, ends in the no-damage
// sound.
bool XCentipedeEnd::ProcessHit(XBoomerang& boomerang) {
    if (m_lastCollidedObj == this) return XCentipedeBodyPart::ProcessHit(boomerang);
    if (Game()) PlaySound(Game()->AudioEnemyNoDamage());
    return true;
}

void XCentipedeEnd::StateUpdate_Normal(float /*deltaTime*/) {
    // The target swings between -10 and 2 degrees, starting at 2 when the state time is 0.
    m_targetTailRot = 6.0f * std::cos(TWO_PI * m_stateTime / XBossCentipede::TAILMOVE_DURATION) - 4.0f;
    if (m_bossRef && m_bossRef->CannonFire()) Fire();
}

void XCentipedeEnd::Fire() {
    XGameContext* game = Game();
    if (!game || !m_spriteGun) return;
    PlaySound(game->AudioGunSmall());
    const Vector2 gunPos = m_spriteGun->PosFinal();
    const XMainChara* hero = game->MainChara();
    // Without a hero the shot leaves at a fixed 180 degrees.
    const float angle = hero ? JTools::ConvertDirToRot(hero->PosFinal() - gunPos) : 180.0f;
    if (XBulletManager* bullets = game->BulletManager())
        bullets->CreateTrail(XBulletTrail::TYPE::ROUND_RED, gunPos, angle, XBossCentipede::BULLET_SPEED);
    if (XParticleManager* particles = game->ParticleManager())
        m_flashRef = particles->CreateGunShotFlash(gunPos, GUNSHOT_FLASH_SCALE);
}

// Zero alpha hides the gun at once, while m_bBroken makes later SetAlpha calls keep it hidden. The
// spikes ease out to 16 degrees, well past the 2 they reach while swaying.
void XCentipedeEnd::StateEnter_Broken() {
    SetUVFrameIndex(FRAME_BROKEN, false);
    m_bBroken = true;
    if (m_spriteGun) m_spriteGun->SetAlpha(0.0f);
    if (m_spriteGunLamp) m_spriteGunLamp->SetAlpha(0.0f);
    m_targetTailRot = SPIKE_ANGLE_BROKEN;
}
