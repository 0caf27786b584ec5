/*
 * Runs one enemy from its entry flight to its death on a state machine whose enter, exit and
 * update hooks dispatch on m_state. CreateEnemy lays the path, then applies the kind's looks,
 * shapes and life. A home enemy flies through ENTRY to HOME and later cycles through REST, ATTACK
 * and BACKHOME, while a fly-away enemy ends its path in HIDDEN. A hit lowers m_life and may start
 * FLINCH; Update notices the zero and starts DEATH, which pays the rewards partway through. One
 * spline serves both the entry and the flight back home.
 */
#include "enemies/XEnemyBase.h"

#include <cmath>
#include <string>
#include <utility>

#include "database/XDatabase.h"
#include "database/XDatabaseEntryPath.h"
#include "database/XEnemyInfo.h"
#include "database/XEpisodeInfo.h"
#include "database/XFormationInfo.h"
#include "enemies/XEnemyManager.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XBoomerang.h"
#include "game/XBulletManager.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "game/XMainChara.h"
#include "game/XParticle.h"
#include "game/XParticleManager.h"
#include "game/XRangManager.h"
#include "game/XStone.h"
#include "game/XStoneManager.h"
#include "global/XGlobal.h"

namespace {
// The spline works in Vector3 and the sprite in Vector2; z is dropped on the way back.
Vector2 ToV2(Vector3 v) { return {v.x, v.y}; }
Vector3 ToV3(Vector2 v) { return Vector3(v); }
}  // namespace

XEnemyBase::XEnemyBase(JSceneManager* sceneManager, ENEMYTYPE kindType)
    : JAnimSprite(sceneManager), m_gameRef(XGameContext::Of(sceneManager)), m_kindType(kindType) {}

XEnemyBase::~XEnemyBase() = default;

// --- Life cycle ---

void XEnemyBase::Create() {
    // The layers are named here and the quads built by the sprite's own Create, which the named
    // Create would reach through this override again.
    m_spriteManagerName = XGameLayers::GAMECHARA;
    m_spriteManagerHitName = XGameLayers::GAMECHARA_HIT;
    JAnimSprite::Create();
    m_lifeBar = std::make_unique<XEnemyLifeBar>(m_sceneManagerRef);
    m_lifeBar->Create();
}

// The order matters: the sprite has to exist before the row sets its size and frames, and the row
// has to be applied before CreateExtras builds on it. Transform follows so that it places the
// finished parts and life bar.
void XEnemyBase::CreateEnemy(XEnemyInfo* enemyInfo, const XEnemyManager* manager) {
    m_managerRef = manager;
    Create();
    CreateEntryPath(enemyInfo);
    ApplyKind(XEnemyKind::Of(m_kindType));
    CreateExtras();
    Transform();
    SetState(HIDDEN, true);
}

void XEnemyBase::CreateEntryPath(XEnemyInfo* enemyInfo) {
    m_enemyInfoRef = enemyInfo;
    const XFormationInfo* formation = enemyInfo ? enemyInfo->m_myFormationInfo : nullptr;
    // Without a formation the spline stays empty, which is why StateEnter_StandBy checks the node
    // count before it reads node 0.
    if (!formation) {
        Report("[ERROR] Enemy made without a formation");
        m_pathSpline.Create(MINIMUM_SPLINE_NODES);
        return;
    }
    if (formation->IsFlyAway()) {
        m_homePos = Vector2::zero();
        const XEntryPathInfo::PathRef path =
            XDatabaseEntryPath::GetEntryPath(formation->m_entryPathType, formation->m_entryPathGroupId,
                                             formation->m_entryPathSubIndex, formation->m_entryPathFlags);
        const int numPoints = path ? static_cast<int>(path->size()) : 0;
        // One node more than the path has cells leaves room for the slot's own end point: 20 cells
        // give 21 nodes, 10 cells give the minimum of 15.
        m_pathSpline.Create(JTools::MaxI(MINIMUM_SPLINE_NODES, numPoints + 1));
        if (path)
            for (const JIntVector2& cell : *path) m_pathSpline.AddNode(ToV3(XDatabase::ConvertMapPoint(cell)));
        if (enemyInfo->m_flyEndPoint) m_pathSpline.AddNode(ToV3(XDatabase::ConvertMapPoint(*enemyInfo->m_flyEndPoint)));
    } else {
        m_homePos = enemyInfo->m_homePoint ? XDatabase::ConvertMapPoint(*enemyInfo->m_homePoint) : Vector2::zero();
        Vector2 approach = (m_homePos - APPROACH_ORIGIN).Normalized();
        if (approach == Vector2::zero()) {
            // A home point on the approach origin has no way in; it comes from straight above.
            Report("[ERROR] Home point without an approach direction");
            approach = Vector2(0.0f, 1.0f);
        }
        // Example: a home point at (0, 240) lies straight above the origin (0, 40), so approach is
        // (0, 1) and the flight starts at (0, 800), 560 units further out.
        const Vector2 start = m_homePos + approach * HOME_ENTRY_DISTANCE;
        m_pathSpline.Create(MINIMUM_SPLINE_NODES);
        m_pathSpline.AddNode(ToV3(start));
        m_pathSpline.AddNode(ToV3(GenerateMidPoint(start, m_homePos, ENTRY_MIDPOINT_OFFSET)));
        m_pathSpline.AddNode(ToV3(m_homePos));
    }
    // Has to follow the last AddNode, because StateEnter_Entry divides the measured length by the
    // formation's speed to time a fly-away enemy.
    m_pathSpline.CalculateAcculateDistance(ENTRY_SAMPLES_PER_SEGMENT);
}

