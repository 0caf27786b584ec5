/*
 * Runs a reusable fireball that flies up or falls, together with the ring of puffs it leaves while
 * falling. A start method resets the flight data, sets the position and then enters a flying
 * state, whose entry code shows and places the sprite. StateUpdate moves it and marks it once it
 * has left the screen; Update drops puffs until then, and returns it to HIDDEN when no puff is
 * showing. HIDDEN is also what makes it available for another start.
 */
#include "bosses/XTurbanShellFireball.h"

#include "AtlasLayout.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"

// --- Trail ---

void XTurbanShellFireball::XTrail::Create() {
    JSprite::Create();
    const AtlasRegion& region = Atlas::Particle::TrailPuff;
    XBullet::SetupFrames(*this, region);
    SetUVFrameIndex(0, true);
    SetSize(SIZE);
    SetColor(TRAIL_COLOR);
    m_startScale = 1.0f;
    m_endScale = END_SCALE_RATIO;
    Show(false);
}

void XTurbanShellFireball::XTrail::Start(Vector2 pos, float scale) {
    m_startScale = scale;
    m_endScale = END_SCALE_RATIO * scale;
    SetPos(pos);
    SetAlpha(1.0f);
    SetScale(m_startScale);
    Show(true);
    Transform();
    // Restarts the fade, which is measured from this time; a reused puff would otherwise begin
    // partly or wholly faded.
    m_stateTime = 0.0f;
}

void XTurbanShellFireball::XTrail::Update(float deltaTime) {
    JSprite::Update(deltaTime);
    if (!m_bShown) return;
    // The clamp matters on the last update, when the time can run past the duration. Halfway, at
    // 0.14 seconds, a puff that started at scale 3 has shrunk to 1.95 on its way to 0.9.
    const float r = JTools::ClampF(m_stateTime / TRAIL_DURATION, 0.0f, 1.0f);
    SetAlpha(JTools::InterpolateSinInv(1.0f, 0.0f, r));
    SetScale(JTools::InterpolateLinear(m_startScale, m_endScale, r));
    Transform();
    if (m_stateTime >= TRAIL_DURATION) Show(false);
}

// --- Fireball ---

XTurbanShellFireball::XTurbanShellFireball(JSceneManager* sceneManager) : JAnimSprite(sceneManager) {
    // The trails show by their own rules; only hiding them all is the fireball's.
    m_parts.Add(m_spriteTrails, JPartList::SHOW | JPartList::UPDATE);
}

XTurbanShellFireball::~XTurbanShellFireball() = default;

void XTurbanShellFireball::Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) {
    Destroy();
    JAnimSprite::Create(spriteManagerName, spriteManagerHitName);
    const AtlasRegion& region = Atlas::GameChara::TurbanFireball;
    SetSize(static_cast<float>(region.width), static_cast<float>(region.height));
    XBullet::SetupFrames(*this, region);
    SetUVFrameIndex(0, true);
    AddAnimSequence(ANIM_DURATION, {0, 1});
    // A random starting point keeps fireballs created together from flickering in step.
    PlayAnim(0, true, true, JTools::RandomF(0.0f, ANIM_DURATION));
    AddCollideCircle({0.0f, -38.0f}, 32.0f);
    AddCollideCircle({0.0f, 0.0f}, 21.0f);
    for (auto& trail : m_spriteTrails) {
        trail = std::make_unique<XTrail>(m_sceneManagerRef);
        trail->Create(XGameLayers::PARTICLE_BACK);
    }
    SetState(HIDDEN, true);
}

void XTurbanShellFireball::Destroy() {
    m_parts.Destroy();
    // Create adds its sequence again and plays number 0, so an old list must not remain in front
    // of it.
    m_animList.clear();
    m_animIndex = -1;
    JAnimSprite::Destroy();
}

const XTurbanShellFireball::XTrail* XTurbanShellFireball::Trail(int index) const {
    if (index < 0 || index >= NUM_TRAILS) return nullptr;
    return m_spriteTrails[static_cast<size_t>(index)].get();
}

bool XTurbanShellFireball::AnyTrailShown() const {
    for (const auto& trail : m_spriteTrails)
        if (trail && trail->Shown()) return true;
    return false;
}

