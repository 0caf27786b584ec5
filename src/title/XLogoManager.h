#pragma once
#include <memory>

#include "startup/XSceneManager.h"

class XFadeManager;
class XSpriteLogo;

// The first scene of a run: it initialises the game-wide state, shows the maker's logo with its
// two sounds, covers the screen and loads "Title". It has no states and takes no input.
class XLogoManager : public XSceneManager {
public:
    static constexpr const char* SCENE_NAME = "Logo";
    static constexpr const char* TITLE_SCENE_NAME = "Title";

    XLogoManager();
    ~XLogoManager() override;

    void SceneStart() override;
    void SceneEnd() override;
    void DoUpdate(float deltaTime) override;

    XFadeManager* FadeManager() const { return m_fadeManager.get(); }
    XSpriteLogo* SpriteLogo() const { return m_spriteLogo.get(); }
    // Null for a scene manager that is not the logo scene's.
    static XLogoManager* Of(JSceneManager* sceneManager);

private:
    std::unique_ptr<XFadeManager> m_fadeManager;
    std::unique_ptr<XSpriteLogo> m_spriteLogo;
    bool m_bLoadAsked = false;
};