// Keeps the address of the row, not a copy, so the row has to outlive the enemy. Parts are added
// before shapes because a shape names its owner and its key part by index into m_parts.
void XEnemyBase::ApplyKind(const XEnemyKind& kind) {
    m_kind = &kind;
    SetSize(kind.size.x, kind.size.y);
    if (kind.region) {
        SetUVSize(kind.region->width, kind.region->height);
        for (int f = 0; f < kind.numFrames; ++f) SetUVFrame(f, kind.region->FrameX(f), kind.region->FrameY(f));
    }
    // The order of adding gives each sequence its index, and PlayAnim is called with those indices
    // (SEQ_NORMAL, SEQ_FLINCH, SEQ_DEATH), so the rows have to list them in that order.
    for (const XEnemyKind::Sequence& seq : kind.sequences) AddAnimSequence(seq.duration, seq.frames);
    SetUVFrameIndex(0, true);
    for (const XEnemyKind::Part& part : kind.parts)
        m_parts.Add(m_sceneManagerRef, part, XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT);
    for (const XEnemyKind::Shape& shape : kind.shapes) {
        // An onPart that is negative or past the last part puts the shape on the body itself.
        const bool bOnPart = shape.onPart >= 0 && shape.onPart < m_parts.Count();
        JScreenObj& owner = bOnPart ? static_cast<JScreenObj&>(m_parts.At(shape.onPart)) : *this;
        const int index = shape.kind == XEnemyKind::Shape::CIRCLE
                              ? owner.AddCollideCircle(shape.pos, shape.radius)
                              : owner.AddCollideBox(shape.pos, shape.size, shape.rot);
        if (shape.keyPart >= 0 && shape.keyPart < m_parts.Count())
            m_parts.KeyedShapes(shape.keyPart).Add(owner, index, shape.keyFrame);
    }
    // Runs after the loop, once every keyed shape has been registered with its part and frame.
    m_parts.AttachKeyedShapes();
    m_life = m_iniLife = kind.life;
    m_score = kind.score;
    GenerateDropStoneList(kind.stones);
}

// Objects the enemy owns are destroyed, while the enemy slot and the two particles are only let go
// of.
void XEnemyBase::Destroy() {
    m_parts.Destroy();
    JAnimSprite::Destroy();
    m_enemyInfoRef = nullptr;
    m_pathSpline.Destroy();
    m_dropStoneList.clear();
    if (m_lifeBar) m_lifeBar->Destroy();
    m_lifeBar.reset();
    m_explosionRef = nullptr;
    m_expFlashRef = nullptr;
}

void XEnemyBase::Update(float deltaTime) {
    m_parts.Update(deltaTime);
    JAnimSprite::Update(deltaTime);
    // Tested after the sprite update, since that update can itself end in HIDDEN, for instance at
    // the end of a fly-away path. A hidden enemy skips the death test too.
    if (m_state == HIDDEN) return;
    if (m_lifeBar) m_lifeBar->Update(deltaTime);
    Transform();
    // After this frame's state update, so a hit in HOME shows its flinch for one frame first.
    if (m_state != DEATH && m_life <= 0) {
        // Has to be read before SetState overwrites m_state; GiveRewards uses it later for the
        // attack bonus.
        m_bKilledDuringAttack = m_state == ATTACK;
        SetState(DEATH, true);
    }
}

