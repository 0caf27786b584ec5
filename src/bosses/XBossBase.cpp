/*
 * Runs the stages of a boss fight that bosses share: the warning, the attack clock, the taking of
 * hits and the death show. The state hooks dispatch on m_state to one function per state; WARNING
 * moves on to ATTACK by itself, a life of 0 leads from there to DEATH, and the end of the show
 * leads back to HIDDEN. Inside ATTACK a second machine keeps the attack state, its entry counts
 * and a sub-state. A hit takes two calls in order: CheckHitParts remembers the touched part, then
 * RouteHit acts on it.
 */
#include "bosses/XBossBase.h"

#include <cmath>
#include <numbers>
#include <string>

#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"
#include "game/XParticleManager.h"
#include "game/XRangManager.h"
#include "game/XStone.h"
#include "game/XStoneManager.h"
#include "global/XGlobal.h"

XBossBase::XBossBase(JSceneManager* sceneManager)
    : JComposite(sceneManager), m_gameRef(XGameContext::Of(sceneManager)) {}

XBossBase::~XBossBase() = default;

// The part table and the remembered collision hold plain pointers to pieces, so they are cleared
// together with the pieces; otherwise a later RouteHit could follow a pointer to a destroyed one.
void XBossBase::Destroy() {
    m_parts.Destroy();
    m_bulletRefList.clear();
    m_attackStateCounter.clear();
    ResetExplosionAreas();
    m_dropStoneList.clear();
    m_hitPartList.clear();
    m_lastCollidedChildObj = nullptr;
    m_lastCollidedHandler = nullptr;
    JScreenObj::Destroy();
}

// Every visible state but DEATH is tested for lost life, so a boss whose life is set to 0 during
// WARNING dies without attacking.
void XBossBase::Update(float deltaTime) {
    // A boss the manager has let go of (state -1) or that was never created stays inert.
    if (m_state < HIDDEN || m_state > ATTACK) return;
    JScreenObj::Update(deltaTime);
    // Read again after the base update, so that a boss which is HIDDEN by now skips the placing
    // and the life test.
    if (m_state == HIDDEN) return;
    Transform();
    // A hit takes the life at once; the show starts here, at the next update.
    if (m_state != DEATH && m_life <= 0) SetState(DEATH, true);
}

// --- Boss states ---

void XBossBase::StateEnter() {
    switch (m_state) {
        case HIDDEN: StateEnter_Hidden(); break;
        case WARNING: StateEnter_Warning(); break;
        case DEATH: StateEnter_Death(); break;
        case ATTACK: StateEnter_Attack(); break;
        default: break;
    }
}

void XBossBase::StateExit() {
    // HIDDEN needs no exit: a boss that goes from HIDDEN to WARNING stays invisible, and leaving
    // WARNING is what shows it.
    switch (m_state) {
        case WARNING: StateExit_Warning(); break;
        case DEATH: StateExit_Death(); break;
        case ATTACK: StateExit_Attack(); break;
        default: break;
    }
}

void XBossBase::StateUpdate(float deltaTime) {
    switch (m_state) {
        case WARNING: StateUpdate_Warning(deltaTime); break;
        case DEATH: StateUpdate_Death(deltaTime); break;
        case ATTACK: StateUpdate_Attack(deltaTime); break;
        default: break;
    }
}

void XBossBase::StateEnter_Hidden() {
    Show(false);
    Transform();
}

void XBossBase::StateEnter_Warning() {
    m_warningCounter = 0;
    // A timer of 0 makes the first update play the first voice at once; the others follow 0.85 s
    // apart, at about 0, 0.85 and 1.7 s.
    m_warningTimer = 0.0f;
}

void XBossBase::StateExit_Warning() {
    Show(true);
    Transform();
}

void XBossBase::StateUpdate_Warning(float deltaTime) {
    const int voice = m_gameRef ? m_gameRef->AudioVoiceWarning() : -1;
    if (m_warningCounter < NUM_WARNINGS) {
        m_warningTimer -= deltaTime;
        if (m_warningTimer <= 0.0f) {
            PlaySound(voice);
            ++m_warningCounter;
            m_warningTimer = WARNING_INTERVAL;
        }
        // Leaves even after the third voice, so the test for its end first runs one update after
        // it was started.
        return;
    }
    // A muted or missing voice reads as stopped at once.
    const JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr;
    // Without an audio manager the three warnings are still counted out, and the attack then
    // starts on the next update.
    if (!audio || audio->SoundStopped(voice)) SetState(ATTACK, true);
}

