/*
 * Runs one reusable bubble through HIDDEN, FADE_IN, NORMAL, EXPLODE and back to HIDDEN. Start
 * takes it out of HIDDEN; ProcessHit or Explode sends it to EXPLODE, and the remaining steps
 * follow from the state's own time. The state code sets the base position, scale, rotation and
 * alpha, while Update lays the wobble over them as offsets and then calls Transform, which also
 * moves the splash along.
 */
#include "bosses/XMudCrabBubble.h"

#include <cmath>
#include <numbers>

#include "AtlasLayout.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "game/XRangManager.h"

namespace {
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
}

XMudCrabBubble::XMudCrabBubble(XBossMudCrab* /*boss*/, JSceneManager* sceneManager)
    : JComposite(sceneManager), m_gameRef(XGameContext::Of(sceneManager)) {
    // The splash fades by the burst's own rule and never flashes.
    m_parts.Add(m_spriteSplash, JPartList::SHOW | JPartList::UPDATE);
}

XMudCrabBubble::~XMudCrabBubble() = default;

void XMudCrabBubble::Create() {
    JSprite::Create();
    ResetCollideObjList();
    SetSize(SIZE, SIZE);
    XBullet::SetupFrames(*this, Atlas::GameChara::MudCrabBubble);
    SetUVFrameIndex(FRAME_BUBBLE, true);
    AddCollideCircle(Vector2(), RADIUS);
    m_spriteSplash = std::make_unique<JSprite>(m_sceneManagerRef);
    m_spriteSplash->Create(XGameLayers::PARTICLE_FRONT);
    m_spriteSplash->SetSize(SPLASH_SIZE, SPLASH_SIZE);
    XBullet::SetupFrames(*m_spriteSplash, Atlas::Particle::MudCrabSplash);
    m_spriteSplash->SetUVFrameIndex(0, true);
    m_spriteSplash->SetAlpha(0.0f);
    SetState(HIDDEN, true);
}

void XMudCrabBubble::Update(float deltaTime) {
    m_parts.Update(deltaTime);
    JSprite::Update(deltaTime);
    if (m_state == HIDDEN) return;
    if (m_state == FADE_IN || m_state == NORMAL) {
        m_localTime += deltaTime;
        // Width and height wobble against each other once a second: a quarter second into the
        // cycle the bubble is 1.13 wide and 0.87 high. The tilt is slower and peaks at 8 degrees
        // after 0.75 s.
        const float w = WOBBLE_SCALE * std::sin(TWO_PI * m_localTime);
        SetScaleOffset(1.0f + w, 1.0f - w);
        SetRotationOffset(WOBBLE_ROT * std::sin(TWO_PI * m_localTime / WOBBLE_ROT_DURATION));
    }
    // Placed last so that the final pose includes the wobble offsets set just above.
    if (m_state >= FADE_IN && m_state <= EXPLODE) Transform();
}

void XMudCrabBubble::Transform() {
    JSprite::Transform();
    if (!m_spriteSplash) return;
    // The splash takes only the position; its scale and rotation are its own, set by the explode
    // state.
    m_spriteSplash->SetPos(m_posFinal);
    m_spriteSplash->Transform();
}

bool XMudCrabBubble::CheckCollision(JScreenObj* screenObj) {
    return (m_state == FADE_IN || m_state == NORMAL) && JSprite::CheckCollision(screenObj);
}

// --- What the crab calls ---

void XMudCrabBubble::ResetLook() {
    SetAlpha(0.0f);
    SetScale(0.0f);
    SetRotation(0.0f);
    SetUVFrameIndex(FRAME_BUBBLE, false);
    if (m_spriteSplash) m_spriteSplash->SetAlpha(0.0f);
}

void XMudCrabBubble::Start(Vector2 pos, float delay) {
    if (m_state != HIDDEN) return;
    m_delay = delay;
    m_life = BUBBLE_LIFE;
    // A random start phase keeps bubbles released together from wobbling in step.
    m_localTime = JTools::RandomF(0.0f, 1.0f);
    SetPos(pos);
    // Position and look are reset before the state changes, so that StateExit_Hidden shows a
    // bubble that is already clear and in its new place, not the remains of the last burst.
    ResetLook();
    SetState(FADE_IN, true);
}

void XMudCrabBubble::Explode() {
    if (m_state == FADE_IN || m_state == NORMAL) SetState(EXPLODE, true);
}

bool XMudCrabBubble::ProcessHit(XBoomerang& /*boomerang*/) {
    if (m_state != NORMAL) return true;
    const XRangManager* rangs = m_gameRef ? m_gameRef->RangManager() : nullptr;
    // With a power of 2, for example, the life goes 5, 3, 1, 0 and the third hit bursts the
    // bubble.
    m_life = JTools::MaxI(0, m_life - (rangs ? rangs->Power() : 0));
    if (m_life <= 0)
        SetState(EXPLODE, true);
    else
        StartHitEffect(HIT_EFFECT_DURATION);
    return true;
}

