#pragma once
#include <memory>

#include "framework/JSceneManager.h"

class JSprite;
class XFadeManager;

// STAND-IN until the title scene is built: the title background behind the fader; a tap starts
// stage 1 of the chosen episode in the role-playing mode, as a stage button would, and loads
// "Game" once the screen is covered. The title scene's own work replaces this file.
class XTitleManager : public JSceneManager {
public:
    enum STATE : int { NONE = -1, FADEIN = 0, WAIT = 1, FADEOUT = 2 };
    static constexpr const char* SCENE_NAME = "Title";
    static constexpr const char* GAME_SCENE_NAME = "Game";

    XTitleManager();
    ~XTitleManager() override;

    void SceneStart() override;
    void SceneEnd() override;
    void DoUpdate(float deltaTime) override;
    void StateEnter() override;
    void StateUpdate(float deltaTime) override;

    XFadeManager* FadeManager() const { return m_fadeManager.get(); }

private:
    std::unique_ptr<XFadeManager> m_fadeManager;
    std::unique_ptr<JSprite> m_background;
    bool m_bLeaving = false;
};
