#include "hud/XGameHUDManager.h"

#include "AtlasLayout.h"
#include "framework/JSceneManager.h"
#include "game/XGameLayers.h"

XGameHUDManager::XGameHUDManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

XGameHUDManager::~XGameHUDManager() { Destroy(); }

void XGameHUDManager::Create() {
    m_controlBar = std::make_unique<XControlBar>(m_sceneManagerRef);
    m_controlBar->Create();
    m_controlBar->SetEnable(false);

    const AtlasRegion& pause = Atlas::HUDGame::PauseButton;
    m_buttonPause = std::make_unique<JSpriteButton>(m_sceneManagerRef);
    m_buttonPause->Create(XGameLayers::HUDGAME);
    for (int i = 0; i < pause.frames; ++i) m_buttonPause->SetUVFrame(i, pause.FrameX(i), pause.FrameY(i));
    m_buttonPause->SetUVSize(pause.width, pause.height);
    m_buttonPause->SetSize(static_cast<float>(pause.width), static_cast<float>(pause.height));
    m_buttonPause->SetUVFrameIndex(0, true);
    m_buttonPause->SetupFrameIndex(0, 1, 0);
    m_buttonPause->AddCollideCircle({0.0f, 0.0f}, static_cast<float>(pause.width) * 0.5f);
    m_buttonPause->SetDrawLayer(XGameLayers::HUD_READOUT_MIN);
    const Vector2 max = m_sceneManagerRef->ViewportMaxPos();
    m_buttonPause->SetPos(max.x - 64.0f, max.y - 64.0f);
    m_buttonPause->SetEnable(false);
    m_buttonPause->Transform();

    m_hudScore = std::make_unique<XGameHUDScore>(m_sceneManagerRef, false);
    m_hudTime = std::make_unique<XGameHUDTime>(m_sceneManagerRef, false);
}

void XGameHUDManager::Destroy() {
    if (m_controlBar) m_controlBar->Destroy();
    m_controlBar.reset();
    if (m_buttonPause) m_buttonPause->Destroy();
    m_buttonPause.reset();
    m_hudScore.reset();
    m_hudTime.reset();
}

void XGameHUDManager::Update(float deltaTime) {
    if (!m_controlBar) return;
    m_controlBar->Update(deltaTime);
    m_buttonPause->Update(deltaTime);
    m_hudTime->Update(deltaTime);
    Transform();
}

void XGameHUDManager::Transform() {
    if (m_buttonPause) m_buttonPause->Transform();
}

void XGameHUDManager::ResetHUDForNewStage() {
    ++m_calls.resetForNewStage;
    m_hudScore->SetScore(0);
    m_hudTime->SetTime(0.0);
    ResetHUDForNextStage();
}

void XGameHUDManager::ResetHUDForNextStage() { ++m_calls.resetForNextStage; }

void XGameHUDManager::UpdateForLevelUp() { ++m_calls.updateForLevelUp; }

void XGameHUDManager::AddPopup(int value, bool bBonus) {
    m_calls.lastPopupValue = value;
    m_calls.bLastPopupBonus = bBonus;
}

void XGameHUDManager::StartHeartRingEffect(int heartPosIndex) { m_calls.lastHeartRing = heartPosIndex; }
