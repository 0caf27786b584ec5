/*
 * Moves a chain of segments along a fixed cycle of spline paths, with the life of the boss being
 * the sum of the lives of its segments. Create builds the segments and turns the PATHS table into
 * path data; EnterNormal derives speed and timing from the current path, and UpdateNormal places
 * every segment on it by its lag behind the front. When the last segment reaches the end, NORMAL
 * is entered again, and its exit picks the next path and a higher speed. Hits and the death show
 * are passed on to the segments, not handled by the base.
 */
#include "bosses/XBossCentipede.h"

#include <cmath>
#include <numbers>
#include <span>

#include "bosses/XCentipedeBody.h"
#include "bosses/XCentipedeBodyPart.h"
#include "bosses/XCentipedeEnd.h"
#include "bosses/XCentipedeHead.h"
#include "bosses/XCentipedeNeck.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"

namespace {
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// A negative startFlameAt means a path without flame, and a cannonCount of 0 one without cannon
// fire. The span only refers to the constant arrays below.
struct PathRow {
    std::span<const JIntVector2> points;
    float startFlameAt;
    float endFlameAt;
    float cannonStart;
    int cannonCount;
};
constexpr float CANNON_INTERVAL = 0.75f;

// Most paths start on the side where the one before ends: PATH0 ends at x 13 and PATH1 starts
// there. PATH4 to PATH5 is the exception, from (-13, 0) to (0, -22).
constexpr JIntVector2 PATH0[] = {{-1, 19}, {0, 13}, {-1, 9}, {0, 5},  {-1, 1},  {0, -3},  {-1, -7}, {3, -10}, {7, -7},
                                 {6, -3},  {7, 1},  {6, 5},  {0, 8},  {-6, 4},  {-6, -3}, {-1, -7}, {5, -4},  {13, -3}};
constexpr JIntVector2 PATH1[] = {{13, 9}, {-5, 4}, {5, -3}, {-5, -10}, {-5, -19}};
constexpr JIntVector2 PATH2[] = {{5, -19}, {6, -8}, {0, -3}, {-6, -8}, {0, -14}, {6, -9}, {6, 0}, {0, 5},
                                 {-6, 0},  {0, -6}, {6, -1}, {6, 7},   {0, 11},  {-7, 10}, {-13, 6}};
constexpr JIntVector2 PATH3[] = {{-13, -6}, {2, -9}, {4, -4}, {-6, 3},  {0, 9},
                                 {6, 4},    {0, -4}, {0, -7}, {5, -10}, {13, -9}};
constexpr JIntVector2 PATH4[] = {{13, 0},  {0, 11},  {-7, 9}, {-3, 2}, {3, 2},  {7, -5},   {0, -7},  {-7, -2},
                                 {-5, 2},  {-6, 6},  {-5, 10}, {5, 10}, {6, 6},  {5, 2},    {6, -2},  {5, -6},
                                 {6, -10}, {2, -12}, {-2, -8}, {-1, -4}, {-2, 0}, {1, 6},    {-4, 8},  {-13, 0}};
constexpr JIntVector2 PATH5[] = {{0, -22}, {0, -16}, {1, -12}, {0, -8}, {1, -4}, {0, 0},  {1, 4},  {-1, 8}, {3, 12},
                                 {7, 8},   {6, 0},   {0, -4},  {-8, 0}, {-5, 9}, {3, 4},  {8, 12}, {4, 19}};

// The row order is the order of play, and m_pathIndex is the row number.
const PathRow PATHS[XBossCentipede::NUM_PATHS] = {
    {PATH0, -1.0f, -1.0f, 0.0f, 0},    {PATH1, 9.5f, 15.2f, 0.0f, 0},  {PATH2, 18.4f, 24.6f, 39.0f, 8},
    {PATH3, 17.2f, 23.0f, 0.0f, 0},    {PATH4, 32.0f, 41.0f, 31.0f, 6}, {PATH5, 0.0f, 7.1f, 35.0f, 8},
};

Vector2 PathPos(XCentipedePathData& path, float ratio) { return path.Spline().GetPosition(ratio).xy(); }
}  // namespace

