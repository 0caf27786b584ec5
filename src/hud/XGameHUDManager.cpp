/*
 * Owns the HUD's parts and decides by game mode which of them are shown, fed and updated. Create
 * builds them and sets the fixed anchors; the stage resets then choose the visible readouts and
 * load their values. Each Update advances the parts, pulls life, experience and boss life from the
 * game's state and ends with Transform. Transform also places the hearts and the level, whose
 * positions depend on the width of a neighbour. Calls made before Create are mostly ignored
 * through null checks.
 */
#include "hud/XGameHUDManager.h"

#include <cmath>

#include "AtlasLayout.h"
#include "bosses/XBossBase.h"
#include "bosses/XBossManager.h"
#include "database/XDatabase.h"
#include "database/XStageInfo.h"
#include "framework/JSceneManager.h"
#include "game/XGameLayers.h"
#include "global/XGlobal.h"
#include "play/XGameManager.h"
#include "widgets/WidgetParts.h"

namespace {
constexpr float SCREEN_HEIGHT_MIN = 960.0f;
constexpr float SCREEN_HEIGHT_RANGE = 176.0f;
constexpr float TALL_SCREEN_DROP = 20.0f;
// The pause button stands this far beyond the viewport's right edge.
constexpr float PAUSE_OVERHANG = 2.0f;
constexpr float HEARTS_GAP = 9.0f;
constexpr float LEVEL_GAP = 8.0f;
}  // namespace

XGameHUDManager::XGameHUDManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {
    // The list takes the members while they are still empty, so a new part must be added here as
    // well as built in Create, or Destroy will not reach it.
    m_parts.Add(m_controlBar);
    m_parts.Add(m_buttonPause);
    m_parts.Add(m_hudStage);
    m_parts.Add(m_hudLevel);
    m_parts.Add(m_hudExp);
    m_parts.Add(m_hudScore);
    m_parts.Add(m_hudTime);
    m_parts.Add(m_hudLife);
    m_parts.Add(m_hudBossLife);
    m_parts.Add(m_hudPopupManager);
}

XGameHUDManager::~XGameHUDManager() { Destroy(); }

float XGameHUDManager::HUDPosY(float viewportMaxY, float viewportHeight) {
    // Truncation keeps the drop at whole units: a height of 960 gives 0, 1000 gives 4 (from 4.5)
    // and 1136 gives 20.
    const float drop = std::trunc((viewportHeight - SCREEN_HEIGHT_MIN) / SCREEN_HEIGHT_RANGE * TALL_SCREEN_DROP);
    return viewportMaxY - HUD_MARGIN_TOP - drop;
}

