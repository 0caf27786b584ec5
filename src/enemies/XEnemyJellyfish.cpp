/*
 * Runs the attack as a loop of steps down and sideways drifts, and holds thrown boomerangs in
 * capture spots for a limited time. ProcessHit either books a free spot for the boomerang or
 * passes the hit to the base class, and Update counts the spot's timer down and frees it. The
 * flag, timer and reference point arrays share one index, the spot number, which is also what the
 * XRangCapturer methods take.
 */
#include "enemies/XEnemyJellyfish.h"

#include <cmath>
#include <string>

#include "enemies/XEnemyDiveEnd.h"
#include "enemies/XEnemySideChooser.h"
#include "framework/JTools.h"
#include "game/XBoomerang.h"
#include "game/XGameContext.h"
#include "game/XMainChara.h"
#include "game/XRangManager.h"

namespace {
constexpr Vector2 kSpotNormal{0.0f, -20.0f};
constexpr Vector2 kSpotsKing[2] = {{-5.0f, -14.0f}, {5.0f, -14.0f}};
}  // namespace

XEnemyJellyfish::XEnemyJellyfish(JSceneManager* sceneManager, bool bKing)
    : XEnemyBase(sceneManager, bKing ? ENEMYTYPE::JELLYFISH_KING : ENEMYTYPE::JELLYFISH), m_bKing(bKing) {}

void XEnemyJellyfish::CreateExtras() {
    if (m_bKing) {
        for (size_t i = 0; i < 2; ++i) m_refPointCapture[i] = AddRefPoint(kSpotsKing[i]);
    } else {
        // Spot 1 keeps its initial -1 here, which is how the search for a free spot knows that it
        // does not exist.
        m_refPointCapture[0] = AddRefPoint(kSpotNormal);
    }
}

void XEnemyJellyfish::Destroy() {
    ReleaseCaptives();
    m_bCapturingRang = {};
    m_capturingTimer = {};
    XEnemyBase::Destroy();
}

void XEnemyJellyfish::Update(float deltaTime) {
    // Comes first so that the loop below tests the state as the base update leaves it.
    XEnemyBase::Update(deltaTime);
    // The timer runs on through the death show; the catch goes once the jellyfish is gone.
    for (size_t i = 0; i < m_bCapturingRang.size(); ++i) {
        if (!m_bCapturingRang[i]) continue;
        m_capturingTimer[i] -= deltaTime;
        if (m_capturingTimer[i] <= 0.0f || m_state == HIDDEN || m_state == STANDBY) m_bCapturingRang[i] = false;
    }
}

bool XEnemyJellyfish::ProcessHit(XBoomerang& boomerang) {
    const XGameContext* game = Game();
    const XRangManager* rangs = game ? game->RangManager() : nullptr;
    const int size = rangs ? rangs->Size() : 0;
    // Stays 0 for a size outside the table, and 0 rules out a catch below, so such a boomerang
    // counts as an ordinary hit. Size 1 gives 9 seconds; size 4 gives 0 and is never caught.
    float duration = 0.0f;
    if (size >= 0 && size < static_cast<int>(CAPTURE_DURATION.size())) {
        duration = CAPTURE_DURATION[static_cast<size_t>(size)];
    } else {
        Report("[ERROR] No capture time for boomerang size " + std::to_string(size));
    }
    const int spot = GetAvailableCaptureSpot();
    // CapturedBy stands last so that the boomerang is asked only once a spot, a hold time and the
    // outward flight are certain. If it declines, no flag has been set and the hit goes on to the
    // base class.
    if (spot >= 0 && duration > 0.0f && boomerang.State() == XBoomerang::THROW && boomerang.CapturedBy(*this, spot)) {
        m_bCapturingRang[static_cast<size_t>(spot)] = true;
        m_capturingTimer[static_cast<size_t>(spot)] = duration;
        return false;
    }
    return XEnemyBase::ProcessHit(boomerang);
}

