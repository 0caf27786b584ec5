#pragma once
#include <memory>

class JSceneManager;
class XTitleOverlayEpisode;
class XTitleOverlayMain;
class XTitleOverlayStage;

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
    XTitleOverlayEpisode* TitleOverlayEpisode() const { return m_overlayEpisode.get(); }
    XTitleOverlayStage* TitleOverlayStage() const { return m_overlayStage.get(); }

private:
    JSceneManager* m_sceneManagerRef;
    std::unique_ptr<XTitleOverlayMain> m_overlayMain;
    std::unique_ptr<XTitleOverlayEpisode> m_overlayEpisode;
    std::unique_ptr<XTitleOverlayStage> m_overlayStage;
};
