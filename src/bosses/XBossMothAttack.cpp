// The moth's attack states: its dive, wing acceleration, rise with volleys, beams and sweeps.
#include <cmath>

#include "bosses/XBossMoth.h"
#include "bosses/XEffectLaserCharge.h"
#include "bosses/XEffectLaserFlash.h"
#include "framework/JTools.h"
#include "game/XBulletLightning.h"
#include "game/XBulletManager.h"
#include "game/XBulletSmall.h"
#include "game/XGameContext.h"
#include "game/XParticleManager.h"

namespace {
using Item = XBossMoth::ActionItem;
using Action = XBossMoth::ActionItem::Action;
// The one float of an item means seconds for a WAIT and a target x for a MOVE, as
// AttackStateUpdate_LaserMove reads it. These helpers pair it with the matching action, so that
// the tables below cannot mix the two up.
constexpr Item W(float seconds) { return {Action::WAIT, seconds}; }
constexpr Item M(float x) { return {Action::MOVE, x}; }

// The sweep scripts by the entry count of LASER_MOVE; the fifth row serves every count from 5 on,
// and the count goes back to 0 when the fifth sweep ends.
constexpr Item SWEEP_1[] = {W(2.5f), M(180), W(1.5f), M(-180), W(1.5f), M(0)};
// Mirrors the first sweep. Both cover 720 units (180, 360 and 180) and wait 5.5 seconds in all,
// and both end at 0, where the next row starts.
constexpr Item SWEEP_2[] = {W(2.5f), M(-180), W(1.5f), M(180), W(1.5f), M(0)};
// Ends at -180, not at 0. The hop, dive and rise that follow keep x, so the fourth sweep starts
// there and its first move crosses 360 units.
constexpr Item SWEEP_3[] = {W(1.5f), M(180), W(1.5f), M(-180)};
// The last two moves have no wait between them, so the moth turns at 0 without a pause. It ends at
// 180, which the fifth sweep starts from.
constexpr Item SWEEP_4[] = {W(1.5f), M(180), W(1.5f), M(0), M(180)};
// Brings the moth back to 0, so that the first sweep, next after the count reset, again starts
// from the middle.
constexpr Item SWEEP_5[] = {W(1.5f), M(-180), W(1.5f), M(0), M(-90), M(0)};

struct SweepRow {
    std::span<const Item> items;
    // A fake charge follows the next rise.
    bool bNextLaserFake;
};
constexpr SweepRow SWEEPS[] = {
    {SWEEP_1, false}, {SWEEP_2, true}, {SWEEP_3, false}, {SWEEP_4, true}, {SWEEP_5, false},
};
// Ties the table to the count at which AttackStateExit_LaserMove starts over. A new row needs a
// new SPEEDUP_SWEEP, or the reset would come before or after the last row.
static_assert(std::size(SWEEPS) == XBossMoth::SPEEDUP_SWEEP);

// The result is dereferenced at once, so the lookup must give a row for whatever count is passed.
// The script and its fake flag both come through here and so belong to the same row.
const SweepRow& SweepRowOf(int count) {
    return *XBossScript::NextByCount(std::span<const SweepRow>(SWEEPS), count, true);
}
}  // namespace

std::span<const XBossMoth::ActionItem> XBossMoth::SweepScript(int count) { return SweepRowOf(count).items; }
bool XBossMoth::SweepFollowedByFake(int count) { return SweepRowOf(count).bNextLaserFake; }

// Each attack phase starts at the lowest sweep speed; increases won in an earlier phase are not
// carried over.
void XBossMoth::AttackBegin() {
    m_wingRotTime = 0.0f;
    m_wingMoveDuration = 0.0f;
    m_moveSpeed = MOVE_SPEED_MIN;
    SetAttackState(WAIT_HIDDEN);
}

// The phase can end in the middle of a charge or a sweep, so both laser sounds are stopped and the
// effects of both sides hidden, whatever state was running.
void XBossMoth::AttackEnd() {
    if (Game()) {
        StopSound(Game()->AudioLaserCharge());
        StopSound(Game()->AudioLaserLoop());
    }
    ShowEffects(false);
    SetAttackState(NONE);
}

