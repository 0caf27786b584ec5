#pragma once
#include <memory>

#include "framework/JPartList.h"

class JSceneManager;
class XTitleOverlayEpisode;
class XTitleOverlayInfo;
class XTitleOverlayMain;
class XTitleOverlayReset;
class XTitleOverlayResetDone;
class XTitleOverlaySaveSlot;
class XTitleOverlaySettings;
class XTitleOverlayStage;
class XTitleOverlayStatus;

// Owner of the Title scene's menu screens: each is made once at the scene start, updated every
// frame (a hidden one does nothing) and destroyed at the scene end, in the order made.
class XTitleOverlayManager {
public:
    // Slide time of every screen, and the alpha of a darkening band when fully in.
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float BACKFADE_ALPHA = 0.5f;

    explicit XTitleOverlayManager(JSceneManager* sceneManager);
    ~XTitleOverlayManager();
    XTitleOverlayManager(const XTitleOverlayManager&) = delete;
    XTitleOverlayManager& operator=(const XTitleOverlayManager&) = delete;

    void Create();
    void Update(float deltaTime);
    void Destroy();

    XTitleOverlayMain* TitleOverlayMain() const { return m_overlayMain.get(); }
    XTitleOverlaySettings* TitleOverlaySettings() const { return m_overlaySettings.get(); }
    XTitleOverlayInfo* TitleOverlayInfo() const { return m_overlayInfo.get(); }
    XTitleOverlayEpisode* TitleOverlayEpisode() const { return m_overlayEpisode.get(); }
    XTitleOverlayStage* TitleOverlayStage() const { return m_overlayStage.get(); }
    XTitleOverlaySaveSlot* TitleOverlaySaveSlot() const { return m_overlaySaveSlot.get(); }
    XTitleOverlayStatus* TitleOverlayStatus() const { return m_overlayStatus.get(); }
    XTitleOverlayReset* TitleOverlayReset() const { return m_overlayReset.get(); }
    XTitleOverlayResetDone* TitleOverlayResetDone() const { return m_overlayResetDone.get(); }

private:
    JSceneManager* m_sceneManagerRef;
    std::unique_ptr<XTitleOverlayMain> m_overlayMain;
    std::unique_ptr<XTitleOverlaySettings> m_overlaySettings;
    std::unique_ptr<XTitleOverlayInfo> m_overlayInfo;
    std::unique_ptr<XTitleOverlayEpisode> m_overlayEpisode;
    std::unique_ptr<XTitleOverlayStage> m_overlayStage;
    std::unique_ptr<XTitleOverlaySaveSlot> m_overlaySaveSlot;
    std::unique_ptr<XTitleOverlayStatus> m_overlayStatus;
    std::unique_ptr<XTitleOverlayReset> m_overlayReset;
    std::unique_ptr<XTitleOverlayResetDone> m_overlayResetDone;
    // Every screen in the order they are made, updated and destroyed.
    JPartList m_screens;
};