void XEnemyBase::Transform() {
    JAnimSprite::Transform();
    // Parts are placed from the body, so the body's own transform has to come first.
    m_parts.Place(*this);
    if (m_lifeBar) {
        m_lifeBar->SetPos(PosFinal() + Vector2(0.0f, LIFEBAR_OFFSET_Y));
        m_lifeBar->Transform();
    }
}

void XEnemyBase::Show(bool bShow) {
    JAnimSprite::Show(bShow);
    m_parts.Show(bShow);
    if (m_lifeBar) m_lifeBar->Show(bShow);
}

bool XEnemyBase::CheckCollision(JScreenObj* screenObj) {
    // A dying enemy still moves and is drawn, but can no longer touch or be hit. ENTRY is not
    // excluded, so an enemy can be hit on its way in.
    if (m_state == HIDDEN || m_state == STANDBY || m_state == DEATH) return false;
    return JAnimSprite::CheckCollision(screenObj) || m_parts.CheckCollision(screenObj);
}

void XEnemyBase::StartHitEffect(float effectDuration) {
    JAnimSprite::StartHitEffect(effectDuration);
    m_parts.StartHitEffect(effectDuration);
}

void XEnemyBase::SetAlpha(float alpha) {
    JAnimSprite::SetAlpha(alpha);
    m_parts.SetAlpha(alpha);
}

void XEnemyBase::SetColor(float R, float G, float B) {
    JAnimSprite::SetColor(R, G, B);
    m_parts.SetColor(R, G, B);
}

void XEnemyBase::SetDrawLayer(int drawLayer) {
    // Only the body takes the kind's offset, which puts it in front of or behind its parts: with
    // layer 10 and offset 2 the body goes to 12 while the parts are given 10. Before ApplyKind
    // there is no kind and the offset is 0.
    JAnimSprite::SetDrawLayer(drawLayer + (m_kind ? m_kind->bodyDrawLayerOffset : 0));
    m_parts.SetDrawLayer(drawLayer);
}

void XEnemyBase::PlayAnim(int animIndex, bool bRepeat, bool bRestart, float animTimeOffset) {
    JAnimSprite::PlayAnim(animIndex, bRepeat, bRestart, animTimeOffset);
    m_parts.PlayAnim(animIndex, bRepeat, bRestart, animTimeOffset);
}

// --- States ---

void XEnemyBase::StateEnter() {
    switch (m_state) {
        case HIDDEN:
            Show(false);
            // Update leaves before Transform while the enemy is HIDDEN, so entering and leaving
            // this state call it themselves.
            Transform();
            break;
        case STANDBY: StateEnter_StandBy(); break;
        case ENTRY: StateEnter_Entry(); break;
        case HOME: StateEnter_Home(); break;
        case REST: StateEnter_Rest(); break;
        case BACKHOME: StateEnter_BackHome(); break;
        case DEATH: StateEnter_Death(); break;
        case FLINCH: StateEnter_Flinch(); break;
        case ATTACK: AttackBegin(); break;
        case TEST: StateEnter_Test(); break;
        default: break;
    }
}

void XEnemyBase::StateExit() {
    switch (m_state) {
        case HIDDEN:
            Show(true);
            Transform();
            break;
        case STANDBY: StateExit_StandBy(); break;
        case ENTRY:
        // The path serves a single flight. BACKHOME lays its own three nodes in the same spline,
        // within the room reserved by CreateEntryPath.
        case BACKHOME: m_pathSpline.Reset(); break;
        case HOME: StateExit_Home(); break;
        case DEATH:
            // Undoes the fade and the spin of the death show, so that neither carries over into
            // the next state.
            SetAlpha(1.0f);
            SetRotation(0.0f);
            break;
        case ATTACK: AttackEnd(); break;
        default: break;
    }
}

void XEnemyBase::StateUpdate(float deltaTime) {
    switch (m_state) {
        case STANDBY: StateUpdate_StandBy(deltaTime); break;
        case ENTRY: StateUpdate_Entry(deltaTime); break;
        case HOME: StateUpdate_Home(deltaTime); break;
        case REST: StateUpdate_Rest(deltaTime); break;
        case BACKHOME: StateUpdate_BackHome(deltaTime); break;
        case DEATH: StateUpdate_Death(deltaTime); break;
        case FLINCH: StateUpdate_Flinch(deltaTime); break;
        case ATTACK: AttackUpdate(deltaTime); break;
        default: break;
    }
}

void XEnemyBase::StateEnter_StandBy() {
    if (m_pathSpline.GetNodeCount() > 0) SetPos(ToV2(m_pathSpline.GetNodePos(0)));
    Transform();
    PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
}

