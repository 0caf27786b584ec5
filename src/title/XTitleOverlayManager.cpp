#include "title/XTitleOverlayManager.h"

#include "title/XTitleOverlayEpisode.h"
#include "title/XTitleOverlayMain.h"
#include "title/XTitleOverlayStage.h"

XTitleOverlayManager::XTitleOverlayManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

XTitleOverlayManager::~XTitleOverlayManager() = default;

void XTitleOverlayManager::Create() {
    m_overlayMain = std::make_unique<XTitleOverlayMain>(m_sceneManagerRef);
    m_overlayMain->Create();
    m_overlayEpisode = std::make_unique<XTitleOverlayEpisode>(m_sceneManagerRef);
    m_overlayEpisode->Create();
    m_overlayStage = std::make_unique<XTitleOverlayStage>(m_sceneManagerRef);
    m_overlayStage->Create();
}

void XTitleOverlayManager::Update(float deltaTime) {
    if (m_overlayMain) m_overlayMain->Update(deltaTime);
    if (m_overlayEpisode) m_overlayEpisode->Update(deltaTime);
    if (m_overlayStage) m_overlayStage->Update(deltaTime);
}

void XTitleOverlayManager::Destroy() {
    if (m_overlayMain) m_overlayMain->Destroy();
    if (m_overlayEpisode) m_overlayEpisode->Destroy();
    if (m_overlayStage) m_overlayStage->Destroy();
    m_overlayMain.reset();
    m_overlayEpisode.reset();
    m_overlayStage.reset();
}
