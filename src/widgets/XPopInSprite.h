#pragma once
#include "framework/JSprite.h"

// A sprite that stays invisible until its owner starts it, then pops in once: it grows from
// nothing to twice its size while fading in and settles back to its own size. The owner places,
// shows, updates and destroys it; a pop-in never moves itself.
class XPopInSprite : public JSprite {
public:
    // Kept in the screen object's state field, written directly (no enter or exit steps).
    enum STATE { NONE = -1, FADEIN = 0, DONE = 1 };

    static constexpr float FADEIN_DURATION = 0.6f;
    // The share of the pop spent growing.
    static constexpr float MID_POINT = 0.6f;
    static constexpr float MAX_SCALE = 2.0f;
    // Above the in-game overlays and their large readouts.
    static constexpr int POPIN_DRAW_LAYER = 800;

    explicit XPopInSprite(JSceneManager* sceneManager);

    using JSprite::Create;

    // Alpha 0 and NONE.
    void Create() override;
    void Update(float deltaTime) override;

    // Ignored while popping; from DONE it pops again from nothing.
    void Start();
    bool IsStarted() const { return m_state != NONE; }
    // Back to NONE with alpha 0, for a new result. A label caught mid-pop gets back the scale it
    // would have settled to, so that the next Start does not take a passing size for its own.
    void Rearm();
    Vector2 OriginalScale() const { return m_originalScale; }

protected:
    Vector2 m_originalScale;
};
