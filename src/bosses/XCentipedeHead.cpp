/*
 * Builds the head with its two tusks and runs the flame attack as a cycle of NORMAL, FLAME_CHARGE,
 * FLAME_ON and back to NORMAL, started and ended by the boss's IsFlameOn. The states choose a
 * target tusk angle, Update eases the current angle towards it, and Transform pins the tusks to
 * the head. The charge glow and the fireballs both start from FlamePos. Whether a hit does damage
 * is up to the boss.
 */
#include "bosses/XCentipedeHead.h"

#include "AtlasLayout.h"
#include "bosses/XBossCentipede.h"
#include "bosses/XBossScript.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XBulletManager.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"

namespace {
constexpr Vector2 SIZE{128, 96};
constexpr Vector2 CIRCLE_POS{0, 1};
constexpr float CIRCLE_RADIUS = 45.0f;
constexpr Vector2 REFPOINT_TUSK{-26, -26};
constexpr Vector2 REFPOINT_FLAME{0, -44};
constexpr Vector2 TUSK_POSOFFSET{-16, -50};
constexpr float FLASH_SIZE = 80.0f;
constexpr int NUM_FLASH_FRAMES = 16;
// Create indexes this by flash, so each flash needs its own entry.
constexpr Color FLASH_COLOR[XCentipedeHead::NUM_FLASH] = {{0.85f, 0.33f, 0.16f}, {1.0f, 0.95f, 0.39f}};

// The left tusk's boxes; the right tusk mirrors them.
struct Box {
    Vector2 pos;
    Vector2 size;
    float rot;
};
constexpr Box TUSK_BOXES[] = {{{-13, -42}, {7, 30}, 22}, {{-20, -12}, {14, 34}, 8}, {{-2, 30}, {18, 58}, -38}};
}  // namespace

XCentipedeHead::XCentipedeHead(XBossCentipede* boss, JSceneManager* sceneManager, int segmentIndex)
    : XCentipedeBodyPart(boss, sceneManager, segmentIndex, true, false) {
    m_parts.Add(m_spriteTuskL);
    m_parts.Add(m_spriteTuskR);
    // The flame's flashes show by the attack's rules (ShowFlashes) and are never faded.
    m_parts.Add(m_spriteFlash, JPartList::UPDATE);
}

XCentipedeHead::~XCentipedeHead() = default;

void XCentipedeHead::Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) {
    XCentipedeBodyPart::Create(spriteManagerName, spriteManagerHitName);
    SetSize(SIZE);
    XBullet::SetupFrames(*this, Atlas::GameChara::CentipedeHead);
    SetUVFrameIndex(0, true);
    AddCollideCircle(CIRCLE_POS, CIRCLE_RADIUS);
    m_refPointTuskL = AddRefPoint(REFPOINT_TUSK);
    m_refPointTuskR = AddRefPoint(XBossScript::Mirror(REFPOINT_TUSK, XBossScript::RIGHT));
    m_refPointFlame = AddRefPoint(REFPOINT_FLAME);
    for (int side = XBossScript::LEFT; side <= XBossScript::RIGHT; ++side) {
        auto tusk = std::make_unique<JSprite>(m_sceneManagerRef);
        tusk->Create(spriteManagerName, spriteManagerHitName);
        const AtlasRegion& region = Atlas::GameChara::CentipedeTusk;
        tusk->SetSize(static_cast<float>(region.width), static_cast<float>(region.height));
        XBullet::SetupFrames(*tusk, region);
        tusk->SetUVFrameIndex(0, true);
        if (side == XBossScript::RIGHT) tusk->SetUVFlipH(true);
        tusk->SetPosOffset(XBossScript::Mirror(TUSK_POSOFFSET, side));
        for (const Box& box : TUSK_BOXES)
            tusk->AddCollideBox(XBossScript::Mirror(box.pos, side), box.size, XBossScript::MirrorRot(box.rot, side));
        (side == XBossScript::LEFT ? m_spriteTuskL : m_spriteTuskR) = std::move(tusk);
    }
    for (int k = 0; k < NUM_FLASH; ++k) {
        auto flash = std::make_unique<JAnimSprite>(m_sceneManagerRef);
        // The flashes go on the particle layer, and SetDrawLayer leaves them out, so they do not
        // move with the head's layers.
        flash->Create(XGameLayers::PARTICLE_BACK);
        flash->SetSize(FLASH_SIZE, FLASH_SIZE);
        XBullet::SetupFrames(*flash, Atlas::Particle::LaserFlash);
        flash->SetUVFrameIndex(0, true);
        flash->SetColor(FLASH_COLOR[k]);
        flash->Show(false);
        m_spriteFlash[static_cast<size_t>(k)] = std::move(flash);
    }
    m_life = LIFE;
    m_gap = GAP;
}