void XEnemyBase::StateEnter_Entry() {
    const XFormationInfo* formation = m_enemyInfoRef ? m_enemyInfoRef->m_myFormationInfo : nullptr;
    // These zeros are also the fallback: a fly-away formation without a speed keeps them,
    // SafeRatio then returns 1, and the first update takes the enemy to the end of its path and
    // into HIDDEN.
    m_entryDelay = 0.0f;
    m_entryDuration = 0.0f;
    if (formation && formation->IsFlyAway()) {
        const float speed = formation->m_entryMoveSpeed;
        if (speed > 0.0f) {
            // Enemies of a formation follow each other at a fixed spacing, turned into time by the
            // speed: a gap of 60 at speed 300 is 0.2 s, so order index 3 starts 0.6 s after index
            // 0, with the extra delay added to both.
            m_entryDelay = formation->m_entryMoveGap / speed * static_cast<float>(m_enemyInfoRef->m_orderIndex) +
                           formation->m_startDelayExtra;
            m_entryDuration = m_pathSpline.GetAcculateDistance() / speed;
        } else {
            Report("[ERROR] Fly-away formation without a speed");
        }
    } else {
        m_entryDelay = formation ? formation->m_startDelayExtra : 0.0f;
        // Timed by the straight line from start to home, not by the bent path: 560 units at speed
        // 200 take 2.8 s.
        m_entryDuration =
            Vector2::Distance(ToV2(m_pathSpline.GetPosition(1.0f)), ToV2(m_pathSpline.GetPosition(0.0f))) /
            HOME_MOVE_SPEED;
    }
    PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
}

void XEnemyBase::StateUpdate_Entry(float /*deltaTime*/) {
    // Until its turn the enemy waits, shown and collidable, at its standby place.
    if (m_stateTime < m_entryDelay) return;
    // The waiting time is taken off first, so the flight starts at ratio 0 whatever the delay.
    const float ratio = SafeRatio(m_stateTime - m_entryDelay, m_entryDuration);
    SetPos(ToV2(m_pathSpline.GetPosition(ratio)));
    if (ratio < 1.0f) return;
    SetState(IsFlyAway() ? HIDDEN : HOME, true);
}

void XEnemyBase::StateEnter_Home() {
    // Rolled from 0 rather than from the minimum delay, so enemies that arrive together do not all
    // drop at the same moment and some may drop early.
    if (const XEpisodeInfo* ep = EpisodeInfo()) m_nextBulletTimer = JTools::RandomF(0.0f, ep->m_nextBulletDelay.y);
    PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
}

void XEnemyBase::StateUpdate_Home(float deltaTime) { HomeChase(deltaTime); }

void XEnemyBase::StateEnter_Rest() {
    if (const XEpisodeInfo* ep = EpisodeInfo()) {
        m_restDuration = JTools::RandomF(ep->m_nextAttackDelay.x, ep->m_nextAttackDelay.y);
        m_nextBulletTimer = JTools::RandomF(0.0f, ep->m_nextBulletDelay.y);
    }
    PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
}

// Keeps the formation movement going while it waits out the rest, then asks for a place among the
// attackers.
void XEnemyBase::StateUpdate_Rest(float deltaTime) {
    HomeChase(deltaTime);
    if (m_stateTime < m_restDuration) return;
    const XEpisodeInfo* ep = EpisodeInfo();
    const XEnemyManager* manager = Manager();
    // Returns without a new rest, so the check simply repeats each frame.
    if (!ep || !manager) return;
    // Counts all enemies now in ATTACK against the episode's limit. With a limit of 2 and two
    // attackers the enemy rests again instead of queueing.
    if (manager->FindNumEnemiesInState(ATTACK) < ep->MaxNumAttacks()) {
        SetState(ATTACK, true);
        return;
    }
    m_restDuration = JTools::RandomF(ep->m_nextAttackDelay.x, ep->m_nextAttackDelay.y);
    // The state does not change here, so its clock is restarted by hand to time the newly rolled
    // rest.
    m_stateTime = 0.0f;
}

// Shared by HOME and REST. The target moves with the bob, and the speed is limited, so an enemy
// that is off its place drifts back instead of jumping.
void XEnemyBase::HomeChase(float deltaTime) {
    const XEnemyManager* manager = Manager();
    const float bob = manager ? manager->HomeUpdownOffset() : 0.0f;
    SetPos(JTools::TranslateLinearV2(m_pos, Vector2(m_homePos.x, m_homePos.y + bob), HOME_MOVE_SPEED, deltaTime));
    ProcessBulletTimer(deltaTime);
}