Vector2 XMudCrabBubble::GetRandomPos() {
    const float d = JTools::RandomF(RANDOM_RADIUS_MIN, RANDOM_RADIUS);
    const float a = JTools::RandomF(0.0f, 360.0f);
    // The distance of 60 to 240 keeps targets within 240 of the centre line and between -400 and
    // 80 in height.
    return Vector2(0.0f, RANDOM_POSY) + JTools::ConvertRotToDir(a) * d;
}

// --- States ---

void XMudCrabBubble::StateEnter() {
    switch (m_state) {
        case HIDDEN: StateEnter_Hidden(); break;
        case FADE_IN: StateEnter_FadeIn(); break;
        case NORMAL: StateEnter_Normal(); break;
        case EXPLODE: StateEnter_Explode(); break;
        default: break;
    }
}

void XMudCrabBubble::StateExit() {
    if (m_state == HIDDEN) StateExit_Hidden();
}

void XMudCrabBubble::StateUpdate(float deltaTime) {
    switch (m_state) {
        case FADE_IN: StateUpdate_FadeIn(); break;
        case NORMAL: StateUpdate_Normal(deltaTime); break;
        case EXPLODE: StateUpdate_Explode(); break;
        default: break;
    }
}

void XMudCrabBubble::StateEnter_Hidden() {
    Show(false);
    Transform();
}

void XMudCrabBubble::StateExit_Hidden() {
    Show(true);
    Transform();
}

void XMudCrabBubble::StateEnter_FadeIn() { ResetLook(); }

void XMudCrabBubble::StateUpdate_FadeIn() {
    const float t = m_stateTime;
    // The ratio stays 0 through the delay. With a delay of 0.5 s it is 0.5 at 0.8 s and reaches 1,
    // and so NORMAL, at 1.1 s.
    const float r = t < m_delay ? 0.0f : (t - m_delay) / FADEIN_DURATION;
    SetAlpha(JTools::InterpolateSin(0.0f, 1.0f, r));
    SetScale(JTools::InterpolatePowerInv(0.0f, 1.0f, 2, r));
    if (r >= 1.0f) SetState(NORMAL, true);
}

void XMudCrabBubble::StateEnter_Normal() {
    m_moveRot = 0.0f;
    m_moveTargetPos = GetRandomPos();
    m_randomTimer = JTools::RandomF(RANDOM_DURATION_MIN, RANDOM_DURATION_MAX);
}

void XMudCrabBubble::StateUpdate_Normal(float deltaTime) {
    const float wanted = JTools::ConvertDirToRot(m_moveTargetPos - m_pos);
    // The heading turns at 30 degrees a second while the bubble moves at 60 units a second, so its
    // tightest curve has a radius of about 115 units. It may therefore circle a near target; the
    // timer below picks a new one whether or not the old was reached.
    m_moveRot = JTools::TranslateLinearRot(m_moveRot, wanted, MOVEROT_SPEED, deltaTime);
    ShiftPos(JTools::ConvertRotToDir(m_moveRot) * (MOVE_SPEED * deltaTime));
    m_randomTimer -= deltaTime;
    if (m_randomTimer <= 0.0f) {
        m_moveTargetPos = GetRandomPos();
        m_randomTimer = JTools::RandomF(RANDOM_DURATION_MIN, RANDOM_DURATION_MAX);
    }
}

void XMudCrabBubble::StateEnter_Explode() {
    if (m_gameRef)
        if (JAudioManager* audio = m_sceneManagerRef->AudioManager())
            audio->PlaySound(m_gameRef->AudioBubblePop(), true, 0.0f);
    // Update no longer writes the wobble in EXPLODE, so the last offsets have to be cleared here
    // or the burst would stay squashed and tilted.
    SetScaleOffset(1.0f);
    SetRotationOffset(0.0f);
    // A bubble burst while still fading in is only partly opaque; the burst starts at full alpha
    // regardless.
    SetAlpha(1.0f);
    SetScale(EXPLODE_SCALE_MIN);
    SetRotation(JTools::RandomF(0.0f, 360.0f));
    SetUVFrameIndex(FRAME_BURST, false);
    if (m_spriteSplash) {
        m_spriteSplash->SetAlpha(1.0f);
        m_spriteSplash->SetScale(EXPLODE_SCALE_MIN);
        m_spriteSplash->SetRotation(JTools::RandomF(0.0f, 360.0f));
    }
    Transform();
}

void XMudCrabBubble::StateUpdate_Explode() {
    const float t = m_stateTime;
    const float r1 = t / EXPLODE_DURATION;
    SetAlpha(JTools::InterpolateSinInv(1.0f, 0.0f, r1));
    SetScale(JTools::InterpolateSin(EXPLODE_SCALE_MIN, EXPLODE_SCALE_MAX, r1));
    const float r2 = t / SPLASH_DURATION;
    if (m_spriteSplash) {
        m_spriteSplash->SetAlpha(JTools::InterpolateSinInv(1.0f, 0.0f, r2));
        m_spriteSplash->SetScale(JTools::InterpolateSin(SPLASH_SCALE_MIN, SPLASH_SCALE_MAX, r2));
    }
    // The burst ends at 0.25 s and the splash at 0.4 s. Waiting for both keeps the bubble out of
    // the pool until its splash is gone.
    if (r1 >= 1.0f && r2 >= 1.0f) SetState(HIDDEN, true);
}