// With the flame's index back at -1, FlamePos falls back to the head's own position.
void XCentipedeHead::Destroy() {
    m_refPointTuskL = m_refPointTuskR = m_refPointFlame = -1;
    XCentipedeBodyPart::Destroy();
}

void XCentipedeHead::Update(float deltaTime) {
    if (m_spriteTuskL) {
        // The old angle is saved before easing so that StateUpdate_Normal can see the tusks cross
        // the touch angle.
        m_tuskRotPrev = m_tuskRotCurr;
        m_tuskRotCurr = JTools::TranslateSmoothRot(m_tuskRotCurr, m_targetTuskRot, 12.0f, 0.01f, deltaTime);
        m_spriteTuskL->SetRotationOffset(m_tuskRotCurr);
        m_spriteTuskR->SetRotationOffset(-m_tuskRotCurr);
    }
    XCentipedeBodyPart::Update(deltaTime);
}

void XCentipedeHead::Transform() {
    XCentipedeBodyPart::Transform();
    if (!m_spriteTuskL) return;
    m_spriteTuskL->SetPos(GetRefPoint(m_refPointTuskL));
    m_spriteTuskR->SetPos(GetRefPoint(m_refPointTuskR));
    for (JSprite* tusk : {m_spriteTuskL.get(), m_spriteTuskR.get()}) {
        tusk->SetRotation(m_rotFinal);
        tusk->Transform();
    }
}

Vector2 XCentipedeHead::FlamePos() const { return m_refPointFlame >= 0 ? GetRefPoint(m_refPointFlame) : m_posFinal; }

// The head takes three layers in a row: right tusk, left tusk, then the head itself.
void XCentipedeHead::SetDrawLayer(int drawLayer) {
    XCentipedeBodyPart::SetDrawLayer(drawLayer + 2);
    if (m_spriteTuskL) m_spriteTuskL->SetDrawLayer(drawLayer + 1);
    if (m_spriteTuskR) m_spriteTuskR->SetDrawLayer(drawLayer);
}

bool XCentipedeHead::CheckCollision(JScreenObj* screenObj) {
    if (XCentipedeBodyPart::CheckCollision(screenObj)) return true;
    if (m_spriteTuskL && m_spriteTuskL->CheckCollision(screenObj)) return true;
    return m_spriteTuskR && m_spriteTuskR->CheckCollision(screenObj);
}

// Until the boss allows damage, a hit still returns true but costs no life and gives no hit flash.
bool XCentipedeHead::ProcessHit(XBoomerang& boomerang) {
    if (m_bossRef && m_bossRef->CanDamageHead()) return XCentipedeBodyPart::ProcessHit(boomerang);
    if (Game()) PlaySound(Game()->AudioEnemyNoDamage());
    return true;
}

// --- States ---

