/*
 * Builds, runs and tears down the enemies of one stage. Create makes an enemy for each slot whose
 * type is known, keeps ownership in m_enemies, lists the same pointers in m_enemyList and links
 * each slot to its enemy. Update steps the listed enemies, counts their states and hands the
 * counts to the wave, attack and crab steps, which move enemies on by changing their state.
 * Destroy has to clear the slot links while the stage record is still known, so Create runs it
 * first when an earlier build is still there.
 */
#include "enemies/XEnemyManager.h"

#include <cmath>
#include <cstdio>

#include "database/XEnemyInfo.h"
#include "database/XEpisodeInfo.h"
#include "database/XFormationInfo.h"
#include "database/XStageInfo.h"
#include "database/XWaveInfo.h"
#include "enemies/XEnemyCrab.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "global/XGlobal.h"

namespace {
// Create brace-initialises the total in the order count, life, exp, so the fields must keep this
// order and the struct must stay without constructors.
struct Tally {
    int count = 0;
    int life = 0;
    int exp = 0;
    void Add(const XEnemyBase& enemy) {
        ++count;
        life += enemy.IniLife();
        exp += enemy.TotalExp();
    }
};

// snprintf cuts a line that would not fit in 96 characters, so a long label loses its tail and
// does not overrun the buffer.
void ReportTally(JSceneManager* scene, const char* label, const Tally& tally) {
    char line[96];
    std::snprintf(line, sizeof line, "%s: Count=%d, Life=%d, Exp=%d", label, tally.count, tally.life, tally.exp);
    scene->DebugOutput(line);
}
}  // namespace

XEnemyManager::XEnemyManager(JSceneManager* sceneManager)
    : m_sceneManagerRef(sceneManager), m_gameRef(XGameContext::Of(sceneManager)) {}

// Freeing the members alone would leave the slots of the stage record pointing at dead enemies;
// Destroy clears those links too.
XEnemyManager::~XEnemyManager() { Destroy(); }

// Defined here and not in the header because turning the crab pointer into a base pointer needs
// the full XEnemyCrab type.
XEnemyBase* XEnemyManager::EnemyCrab() const { return m_enemyCrab.get(); }

XEpisodeInfo* XEnemyManager::EpisodeInfo() const { return m_gameRef ? m_gameRef->EpisodeInfo() : nullptr; }

XStageInfo* XEnemyManager::StageInfo() const { return m_gameRef ? m_gameRef->StageInfo() : nullptr; }

// Returns null for a missing slot or a type outside the table, and Create then skips that slot.
// The caller owns the result.
std::unique_ptr<XEnemyBase> XEnemyManager::CreateEnemy(XEnemyInfo* enemyInfo) {
    if (!enemyInfo) return nullptr;
    const int type = static_cast<int>(enemyInfo->m_enemyType);
    // The type comes from stage data, so it is checked before it is used to look up a kind.
    if (type < 0 || type >= XEnemyKind::NUM_ENEMYTYPES) {
        m_sceneManagerRef->DebugOutput("[ERROR] No enemy for type " + std::to_string(type));
        return nullptr;
    }
    const XEnemyKind& kind = XEnemyKind::Of(enemyInfo->m_enemyType);
    std::unique_ptr<XEnemyBase> enemy = kind.create(m_sceneManagerRef, kind.type);
    enemy->CreateEnemy(enemyInfo, this);
    return enemy;
}

