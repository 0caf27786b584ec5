#pragma once
#include <memory>

#include "startup/XSceneManager.h"

class JSprite;
class XFadeManager;
class XTitleOverlayManager;

// The "Title" scene: a scrolling background behind a state machine over the menu screens. Each
// state opens one screen, waits until it has slid out and reads its result. Choosing a stage or an
// attack mode writes the mode and the first stage and ends in a fade-out and the load of "Game".
class XTitleManager : public XSceneManager {
public:
    enum STATE : int {
        NONE = -1,
        FADEIN = 0,
        FADEOUT = 1,
        MAIN_MENU = 2,
        EPISODE_SELECT = 3,
        STAGE_SELECT = 4,
        SETTINGS = 5,
        INFO = 6,
        SAVE_SLOT = 7,
        RESET_GAME = 8,
        RESET_DONE = 9,
        STATUS = 10,
    };
    static constexpr const char* SCENE_NAME = "Title";
    static constexpr const char* GAME_SCENE_NAME = "Game";
    static constexpr const char* MUSIC_TITLE = "Music/Title";
    static constexpr const char* SOUND_BUTTON_DOWN = "Sound/ButtonDown";
    static constexpr const char* SOUND_RESET_COMPLETE = "Sound/ResetComplete";
    static constexpr const char* SOUND_SLOT_SELECT = "Sound/SlotSelect";
    static constexpr float FADEIN_DELAY = 0.3f;
    static constexpr float FADEOUT_DURATION = 0.5f;

    XTitleManager();
    ~XTitleManager() override;

    // Null for a scene manager that is not the Title scene's.
    static XTitleManager* Of(JSceneManager* sceneManager);

    void SceneStart() override;
    void SceneEnd() override;
    void DoUpdate(float deltaTime) override;
    void StateEnter() override;
    void StateExit() override {}
    void StateUpdate(float deltaTime) override;

    void BuildSprites();

    XFadeManager* FadeManager() const { return m_fadeManager.get(); }
    XTitleOverlayManager* OverlayManager() const { return m_overlayManager.get(); }
    const JSprite* SpriteBackground() const { return m_spriteBackground.get(); }
    STATE StateBeforeStatus() const { return m_stateBeforeStatus; }

private:
    void StateEnter_FadeIn();
    void StateEnter_FadeOut();
    void StateEnter_MainMenu();
    void StateEnter_EpisodeSelect();
    void StateEnter_StageSelect();
    void StateUpdate_FadeIn(float deltaTime);
    void StateUpdate_FadeOut(float deltaTime);
    void StateUpdate_MainMenu(float deltaTime);
    void StateUpdate_EpisodeSelect(float deltaTime);
    void StateUpdate_StageSelect(float deltaTime);
    void StateEnter_Settings();
    void StateEnter_Info();
    void StateEnter_SaveSlot();
    void StateEnter_ResetGame();
    void StateEnter_ResetDone();
    void StateEnter_Status();
    void StateUpdate_Settings(float deltaTime);
    void StateUpdate_Info(float deltaTime);
    void StateUpdate_SaveSlot(float deltaTime);
    void StateUpdate_ResetGame(float deltaTime);
    void StateUpdate_ResetDone(float deltaTime);
    void StateUpdate_Status(float deltaTime);

    std::unique_ptr<XFadeManager> m_fadeManager;
    std::unique_ptr<XTitleOverlayManager> m_overlayManager;
    std::unique_ptr<JSprite> m_spriteBackground;
    STATE m_stateBeforeStatus = NONE;
    bool m_bLoadAsked = false;
};
