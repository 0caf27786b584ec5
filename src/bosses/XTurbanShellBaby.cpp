/*
 * Drives a small roaming enemy as a reusable state machine: Spawn takes it from HIDDEN to ATTACK,
 * a damaging hit to FLINCH and back, and the loss of its last life through DEATH to HIDDEN again.
 * Create must come first and leaves the baby hidden, ready for Spawn. ProcessHit only lowers the
 * life and starts the flinch, while Update notices that the life is gone and starts the death. Two
 * timers set by Spawn decide both which pictures are visible and whether hits count.
 */
#include "bosses/XTurbanShellBaby.h"

#include "AtlasLayout.h"
#include "bosses/XBossPiece.h"
#include "enemies/XEnemyMotion.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XBoomerang.h"
#include "game/XBullet.h"
#include "game/XGameContext.h"
#include "game/XParticle.h"
#include "game/XParticleManager.h"
#include "game/XRangManager.h"

XTurbanShellBaby::XTurbanShellBaby(XBossTurbanShell* /*boss*/, JSceneManager* sceneManager)
    : JComposite(sceneManager), m_gameRef(XGameContext::Of(sceneManager)) {
    // The picture it spawns from does not flash; fades set each piece's alpha by its own rule.
    m_parts.Add(m_spriteSpawn, JPartList::SHOW | JPartList::UPDATE);
    m_parts.Add(m_spriteFace, JPartList::SHOW | JPartList::UPDATE | JPartList::HIT);
}

XTurbanShellBaby::~XTurbanShellBaby() = default;

void XTurbanShellBaby::Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) {
    // Destroy also puts the state at -1, so the SetState at the end of Create runs no exit code
    // and enters HIDDEN afresh.
    Destroy();
    JAnimSprite::Create(spriteManagerName, spriteManagerHitName);
    const AtlasRegion& region = Atlas::GameChara::TurbanBaby;
    SetSize(static_cast<float>(region.width), static_cast<float>(region.height));
    XBullet::SetupFrames(*this, region);
    SetUVFrameIndex(0, true);
    m_refPointFace = AddRefPoint(REFPOINT_FACE);
    AddCollideCircle({0.0f, -12.0f}, 23.0f);
    AddCollideCircle({0.0f, 15.0f}, 12.0f);
    // Uses the same region as the body, so the later swap between the two sprites changes the
    // layer but not the picture.
    m_spriteSpawn = XBossPiece::Make<JSprite>(m_sceneManagerRef, spriteManagerName, spriteManagerHitName, region);
    m_spriteFace = XBossPiece::Make<JAnimSprite>(m_sceneManagerRef, spriteManagerName, spriteManagerHitName,
                                                 Atlas::GameChara::TurbanBabyFace);
    // The order of these two calls matters: FACE_SEQUENCE_BLINK is index 0 and FACE_SEQUENCE_DEAD
    // index 1.
    m_spriteFace->AddAnimSequence(ANIM_DURATION, {0, 1, 0, 2});
    m_spriteFace->AddAnimSequence(0.0f, {3});
    m_iniLife = LIFE;
    m_life = m_iniLife;
    SetState(HIDDEN, true);
}

void XTurbanShellBaby::Destroy() {
    m_parts.Destroy();
    m_animList.clear();
    m_animIndex = -1;
    m_refPointFace = -1;
    m_lastHitBoomerang = nullptr;
    m_explosionRef = nullptr;
    m_expFlashRef = nullptr;
    // Written directly, so StateExit does not run on destroyed parts. At -1 Spawn, Explode and
    // CheckCollision all decline.
    m_state = -1;
    JAnimSprite::Destroy();
}

void XTurbanShellBaby::SetDrawLayer(int drawLayerBack, int drawLayerFront) {
    JAnimSprite::SetDrawLayer(drawLayerFront);
    if (m_spriteFace) m_spriteFace->SetDrawLayer(drawLayerFront + 1);
    if (m_spriteSpawn) m_spriteSpawn->SetDrawLayer(drawLayerBack);
}

// --- Per frame ---