void XBossBase::StateEnter_Death() { DeathBegin(); }
void XBossBase::StateExit_Death() { DeathEnd(); }
void XBossBase::StateUpdate_Death(float deltaTime) { DeathUpdate(deltaTime); }

void XBossBase::StateEnter_Attack() {
    // Counts restart at 0 with each entry into ATTACK. The table must have its size before
    // AttackBegin, since SetAttackState reports an error for a state beyond it; a boss therefore
    // sets m_numAttackStates earlier, in Create.
    m_attackStateCounter.assign(static_cast<size_t>(m_numAttackStates > 0 ? m_numAttackStates : 0), 0);
    AttackBegin();
    Transform();
}

void XBossBase::StateExit_Attack() { AttackEnd(); }

void XBossBase::StateUpdate_Attack(float deltaTime) {
    // Both clocks advance before the boss's script runs, so the first update of a new attack state
    // sees a time of one deltaTime, not 0.
    m_attackStateTime += deltaTime;
    m_subStateTime += deltaTime;
    AttackStateUpdate(deltaTime);
}

// --- Attack states ---

void XBossBase::SetAttackState(int attackState) {
    // The exit runs while m_attackState still names the old state, which overrides rely on to tell
    // what they are leaving.
    AttackStateExit();
    m_attackStatePrev = m_attackState;
    m_attackState = attackState;
    m_attackStateTime = 0.0f;
    // A negative state such as -1 means no attack and is not counted. A state past the table is
    // reported but entered all the same, and its count reads as 0.
    if (attackState >= 0) {
        if (attackState < static_cast<int>(m_attackStateCounter.size()))
            ++m_attackStateCounter[static_cast<size_t>(attackState)];
        else
            ReportError("attack state " + std::to_string(attackState) + " is not among the boss's " +
                        std::to_string(m_attackStateCounter.size()));
    }
    // Reset before the entry, so that AttackStateEnter may pick another sub-state and keep it. The
    // count is raised by then too: StateCounter reads 1 during a first entry.
    SetSubState(0);
    AttackStateEnter();
}

int XBossBase::AttackStateCount(int attackState) const {
    if (attackState < 0 || attackState >= static_cast<int>(m_attackStateCounter.size())) return 0;
    return m_attackStateCounter[static_cast<size_t>(attackState)];
}

void XBossBase::SetAttackStateCount(int attackState, int count) {
    if (attackState < 0 || attackState >= static_cast<int>(m_attackStateCounter.size())) return;
    m_attackStateCounter[static_cast<size_t>(attackState)] = count;
}

void XBossBase::SetSubState(int subState) {
    m_subState = subState;
    m_subStateTime = 0.0f;
}

// --- Hits ---

bool XBossBase::ProcessHit(XBoomerang& /*boomerang*/) {
    if (m_life <= 0) return true;
    if (m_gameRef) PlaySound(m_gameRef->AudioEnemyDamage());
    // Only the power counts; a boomerang on its way back hits a boss no harder.
    const XRangManager* rangs = m_gameRef ? m_gameRef->RangManager() : nullptr;
    // Without a rang manager the power is 0: the boss flashes but loses nothing. With life 3 and
    // power 5 the life ends at 0, not -2.
    const int power = rangs ? rangs->Power() : 0;
    m_life = JTools::MaxI(0, m_life - power);
    StartHitEffect(DAMAGE_EFFECT_DURATION);
    return true;
}

void XBossBase::AddHitPart(JScreenObj* part, PART_ROLE role, XRangTarget* handler) {
    if (!part) return;
    if (role == PART_ROLE::DELEGATE && !handler) {
        ReportError("a delegating part without a handler counts as armour");
        // RouteHit calls the handler of a DELEGATE part without a test, so no such entry may be
        // stored with a null handler.
        role = PART_ROLE::ARMOUR;
    }
    m_hitPartList.push_back({part, role, handler});
}