void XBossMoth::AttackStateEnter() {
    switch (m_attackState) {
        case WAIT_HIDDEN: AttackStateEnter_WaitHidden(); break;
        case JUMP: AttackStateEnter_Jump(); break;
        case DASH: AttackStateEnter_Dash(); break;
        case WAIT_ACCEL: AttackStateEnter_WaitAccel(); break;
        case RISE: AttackStateEnter_Rise(); break;
        case LASER_FAKE: AttackStateEnter_LaserFake(); break;
        case LASER_START: AttackStateEnter_LaserStart(); break;
        case LASER_MOVE: AttackStateEnter_LaserMove(); break;
        case LASER_END: AttackStateEnter_LaserEnd(); break;
        default: break;
    }
}

// The switch reads m_attackState, so this has to run while that still names the state being left.
// LASER_START has no case because its beams, flashes and loop sound carry on into LASER_MOVE.
void XBossMoth::AttackStateExit() {
    switch (m_attackState) {
        case WAIT_ACCEL: AttackStateExit_WaitAccel(); break;
        case RISE: AttackStateExit_Rise(); break;
        case LASER_FAKE: AttackStateExit_LaserFake(); break;
        case LASER_MOVE: AttackStateExit_LaserMove(); break;
        case LASER_END: AttackStateExit_LaserEnd(); break;
        default: break;
    }
}

void XBossMoth::AttackStateUpdate(float deltaTime) {
    switch (m_attackState) {
        case WAIT_HIDDEN: AttackStateUpdate_WaitHidden(deltaTime); break;
        case JUMP: AttackStateUpdate_Jump(deltaTime); break;
        case DASH: AttackStateUpdate_Dash(deltaTime); break;
        case WAIT_ACCEL: AttackStateUpdate_WaitAccel(deltaTime); break;
        case RISE: AttackStateUpdate_Rise(deltaTime); break;
        case LASER_FAKE: AttackStateUpdate_LaserFake(deltaTime); break;
        case LASER_START: AttackStateUpdate_LaserStart(deltaTime); break;
        case LASER_MOVE: AttackStateUpdate_LaserMove(deltaTime); break;
        case LASER_END: AttackStateUpdate_LaserEnd(deltaTime); break;
        default: break;
    }
}

// --- Effects of both sides ---

void XBossMoth::ShowEffects(bool bShow) {
    // Tests each sprite, unlike the helpers below, which need all of them to exist.
    for (size_t s = 0; s < 2; ++s) {
        if (m_spriteFlash[s]) m_spriteFlash[s]->Show(bShow);
        if (m_spriteCharge[s]) m_spriteCharge[s]->Show(bShow);
        if (m_spriteLightning[s]) m_spriteLightning[s]->Show(bShow);
    }
}

void XBossMoth::SetFlashScale(float scale) {
    for (auto& flash : m_spriteFlash) flash->SetScale(scale);
}

// Scales x alone: the beam gets wider or narrower while its y scale stays as it is.
void XBossMoth::SetBeamWidth(float widthScale) {
    for (auto& beam : m_spriteLightning) beam->SetScaleX(widthScale);
}

// Alpha goes to 0 before the sprites are shown. A fake charge leaves them hidden at the alpha it
// had reached, and they would otherwise pop in at that strength.
void XBossMoth::StartCharge() {
    if (Game()) PlaySound(Game()->AudioLaserCharge());
    for (auto& charge : m_spriteCharge) {
        charge->SetAlpha(0.0f);
        charge->Show(true);
    }
}

// Closes six times the remaining gap per second, and at least 0.01 per second so that the end is
// reached. At 60 frames per second alpha goes 0, 0.1, 0.19 and so on. A step as large as the gap
// lands exactly on 1. The first charge is read for both, which holds because both are set
// together.
void XBossMoth::UpdateChargeFadeIn(float deltaTime) {
    float a = m_spriteCharge[0]->GetAlpha();
    const float gap = std::fabs(1.0f - a);
    const float step = JTools::MaxF(gap * 6.0f * deltaTime, 0.01f * deltaTime);
    a = gap <= step ? 1.0f : a + (a < 1.0f ? step : -step);
    for (auto& charge : m_spriteCharge) charge->SetAlpha(a);
}

// --- WAIT_HIDDEN: above the play area, shown from here on ---

