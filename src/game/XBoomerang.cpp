/*
 * Flies a boomerang through a state machine and draws it with its halo, trail and afterimages.
 * Create comes first, since it makes the sprites and derives the hand from the index. StateEnter
 * fixes the start point and duration of a flight, and StateUpdate turns m_stateTime into a
 * position on it. The sweep leaves the touched objects in m_hitObjs, and ProcessHits passes them
 * to their targets before the next state is chosen. Left to run, a throw goes on to RETURN,
 * HITRETURN or CAPTURED and from there back to HOLD. Update places the effects last, from m_pos
 * and the state.
 */
#include "game/XBoomerang.h"

#include <cmath>

#include "AtlasLayout.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "game/XMainChara.h"
#include "game/XParticleManager.h"
#include "game/XRangCapturer.h"
#include "game/XRangManager.h"
#include "game/XRangTarget.h"
#include "global/XGlobal.h"

namespace {
// Loads every frame of the atlas region under its own index, so that SetPower and SetSize can
// later pick a picture by number. All frames share one width and height, which also becomes the
// sprite's size.
void SetFrames(JSprite& sprite, const AtlasRegion& region) {
    for (int i = 0; i < region.frames; ++i) sprite.SetUVFrame(i, region.FrameX(i), region.FrameY(i));
    sprite.SetUVSize(region.width, region.height);
    sprite.SetSize(static_cast<float>(region.width), static_cast<float>(region.height));
    sprite.SetUVFrameIndex(0, true);
}
}  // namespace

XBoomerang::XBoomerang(JSceneManager* sceneManager)
    : JScreenObj(sceneManager), m_spriteRang(sceneManager), m_spriteHalo(sceneManager) {}

XBoomerang::~XBoomerang() = default;

// The integer division gives both hands of a pair the same angle: indices 4 and 5 both have 5 / 2
// = 4 / 2 = 2, so they get -20 and 20 degrees.
float XBoomerang::BaseRotationFor(int rangIndex) {
    const float rot = 60.0f - 20.0f * static_cast<float>(rangIndex / 2);
    return rangIndex % 2 == 0 ? -rot : rot;
}

// The different constants for the two hands cancel the odd index, so a pair sits at one height:
// index 0 gives (-27, 22) and index 1 gives (28, 22), index 4 gives (-35, 14) and index 5 gives
// (36, 14).
Vector2 XBoomerang::BasePosOffsetFor(int rangIndex) {
    const float i = static_cast<float>(rangIndex);
    if (rangIndex % 2 == 0) return {-27.0f - 2.0f * i, 22.0f - 2.0f * i};
    return {26.0f + 2.0f * i, 24.0f - 2.0f * i};
}

template <class F>
void XBoomerang::ForEachSprite(F&& f) {
    f(m_spriteRang);
    f(m_spriteHalo);
    for (auto& s : m_spriteTrails) f(*s);
    for (auto& s : m_spriteAfterimages) f(*s);
}

void XBoomerang::Create(int rangIndex) {
    m_rangIndex = rangIndex;
    m_baseRotation = BaseRotationFor(rangIndex);
    m_basePosOffset = BasePosOffsetFor(rangIndex);
    // 2880 degrees a second is eight turns a second. The sign mirrors the spin between the hands,
    // and UpdateAfterimages relies on the same even/odd rule.
    m_rotationSpeed = rangIndex % 2 == 0 ? -ROTATION_SPEED : ROTATION_SPEED;
    if (JAudioManager* audio = m_sceneManagerRef->AudioManager()) {
        m_audioThrow = audio->FindSoundIndex("Sound/RangThrow");
        m_audioCatch = audio->FindSoundIndex("Sound/RangCatch");
    }

    m_spriteRang.Create(XGameLayers::GAMECHARA);
    SetFrames(m_spriteRang, Atlas::GameChara::Boomerang);
    // Each index gets a layer of its own, so overlapping boomerangs keep a fixed drawing order.
    m_spriteRang.SetDrawLayer(XGameLayers::BOOMERANG_MAX - rangIndex);

    m_spriteHalo.Create(XGameLayers::PARTICLE_BACK);
    SetFrames(m_spriteHalo, Atlas::Particle::RangHalo);
    m_spriteHalo.SetColor(COLOR_HALO);
    // The effects start at alpha 0 because Show turns on every sprite together; from then on it is
    // alpha that decides whether an effect can be seen.
    m_spriteHalo.SetAlpha(0.0f);

    for (int i = 0; i < NUM_TRAILS; ++i) {
        auto trail = std::make_unique<JSprite>(m_sceneManagerRef);
        trail->Create(XGameLayers::PARTICLE_BACK);
        SetFrames(*trail, Atlas::Particle::TrailPuff);
        trail->SetColor(COLOR_TRAIL);
        trail->SetAlpha(0.0f);
        m_spriteTrails.push_back(std::move(trail));
    }
    for (int k = 0; k < NUM_AFTERIMAGES; ++k) {
        auto image = std::make_unique<JSprite>(m_sceneManagerRef);
        image->Create(XGameLayers::PARTICLE_BACK);
        SetFrames(*image, Atlas::Particle::RangAfterimage);
        image->SetAlpha(0.0f);
        m_spriteAfterimages.push_back(std::move(image));
    }

    AddCollideCircle(Vector2(0.0f, 0.0f), COLLIDE_RADIUS);
    SetState(HIDDEN, true);
}