bool XBossBase::CheckHitParts(JScreenObj* screenObj) {
    for (const HitPart& hitPart : m_hitPartList) {
        if (!hitPart.part->Shown() || !hitPart.part->CheckCollision(screenObj)) continue;
        m_lastCollidedChildObj = hitPart.part;
        m_lastCollidedRole = hitPart.role;
        m_lastCollidedHandler = hitPart.handler;
        return true;
    }
    // Forgetting the previous part keeps a later RouteHit from charging this miss to it.
    m_lastCollidedChildObj = nullptr;
    m_lastCollidedRole = PART_ROLE::ARMOUR;
    m_lastCollidedHandler = nullptr;
    return false;
}

bool XBossBase::RouteHit(XBoomerang& boomerang) {
    if (m_lastCollidedChildObj) {
        switch (m_lastCollidedRole) {
            // The qualified name is needed: a boss's own ProcessHit that calls RouteHit would
            // otherwise be called again from here, without end.
            case PART_ROLE::WEAK: return XBossBase::ProcessHit(boomerang);
            case PART_ROLE::DELEGATE: return m_lastCollidedHandler->ProcessHit(boomerang);
            case PART_ROLE::ARMOUR: break;
        }
    }
    if (m_gameRef) PlaySound(m_gameRef->AudioEnemyNoDamage());
    return true;
}

// --- Death show ---

void XBossBase::DeathBegin() {
    m_explosionCounter = 0;
    // With the timer at 0 the first DeathUpdate explodes at once. Both resets come before the
    // context test, so the show also runs without a Game scene.
    m_deathExpTimer = 0.0f;
    if (!m_gameRef) return;
    m_gameRef->StartCameraShake(DEATH_CAMERASHAKE_DURATION, DEATH_CAMERASHAKE_MAGNITUDE);
    if (JAudioManager* audio = m_sceneManagerRef->AudioManager()) audio->FadeOutMusic(DEATH_MUSIC_FADE);
    m_gameRef->AddScore(BOSS_SCORE);
    m_gameRef->AddPopup(BOSS_SCORE, true);
    PlaySound(m_gameRef->AudioBossExplodeA());
    PlaySound(m_gameRef->AudioBossExplodeB());
}

void XBossBase::DeathEnd() {
    if (!m_gameRef) return;
    FadeOutSound(m_gameRef->AudioBossExplodeA(), DEATH_SOUND_FADE);
    FadeOutSound(m_gameRef->AudioBossExplodeB(), DEATH_SOUND_FADE);
}

void XBossBase::DeathUpdate(float deltaTime) {
    const float t = m_stateTime;
    // A sine with a period of 0.133 s and a height of 5: the offset peaks at +5 after 0.033 s and
    // at -5 after 0.1 s. Only y shakes; the x offset is kept.
    const float shake = DEATH_SHAKE_DISTANCE * std::sin(2.0f * std::numbers::pi_v<float> * t / DEATH_SHAKE_DURATION);
    SetPosOffset(m_posOffset.x, shake);

    m_deathExpTimer -= deltaTime;
    if (m_deathExpTimer <= 0.0f) DeathExplode();

    const float r = t / DEATH_FADE_DURATION;
    SetAlpha(JTools::InterpolateSinInv(1.0f, 0.0f, r));
    // Outside time attack the show also waits for the last gem. One gem per two explosions of 0.05
    // s means at most about 120 gems in the 12 s fade; a longer list keeps the boss in DEATH
    // beyond it.
    if (r >= 1.0f && (XGlobal::IsTimeAttackMode() || m_dropStoneList.empty())) SetState(HIDDEN, true);
}

void XBossBase::DeathExplode() {
    const Vector2 p = GenerateRandomExplosionPos() + m_posFinal;
    XParticleManager* particles = m_gameRef ? m_gameRef->ParticleManager() : nullptr;
    if (particles) particles->CreateExplosion(p, DEATH_EXPLOSION_SCALE, false);
    const bool bDropsGems = XGlobal::IsRPGMode() || XGlobal::IsScoreAttackMode();
    // The counter is raised at the end, so explosions 0, 2, 4 and so on drop a gem, beginning with
    // the first.
    if (bDropsGems && m_explosionCounter % 2 == 0 && !m_dropStoneList.empty()) {
        const int type = m_dropStoneList.front();
        m_dropStoneList.erase(m_dropStoneList.begin());
        const Vector2 dir = JTools::ConvertRotToDir(JTools::RandomF(-MAX_DROPSTONEANGLE, MAX_DROPSTONEANGLE));
        // A full pool loses the gem; the entry is used up all the same.
        if (XStoneManager* stones = m_gameRef ? m_gameRef->StoneManager() : nullptr)
            stones->CreateStone(type, p, dir, 0.0f);
    }
    // Set, not advanced: at most one explosion a frame whatever the frame time.
    m_deathExpTimer = DEATH_EXPLOSION_INTERVAL;
    ++m_explosionCounter;
}