XBossCentipede::XBossCentipede(JSceneManager* sceneManager) : XBossBase(sceneManager) {
    // The segments flash each by its own hits, never all at once.
    m_parts.Add(m_bodyParts, JPartList::ALL & ~JPartList::HIT);
}

XBossCentipede::~XBossCentipede() = default;

void XBossCentipede::Create() {
    // Segments are appended below, so a repeated Create needs the old chain gone first.
    Destroy();
    for (int i = 0; i < NUM_SEGMENTS; ++i) {
        std::unique_ptr<XCentipedeBodyPart> part;
        int drawLayer = 0;
        if (i == INDEX_HEAD) {
            part = std::make_unique<XCentipedeHead>(this, m_sceneManagerRef, i);
            drawLayer = DRAWLAYER_HEAD;
        } else if (i == INDEX_NECK) {
            part = std::make_unique<XCentipedeNeck>(this, m_sceneManagerRef, i);
            drawLayer = DRAWLAYER_NECK;
        } else if (i == INDEX_TAIL) {
            part = std::make_unique<XCentipedeEnd>(this, m_sceneManagerRef, i);
            drawLayer = DRAWLAYER_TAIL;
        } else {
            part = std::make_unique<XCentipedeBody>(this, m_sceneManagerRef, i);
            // Counted from segment 2, which gets DRAWLAYER_BODY itself; segment 5 lies three steps
            // from it.
            drawLayer = DRAWLAYER_BODY + DRAWLAYER_BODY_STEP * (i - 2);
        }
        part->Create(SPRITE_MANAGER, SPRITE_MANAGER_HIT);
        part->SetDrawLayer(drawLayer);
        m_bodyParts.push_back(std::move(part));
    }
    BuildPathData();
    m_numAttackStates = MAX;
    // Can only be summed once all segments are created; it is the full value that later life is
    // measured against.
    m_iniLife = TotalLife();
    m_life = m_iniLife;
    GenerateDropStoneList(DROP_STONES);
    SetState(HIDDEN, true);
}

void XBossCentipede::BuildPathData() {
    for (auto& path : m_pathData) path->Destroy();
    m_pathData.clear();
    for (const PathRow& row : PATHS) {
        auto path = std::make_unique<XCentipedePathData>();
        path->Create(row.points);
        // Tests for >= 0, not > 0, because the flame of PATH5 starts at time 0.
        if (row.startFlameAt >= 0.0f) path->SetFlameTiming(row.startFlameAt, row.endFlameAt);
        if (row.cannonCount > 0) path->SetCannonFireTiming(row.cannonStart, CANNON_INTERVAL, row.cannonCount);
        m_pathData.push_back(std::move(path));
    }
}

int XBossCentipede::TotalLife() const {
    int life = 0;
    for (const auto& part : m_bodyParts) life += part->Life();
    return life;
}

void XBossCentipede::Destroy() {
    for (auto& path : m_pathData) path->Destroy();
    m_pathData.clear();
    XBossBase::Destroy();
}

// --- Per frame ---

// The reverse of the other bosses: the boss moves the chain first, then the segments act on where
// they are, and only then is the life summed.
void XBossCentipede::Update(float deltaTime) {
    if (m_bodyParts.empty()) return;
    XBossBase::Update(deltaTime);
    m_parts.Update(deltaTime);
    // Replaces m_life every frame, so a value given to SetLife lasts only until here. The base
    // tests the life before this line; a chain that has just lost its last life starts DEATH at
    // the next update.
    m_life = TotalLife();
    // Stored last, so that while the segments update, CannonFire still sees the span this frame
    // covered, from the old time to the new. Stored earlier, that span would be empty.
    m_attackStateTimePrev = m_attackStateTime;
}

void XBossCentipede::Transform() {
    JScreenObj::Transform();
    m_parts.Transform();
}

XCentipedeBodyPart* XBossCentipede::Segment(int index) const {
    if (index < 0 || index >= NumSegments()) return nullptr;
    return m_bodyParts[static_cast<size_t>(index)].get();
}

XCentipedePathData* XBossCentipede::PathData(int index) const {
    if (index < 0 || index >= NumPaths()) return nullptr;
    return m_pathData[static_cast<size_t>(index)].get();
}

