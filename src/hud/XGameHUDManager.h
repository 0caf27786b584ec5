#pragma once
#include <memory>

#include "framework/JSpriteButton.h"
#include "game/XControlBar.h"
#include "hud/XGameHUDScore.h"
#include "hud/XGameHUDTime.h"

class JSceneManager;

// STAND-IN until the HUD is built: the touch strip, a working pause button, the score and the
// clock, without readouts; it counts the resets the Game scene asks for and keeps the last pop-up
// and heart ring asked of it. The HUD's own work replaces this file.
class XGameHUDManager {
public:
    explicit XGameHUDManager(JSceneManager* sceneManager);
    ~XGameHUDManager();

    void Create();
    void Destroy();
    void Update(float deltaTime);
    void Transform();
    void ResetHUDForNewStage();
    void ResetHUDForNextStage();
    void UpdateForLevelUp();
    void AddPopup(int value, bool bBonus);
    void StartHeartRingEffect(int heartPosIndex);

    XControlBar* ControlBar() const { return m_controlBar.get(); }
    JSpriteButton* ButtonPause() const { return m_buttonPause.get(); }
    XGameHUDScore* HUDScore() const { return m_hudScore.get(); }
    XGameHUDTime* HUDTime() const { return m_hudTime.get(); }

    // What the stand-in was asked, for tests of the Game scene.
    struct StandInCalls {
        int resetForNewStage = 0;
        int resetForNextStage = 0;
        int updateForLevelUp = 0;
        int lastPopupValue = 0;
        bool bLastPopupBonus = false;
        int lastHeartRing = -1;
    };
    const StandInCalls& StandIn() const { return m_calls; }

private:
    JSceneManager* m_sceneManagerRef;
    std::unique_ptr<XControlBar> m_controlBar;
    std::unique_ptr<JSpriteButton> m_buttonPause;
    std::unique_ptr<XGameHUDScore> m_hudScore;
    std::unique_ptr<XGameHUDTime> m_hudTime;
    StandInCalls m_calls;
};