void XBossMoth::AttackStateEnter_WaitHidden() {
    const float top = Game() ? Game()->ScreenLimitTop() : XGameContext::SCREEN_LIMIT_TOP;
    SetPos(0.0f, top + WAIT_ABOVE_TOP);
    SetWings(WINGANGLE_MAX);
}

void XBossMoth::AttackStateUpdate_WaitHidden(float /*deltaTime*/) {
    if (m_attackStateTime >= WAITHIDDEN_DURATION) SetAttackState(DASH);
}

// --- JUMP: a hop before the next dive ---

void XBossMoth::AttackStateEnter_Jump() {
    // Both ends are fixed on entry and the position is worked out from the state time, so no error
    // builds up from frame to frame. Only y changes: the dive after it falls at the x where the
    // last sweep ended.
    m_moveStartPos = m_pos;
    m_moveEndPos = m_pos + Vector2(0.0f, JUMP_HEIGHT);
}

void XBossMoth::AttackStateUpdate_Jump(float deltaTime) {
    const float r = m_attackStateTime / JUMP_DURATION;
    SetPos(JTools::InterpolateSinV2(m_moveStartPos, m_moveEndPos, r));
    // Eases the wings from their present angle to WINGANGLE_MAX, the angle from which the dive's
    // own wing movement starts.
    SetWings(JTools::TranslateSmoothRot(m_spriteWingsA[1]->Rot(), WINGANGLE_MAX, 12.0f, 0.01f, deltaTime));
    if (r >= 1.0f) SetAttackState(DASH);
}

// --- DASH: straight down to just above the hero ---

void XBossMoth::AttackStateEnter_Dash() {
    if (Game()) PlaySound(Game()->AudioSwooshBig());
    m_moveStartPos = m_pos;
    m_moveEndPos = Vector2(m_pos.x, DASH_POSY);
}

void XBossMoth::AttackStateUpdate_Dash(float /*deltaTime*/) {
    const float t = m_attackStateTime / DASH_DURATION;
    // Position and wings use different powers but the same t, so both reach their ends together,
    // when the state changes.
    SetPos(JTools::InterpolatePowerInvV2(m_moveStartPos, m_moveEndPos, 3, t));
    SetWings(JTools::InterpolatePowerInv(WINGANGLE_MAX, WINGANGLE_MIN, 2, t));
    if (t >= 1.0f) SetAttackState(WAIT_ACCEL);
}

// --- WAIT_ACCEL: hovering while the wing beats speed up ---

void XBossMoth::AttackStateEnter_WaitAccel() {
    // The pitch starts at its minimum and the beat duration at its maximum; the update then drives
    // them in opposite directions.
    m_wingAudioPitch = WING_PITCH_MIN;
    if (Game()) {
        SetSoundPitch(Game()->AudioWing(), m_wingAudioPitch);
        PlaySound(Game()->AudioWing());
    }
    m_wingRotTime = 0.0f;
    m_wingMoveDuration = WINGMOVE_DURATION_MAX;
}

void XBossMoth::AttackStateUpdate_WaitAccel(float /*deltaTime*/) {
    // Moves on once per finished wing cycle, not per frame, so the number of beats before the rise
    // does not hang on the frame rate.
    if (!m_bWingCycleEvent) return;
    m_wingAudioPitch = JTools::MinF(m_wingAudioPitch + WING_PITCH_STEP, WING_PITCH_MAX);
    if (Game()) {
        SetSoundPitch(Game()->AudioWing(), m_wingAudioPitch);
        PlaySound(Game()->AudioWing());
    }
    // Shortens each beat by a fixed ratio, which has to stay below 1 or the state would not end.
    // The floor makes the duration equal to the minimum at last, and the test below then starts
    // the rise.
    m_wingMoveDuration = JTools::MaxF(m_wingMoveDuration * WINGMOVE_DURATION_RATIO, WINGMOVE_DURATION_MIN);
    if (m_wingMoveDuration <= WINGMOVE_DURATION_MIN) SetAttackState(RISE);
}

void XBossMoth::AttackStateExit_WaitAccel() {
    // The pitch was changed on the game's own wing sound, so it is put back to normal for later
    // beats.
    if (Game()) SetSoundPitch(Game()->AudioWing(), 1.0f);
}

// --- RISE: up to the top, firing fans of small bullets ---