bool XBossCentipede::IsFlameOn() const {
    const XCentipedePathData* path = PathData(m_pathIndex);
    return path && path->IsFlameOn(m_attackStateTime, m_speedScale);
}

bool XBossCentipede::CannonFire() const {
    const XCentipedePathData* path = PathData(m_pathIndex);
    return path && path->CannonFire(m_attackStateTime, m_attackStateTimePrev, m_speedScale);
}

bool XBossCentipede::CanDamageHead() const {
    // A single segment with life left, from the neck to the tail, keeps the answer false.
    for (int i = INDEX_NECK; i < NumSegments(); ++i)
        if (m_bodyParts[static_cast<size_t>(i)]->Life() > 0) return false;
    return true;
}

// --- Hits ---

bool XBossCentipede::CheckCollision(JScreenObj* screenObj) {
    if (m_state == HIDDEN || m_state == DEATH) return false;
    m_lastCollidedChildObj = nullptr;
    // The chain is tested from index 0 up and the first touch counts; the part table of the base
    // is not used here.
    for (auto& part : m_bodyParts) {
        if (part->CheckCollision(screenObj)) {
            m_lastCollidedChildObj = part.get();
            return true;
        }
    }
    return false;
}

bool XBossCentipede::ProcessHit(XBoomerang& boomerang) {
    // The remembered pointer is only compared, never called through. With no match, as after a
    // miss that cleared it, the hit sounds like one on armour.
    for (auto& part : m_bodyParts)
        if (part.get() == m_lastCollidedChildObj) return part->ProcessHit(boomerang);
    if (Game()) PlaySound(Game()->AudioEnemyNoDamage());
    return true;
}

// --- Attack ---

void XBossCentipede::AttackBegin() {
    // This NORMAL is the state of a segment; the one in the next line is the attack state of the
    // boss.
    for (auto& part : m_bodyParts) part->SetState(XCentipedeBodyPart::NORMAL, true);
    SetAttackState(NORMAL);
}

void XBossCentipede::AttackEnd() {
    if (Game()) {
        StopSound(Game()->AudioLaserCharge());
        StopSound(Game()->AudioFlamethrower());
    }
    // Runs the exit of NORMAL, so ending the attack also moves on to the next path and speed.
    SetAttackState(NONE);
}

void XBossCentipede::AttackStateEnter() {
    if (m_attackState == NORMAL) EnterNormal();
}

void XBossCentipede::AttackStateExit() {
    // Leaving NONE changes nothing, so the first path of an attack is played as it is set.
    if (m_attackState != NORMAL) return;
    m_pathIndex = (m_pathIndex + 1) % NUM_PATHS;
    m_speedScale = JTools::MinF(MAX_SPEED_SCALE, m_speedScale * SPEED_STEP);
}

void XBossCentipede::AttackStateUpdate(float deltaTime) {
    if (m_attackState == NORMAL) UpdateNormal(deltaTime);
}

void XBossCentipede::StartPath(int pathIndex, float speedScale) {
    // Wraps negative numbers too: with 6 paths, -1 becomes 5 and 7 becomes 1.
    m_pathIndex = ((pathIndex % NUM_PATHS) + NUM_PATHS) % NUM_PATHS;
    m_speedScale = speedScale;
    // Resets the clocks by hand instead of calling SetAttackState, whose exit step would advance
    // the path and speed just given. The entry count is not raised either.
    m_attackStateTime = 0.0f;
    m_attackStateTimePrev = 0.0f;
    SetSubState(0);
    EnterNormal();
}

void XBossCentipede::EnterNormal() {
    XCentipedePathData* path = PathData(m_pathIndex);
    if (!path) return;
    const Vector2 start = PathPos(*path, 0.0f);
    SetPos(start);
    // Gathers the whole chain at the start of the path, wherever the last one ended.
    for (auto& part : m_bodyParts) part->SetPos(start);
    const float s = m_speedScale;
    const float length = path->Spline().GetAcculateDistance();
    // Speed and wave change together: at scale 2 the chain moves twice as fast and a wave takes
    // half as long, so a wave spans the same stretch of path at every scale.
    m_bodyOffsetDuration = BASE_BODYOFFSET_DURATION / s;
    m_moveSpeed = BASE_MOVE_SPEED * s;
    m_bodyOffsetDurationUnit = m_bodyOffsetDuration / static_cast<float>(NUM_LEGANIM_FRAMES);
    // A path of no length would divide by zero; it is done at once.
    m_moveDuration = length > 0.0f ? length / m_moveSpeed : 0.0f;
    // Turns a fixed distance into a share of this path, so the wave swings equally far on long and
    // short paths.
    m_bodyOffsetRatio = length > 0.0f ? BODYOFFSET_DISTANCE / length : 0.0f;
}