// Gives up the capture link first, while the boomerang is still whole. Clearing the sprite vectors
// matters because Create appends to them.
void XBoomerang::Destroy() {
    LeaveCapturer();
    m_spriteRang.Destroy();
    m_spriteHalo.Destroy();
    for (auto& s : m_spriteTrails) s->Destroy();
    m_spriteTrails.clear();
    for (auto& s : m_spriteAfterimages) s->Destroy();
    m_spriteAfterimages.clear();
    ResetRefPointList();
    ResetCollideObjList();
    JScreenObj::Destroy();
}

void XBoomerang::Update(float deltaTime) {
    // Saved before the base update, so that UpdateTrails can measure this frame's movement as
    // m_pos - m_posPrev.
    m_posPrev = m_pos;
    JScreenObj::Update(deltaTime);
    if (m_state != HIDDEN) {
        UpdateTrails(deltaTime);
        UpdateHalo();
        UpdateAfterimages();
        Transform();
    }
    m_spriteRang.Update(deltaTime);
}

// The picture takes the final position and rotation, while the halo, trail and afterimages are
// placed from m_pos.
void XBoomerang::Transform() {
    JScreenObj::Transform();
    m_spriteRang.SetPos(PosFinal());
    m_spriteRang.SetRotation(RotFinal());
    m_spriteRang.Transform();
}

void XBoomerang::Show(bool bShow) {
    JScreenObj::Show(bShow);
    ForEachSprite([bShow](JSprite& s) { s.Show(bShow); });
}

void XBoomerang::SetEffectsAlpha(float alpha) {
    m_spriteHalo.SetAlpha(alpha);
    for (auto& s : m_spriteTrails) s->SetAlpha(alpha);
    for (auto& s : m_spriteAfterimages) s->SetAlpha(alpha);
}

// Levels 1 to 4 select frames 0 to 3; any other level falls back to frame 0. Whether the halo is
// visible is decided in UpdateHalo.
void XBoomerang::SetPower(int powerLevel) {
    m_spriteHalo.SetUVFrameIndex(powerLevel >= 1 && powerLevel <= 4 ? powerLevel - 1 : 0, false);
}

void XBoomerang::SetSize(int sizeIndex, float sizeScale) {
    m_spriteRang.SetUVFrameIndex(sizeIndex, false);
    for (auto& s : m_spriteAfterimages) s->SetUVFrameIndex(sizeIndex, false);
    // The picture itself is not scaled (each size has its own); the circle and the trail are.
    SetScale(sizeScale, sizeScale);
    m_spriteHalo.SetScale(0.75f * sizeScale);
    // The spacing of the puffs follows the size as well, since UpdateTrails multiplies it by
    // m_scale.x.
    for (auto& s : m_spriteTrails) s->SetScale(0.9f * sizeScale);
}

void XBoomerang::ResetToHidden() {
    SetEffectsAlpha(0.0f);
    SetState(HIDDEN, true);
}

// Puts the boomerang straight into the hand, without the catch sound. The trail speed is cleared
// so that nothing of an interrupted flight carries on, and the position is set before the state
// because entering HOLD transforms the sprite.
void XBoomerang::ResetToHold() {
    SetEffectsAlpha(0.0f);
    m_trailSpeed = 0.0f;
    MoveToBasePosition();
    SetState(HOLD, true);
}

Vector2 XBoomerang::HeroPos() const {
    const XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    const XMainChara* hero = game ? game->MainChara() : nullptr;
    return hero ? hero->Pos() : Vector2();
}

// Works from the hero's PosFinal, whereas HomePos, the goal of both return flights, works from
// Pos. With no hero the offset is taken from the origin.
void XBoomerang::MoveToBasePosition() {
    SetRotation(m_baseRotation);
    const XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    const XMainChara* hero = game ? game->MainChara() : nullptr;
    SetPos((hero ? hero->PosFinal() : Vector2()) + m_basePosOffset);
}