void XTurbanShellBaby::Update(float deltaTime) {
    if (!m_spriteFace) return;
    m_parts.Update(deltaTime);
    JAnimSprite::Update(deltaTime);
    // The life stays at 0 after a death until the next Spawn, so without this return a hidden baby
    // would enter DEATH again.
    if (m_state == HIDDEN) return;
    Transform();
    // A lethal hit first enters FLINCH in ProcessHit and becomes DEATH here. The state test keeps
    // the death flight from restarting every frame.
    if (m_state != DEATH && m_life <= 0) SetState(DEATH, true);
}

void XTurbanShellBaby::Transform() {
    // The body goes first, because the face sits on its reference point and both parts take its
    // final rotation.
    JAnimSprite::Transform();
    if (!m_spriteFace) return;
    m_spriteSpawn->SetPos(m_pos);
    m_spriteSpawn->SetRotation(m_rotFinal);
    m_spriteSpawn->Transform();
    m_spriteFace->SetPos(m_refPointFace >= 0 ? GetRefPoint(m_refPointFace) : m_posFinal);
    m_spriteFace->SetRotation(m_rotFinal);
    m_spriteFace->Transform();
}

void XTurbanShellBaby::StartHitEffect(float effectDuration) {
    JAnimSprite::StartHitEffect(effectDuration);
    m_parts.StartHitEffect(effectDuration);
}

// --- Release, hits and the boss's death ---

void XTurbanShellBaby::Spawn(Vector2 spawnPos, float dirRot) {
    if (m_state != HIDDEN || !m_spriteFace) return;
    if (m_gameRef) PlaySound(m_gameRef->AudioSpawn());
    m_moveRot = dirRot;
    m_life = m_iniLife;
    m_swapSpriteTimer = SWAPSPRITE_DURATION;
    m_spawnHideTimer = SPAWNHIDE_DURATION;
    m_moveSpeed = SPAWN_SPEED;
    // At zero, a random target is picked on the first ATTACK frame after both hide timers have run
    // out; until then the baby steers toward the point set below.
    m_randomTimer = 0.0f;
    m_moveTargetPos = Vector2();
    // Only the picture on the back layer shows at first; StateUpdate_Attack brings in the body and
    // then the face.
    SetAlpha(0.0f);
    m_spriteFace->SetAlpha(0.0f);
    m_spriteSpawn->SetAlpha(1.0f);
    SetPos(spawnPos);
    SetState(ATTACK, true);
}

bool XTurbanShellBaby::IsInsideShell() const {
    return m_swapSpriteTimer > 0.0f || m_spawnHideTimer > 0.0f || m_state == FLINCH;
}

bool XTurbanShellBaby::CheckCollision(JScreenObj* screenObj) {
    if (m_state != ATTACK && m_state != FLINCH) return false;
    return JAnimSprite::CheckCollision(screenObj);
}

bool XTurbanShellBaby::ProcessHit(XBoomerang& boomerang) {
    m_lastHitBoomerang = &boomerang;
    if (m_state == HIDDEN || m_state == DEATH || m_state < 0) return true;
    if (IsInsideShell()) {
        if (m_gameRef) PlaySound(m_gameRef->AudioEnemyNoDamage());
        return true;
    }
    if (m_life > 0) {
        if (m_gameRef) PlaySound(m_gameRef->AudioEnemyDamage());
        const XRangManager* rangs = m_gameRef ? m_gameRef->RangManager() : nullptr;
        // The life stops at 0: with 7 left and a power of 3 it goes 4, 1, 0. Without a rang
        // manager the damage is 0, but the baby still flinches.
        m_life = JTools::MaxI(0, m_life - (rangs ? rangs->Power() : 0));
        StartHitEffect(HIT_EFFECT_DURATION);
        SetState(FLINCH, true);
    }
    return true;
}

void XTurbanShellBaby::Explode() {
    if (m_state != ATTACK && m_state != FLINCH) return;
    // The burst comes before the state change, as entering HIDDEN drops the particle links; the
    // particles then play where they were made.
    CreateBurst();
    SetState(HIDDEN, true);
}

void XTurbanShellBaby::CreateBurst() {
    XParticleManager* particles = m_gameRef ? m_gameRef->ParticleManager() : nullptr;
    if (!particles) return;
    m_explosionRef = particles->CreateExplosion(m_posFinal, EXPLOSION_SCALE, false);
    m_expFlashRef = particles->CreateExpFlash(m_posFinal, EXPFLASH_SCALE);
}