void XEnemyBase::StateEnter_BackHome() {
    m_pathSpline.Reset();
    m_pathSpline.AddNode(ToV3(m_pos));
    // The negative offset bends this curve to the opposite side from an entry flight in the same
    // direction.
    m_pathSpline.AddNode(ToV3(GenerateMidPoint(m_pos, m_homePos, BACKHOME_MIDPOINT_OFFSET)));
    m_pathSpline.AddNode(ToV3(m_homePos));
    // A distance of 400 units gives 2 s. If the enemy is already at home the duration is 0, and
    // SafeRatio finishes the flight on the first update.
    m_backHomeDuration = m_pathSpline.GetStraightDistance() / HOME_MOVE_SPEED;
    PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
}

void XEnemyBase::StateUpdate_BackHome(float /*deltaTime*/) {
    const float ratio = SafeRatio(m_stateTime, m_backHomeDuration);
    SetPos(ToV2(m_pathSpline.GetPosition(ratio)));
    if (ratio >= 1.0f) SetState(REST, true);
}

void XEnemyBase::StateEnter_Test() {
    // Jumps straight to the home point. StateUpdate has no case for TEST, so the enemy then stays
    // where it is.
    SetPos(m_homePos);
    Show(true);
    Transform();
    PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
}

// --- Attack sub-states ---

void XEnemyBase::SetAttackState(int attackState) {
    // The exit hook still sees the old attack state and its time; the clock is back at 0 before
    // the enter hook of the new state runs. Asking for the current state again restarts it.
    AttackStateExit();
    m_attackStateTime = 0.0f;
    m_attackState = attackState;
    AttackStateEnter();
}

void XEnemyBase::AttackBegin() { SetAttackState(0); }

// Runs whenever ATTACK is left, death included, so the kind's exit hook can clean up after an
// interrupted attack. ATTACKSTATE_NONE is out of the hooks' range, so no enter hook follows.
void XEnemyBase::AttackEnd() { SetAttackState(ATTACKSTATE_NONE); }

void XEnemyBase::AttackUpdate(float deltaTime) {
    // Advanced before the hook, so the first update of a state already sees one deltaTime. The
    // base hook does nothing, so a kind has to leave ATTACK itself, with BACKHOME as the way back
    // to REST.
    m_attackStateTime += deltaTime;
    AttackStateUpdate(deltaTime);
}

void XEnemyBase::AttackStateEnter() {
    if (m_attackState >= 0 && m_attackState < MAX_ATTACKSTATES) DoAttackStateEnter(m_attackState);
}

void XEnemyBase::AttackStateExit() {
    if (m_attackState >= 0 && m_attackState < MAX_ATTACKSTATES) DoAttackStateExit(m_attackState);
}

void XEnemyBase::AttackStateUpdate(float deltaTime) {
    if (m_attackState >= 0 && m_attackState < MAX_ATTACKSTATES) DoAttackStateUpdate(m_attackState, deltaTime);
}

// --- Helpers ---

bool XEnemyBase::RandomMoveRight(float moveDist) const {
    // With room on one side only, both outcomes of the coin agree. At x = 300 and a distance of
    // 100, 400 is past the limit of 336 but 200 is inside, so heads gives false and tails gives
    // !true, also false. With room on neither side the coin decides alone.
    return JTools::RandomB() ? CanMoveRight(moveDist) : !CanMoveLeft(moveDist);
}

float XEnemyBase::TouchHeroPosYLimit(float extraMargin) const {
    const XGameContext* game = Game();
    const XMainChara* hero = game ? game->MainChara() : nullptr;
    const float heroRadius = hero && hero->BoundingCircle() ? hero->BoundingCircle()->RadiusFinal() : 0.0f;
    const float ownRadius = BoundingCircle() ? BoundingCircle()->RadiusFinal() : 0.0f;
    // Example: radii of 20 and 15 with a margin of 0 give 20 - 357 + 15 = -322. A missing hero or
    // bounding circle counts as radius 0.
    return heroRadius + HERO_TOUCH_BASE_Y + ownRadius + extraMargin;
}

float XEnemyBase::RotToHero(Vector2 sourcePos, float minAngle, float maxAngle) const {
    const XGameContext* game = Game();
    const XMainChara* hero = game ? game->MainChara() : nullptr;
    const Vector2 heroPos = hero ? hero->PosFinal() : Vector2::zero();
    const float a = JTools::ConvertDirToRot(heroPos - sourcePos);
    // Angles are 0 straight up and 180 or -180 straight down, with the sign telling the side. For
    // limits 10 and 30 a hero at 90 gives 150, the nearest end of 150..170, and one at -175 gives
    // -170. Exactly 0 falls to the negative side.
    if (a > 0.0f) return JTools::ClampF(a, 180.0f - maxAngle, 180.0f - minAngle);
    return JTools::ClampF(a, minAngle - 180.0f, maxAngle - 180.0f);
}