int XEnemyJellyfish::GetAvailableCaptureSpot() const {
    for (int i = 0; i < MAX_CAPTURE_SPOTS; ++i)
        if (m_refPointCapture[static_cast<size_t>(i)] >= 0 && !m_bCapturingRang[static_cast<size_t>(i)]) return i;
    return -1;
}

bool XEnemyJellyfish::IsCapturingRang(int index) const {
    return ValidSpot(index) && m_bCapturingRang[static_cast<size_t>(index)];
}

Vector2 XEnemyJellyfish::GetCapturedPos(int index) const {
    if (!ValidSpot(index) || m_refPointCapture[static_cast<size_t>(index)] < 0) return PosFinal();
    return GetRefPoint(m_refPointCapture[static_cast<size_t>(index)]);
}

// Changes the flag alone. A timer left over from an early release does no harm, since Update skips
// free spots and the next catch overwrites it.
void XEnemyJellyfish::SetCapturingRang(int index, bool bCapturing) {
    if (!ValidSpot(index)) {
        Report("[ERROR] No capture spot " + std::to_string(index));
        return;
    }
    m_bCapturingRang[static_cast<size_t>(index)] = bCapturing;
}

float XEnemyJellyfish::CapturingTimer(int index) const {
    return ValidSpot(index) ? m_capturingTimer[static_cast<size_t>(index)] : 0.0f;
}

void XEnemyJellyfish::AttackBegin() {
    // Set ahead of the base call, so the flag is ready should that call already enter MOVEDOWN.
    m_bFirstMoveDown = true;
    XEnemyBase::AttackBegin();
}

void XEnemyJellyfish::DoAttackStateEnter(int attackState) {
    if (attackState == MOVEDOWN) {
        m_stepDown.Begin(m_pos, m_bFirstMoveDown, MOVEDOWN_DURATION);
        PlayAnim(XEnemyKind::SEQ_ATTACK, true, false, 0.0f);
    } else if (attackState == MOVESIDEWAY) {
        const bool bLow = m_pos.y < TouchHeroPosYLimit(MOVESIDE_SHORT_MARGIN);
        const float dist = bLow ? MOVESIDE_DIST_SHORT : MOVESIDE_DIST_LONG;
        const XGameContext* game = Game();
        const XMainChara* hero = game ? game->MainChara() : nullptr;
        const float heroX = hero ? hero->Pos().x : 0.0f;
        // The duration comes from the unsigned speed and stays positive; the side goes only into
        // m_moveSideSpeed. The long drift lasts 210 / 100 = 2.1 seconds, the short one 70 / 100 =
        // 0.7.
        m_moveSideDuration = dist / MOVESIDE_SPEED;
        m_moveSideSpeed = MOVESIDE_SPEED * XEnemySideChooser::TowardHero(m_pos.x, heroX, dist);
        m_moveSidePosY = m_pos.y;
        PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
    }
}

void XEnemyJellyfish::DoAttackStateExit(int attackState) {
    if (attackState == MOVEDOWN) m_bFirstMoveDown = false;
}

void XEnemyJellyfish::DoAttackStateUpdate(int attackState, float deltaTime) {
    if (attackState == MOVEDOWN) {
        SetPos(m_stepDown.At(m_attackStateTime));
        if (!m_stepDown.Done(m_attackStateTime)) return;
        // Drifts on only when the check returns false; otherwise the state is left as the check
        // leaves it.
        if (!XEnemyDiveEnd::Check(*this, false)) SetAttackState(MOVESIDEWAY);
    } else if (attackState == MOVESIDEWAY) {
        const float bob = MOVESIDE_UPDOWN_OFFSET *
                          std::sin(JTools::PI_2 * m_attackStateTime / MOVESIDE_UPDOWN_DURATION);
        // The bob is added to the height stored on entry, not to the current one, so it cannot
        // build up from frame to frame.
        SetPos(m_pos.x + m_moveSideSpeed * deltaTime, m_moveSidePosY + bob);
        if (m_attackStateTime >= m_moveSideDuration) SetAttackState(MOVEDOWN);
    }
}