void XCentipedeHead::StateUpdate_Normal(float /*deltaTime*/) {
    const float a = JTools::NormalizeF(m_offsetRatio - 0.2f, 0.0f, 1.0f);
    // An offset ratio of 0.2 gives the full 40 degrees, 0.45 gives 30 and 0.7 gives 20.
    m_targetTuskRot = TUSK_ANGLE_OPEN * (1.0f - a);
    // The sound marks the frame in which the angle rises past 26: a step from 25 to 27 plays it,
    // while 27 to 28 or 27 to 25 does not.
    if (m_tuskRotPrev < TUSK_TOUCH_ANGLE && m_tuskRotCurr >= TUSK_TOUCH_ANGLE && m_tuskRotCurr > m_tuskRotPrev &&
        Game())
        PlaySound(Game()->AudioTuskTouch());
    // The charge starts when the flame window opens, so it uses up the first part of that window.
    if (m_bossRef && m_bossRef->IsFlameOn()) SetState(FLAME_CHARGE, true);
}

void XCentipedeHead::StateEnter_FlameCharge() {
    if (Game()) PlaySound(Game()->AudioLaserCharge());
    m_targetTuskRot = TUSK_ANGLE_CHARGE;
    m_flashScale = 0.0f;
}

void XCentipedeHead::StateExit_FlameCharge() {
    if (Game()) FadeOutSound(Game()->AudioLaserCharge(), FLAME_SOUND_FADE);
    ShowFlashes(false);
}

void XCentipedeHead::StateUpdate_FlameCharge(float deltaTime) {
    m_flashScale = JTools::TranslateSmooth(m_flashScale, FLASH_SCALE, 6.0f, 0.01f, deltaTime);
    const Vector2 pos = FlamePos();
    // A new random picture and angle on each update makes the glow flicker. Create must have
    // filled the flashes before this state runs. They are transformed here because the head's
    // Transform handles just the tusks.
    for (auto& flash : m_spriteFlash) {
        flash->SetScale(m_flashScale);
        flash->SetUVFrameIndex(JTools::RandomI(0, NUM_FLASH_FRAMES), false);
        flash->SetRotation(JTools::RandomF(0.0f, 360.0f));
        flash->SetPos(pos);
        flash->Show(true);
        flash->Transform();
    }
    const float speedScale = m_bossRef ? m_bossRef->SpeedScale() : 1.0f;
    // The charge is measured in path time: at a speed scale of 1.25 it lasts 1.6 seconds. If the
    // window closes meanwhile, FLAME_ON is still entered and its first update launches one
    // fireball before returning to NORMAL.
    if (m_stateTime * speedScale >= FLAME_CHARGE_DURATION) SetState(FLAME_ON, true);
}

void XCentipedeHead::StateEnter_FlameOn() {
    if (Game()) PlaySound(Game()->AudioFlamethrower());
    m_targetTuskRot = TUSK_ANGLE_FLAME;
    // Zero makes the first update fire at once.
    m_fireballTimer = 0.0f;
}

void XCentipedeHead::StateExit_FlameOn() {
    if (Game()) FadeOutSound(Game()->AudioFlamethrower(), FLAME_SOUND_FADE);
}

void XCentipedeHead::StateUpdate_FlameOn(float deltaTime) {
    m_fireballTimer -= deltaTime;
    if (m_fireballTimer <= 0.0f) {
        if (XBulletManager* bullets = Game() ? Game()->BulletManager() : nullptr)
            bullets->CreateFireball(FlamePos(), m_rotFinal + 180.0f, FIREBALL_DISTANCE);
        // The timer restarts from the full interval and drops any overshoot, so the rate follows
        // the frame time: at 60 frames a second a shot comes on every third update, about 0.05
        // seconds apart.
        m_fireballTimer = FIREBALL_INTERVAL;
    }
    if (!m_bossRef || !m_bossRef->IsFlameOn()) SetState(NORMAL, true);
}

// This is wider than the 40 degrees of the open tusks in the wave.
void XCentipedeHead::StateEnter_Broken() { m_targetTuskRot = TUSK_ANGLE_BROKEN; }

void XCentipedeHead::ShowFlashes(bool bShow) {
    // The null test lets a state exit run while the flashes do not exist.
    for (auto& flash : m_spriteFlash)
        if (flash) flash->Show(bShow);
}