Vector2 XEnemyBase::GenerateMidPoint(Vector2 pos0, Vector2 pos1, float offsetMax) {
    const Vector2 d = (pos1 - pos0).Normalized();
    const Vector2 side = JTools::Perpendicular(d, d.x < 0.0f);
    // The sine makes the bend depend on the direction of travel: none for a vertical flight, the
    // full offset for a level one. At 45 degrees an offset of 120 moves the middle point aside by
    // about 85.
    const float bend = std::sin(std::fabs(JTools::ConvertDirToRot(pos1 - pos0)) * (JTools::PI / 180.0f));
    return (pos0 + pos1) * 0.5f + side * (bend * offsetMax);
}

Vector2 XEnemyBase::KnockBackDir(Vector2 enemyPos, Vector2 rangPos) {
    Vector2 d = (enemyPos - rangPos).Normalized();
    // No difference to turn away from: straight up, never a direction made of NaN.
    if (d == Vector2::zero()) d = Vector2(0.0f, 1.0f);
    return JTools::ScaleDirRot(JTools::CropDirRot(d, -90.0f, 90.0f), 0.5f);
}

void XEnemyBase::ProcessBulletTimer(float deltaTime) {
    // A timer at or below 0 is a stopped clock, not a bullet that is due. The bullet falls in the
    // frame in which the timer crosses 0, and a new roll has to follow to keep the clock running.
    if (m_nextBulletTimer <= 0.0f) return;
    m_nextBulletTimer -= deltaTime;
    if (m_nextBulletTimer > 0.0f) return;
    const XGameContext* game = Game();
    const XEpisodeInfo* ep = EpisodeInfo();
    // Leaves the clock stopped until HOME or REST is entered again and rolls a new time.
    if (!game || !ep) return;
    XBulletManager* bullets = game->BulletManager();
    const float delay = JTools::RandomF(ep->m_nextBulletDelay.x, ep->m_nextBulletDelay.y);
    if (bullets && bullets->NumDropUsed() < ep->MaxNumDropBullets()) {
        // An exhausted pool gives no bullet; the clock goes on all the same.
        bullets->CreateDrop(m_pos, ep->m_dropBulletSpeed);
        m_nextBulletTimer = delay;
    } else {
        // At the limit nothing is dropped and the next try comes after half the rolled delay, for
        // example 2 s instead of 4 s.
        m_nextBulletTimer = delay * 0.5f;
    }
}

bool XEnemyBase::IsFlyAway() const {
    return m_enemyInfoRef && m_enemyInfoRef->m_myFormationInfo && m_enemyInfoRef->m_myFormationInfo->IsFlyAway();
}

XEpisodeInfo* XEnemyBase::EpisodeInfo() const { return m_gameRef ? m_gameRef->EpisodeInfo() : nullptr; }

// --- Hits, flinch and death ---

bool XEnemyBase::ProcessHit(XBoomerang& boomerang) {
    // Stored before the early return, so with several hits in one frame the last one sets the
    // direction of the death drift.
    m_lastHitRangPos = boomerang.Pos();
    // Already dying in this frame: taken, without effect.
    if (m_life <= 0) return true;
    XGameContext* game = Game();
    if (game) m_sceneManagerRef->AudioManager()->PlaySound(game->AudioEnemyDamage(), true, 0.0f);
    const int power = game && game->RangManager() ? game->RangManager()->Power() : 0;
    // Example: life 10, power 3 and a returning boomerang leave 10 - 3 - 2 = 5. Without a range
    // manager the power is 0 and only the return damage counts. The floor of 0 keeps the bar's
    // ratio from going negative.
    m_life = JTools::MaxI(0, m_life - power - (boomerang.IsReturning() ? RETURN_EXTRA_DAMAGE : 0));
    if (m_lifeBar) {
        m_lifeBar->SetTargetLife(m_iniLife > 0 ? static_cast<float>(m_life) / static_cast<float>(m_iniLife) : 0.0f);
        m_lifeBar->m_showTimer = XEnemyLifeBar::SHOW_DURATION;
    }
    // The flash is shown in every state, but only HOME, REST and FLINCH are interrupted by a hit;
    // an enemy that is entering, attacking or flying back loses life and carries on.
    StartHitEffect(DAMAGE_EFFECT_DURATION);
    // The death itself starts at the next Update.
    if (m_state == HOME || m_state == REST || m_state == FLINCH) SetState(FLINCH, true);
    return true;
}

