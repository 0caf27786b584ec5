#include "title/XTitleOverlayManager.h"

#include "title/XTitleOverlayEpisode.h"
#include "title/XTitleOverlayInfo.h"
#include "title/XTitleOverlayMain.h"
#include "title/XTitleOverlayReset.h"
#include "title/XTitleOverlayResetDone.h"
#include "title/XTitleOverlaySaveSlot.h"
#include "title/XTitleOverlaySettings.h"
#include "title/XTitleOverlayStage.h"
#include "title/XTitleOverlayStatus.h"

XTitleOverlayManager::XTitleOverlayManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

XTitleOverlayManager::~XTitleOverlayManager() = default;

template <class F>
void XTitleOverlayManager::Each(F f) const {
    f(m_overlayMain.get());
    f(m_overlaySettings.get());
    f(m_overlayInfo.get());
    f(m_overlayEpisode.get());
    f(m_overlayStage.get());
    f(m_overlaySaveSlot.get());
    f(m_overlayStatus.get());
    f(m_overlayReset.get());
    f(m_overlayResetDone.get());
}

void XTitleOverlayManager::Create() {
    m_overlayMain = std::make_unique<XTitleOverlayMain>(m_sceneManagerRef);
    m_overlaySettings = std::make_unique<XTitleOverlaySettings>(m_sceneManagerRef);
    m_overlayInfo = std::make_unique<XTitleOverlayInfo>(m_sceneManagerRef);
    m_overlayEpisode = std::make_unique<XTitleOverlayEpisode>(m_sceneManagerRef);
    m_overlayStage = std::make_unique<XTitleOverlayStage>(m_sceneManagerRef);
    m_overlaySaveSlot = std::make_unique<XTitleOverlaySaveSlot>(m_sceneManagerRef);
    m_overlayStatus = std::make_unique<XTitleOverlayStatus>(m_sceneManagerRef);
    m_overlayReset = std::make_unique<XTitleOverlayReset>(m_sceneManagerRef);
    m_overlayResetDone = std::make_unique<XTitleOverlayResetDone>(m_sceneManagerRef);
    Each([](XTitleOverlay* overlay) { overlay->Create(); });
}

void XTitleOverlayManager::Update(float deltaTime) {
    Each([deltaTime](XTitleOverlay* overlay) {
        if (overlay) overlay->Update(deltaTime);
    });
}

void XTitleOverlayManager::Destroy() {
    Each([](XTitleOverlay* overlay) {
        if (overlay) overlay->Destroy();
    });
    m_overlayMain.reset();
    m_overlaySettings.reset();
    m_overlayInfo.reset();
    m_overlayEpisode.reset();
    m_overlayStage.reset();
    m_overlaySaveSlot.reset();
    m_overlayStatus.reset();
    m_overlayReset.reset();
    m_overlayResetDone.reset();
}