void XTurbanShellFireball::HideTrails() {
    // Reaches the puffs because the constructor registered them for SHOW. Hiding the fireball
    // itself leaves them alone.
    m_parts.Show(false);
}

void XTurbanShellFireball::Restart() {
    HideTrails();
    m_bOutOfScreen = false;
    m_trainIndex = 0;
    // A full interval, 0.28 / 6 or about 0.047 seconds, passes before the first puff, by which
    // time the fireball has fallen some 37 units.
    m_trailSpawnTimer = m_trailSpawnDuration;
}

void XTurbanShellFireball::StartUpwards(Vector2 startPos, float rot) {
    Restart();
    m_moveVector = JTools::ConvertRotToDir(rot);
    SetPos(startPos);
    // The picture is drawn falling.
    SetRotation(rot + 180.0f);
    // Comes last because entering the state transforms the sprite with the position and rotation
    // set above.
    SetState(UPWARDS, true);
}

void XTurbanShellFireball::StartDownwards(float startPosX) {
    Restart();
    const float height = Atlas::GameChara::TurbanFireball.height;
    // Half the height puts the lower edge at or above the top of the screen, so the fireball does
    // not pop into view. The random part staggers fireballs that are dropped together.
    SetPos(startPosX,
           XGameContext::SCREEN_LIMIT_TOP + height / 2.0f + JTools::RandomF(0.0f, DOWNWARDS_START_SPREAD));
    SetState(DOWNWARDS, true);
}

void XTurbanShellFireball::StateEnter() {
    switch (m_state) {
        case HIDDEN: Show(false); break;
        case UPWARDS:
            Show(true);
            // Both flying states set the scale, since the same object may have flown the other way
            // before.
            SetScale(UPWARDS_SCALE);
            break;
        case DOWNWARDS:
            Show(true);
            SetRotation(0.0f);
            SetScale(1.0f);
            break;
        default: break;
    }
    // Its shapes are tested before its next update: never where its last flight left them.
    if (m_state != HIDDEN) Transform();
}

void XTurbanShellFireball::StateUpdate(float deltaTime) {
    switch (m_state) {
        case UPWARDS:
            ShiftPos(m_moveVector * (SPEED_UPWARDS * deltaTime));
            // Out means that the lower edge has passed the top, so the whole picture is gone. The
            // flag is acted on in Update.
            if (m_pos.y - GetScaledSizeY() / 2.0f > XGameContext::SCREEN_LIMIT_TOP) m_bOutOfScreen = true;
            break;
        case DOWNWARDS:
            ShiftPos(0.0f, -SPEED_DOWNWARDS * deltaTime);
            if (m_pos.y + GetScaledSizeY() / 2.0f < XGameContext::SCREEN_LIMIT_BOTTOM) m_bOutOfScreen = true;
            break;
        default: break;
    }
}

void XTurbanShellFireball::Update(float deltaTime) {
    JAnimSprite::Update(deltaTime);
    if (m_state == HIDDEN) return;
    m_parts.Update(deltaTime);
    if (!m_bOutOfScreen) {
        if (m_state == DOWNWARDS) {
            m_trailSpawnTimer -= deltaTime;
            // At most one puff is dropped per update. Adding the interval instead of resetting the
            // timer keeps the overshoot: 0.006 seconds late makes the next wait about 0.041, so
            // the average spacing holds.
            if (m_trailSpawnTimer <= 0.0f) {
                m_spriteTrails[static_cast<size_t>(m_trainIndex)]->Start(m_pos, TRAIL_SCALE * m_scale.x);
                // Six intervals equal the lifetime of one puff, so a slot comes round again about
                // when its old puff has faded.
                m_trainIndex = (m_trainIndex + 1) % NUM_TRAILS;
                m_trailSpawnTimer += m_trailSpawnDuration;
            }
        }
        Transform();
    } else if (!AnyTrailShown()) {
        SetState(HIDDEN, true);
    }
}

bool XTurbanShellFireball::CheckCollision(JScreenObj* screenObj) {
    if (m_state == HIDDEN) return false;
    return JAnimSprite::CheckCollision(screenObj);
}