void XEnemyBase::StateEnter_Flinch() {
    const Vector2 d = KnockBackDir(m_pos, m_lastHitRangPos);
    // Starts from the current place, so a hit during a flinch pushes the enemy on from where it is
    // and restarts the full duration.
    m_moveStartPos = m_pos;
    m_moveEndPos = m_pos + d * FLINCH_DISTANCE;
    PlayAnim(XEnemyKind::SEQ_FLINCH, true, false, 0.0f);
}

void XEnemyBase::StateUpdate_Flinch(float /*deltaTime*/) {
    const float ratio = m_stateTime / FLINCH_DURATION;
    SetPos(JTools::InterpolatePowerInvV2(m_moveStartPos, m_moveEndPos, 3, ratio));
    // Always into an attack, whatever the number of attackers.
    if (ratio >= 1.0f) SetState(ATTACK, true);
}

void XEnemyBase::StateEnter_Death() {
    m_explosionRef = nullptr;
    m_expFlashRef = nullptr;
    // Has to be cleared on entry, as it is the only guard that makes the explosion and the rewards
    // happen once.
    m_bExploded = false;
    m_deathMoveDir = KnockBackDir(m_pos, m_lastHitRangPos);
    m_moveStartPos = m_pos;
    m_moveEndPos = m_pos + m_deathMoveDir * DEATH_DISTANCE;
    PlayAnim(XEnemyKind::SEQ_DEATH, true, true, 0.0f);
}

void XEnemyBase::StateUpdate_Death(float /*deltaTime*/) {
    const float ratio = m_stateTime / DEATH_DURATION;
    SetPos(JTools::InterpolateSinV2(m_moveStartPos, m_moveEndPos, ratio));
    // One full turn, clockwise when drifting right.
    const float turn = m_moveEndPos.x > m_moveStartPos.x ? -360.0f : 360.0f;
    SetRotation(JTools::InterpolateSin(0.0f, turn, ratio));
    XGameContext* game = Game();
    // At 0.6 of the 0.5 s show this starts at 0.3 s; the last 0.2 s are the fade.
    if (ratio >= DEATH_EXPLODE_RATIO) {
        if (!m_bExploded) {
            // A flag rather than the explosion itself: a pool that hands out nothing must not
            // pay the rewards again every frame.
            m_bExploded = true;
            if (game) {
                m_sceneManagerRef->AudioManager()->PlaySound(game->AudioEnemyExplode(), false, 0.0f);
                if (XParticleManager* particles = game->ParticleManager()) {
                    m_explosionRef = particles->CreateExplosion(PosFinal(), 3.0f, false);
                    m_expFlashRef = particles->CreateExpFlash(PosFinal(), 2.0f);
                }
            }
            GiveRewards();
        } else {
            // The explosion and the flash travel with the drifting enemy.
            for (XParticle* particle : {m_explosionRef, m_expFlashRef}) {
                if (!particle) continue;
                particle->SetPos(PosFinal());
                particle->Transform();
            }
        }
        // Rescales the rest of the show to a fade from 1 to 0: ratio 0.6 gives 1, 0.8 gives 0.5.
        SetAlpha((1.0f - ratio) / (1.0f - DEATH_EXPLODE_RATIO));
    }
    if (ratio < 1.0f) return;
    // Set before the wipe-out test, which counts this enemy too. The test therefore passes only
    // for the last of the formation to finish dying, and the bonus is paid once.
    m_bKilledByPlayer = true;
    m_explosionRef = nullptr;
    m_expFlashRef = nullptr;
    if (game && XGlobal::IsScoreAttackMode() && m_enemyInfoRef &&
        CheckFormationWipedOut(m_enemyInfoRef->m_myFormationInfo)) {
        m_sceneManagerRef->AudioManager()->PlaySound(game->AudioBonus(), false, 0.0f);
        const int bonus = FindFormationWipedOutBonus(m_enemyInfoRef->m_myFormationInfo);
        game->AddScore(bonus);
        game->AddPopup(bonus, true);
    }
    SetState(HIDDEN, true);
}

// --- Rewards ---