// Looked up on every call, with the default when there is no manager. A throw or return reads it
// once on entry for its duration, so a change in mid-flight does not alter that duration.
float XBoomerang::Speed() const {
    const XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    return game && game->RangManager() ? game->RangManager()->Speed() : XRangManager::DEFAULT_SPEED;
}

float XBoomerang::Distance() const {
    const XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    return game && game->RangManager() ? game->RangManager()->Distance() : XRangManager::DEFAULT_DISTANCE;
}

// --- States ---

void XBoomerang::StateEnter() {
    switch (m_state) {
        case HIDDEN:
            Show(false);
            Transform();
            break;
        case HOLD:
            Show(true);
            Transform();
            break;
        case THROW: {
            if (JAudioManager* audio = m_sceneManagerRef->AudioManager()) audio->PlaySound(m_audioThrow, true, 0.0f);
            m_throwStartPos = m_pos;
            const Vector2 hero = HeroPos();
            m_throwTargetPos = Vector2(hero.x, hero.y + Distance());
            // The time comes from the full distance, although the path starts at the hand and not
            // at the hero: a distance of 400 at speed 800 takes 0.5 seconds.
            m_throwDuration = Distance() / Speed();
            break;
        }
        case RETURN:
            m_returnStartPos = m_pos;
            // Only the height above the hero counts. At or below the hero the duration is 0, which
            // StateUpdate treats as a finished flight, so the catch follows on the first update
            // unless something is hit.
            m_returnDuration = JTools::MaxF(m_pos.y - HeroPos().y, 0.0f) / Speed();
            break;
        case HITRETURN:
            // A boomerang let go by a capturer comes home at normal speed; after a plain hit it is
            // a third faster, so 900 becomes about 1200.
            m_hitReturnSpeed = Speed() * (m_statePrev == CAPTURED ? 1.0f : HITRETURN_SPEED_FACTOR);
            m_spriteRang.SetAlpha(HITRETURN_ALPHA);
            break;
        case FADING:
            // Only the boomerang's picture vanishes here; the trail is left to run out, and
            // UpdateFading waits for it.
            m_spriteRang.SetAlpha(0.0f);
            break;
        case CAPTURED:
            m_captureStartPos = PosFinal();
            m_captureStartRot = RotFinal();
            break;
        default:
            break;
    }
}

// Undoes what StateEnter did to the picture's alpha, and frees the capturer's spot whichever way
// CAPTURED ends.
void XBoomerang::StateExit() {
    switch (m_state) {
        case HITRETURN:
        case FADING:
            m_spriteRang.SetAlpha(1.0f);
            break;
        case CAPTURED:
            SetRotationOffset(0.0f);
            LeaveCapturer();
            break;
        default:
            break;
    }
}

void XBoomerang::StateUpdate(float deltaTime) {
    switch (m_state) {
        case HOLD:
            MoveToBasePosition();
            break;
        case THROW: {
            UpdateThrow();
            Spin(deltaTime, 1.0f);
            const float r = m_throwDuration > 0.0f ? m_stateTime / m_throwDuration : 1.0f;
            // Hits are tested before the time, so a hit on the last frame of the throw still
            // counts. Capturer() is asked only after ProcessHits, because it is a target's hit
            // handler that sets up the capture.
            if (!m_hitObjs.empty()) {
                ProcessHits();
                SetState(Capturer() ? CAPTURED : HITRETURN, true);
            } else if (r >= 1.0f) {
                SetState(RETURN, true);
            }
            break;
        }
        case RETURN: {
            UpdateReturn();
            Spin(deltaTime, 1.0f);
            const float r = m_returnDuration > 0.0f ? m_stateTime / m_returnDuration : 1.0f;
            if (!m_hitObjs.empty()) {
                ProcessHits();
                SetState(HITRETURN, true);
            } else if (r >= 1.0f) {
                if (JAudioManager* audio = m_sceneManagerRef->AudioManager())
                    audio->PlaySound(m_audioCatch, true, 0.0f);
                SetState(HOLD, true);
            }
            break;
        }
        case HITRETURN:
            UpdateHitReturn(deltaTime);
            break;
        case FADING:
            UpdateFading();
            break;
        case CAPTURED:
            UpdateCaptured();
            break;
        default:
            break;
    }
}

void XBoomerang::Spin(float deltaTime, float factor) { ShiftRotation(m_rotationSpeed * factor * deltaTime); }