void XGameHUDManager::Create() {
    m_controlBar = std::make_unique<XControlBar>(m_sceneManagerRef);
    m_controlBar->Create();
    // The strip and the pause button start disabled and this class never enables them; that is
    // left to callers, through ControlBar and ButtonPause.
    m_controlBar->SetEnable(false);

    m_buttonPause = std::make_unique<JSpriteButton>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_buttonPause, XGameLayers::HUDGAME, PAUSE_SIZE, PAUSE_SIZE,
                             Atlas::HUDGame::HUDPauseButton);
    m_buttonPause->SetDrawLayer(XGameLayers::HUD_READOUT_MIN);
    m_buttonPause->SetAlpha(PAUSE_ALPHA);
    m_buttonPause->AddCollideCircle({0.0f, 0.0f}, PAUSE_HIT_RADIUS);
    m_buttonPause->SetEnable(false);

    m_hudStage = std::make_unique<XGameHUDStage>(m_sceneManagerRef);
    m_hudStage->Create();
    m_hudLevel = std::make_unique<XGameHUDLevel>(m_sceneManagerRef);
    m_hudLevel->Create();
    m_hudExp = std::make_unique<XGameHUDExp>(m_sceneManagerRef);
    m_hudExp->Create();
    m_hudScore = std::make_unique<XGameHUDScore>(m_sceneManagerRef, false);
    m_hudScore->Create();
    m_hudTime = std::make_unique<XGameHUDTime>(m_sceneManagerRef, false);
    m_hudTime->Create();
    m_hudLife = std::make_unique<XGameHUDLife>(m_sceneManagerRef);
    m_hudLife->Create();
    m_hudBossLife = std::make_unique<XGameHUDBossLife>(m_sceneManagerRef);
    m_hudBossLife->Create();
    m_hudPopupManager = std::make_unique<XGameHUDPopupManager>(m_sceneManagerRef);
    m_hudPopupManager->Create();

    // The viewport is read just here, so the anchors stay as they are if it changes later. Hearts
    // and level get no position here because Transform derives theirs.
    const Vector2 min = m_sceneManagerRef->ViewportMinPos();
    const Vector2 max = m_sceneManagerRef->ViewportMaxPos();
    m_hudPosY = HUDPosY(max.y, m_sceneManagerRef->ViewportSize().y);
    m_hudStage->SetPos(min.x + STAGE_MARGIN_LEFT, m_hudPosY);
    // With the 48 wide icon at scale 1 the reach is 22: the button's centre is at max.x - 22, its
    // right edge at max.x + 2, and the readouts' anchor at max.x - 44.
    const float pauseReach = m_buttonPause->GetScaledSizeX() * 0.5f - PAUSE_OVERHANG;
    const float pauseX = max.x - pauseReach;
    m_buttonPause->SetPos(pauseX, m_hudPosY);
    const float anchorX = pauseX - pauseReach;
    // Score, clock and experience share one anchor, which works because the stage reset shows each
    // of them in its own mode.
    m_hudScore->SetPos(anchorX, m_hudPosY);
    m_hudTime->SetPos(anchorX, m_hudPosY);
    m_hudExp->SetPos(anchorX, m_hudPosY);
    m_hudPopupManager->SetPos(anchorX, m_hudPosY + POPUP_OFFSET_Y);
    m_hudBossLife->SetPosY(m_hudPosY + BOSSBAR_OFFSET_Y);
    Transform();
}

void XGameHUDManager::Destroy() {
    m_parts.Destroy();
}

bool XGameHUDManager::IsBossStage() const {
    XGameManager* game = XGameManager::Of(m_sceneManagerRef);
    // With no game manager or no stage info the answer is false, so the boss bar is then treated
    // as not needed.
    const XStageInfo* stage = game ? game->StageInfo() : nullptr;
    return stage && stage->IsBossStage();
}

void XGameHUDManager::FeedBossLife() {
    XGameManager* game = XGameManager::Of(m_sceneManagerRef);
    XBossManager* bosses = game ? game->BossManager() : nullptr;
    const XBossBase* boss = bosses ? bosses->Boss() : nullptr;
    if (!boss) {
        if (!m_bReportedNoBoss) {
            m_bReportedNoBoss = true;
            m_sceneManagerRef->DebugOutput("[ERROR] Boss stage without a boss");
        }
        m_hudBossLife->SetLife(0, 0);
        return;
    }
    // Finding a boss rearms the report, so a later absence is reported once more.
    m_bReportedNoBoss = false;
    m_hudBossLife->SetLife(boss->Life(), boss->IniLife());
}

void XGameHUDManager::Update(float deltaTime) {
    // The control bar stands for the whole set: Create makes it first, and while it is null none
    // of the parts below may be used.
    if (!m_controlBar) return;
    m_hudStage->Update(deltaTime);
    m_controlBar->Update(deltaTime);
    m_buttonPause->Update(deltaTime);
    m_hudBossLife->Update(deltaTime);
    m_hudPopupManager->Update(deltaTime);
    // Only the mode's own readouts run: the clock stands still outside time attack.
    if (XGlobal::IsScoreAttackMode()) {
        m_hudScore->Update(deltaTime);
        // Life is polled every frame, so code that changes it need not tell the HUD.
        m_hudLife->SetLife(XGlobal::m_life);
        m_hudLife->Update(deltaTime);
    } else if (XGlobal::IsTimeAttackMode()) {
        m_hudTime->Update(deltaTime);
        m_hudLife->SetLife(XGlobal::m_life);
        m_hudLife->Update(deltaTime);
    } else if (XGlobal::IsRPGMode()) {
        // Experience is polled too, but the level is not: the level number and the next level's
        // experience wait for UpdateForLevelUp or a stage reset.
        m_hudExp->RollExp(XGlobal::m_statusExp);
        m_hudExp->Update(deltaTime);
        m_hudLevel->Update(deltaTime);
    }
    if (IsBossStage()) FeedBossLife();
    Transform();
}