void XBossMoth::AttackStateEnter_Rise() {
    m_moveStartPos = m_pos;
    m_moveEndPos = Vector2(m_pos.x, POSY_BASE);
    // A full interval on the timer delays the first volley by that much after the rise begins.
    m_fireTimer = FIRE_INTERVAL;
    m_tuskTargetRot = 45.0f;
}

void XBossMoth::AttackStateUpdate_Rise(float deltaTime) {
    const float r = m_attackStateTime / RISE_DURATION;
    SetPos(JTools::InterpolateLinearV2(m_moveStartPos, m_moveEndPos, r));
    m_fireTimer -= deltaTime;
    // Fires at most one volley per frame, even after a long one.
    if (m_fireTimer <= 0.0f) {
        const Vector2 mouth = MouthPos();
        if (Game()) {
            PlaySound(Game()->AudioGunSmall());
            // A bullet the pool cannot supply is simply missing.
            if (XBulletManager* bullets = Game()->BulletManager())
                for (float angle : VOLLEY_ANGLES)
                    bullets->CreateSmallFront(XBulletSmall::OVAL_RED, mouth, angle, BULLET_SPEED);
            if (XParticleManager* particles = Game()->ParticleManager())
                m_fireFlashRef = particles->CreateGunShotFlash(mouth, GUNSHOT_FLASH_SCALE);
        }
        // Adds the interval instead of setting it, so the overshoot counts towards the next
        // volley: a timer at -0.01 becomes the interval less 0.01, and the average rate holds.
        m_fireTimer += FIRE_INTERVAL;
    }
    if (r >= 1.0f) {
        // The flag was set on entering the last sweep. It is cleared before the fake charge,
        // because the moth then hops, dives and rises again and must reach the real beams that
        // time; left set, it would repeat fakes without end.
        if (m_bNextLaserFake) {
            m_bNextLaserFake = false;
            SetAttackState(LASER_FAKE);
        } else {
            SetAttackState(LASER_START);
        }
    }
}

void XBossMoth::AttackStateExit_Rise() { m_tuskTargetRot = 0.0f; }

// --- LASER_FAKE: a charge without beams ---

void XBossMoth::AttackStateEnter_LaserFake() {
    // Same charge and same antenna angle as LASER_START, so the two look alike until the beams
    // fail to come.
    StartCharge();
    m_antennaTargetRot = 30.0f;
}

void XBossMoth::AttackStateUpdate_LaserFake(float deltaTime) {
    UpdateChargeFadeIn(deltaTime);
    // Goes straight to the hop without passing LASER_MOVE, so a fake does not advance the sweep
    // count.
    if (m_attackStateTime / FAKECHARGE_DURATION >= 1.0f) SetAttackState(JUMP);
}

void XBossMoth::AttackStateExit_LaserFake() {
    if (Game()) FadeOutSound(Game()->AudioLaserCharge(), 0.25f);
    for (auto& charge : m_spriteCharge) charge->Show(false);
}

// --- LASER_START: the charge, then the beams growing in (harmful from here) ---

void XBossMoth::AttackStateEnter_LaserStart() {
    StartCharge();
    m_antennaTargetRot = 30.0f;
}

void XBossMoth::AttackStateUpdate_LaserStart(float deltaTime) {
    // Sub-state 0 is the charge, sub-state 1 the growth of the beams.
    if (m_subState == 0) {
        UpdateChargeFadeIn(deltaTime);
        if (m_subStateTime / LASERCHARGE_DURATION < 1.0f) return;
        if (Game()) {
            FadeOutSound(Game()->AudioLaserCharge(), 0.25f);
            PlaySound(Game()->AudioLaserLoop());
        }
        // Size goes to 0 before the sprites are shown, so that no beam or flash appears for a
        // frame at the size an interrupted attack left. The beams' alpha must be set again as
        // well, since LASER_END faded it to 0.
        SetFlashScale(0.0f);
        SetBeamWidth(0.0f);
        for (size_t s = 0; s < 2; ++s) {
            m_spriteFlash[s]->Show(true);
            m_spriteLightning[s]->SetAlpha(1.0f);
            m_spriteLightning[s]->Show(true);
        }
        m_antennaTargetRot = -65.0f;
        SetSubState(1);
        return;
    }
    // The charges stay shown, at alpha 0, until the beams' end.
    const float r = 2.0f * m_subStateTime;
    // With r at twice the sub-state time the change takes half a second: at 0.25 seconds r is 0.5,
    // at 0.5 seconds it is 1 and the sweep starts.
    for (auto& charge : m_spriteCharge) charge->SetAlpha(JTools::InterpolateSin(1.0f, 0.0f, r));
    SetFlashScale(JTools::InterpolateSin(0.0f, FLASH_SCALE, r));
    SetBeamWidth(JTools::InterpolateSin(0.0f, LASER_SCALE, r));
    if (r >= 1.0f) SetAttackState(LASER_MOVE);
}

