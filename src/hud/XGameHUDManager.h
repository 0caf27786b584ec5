#pragma once
#include <memory>

#include "framework/JPartList.h"
#include "framework/JSpriteButton.h"
#include "game/XControlBar.h"
#include "hud/XGameHUDBossLife.h"
#include "hud/XGameHUDExp.h"
#include "hud/XGameHUDLevel.h"
#include "hud/XGameHUDLife.h"
#include "hud/XGameHUDPopupManager.h"
#include "hud/XGameHUDScore.h"
#include "hud/XGameHUDStage.h"
#include "hud/XGameHUDTime.h"

class JSceneManager;

// The Game scene's heads-up display: the touch strip, the pause button, the readouts along the
// top edge (stage, level, experience, score, clock, hearts) by game mode, the boss life bar and
// the pop-up column. The Game scene creates it in its start step, updates it every frame and
// destroys it at its end; enemies, bosses and the hero add score and pop-ups through it.
class XGameHUDManager {
public:
    static constexpr float PAUSE_SIZE = 48.0f;
    static constexpr float PAUSE_ALPHA = 0.6f;
    // Far larger than the icon, so that a thumb near the corner finds it.
    static constexpr float PAUSE_HIT_RADIUS = 100.0f;
    static constexpr float HUD_MARGIN_TOP = 24.0f;
    static constexpr float STAGE_MARGIN_LEFT = 10.0f;
    static constexpr float POPUP_OFFSET_Y = -34.0f;
    static constexpr float BOSSBAR_OFFSET_Y = -40.0f;

    explicit XGameHUDManager(JSceneManager* sceneManager);
    ~XGameHUDManager();
    XGameHUDManager(const XGameHUDManager&) = delete;
    XGameHUDManager& operator=(const XGameHUDManager&) = delete;

    void Create();
    void Destroy();
    void Update(float deltaTime);
    void Transform();
    // A play-through starts or is retried: no pop-ups, score and clock at 0.
    void ResetHUDForNewStage();
    // Every new stage: the stage text, the readouts of the mode, the boss bar in or out.
    void ResetHUDForNextStage();
    // The level-up overlay has closed.
    void UpdateForLevelUp();
    void AddPopup(int value, bool bBonus);
    void StartHeartRingEffect(int heartPosIndex);

    // The y of the HUD line on a screen that high: 24 px under the top edge, and up to 20 px
    // lower on taller screens.
    static float HUDPosY(float viewportMaxY, float viewportHeight);

    XControlBar* ControlBar() const { return m_controlBar.get(); }
    JSpriteButton* ButtonPause() const { return m_buttonPause.get(); }
    XGameHUDScore* HUDScore() const { return m_hudScore.get(); }
    XGameHUDTime* HUDTime() const { return m_hudTime.get(); }
    XGameHUDStage* HUDStage() const { return m_hudStage.get(); }
    XGameHUDLevel* HUDLevel() const { return m_hudLevel.get(); }
    XGameHUDExp* HUDExp() const { return m_hudExp.get(); }
    XGameHUDLife* HUDLife() const { return m_hudLife.get(); }
    XGameHUDBossLife* HUDBossLife() const { return m_hudBossLife.get(); }
    XGameHUDPopupManager* HUDPopupManager() const { return m_hudPopupManager.get(); }
    float HUDPosY() const { return m_hudPosY; }

private:
    bool IsBossStage() const;
    // The current boss's life into the bar; a boss stage without a boss shows an empty bar.
    void FeedBossLife();
    void SetNextExpFromLevel();

    JSceneManager* m_sceneManagerRef;
    std::unique_ptr<XControlBar> m_controlBar;
    std::unique_ptr<JSpriteButton> m_buttonPause;
    std::unique_ptr<XGameHUDStage> m_hudStage;
    std::unique_ptr<XGameHUDLevel> m_hudLevel;
    std::unique_ptr<XGameHUDExp> m_hudExp;
    std::unique_ptr<XGameHUDScore> m_hudScore;
    std::unique_ptr<XGameHUDTime> m_hudTime;
    std::unique_ptr<XGameHUDLife> m_hudLife;
    std::unique_ptr<XGameHUDBossLife> m_hudBossLife;
    std::unique_ptr<XGameHUDPopupManager> m_hudPopupManager;
    float m_hudPosY = 0.0f;
    // A boss stage without a boss is reported once, not every frame.
    bool m_bReportedNoBoss = false;
    // Released through it; the updates and the layout run by the game mode, in their own order.
    JPartList m_parts;
};