void XGameHUDManager::Transform() {
    if (!m_controlBar) return;
    m_buttonPause->Transform();
    m_hudScore->Transform();
    m_hudTime->Transform();
    m_hudBossLife->Transform();
    m_hudPopupManager->Transform();
    m_hudStage->Transform();
    // The stage text must be transformed before this, as the hearts start at its right end. The y
    // comes from the score even when that is hidden, which is why the score is transformed in
    // every mode.
    m_hudLife->SetPos(m_hudStage->PosFinal().x + m_hudStage->GetDisplayWidth() + HEARTS_GAP,
                      m_hudScore->PosFinal().y);
    m_hudLife->Transform();
    m_hudExp->Transform();
    // The experience must be transformed first so that its width is current: with its anchor at
    // 500 and a width of 180, the level's right edge lands at 312.
    m_hudLevel->SetPos(m_hudExp->PosFinal().x - m_hudExp->GetDisplayWidth() - LEVEL_GAP, m_hudExp->PosFinal().y);
    m_hudLevel->Transform();
}

void XGameHUDManager::ResetHUDForNewStage() {
    if (!m_controlBar) return;
    m_hudPopupManager->Reset();
    // Score and clock are cleared here and not in ResetHUDForNextStage, so both carry over from
    // one stage to the next.
    m_hudScore->SetScore(0);
    m_hudTime->SetTime(0.0);
    ResetHUDForNextStage();
}

void XGameHUDManager::SetNextExpFromLevel() {
    m_hudExp->SetNextExp(XDatabase::GetExpForLevel(XGlobal::m_statusLevel + 1));
    // At the top level the line above still looks up one level beyond it; this flag then puts the
    // MAX image in place of that value.
    m_hudExp->SetNextExpMax(XGlobal::m_statusLevel >= XDatabase::GetMaxLevel());
}

void XGameHUDManager::ResetHUDForNextStage() {
    if (!m_controlBar) return;
    // The counters are shown one higher: episode 0 and stage 2 appear as 1 and 3.
    m_hudStage->SetStage(XGlobal::m_episode + 1, XGlobal::m_stage + 1);

    const bool bRPG = XGlobal::IsRPGMode();
    const bool bScore = XGlobal::IsScoreAttackMode();
    const bool bTime = XGlobal::IsTimeAttackMode();
    m_hudStage->Show(true);
    m_buttonPause->Show(true);
    m_hudLevel->Show(bRPG);
    m_hudExp->Show(bRPG);
    m_hudScore->Show(bScore);
    m_hudTime->Show(bTime);
    m_hudLife->Show(bScore || bTime);

    if (bScore || bTime) {
        m_hudLife->SetLife(XGlobal::m_life);
    } else if (bRPG) {
        m_hudExp->SetExp(XGlobal::m_statusExp);
        SetNextExpFromLevel();
        m_hudLevel->SetLevel(XGlobal::m_statusLevel);
    }

    const bool bBoss = IsBossStage();
    // The bar moves just when its state and the stage disagree, so going from one boss stage to
    // another does not replay the entrance.
    if (bBoss && !m_hudBossLife->IsShown()) {
        // Fed before the entrance starts, so that the bar comes in with the current boss's life
        // and not the previous one's.
        FeedBossLife();
        m_hudBossLife->StartShow();
    } else if (!bBoss && m_hudBossLife->IsShown()) {
        m_hudBossLife->StartHide();
    }
    Transform();
}

void XGameHUDManager::UpdateForLevelUp() {
    if (!m_controlBar) return;
    m_hudLevel->SetLevel(XGlobal::m_statusLevel);
    SetNextExpFromLevel();
    Transform();
}

void XGameHUDManager::AddPopup(int value, bool bBonus) {
    if (m_hudPopupManager) m_hudPopupManager->AddPopup(value, bBonus);
}

void XGameHUDManager::StartHeartRingEffect(int heartPosIndex) {
    if (m_hudLife) m_hudLife->StartHeartRingEffect(heartPosIndex);
}