void XBossCentipede::UpdateNormal(float deltaTime) {
    XCentipedePathData* path = PathData(m_pathIndex);
    if (!path) return;
    const float t = m_attackStateTime;
    const float duration = m_moveDuration > 0.0f ? m_moveDuration : 1.0f;
    SetPos(PathPos(*path, t / duration));
    float lag = 0.0f;
    float gapPrev = 0.0f;
    float lastRatio = 0.0f;
    for (size_t i = 0; i < m_bodyParts.size(); ++i) {
        XCentipedeBodyPart& part = *m_bodyParts[i];
        const float gap = part.Gap();
        // Neighbours lie the sum of their two gaps apart. Gaps of 1, 2 and 3 give lags of 1, 1 + 1
        // + 2 = 4 and 4 + 2 + 3 = 9.
        lag = i == 0 ? gap : lag + gapPrev + gap;
        gapPrev = gap;
        // Each segment runs one unit behind the one before; after NUM_LEGANIM_FRAMES segments, one
        // full cycle, the pattern repeats.
        const float phase = JTools::NormalizeF(
            (t - static_cast<float>(i % NUM_LEGANIM_FRAMES) * m_bodyOffsetDurationUnit) / m_bodyOffsetDuration, 0.0f,
            1.0f);
        const float wave = std::sin(TWO_PI * phase);
        // The lag is a distance, and dividing by the speed makes it a delay: a lag of 4 at speed 2
        // trails by 2 s.
        const float ratio = (t - lag / m_moveSpeed) / duration;
        // Kept without the wave, so a forward swing of the last segment cannot end the path early.
        lastRatio = ratio;
        const Vector2 pos = PathPos(*path, ratio + wave * m_bodyOffsetRatio);
        // Without movement there is no direction to turn to; the segment keeps its rotation and
        // offset ratio.
        if (pos == part.Pos()) continue;
        // Points from the new position back to the old one, so it must be computed before SetPos.
        const float target = JTools::ConvertDirToRot(part.Pos() - pos);
        part.SetRotation(JTools::TranslateSmoothRot(part.Rot(), target, SEGMENT_TURN_SPEED, 0.01f, deltaTime));
        part.SetPos(pos);
        part.SetOffsetRatio(phase);
    }
    if (m_moveDuration <= 0.0f || lastRatio >= 1.0f) SetAttackState(NORMAL);
}

// --- Death: the segments play it ---

void XBossCentipede::DeathBegin() {
    m_explosionCounter = 0;
    m_deathExpTimer = 0.0f;
    if (XGameContext* game = Game()) {
        game->StartCameraShake(DEATH_CAMERASHAKE_DURATION, DEATH_CAMERASHAKE_MAGNITUDE);
        if (JAudioManager* audio = m_sceneManagerRef->AudioManager()) audio->FadeOutMusic(DEATH_MUSIC_FADE);
        game->AddScore(BOSS_SCORE);
        game->AddPopup(BOSS_SCORE, true);
    }
    // Outside the context test, because DeathUpdate waits for the segments and they must start
    // dying without a Game scene too.
    for (auto& part : m_bodyParts) part->SetState(XCentipedeBodyPart::DEATH, true);
}

void XBossCentipede::DeathEnd() { XBossBase::DeathEnd(); }

void XBossCentipede::DeathUpdate(float /*deltaTime*/) {
    // Replaces the shake, fade and explosions of the base and does not wait for the gem list. The
    // segments update after this test, so the last one to reach NONE is noticed one update later.
    for (const auto& part : m_bodyParts)
        if (part->State() != XCentipedeBodyPart::NONE) return;
    SetState(HIDDEN, true);
}