// Without a stage no enemy is built, but the wave state and the attack timer are still reset.
void XEnemyManager::Create(bool /*bTestMode*/) {
    // A second build without Destroy would leave the first one's enemies alive and linked.
    if (!m_enemies.empty() || m_enemyCrab) Destroy();
    // Destroy leaves this count alone, so it is cleared here in case there is no stage to set it.
    m_homeEnemyCount = 0;
    int drawLayer = XGameLayers::ENEMY_MIN;
    Tally home;
    Tally fly;
    if (XStageInfo* stage = StageInfo()) {
        // Noted before any slot is linked, so Destroy can undo the links of this very stage.
        m_builtStageRef = stage;
        for (auto& wave : stage->m_waveList) {
            for (auto& formation : wave->m_formationList) {
                for (auto& slot : formation->m_enemyList) {
                    std::unique_ptr<XEnemyBase> enemy = CreateEnemy(slot.get());
                    if (!enemy) continue;
                    enemy->SetDrawLayer(drawLayer);
                    // Each enemy built goes one step above the one before until ENEMY_MAX, which
                    // all later ones share.
                    drawLayer = JTools::MinI(drawLayer + XGameLayers::ENEMY_STEP, XGameLayers::ENEMY_MAX);
                    enemy->SetState(XEnemyBase::STANDBY, true);
                    slot->m_enemyRef = enemy.get();
                    (formation->IsFlyAway() ? fly : home).Add(*enemy);
                    m_enemyList.push_back(enemy.get());
                    // The move empties the local pointer, so the slot link, the tally and the raw
                    // list entry must be done before it.
                    m_enemies.push_back(std::move(enemy));
                }
            }
        }
        // Enemies that fly away are left out, because the crab's start is measured against home
        // enemies only.
        m_homeEnemyCount = home.count;
        m_sceneManagerRef->DebugOutput("Stage " + std::to_string(XGlobal::m_episode + 1) + "-" +
                                       std::to_string(XGlobal::m_stage + 1));
        ReportTally(m_sceneManagerRef, "Home Enemy", home);
        ReportTally(m_sceneManagerRef, "Fly Enemy", fly);
        ReportTally(m_sceneManagerRef, "Total", {home.count + fly.count, home.life + fly.life, home.exp + fly.exp});

        // Counts the stage being built as well: with 2 cleared this is 3 and the crab comes. It is
        // plain on 3 and 6 and gold from 9, the first multiple of 3 above 8. A boss stage on such
        // a number gets none.
        const int stagesInRow = (m_gameRef ? m_gameRef->StageClearCount() : 0) + 1;
        if (stagesInRow % CRAB_STAGE_PERIOD == 0 && !stage->IsBossStage()) {
            // The crab stays out of m_enemyList, so it is never counted or picked among the
            // stage's attackers.
            m_enemyCrab = std::make_unique<XEnemyCrab>(m_sceneManagerRef);
            m_enemyCrab->CreateCrab(stagesInRow > CRAB_GOLD_AFTER);
            m_enemyCrab->SetDrawLayer(drawLayer);
            m_enemyCrab->SetState(XEnemyBase::STANDBY, true);
        }
    }
    m_bAllHidden = false;
    m_waveIndex = 0;
    m_waveTime = 0.0f;
    m_bProcessingWaveEntry = true;
    const XEpisodeInfo* ep = EpisodeInfo();
    // The first wait is drawn between the minimum and the episode's lower delay; later waits use
    // the episode's full range.
    m_nextAttackTimer = JTools::RandomF(MIN_ATTACKTIMER, ep ? ep->m_nextAttackDelay.x : MIN_ATTACKTIMER);
}

void XEnemyManager::Destroy() {
    // The slots outlive the stage's enemies; no link may point at a destroyed one. The scene's
    // current stage may already be the next one, so the links go by the stage they were made for.
    if (m_builtStageRef) m_builtStageRef->ClearEnemyRefs();
    // Forgotten so that a repeated call, such as the destructor's, does not reach for a stage
    // record that may be gone.
    m_builtStageRef = nullptr;
    for (auto& enemy : m_enemies) enemy->Destroy();
    m_enemyList.clear();
    m_enemies.clear();
    if (m_enemyCrab) m_enemyCrab->Destroy();
    m_enemyCrab.reset();
}

// Looks at the stage's enemies only; the crab is not included.
int XEnemyManager::FindNumEnemiesInState(int state) const {
    int n = 0;
    for (const XEnemyBase* enemy : m_enemyList)
        if (enemy->State() == state) ++n;
    return n;
}

void XEnemyManager::Update(float deltaTime) {
    // Set before the enemies update, so one that reads it gets this frame's value. It depends on
    // the scene time alone, which keeps all readers in step.
    m_homeUpdownOffset =
        HOME_UPDOWN_OFFSET * std::sin(JTools::PI_2 * m_sceneManagerRef->SceneTime() / HOME_UPDOWN_DURATION);
    int hiddenHome = 0;
    int hiddenFly = 0;
    int home = 0;
    int rest = 0;
    int attack = 0;
    for (XEnemyBase* enemy : m_enemyList) {
        enemy->Update(deltaTime);
        switch (enemy->State()) {
            case XEnemyBase::HIDDEN: ++(enemy->IsFlyAway() ? hiddenFly : hiddenHome); break;
            case XEnemyBase::HOME: ++home; break;
            case XEnemyBase::REST: ++rest; break;
            case XEnemyBase::ATTACK: ++attack; break;
            default: break;
        }
    }
    // An empty list with no crab counts as all hidden. The crab's state is read before ProcessCrab
    // updates it, so a crab that hides in this frame is noticed at the next update.
    m_bAllHidden = hiddenHome + hiddenFly >= static_cast<int>(m_enemyList.size()) &&
                   (!m_enemyCrab || m_enemyCrab->State() == XEnemyBase::HIDDEN);
    ProcessStage(deltaTime);
    ProcessAttack(deltaTime, home, rest, attack);
    ProcessCrab(deltaTime, hiddenHome);
}