// x and y follow different curves, so the path bends from the hand toward the hero's x at the
// throw. The curves clamp the ratio, so a late frame ends exactly on the target.
void XBoomerang::UpdateThrow() {
    const float r = m_throwDuration > 0.0f ? m_stateTime / m_throwDuration : 1.0f;
    const Vector2 target(JTools::InterpolatePowerInv(m_throwStartPos.x, m_throwTargetPos.x, 4, r),
                         JTools::InterpolateSin(m_throwStartPos.y, m_throwTargetPos.y, r));
    const XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    if (game && game->RangManager()) {
        MoveWithCollisionCheck(target, game->RangManager()->CollideCheckObjList().Objects(), true, m_hitObjs);
    } else {
        // Without a manager there is no sweep to refill the list; old hits left in it would be
        // processed again by StateUpdate.
        m_hitObjs.clear();
        SetPos(target);
    }
}

void XBoomerang::UpdateReturn() {
    // Read again each frame while the start stays fixed, so the path bends toward a moving hero
    // and still ends at the hand when r reaches 1.
    const Vector2 home = HomePos();
    const float r = m_returnDuration > 0.0f ? m_stateTime / m_returnDuration : 1.0f;
    const Vector2 target(JTools::InterpolateSin(m_returnStartPos.x, home.x, r),
                         JTools::InterpolateSinInv(m_returnStartPos.y, home.y, r));
    const XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    if (game && game->RangManager()) {
        MoveWithCollisionCheck(target, game->RangManager()->CollideCheckObjList().Objects(), true, m_hitObjs);
    } else {
        m_hitObjs.clear();
        SetPos(target);
    }
}

void XBoomerang::ProcessHits() {
    const XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    XRangManager* rangs = game ? game->RangManager() : nullptr;
    if (!rangs) return;
    bool bResult = false;
    for (JScreenObj* obj : m_hitObjs) {
        // An object with no target entry is skipped and leaves the previous answer standing.
        if (XRangTarget* target = rangs->CollideCheckObjList().TargetOf(obj)) bResult = target->ProcessHit(*this);
    }
    if (!bResult) return;
    ++m_numHitFlashes;
    if (XParticleManager* particles = game->ParticleManager()) particles->CreateRangHitFlash(m_pos);
}

// Chases the hand at constant speed with no collision sweep, so nothing is hit on the way. There
// is no time limit: the state ends once the boomerang is less than 1 unit from home.
void XBoomerang::UpdateHitReturn(float deltaTime) {
    const Vector2 home = HomePos();
    SetPos(JTools::TranslateLinearV2(m_pos, home, m_hitReturnSpeed, deltaTime));
    Spin(deltaTime, HITRETURN_SPIN_FACTOR);
    if ((home - m_pos).SqrMagnitude() < 1.0f) {
        if (JAudioManager* audio = m_sceneManagerRef->AudioManager()) audio->PlaySound(m_audioCatch, true, 0.0f);
        SetState(HOLD, true);
    }
}

void XBoomerang::UpdateFading() {
    // The exact comparison with 0 works because UpdateTrails snaps the trail speed onto its goal,
    // which makes every puff's alpha exactly 0.
    for (const auto& trail : m_spriteTrails)
        if (trail->GetAlpha() != 0.0f) return;
    SetState(HIDDEN, true);
}

void XBoomerang::UpdateCaptured() {
    XRangCapturer* capturer = Capturer();
    const int spot = CaptureSpot();
    // Checked every frame, as the capturer may let go at any time. The return keeps the code below
    // from using a capturer that StateExit has just left.
    if (!capturer || !capturer->IsCapturingRang(spot)) {
        SetState(HITRETURN, true);
        return;
    }
    const float t = m_stateTime;
    const Vector2 p = capturer->GetCapturedPos(spot);
    // Glides to the spot for the first 0.08 seconds and is then pinned to it; the spot is read
    // each frame, so a moving capturer carries the boomerang along.
    if (t < CAPTURE_MOVE_DURATION) {
        SetPos(JTools::InterpolateSin(m_captureStartPos.x, p.x, t / CAPTURE_MOVE_DURATION),
               JTools::InterpolateSin(m_captureStartPos.y, p.y, t / CAPTURE_MOVE_DURATION));
    } else {
        SetPos(p);
    }
    // The wobble starts at 0, so the angle does not jump by it on capture. At t = 0.03, a quarter
    // of the 0.12 second period, it peaks at 16 degrees.
    SetRotation(m_captureStartRot + CAPTURE_WOBBLE * std::sin(JTools::PI_2 * t / CAPTURE_WOBBLE_PERIOD) +
                capturer->GetCapturerRotFinal());
}

// --- Effects ---

