/*
 * Makes the title's menu screens and passes creation, updates and destruction on to them through
 * one list. The constructor only registers the members; Create must run before the accessors give
 * anything but null.
 */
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

// The pointers are still empty here. The list follows the members themselves, so it finds the
// screens once Create has filled them. The order of these calls is the order of every pass over
// the list.
XTitleOverlayManager::XTitleOverlayManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {
    m_screens.Add(m_overlayMain);
    m_screens.Add(m_overlaySettings);
    m_screens.Add(m_overlayInfo);
    m_screens.Add(m_overlayEpisode);
    m_screens.Add(m_overlayStage);
    m_screens.Add(m_overlaySaveSlot);
    m_screens.Add(m_overlayStatus);
    m_screens.Add(m_overlayReset);
    m_screens.Add(m_overlayResetDone);
}

// Defaulted here because deleting the screens needs their full types, which the header only
// declares.
XTitleOverlayManager::~XTitleOverlayManager() = default;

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
    // A second pass, so every screen object exists before the first one creates its parts.
    m_screens.ForEach(JPartList::ALL, [](JScreenObj& overlay) { overlay.Create(); });
}

void XTitleOverlayManager::Update(float deltaTime) {
    m_screens.Update(deltaTime);
}

void XTitleOverlayManager::Destroy() {
    // A screen is deleted right after its own Destroy, not after the last one's: a destroyed
    // screen holds nothing, so no one can tell.
    m_screens.Destroy();
}