void XEnemyBase::GiveRewards() {
    XGameContext* game = Game();
    if (!game) return;
    // Only the bonus crab drops a heart, so the flag tells it apart.
    const bool bCrab = m_bDropHeart;
    if (XGlobal::IsScoreAttackMode()) {
        // A normal enemy worth 100 and killed while attacking gives 150; the crab gets no attack
        // bonus.
        const int score = m_score + (m_bKilledDuringAttack && !bCrab ? ATTACK_KILL_BONUS : 0);
        if (bCrab) m_sceneManagerRef->AudioManager()->PlaySound(game->AudioBonus(), false, 0.0f);
        game->AddScore(score);
        game->AddPopup(score, bCrab);
    }
    XStoneManager* stones = game->StoneManager();
    if (!stones) return;
    // Heart and gems exclude each other. In score attack mode, where both are possible, a heart
    // dropper gives no gems.
    if ((XGlobal::IsTimeAttackMode() || XGlobal::IsScoreAttackMode()) && m_bDropHeart) {
        stones->CreateHeart(PosFinal(), JTools::ConvertRotToDir(JTools::ConvertDirToRot(m_deathMoveDir) * 0.5f));
    } else if ((XGlobal::IsRPGMode() || XGlobal::IsScoreAttackMode()) && !m_dropStoneList.empty()) {
        DropStones(PosFinal());
    }
}

// Relies on the checks in GiveRewards: the game and its stone manager exist, and the list holds at
// least one stone, so the division by n is sound.
void XEnemyBase::DropStones(Vector2 pos) {
    XStoneManager* stones = Game()->StoneManager();
    const int n = static_cast<int>(m_dropStoneList.size());
    // The drift is already within 45 degrees of straight up, so the halved angle stays within
    // 22.5.
    const float a = JTools::ConvertDirToRot(m_deathMoveDir) * 0.5f;
    // Spreads the releases over a limited time: 3 stones would be 0.25 s apart and are held to
    // 0.2, while 5 stones come 0.15 s apart.
    const float gap = JTools::MinF(STONE_GAP_TOTAL / static_cast<float>(n), STONE_GAP_MAX);
    // Fanned toward and past straight up.
    const float step = a < 0.0f ? STONE_FAN_STEP : -STONE_FAN_STEP;
    for (int i = 0; i < n; ++i) {
        const float fi = static_cast<float>(i);
        // Example: a drift of -20 gives a = -10, and the stones leave at -10, -7, -4, -1 and 2
        // degrees, each one gap later than the one before.
        stones->CreateStone(m_dropStoneList[static_cast<size_t>(i)], pos, JTools::ConvertRotToDir(a + fi * step),
                            gap * fi);
    }
}

// Turns counts per type into a flat list, so counts of 2, 0 and 1 become 0, 0, 2. Old contents and
// experience are dropped first, so a second call does not add up.
void XEnemyBase::GenerateDropStoneList(const std::array<int, XEnemyKind::NUM_STONETYPES>& numDropStones) {
    m_dropStoneList.clear();
    m_totalExp = 0;
    for (int t = 0; t < XEnemyKind::NUM_STONETYPES; ++t) {
        for (int n = 0; n < numDropStones[static_cast<size_t>(t)]; ++n) {
            m_dropStoneList.push_back(t);
            m_totalExp += XStone::STONE_EXP[static_cast<size_t>(t)];
        }
    }
    // Random swaps mix the types, since DropStones releases the list in order. They move entries
    // only, so the counts and m_totalExp still hold.
    const int count = static_cast<int>(m_dropStoneList.size());
    for (int k = 0; k < count; ++k) {
        const int i = JTools::RandomI(0, count);
        const int j = JTools::RandomI(0, count);
        if (i != j) std::swap(m_dropStoneList[static_cast<size_t>(i)], m_dropStoneList[static_cast<size_t>(j)]);
    }
}

// One enemy that flew off, is still alive or was never made is enough to fail the whole formation.
// Home formations never qualify.
bool XEnemyBase::CheckFormationWipedOut(const XFormationInfo* formationInfo) {
    if (!formationInfo || !formationInfo->IsFlyAway()) return false;
    for (const auto& slot : formationInfo->m_enemyList)
        if (!slot->m_enemyRef || !slot->m_enemyRef->KilledByPlayer()) return false;
    return true;
}

int XEnemyBase::FindFormationWipedOutBonus(const XFormationInfo* formationInfo) {
    if (!formationInfo || !formationInfo->IsFlyAway()) return 0;
    // Pays for every slot of the formation: 5 slots give 500.
    return static_cast<int>(formationInfo->m_enemyList.size()) * WIPEOUT_BONUS_PER_SLOT;
}