void XBoomerang::UpdateTrails(float deltaTime) {
    const float speed = Speed();
    float v = 0.0f;
    if (m_state == THROW || m_state == RETURN) {
        // A frame of no time has no speed to speak of; the trail keeps the one it has.
        v = deltaTime > 0.0f ? JTools::MinF((m_pos - m_posPrev).Magnitude() / deltaTime, speed) : m_trailSpeed;
    }
    // Closes a share of the gap that grows with the frame time: at 1/60 second the share is 12 /
    // 60 = 0.2, so from 0 toward 600 the first step is 120. The minimum step lets the speed arrive
    // instead of creeping closer forever, and the test below prevents overshooting.
    const float step =
        JTools::MaxF(TRAIL_SMOOTHING * std::fabs(m_trailSpeed - v) * deltaTime, TRAIL_MIN_STEP * deltaTime);
    if (std::fabs(m_trailSpeed - v) <= step) {
        m_trailSpeed = v;
    } else {
        m_trailSpeed += m_trailSpeed < v ? step : -step;
    }

    const float r = speed > 0.0f ? m_trailSpeed / speed : 0.0f;
    const float a = r < 0.0f ? 0.0f : JTools::MinF(r, 1.0f) * ALPHA_TRAIL;
    // The longest gap allowed between neighbouring puffs: 18 at full speed and scale 1, 9 at half
    // speed, and 0 at rest, which gathers the puffs on the boomerang.
    const float g = r * TRAIL_SPACING * m_scale.x;
    JSprite* prev = nullptr;
    for (size_t i = 0; i < m_spriteTrails.size(); ++i) {
        JSprite& trail = *m_spriteTrails[i];
        if (!prev) {
            trail.SetPos(m_pos);
            trail.SetAlpha(a);
        } else {
            const Vector2 lead = prev->Pos();
            const Vector2 diff = trail.Pos() - lead;
            const float dist = diff.Magnitude();
            if (g == 0.0f) {
                trail.SetPos(lead);
            } else if (dist > g) {
                // Pulls the puff along the line to its leader until it is g away; a nearer puff
                // stays put. The loop must run from the front, since each puff follows the
                // position its leader has just been given.
                trail.SetPos(lead + diff * (g / dist));
            }
            // Fades toward the tail: with a = 0.5 the second puff gets about 0.51 and the twelfth
            // about 0.09.
            trail.SetAlpha(a * (1.1f - static_cast<float>(i) / static_cast<float>(NUM_TRAILS)));
        }
        trail.Transform();
        prev = &trail;
    }
}

void XBoomerang::UpdateHalo() {
    const int power = XGlobal::m_statusRang[static_cast<size_t>(XGlobal::RANGSTATUS::POWER)];
    bool bShow = false;
    if (power > 0) {
        if (m_state == THROW || m_state == RETURN) {
            bShow = true;
        } else if (m_state == HOLD) {
            const XGameContext* game = XGameContext::Of(m_sceneManagerRef);
            // In the hand, only the boomerang the manager names as next for that hand glows.
            bShow = game && game->RangManager() &&
                    game->RangManager()->GetNextAvailableBoomerangIndex(IsLeftHand()) == m_rangIndex;
        }
    }
    if (!bShow) {
        m_spriteHalo.SetAlpha(0.0f);
        return;
    }
    m_spriteHalo.SetAlpha(1.0f);
    m_spriteHalo.SetPos(m_pos);
    // A new random angle each frame makes the halo flicker. It draws from the run's shared
    // generator, so showing the halo shifts later random results of a seeded run.
    m_spriteHalo.SetRotation(JTools::RandomF(0.0f, 360.0f));
    m_spriteHalo.Transform();
}

void XBoomerang::UpdateAfterimages() {
    const bool bFlying = m_state == THROW || m_state == RETURN;
    const float side = m_rangIndex % 2 == 0 ? 1.0f : -1.0f;
    for (size_t k = 0; k < m_spriteAfterimages.size(); ++k) {
        JSprite& image = *m_spriteAfterimages[k];
        if (!bFlying) {
            image.SetAlpha(0.0f);
            continue;
        }
        image.SetPos(m_pos);
        // side is opposite in sign to m_rotationSpeed, so the images lag behind the spin by 45 and
        // 90 degrees.
        image.SetRotation(m_rot + side * 45.0f * static_cast<float>(k + 1));
        // Gives 0.25 and 0.10. A third image would come out at -0.05, so raising NUM_AFTERIMAGES
        // needs a new formula.
        image.SetAlpha(0.25f - 0.15f * static_cast<float>(k));
        image.Transform();
    }
}