// Alternates between two phases for each wave: wait out its start delay and release it, then wait
// until none of its enemies is in ENTRY. The next wave's delay therefore starts only when the
// current entry is over. After the last wave the index stays past the end and the method returns
// at once.
void XEnemyManager::ProcessStage(float deltaTime) {
    const XStageInfo* stage = StageInfo();
    if (!stage || m_waveIndex < 0 || m_waveIndex >= static_cast<int>(stage->m_waveList.size())) return;
    const XWaveInfo& wave = *stage->m_waveList[static_cast<size_t>(m_waveIndex)];
    if (m_bProcessingWaveEntry) {
        m_waveTime += deltaTime;
        if (m_waveTime < wave.m_startDelay) return;
        for (const auto& formation : wave.m_formationList) {
            for (const auto& slot : formation->m_enemyList) {
                // One already dead before its release must not live and pay a second time.
                if (slot->m_enemyRef && slot->m_enemyRef->State() == XEnemyBase::STANDBY)
                    slot->m_enemyRef->SetState(XEnemyBase::ENTRY, true);
            }
        }
        m_bProcessingWaveEntry = false;
        return;
    }
    for (const auto& formation : wave.m_formationList)
        for (const auto& slot : formation->m_enemyList)
            if (slot->m_enemyRef && slot->m_enemyRef->State() == XEnemyBase::ENTRY) return;
    // An enemy that has left ENTRY in whatever way, or an empty slot, does not hold up the next
    // wave.
    ++m_waveIndex;
    m_waveTime = 0.0f;
    m_bProcessingWaveEntry = true;
}

// The timer runs only while an enemy is at home or resting, so it stands still when nobody could
// be sent.
void XEnemyManager::ProcessAttack(float deltaTime, int numEnemiesInHome, int numEnemiesInRest, int numEnemiesInAttack) {
    if (numEnemiesInHome + numEnemiesInRest <= 0) return;
    const XEpisodeInfo* ep = EpisodeInfo();
    if (!ep) return;
    // With one attacker or none, a long wait is replaced by one of 0.5 to 1 second. The new value
    // is not above QUICK_ATTACKTIMER, so it is not drawn again each frame.
    if (numEnemiesInAttack <= 1 && m_nextAttackTimer > QUICK_ATTACKTIMER)
        m_nextAttackTimer = JTools::RandomF(MIN_ATTACKTIMER, QUICK_ATTACKTIMER);
    m_nextAttackTimer -= deltaTime;
    if (m_nextAttackTimer > 0.0f) return;
    // At the attack limit this turn is dropped and a fresh wait is drawn. Resting enemies get a
    // turn only when no one is at home.
    if (numEnemiesInAttack < ep->MaxNumAttacks()) {
        if (numEnemiesInHome > 0) {
            PickHomeEnemyToAttack(numEnemiesInHome);
        } else {
            PickRestEnemyToAttack(numEnemiesInRest);
        }
    }
    m_nextAttackTimer = JTools::RandomF(ep->m_nextAttackDelay.x, ep->m_nextAttackDelay.y);
}

bool XEnemyManager::PickHomeEnemyToAttack(int numEnemiesInHome) {
    return PickEnemyInState(XEnemyBase::HOME, numEnemiesInHome);
}

bool XEnemyManager::PickRestEnemyToAttack(int numEnemiesInRest) {
    return PickEnemyInState(XEnemyBase::REST, numEnemiesInRest);
}

// Skips k matching enemies and sends the next one: k = 2 picks the third in list order. numEnemies
// must be the current count for that state, since with too high a count the loop can run out and
// return false.
bool XEnemyManager::PickEnemyInState(int state, int numEnemies) {
    if (numEnemies <= 0) return false;
    int k = JTools::RandomI(0, numEnemies);
    for (XEnemyBase* enemy : m_enemyList) {
        if (enemy->State() != state) continue;
        if (k-- == 0) {
            enemy->SetState(XEnemyBase::ATTACK, true);
            return true;
        }
    }
    return false;
}

void XEnemyManager::ProcessCrab(float deltaTime, int hiddenStateHomeCount) {
    if (!m_enemyCrab) return;
    m_enemyCrab->Update(deltaTime);
    // Integer division rounds the half down: with 21 home enemies the crab starts once 10 are
    // hidden. With 0 or 1 the threshold is 0 and it starts at the first update. The STANDBY test
    // makes the start happen once.
    if (m_enemyCrab->State() == XEnemyBase::STANDBY && hiddenStateHomeCount >= m_homeEnemyCount / 2)
        m_enemyCrab->SetState(XEnemyBase::ATTACK, true);
}