// --- Explosion areas and gems ---

void XBossBase::ResetExplosionAreas() {
    m_explosionAreas.clear();
    m_totalExplosionArea = 0.0f;
}

void XBossBase::AddExplosionArea(Vector2 pos, float radius) {
    const float area = std::numbers::pi_v<float> * radius * radius;
    m_explosionAreas.push_back({pos, radius, area});
    // The total must stay the sum of the listed areas, because the random pick draws from it.
    m_totalExplosionArea += area;
}

Vector2 XBossBase::GenerateRandomExplosionPos() const {
    if (m_explosionAreas.empty()) return Vector2();
    // Picks a circle in proportion to its area. Radii 1 and 2 give areas π and 4π: a draw below π
    // takes the first; a draw of 3π is reduced by π and falls into the second, which gets four
    // fifths of the explosions.
    float a = JTools::RandomF(0.0f, m_totalExplosionArea);
    const JCircle* chosen = nullptr;
    for (const JCircle& circle : m_explosionAreas) {
        if (a < circle.area) {
            chosen = &circle;
            break;
        }
        a -= circle.area;
    }
    // Rounding can leave a past the last area.
    if (!chosen) chosen = &m_explosionAreas.front();
    // Starts at a tenth of the radius, so no explosion sits right on the centre.
    const float distance = JTools::RandomF(0.1f * chosen->radius, chosen->radius);
    const float angle = JTools::RandomF(0.0f, 360.0f);
    return chosen->pos + JTools::ConvertRotToDir(angle) * distance;
}

void XBossBase::GenerateDropStoneList(std::span<const int> numDropStones) {
    m_dropStoneList.clear();
    m_totalExp = 0;
    if (numDropStones.size() > static_cast<size_t>(XStone::NUM_STONETYPES))
        ReportError("a gem table of " + std::to_string(numDropStones.size()) + " types; the ones past " +
                    std::to_string(XStone::NUM_STONETYPES) + " drop nothing");
    // The second bound also guards STONE_EXP. A table {2, 0, 1} lists 0, 0, 2 and adds the
    // experience of type 0 twice and of type 2 once; a negative count adds nothing.
    for (size_t t = 0; t < numDropStones.size() && t < static_cast<size_t>(XStone::NUM_STONETYPES); ++t) {
        for (int i = 0; i < numDropStones[t]; ++i) {
            m_dropStoneList.push_back(static_cast<int>(t));
            m_totalExp += XStone::STONE_EXP[t];
        }
    }
    const int count = static_cast<int>(m_dropStoneList.size());
    // Shuffles by as many random swaps as there are gems. Swaps leave the number of each type, and
    // so m_totalExp, as they were. The indexing needs RandomI to exclude its upper bound.
    for (int n = 0; n < count; ++n) {
        const int i = JTools::RandomI(0, count);
        const int j = JTools::RandomI(0, count);
        if (i != j) std::swap(m_dropStoneList[static_cast<size_t>(i)], m_dropStoneList[static_cast<size_t>(j)]);
    }
}

// --- Sounds ---

void XBossBase::PlaySound(int audioIndex) const {
    // Like the three helpers below, does nothing without a scene manager or an audio manager, so
    // callers need not test for them.
    if (JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr)
        audio->PlaySound(audioIndex, true, 0.0f);
}

void XBossBase::StopSound(int audioIndex) const {
    if (JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr)
        audio->StopSound(audioIndex);
}

void XBossBase::FadeOutSound(int audioIndex, float duration) const {
    if (JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr)
        audio->FadeOutSound(audioIndex, duration);
}

void XBossBase::SetSoundPitch(int audioIndex, float pitch) const {
    if (JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr)
        audio->SetSoundPitch(audioIndex, pitch);
}

void XBossBase::ReportError(std::string_view text) const { Report("[ERROR] Boss: " + std::string(text)); }