// --- LASER_MOVE: the sweep script ---

void XBossMoth::AttackStateEnter_LaserMove() {
    const int count = StateCounter();
    // The list is a view of one of the constant tables above, so nothing is copied or owned here.
    m_moveActionList = SweepScript(count);
    m_bNextLaserFake = SweepFollowedByFake(count);
    m_moveActionIndex = 0;
    m_subStateTime = 0.0f;
}

void XBossMoth::AttackStateUpdate_LaserMove(float deltaTime) {
    // Also ends the state at once for an empty list, before an item is read.
    if (m_moveActionIndex < 0 || m_moveActionIndex >= static_cast<int>(m_moveActionList.size())) {
        SetAttackState(LASER_END);
        return;
    }
    const ActionItem& item = m_moveActionList[static_cast<size_t>(m_moveActionIndex)];
    bool bDone = false;
    if (item.action == ActionItem::Action::WAIT) {
        bDone = m_subStateTime >= item.param;
    } else {
        const float x = JTools::TranslateLinear(m_pos.x, item.param, m_moveSpeed, deltaTime);
        SetPosX(x);
        // The exact comparison needs TranslateLinear to return the target itself on arrival; a
        // value merely close to it would keep this item running.
        bDone = x == item.param;
    }
    if (!bDone) return;
    // Restarts the clock for the next item, so a wait that follows a move is counted from the
    // arrival.
    m_subStateTime = 0.0f;
    ++m_moveActionIndex;
    if (m_moveActionIndex >= static_cast<int>(m_moveActionList.size())) SetAttackState(LASER_END);
}

void XBossMoth::AttackStateExit_LaserMove() {
    m_moveActionList = {};
    // Counts 1 to 4 leave here. After the fifth sweep the count becomes 0, so the next entry
    // counts as 1 and plays the first row again, faster by one step until MOVE_SPEED_MAX is
    // reached.
    if (StateCounter() < SPEEDUP_SWEEP) return;
    SetAttackStateCount(LASER_MOVE, 0);
    m_moveSpeed = JTools::MinF(m_moveSpeed + MOVE_SPEED_STEP, MOVE_SPEED_MAX);
    JTools::Log("Increase speed!");
}

// --- LASER_END: the beams fade out, harmless ---

void XBossMoth::AttackStateEnter_LaserEnd() {
    if (Game()) FadeOutSound(Game()->AudioLaserLoop(), LASER_FADE_DURATION);
    // Collision goes off before the fade starts, so a beam that is still visible no longer hurts.
    // The exit turns it on again, because LASER_START does not.
    for (auto& beam : m_spriteLightning) beam->SetEnableCollision(false);
    m_antennaTargetRot = 0.0f;
}

void XBossMoth::AttackStateUpdate_LaserEnd(float /*deltaTime*/) {
    const float r = m_attackStateTime / LASER_FADE_DURATION;
    // Starts from the very sizes LASER_START grew to, so there is no jump when the fade begins.
    SetFlashScale(JTools::InterpolateSin(FLASH_SCALE, 0.0f, r));
    SetBeamWidth(JTools::InterpolateSin(LASER_SCALE, 0.0f, r));
    for (auto& beam : m_spriteLightning) beam->SetAlpha(JTools::InterpolateSin(1.0f, 0.0f, r));
    if (r >= 1.0f) SetAttackState(JUMP);
}

void XBossMoth::AttackStateExit_LaserEnd() {
    // Hides the charges too, which were still shown at alpha 0. Collision comes back after the
    // beams are hidden.
    ShowEffects(false);
    for (auto& beam : m_spriteLightning) beam->SetEnableCollision(true);
}