// --- Directions ---

Vector2 XTurbanShellBaby::DirTo(Vector2 from, Vector2 to) { return XEnemyMotion::DirOrUp(to - from); }

// At scale 0.5 a direction 90° to the side becomes 45°, and straight down becomes 90°, level.
// Halved angles stay within 90° of up, so a knock-back never points downward.
Vector2 XTurbanShellBaby::_ScaleDirAngle(Vector2 sourceDir, float scale) {
    float angle = JTools::ConvertDirToRot(sourceDir);
    // Straight down is +180, whichever sign the zero x has.
    if (angle <= -180.0f) angle += 360.0f;
    return JTools::ConvertRotToDir(angle * scale);
}

Vector2 XTurbanShellBaby::GetRandomPos() {
    // The radius is drawn evenly, not by area, so points gather toward the middle of the ring.
    const float radius = JTools::RandomF(RANDOM_RADIUS_MIN, RANDOM_RADIUS);
    const float angle = JTools::RandomF(0.0f, 360.0f);
    return Vector2(0.0f, RANDOM_POSY) + JTools::ConvertRotToDir(angle) * radius;
}

Vector2 XTurbanShellBaby::AwayFromLastHit() const {
    if (!m_lastHitBoomerang) return Vector2(0.0f, 1.0f);
    return DirTo(m_lastHitBoomerang->PosFinal(), m_pos);
}

// --- States ---

void XTurbanShellBaby::StateEnter() {
    switch (m_state) {
        case HIDDEN: StateEnter_Hidden(); break;
        case ATTACK: StateEnter_Attack(); break;
        case FLINCH: StateEnter_Flinch(); break;
        case DEATH: StateEnter_Death(); break;
        default: break;
    }
}

void XTurbanShellBaby::StateExit() {
    switch (m_state) {
        case HIDDEN: Show(true); break;
        case FLINCH:
            // Also runs when a lethal hit leads from FLINCH to DEATH, so the dead face is visible
            // during the flight.
            if (m_spriteFace) m_spriteFace->SetAlpha(1.0f);
            break;
        // The death spin is an offset on top of the rotation; left in place, it would carry over
        // into the next Spawn.
        case DEATH: SetRotationOffset(0.0f); break;
        default: break;
    }
}

void XTurbanShellBaby::StateUpdate(float deltaTime) {
    switch (m_state) {
        case ATTACK: StateUpdate_Attack(deltaTime); break;
        case FLINCH: StateUpdate_Flinch(deltaTime); break;
        case DEATH: StateUpdate_Death(); break;
        default: break;
    }
}

void XTurbanShellBaby::StateEnter_Hidden() {
    Show(false);
    m_lastHitBoomerang = nullptr;
    m_explosionRef = nullptr;
    m_expFlashRef = nullptr;
}

void XTurbanShellBaby::StateEnter_Attack() {
    SetRotation(m_moveRot);
    Transform();
    if (m_spriteFace) m_spriteFace->PlayAnim(FACE_SEQUENCE_BLINK, true, false, 0.0f);
}

void XTurbanShellBaby::StateUpdate_Attack(float deltaTime) {
    // Slowing from 840 to 100 at 420 per second takes about 1.76 s, a little longer than the two
    // hide timers together.
    m_moveSpeed = JTools::MaxF(MOVE_SPEED, m_moveSpeed - DECELERATION * deltaTime);
    const float targetRot = JTools::ConvertDirToRot(DirTo(m_pos, m_moveTargetPos));
    // The baby moves along its heading, not straight at the target, and the heading turns by at
    // most 50° a second. At cruising speed that is a circle of about 115 px radius, so it can
    // sweep past a near target.
    m_moveRot = JTools::TranslateLinearRot(m_moveRot, targetRot, MOVEROT_SPEED, deltaTime);
    ShiftPos(JTools::ConvertRotToDir(m_moveRot) * (m_moveSpeed * deltaTime));
    SetRotation(m_moveRot);

    // One branch runs per frame, so the timers follow each other: the body appears after 0.5 s,
    // the face 1 s later, and only then does roaming begin.
    if (m_swapSpriteTimer > 0.0f) {
        m_swapSpriteTimer -= deltaTime;
        if (m_swapSpriteTimer <= 0.0f) {
            SetAlpha(1.0f);
            m_spriteSpawn->SetAlpha(0.0f);
        }
    } else if (m_spawnHideTimer > 0.0f) {
        m_spawnHideTimer -= deltaTime;
        if (m_spawnHideTimer <= 0.0f) m_spriteFace->SetAlpha(1.0f);
    } else {
        m_randomTimer -= deltaTime;
        if (m_randomTimer <= 0.0f) {
            m_moveTargetPos = GetRandomPos();
            m_randomTimer = JTools::RandomF(RANDOM_DURATION_MIN, RANDOM_DURATION_MAX);
        }
    }
}

