#pragma once
#include <array>
#include <memory>

#include "framework/JAnimSprite.h"
#include "framework/JSceneManager.h"
#include "framework/JSprite.h"
#include "framework/JTextDisplay.h"
#include "framework/JTimeDisplay.h"

class Host;

// The first scene until the real ones exist: the play screen's layers with the stand-in art, the
// hero hovering over a row of animated enemies, a caption, a running clock and the title music,
// so that a run shows the framework at work.
class PlaceholderScene : public JSceneManager {
public:
    static constexpr const char* NAME = "Placeholder";

    // Makes the scene's objects (the main camera and the layers) and returns its manager.
    static std::unique_ptr<HostSceneComponent> Build(Host& host);

    PlaceholderScene();
    ~PlaceholderScene() override;

    void SceneStart() override;
    void SceneEnd() override;
    void DoUpdate(float deltaTime) override;

    const JTimeDisplay& clock() const { return m_clock; }
    const JSprite& hero() const { return m_hero; }

private:
    static constexpr int NUM_ENEMIES = 5;

    JSprite m_background;
    JSprite m_hero;
    std::array<std::unique_ptr<JAnimSprite>, NUM_ENEMIES> m_enemies;
    JTextDisplay m_caption;
    JTimeDisplay m_clock;
};