void XTurbanShellBaby::StateEnter_Flinch() {
    const Vector2 d = AwayFromLastHit();
    // Opposite to the push, so the baby turns to face the boomerang. ATTACK resumes with whatever
    // heading this turn has reached.
    m_flinchRot = JTools::ConvertDirToRot(d) + 180.0f;
    m_moveStartPos = m_pos;
    m_moveEndPos = m_pos + _ScaleDirAngle(d, KNOCKBACK_ANGLE_SCALE) * FLINCH_DISTANCE;
    if (m_spriteFace) m_spriteFace->SetAlpha(0.0f);
}

void XTurbanShellBaby::StateUpdate_Flinch(float deltaTime) {
    const float r = m_stateTime / FLINCH_DURATION;
    SetPos(JTools::InterpolatePowerInvV2(m_moveStartPos, m_moveEndPos, 3, r));
    m_moveRot = JTools::TranslateSmoothRot(m_moveRot, m_flinchRot, 12.0f, 0.01f, deltaTime);
    SetRotation(m_moveRot);
    if (r >= 1.0f) SetState(ATTACK, true);
}

void XTurbanShellBaby::StateEnter_Death() {
    m_explosionRef = nullptr;
    m_expFlashRef = nullptr;
    m_bDeathBurst = false;
    // The direction is worked out again from where the boomerang is now, and the flight starts
    // from the current position rather than the flinch's end point.
    m_deathMoveDir = _ScaleDirAngle(AwayFromLastHit(), KNOCKBACK_ANGLE_SCALE);
    m_moveStartPos = m_pos;
    m_moveEndPos = m_pos + m_deathMoveDir * DEATH_DISTANCE;
    if (m_spriteFace) m_spriteFace->PlayAnim(FACE_SEQUENCE_DEAD, false, true, 0.0f);
}

void XTurbanShellBaby::StateUpdate_Death() {
    const float r = m_stateTime / DEATH_DURATION;
    SetPos(JTools::InterpolateSinV2(m_moveStartPos, m_moveEndPos, r));
    // The sign of the full turn follows the side the baby flies to; a flight straight up counts as
    // leftward and takes +360.
    const float turn = m_moveEndPos.x > m_moveStartPos.x ? -360.0f : 360.0f;
    SetRotationOffset(JTools::InterpolateSin(0.0f, turn, r));
    if (r >= EXPLODE_RATIO) {
        if (!m_bDeathBurst) {
            // Lets the sound and the burst happen once, at 0.35 s. If one long frame jumps past
            // the end, the burst is still made before the state changes below.
            m_bDeathBurst = true;
            if (m_gameRef) PlaySound(m_gameRef->AudioEnemyExplode());
            CreateBurst();
        } else {
            // From the next frame on, the burst travels with the flying baby instead of staying
            // where it began.
            XBossPiece::Carry(m_explosionRef, m_posFinal);
            XBossPiece::Carry(m_expFlashRef, m_posFinal);
        }
        // Fades over the last 30% of the flight: full at r = 0.7, half at 0.85, gone at 1.
        const float alpha = JTools::ClampF((1.0f - r) / (1.0f - EXPLODE_RATIO), 0.0f, 1.0f);
        SetAlpha(alpha);
        if (m_spriteFace) m_spriteFace->SetAlpha(alpha);
    }
    if (r >= 1.0f) SetState(HIDDEN, true);
}

void XTurbanShellBaby::PlaySound(int audioIndex) const {
    if (JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr)
        audio->PlaySound(audioIndex, true, 0.0f);
}
