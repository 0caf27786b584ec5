#pragma once
#include <memory>

#include "framework/JPartList.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"
#include "widgets/XRoundButton.h"

// A menu screen of the Title scene: made once and kept hidden, opened with Start, it slides in,
// waits for input in INPUT, keeps the result it chose, slides out and ends HIDDEN, where the
// title's state machine reads the result. The slide runs sideways (the episode carousel's
// vertically) and the state after INPUT is FADE_OUT (one later on a screen with an extra state).
// A screen may own a darkening band, which stays put while the screen slides, and a back button.
// The band and the back button head the screen's part list, and each screen lists its own pieces
// after them in its constructor, in the order they are shown and updated; they are destroyed in
// the reverse of that order. Pieces stand relative to one another, so each screen places them.
class XTitleOverlay : public JScreenObj {
public:
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2 };
    enum class SLIDE { HORIZONTAL, VERTICAL };
    // The result every screen with a back button gives for it and for the back key.
    static constexpr int RESULT_NONE = 0;
    static constexpr int RESULT_BACK = 1;
    static constexpr float SLIDE_X = 640.0f;
    static constexpr float SLIDE_Y = 1136.0f;
    static constexpr float BAND_SIZE_X = 640.0f;
    static constexpr float BAND_SIZE_Y = 1136.0f;
    static constexpr int BAND_UV_SIZE = 16;
    static constexpr float BACK_BUTTON_X = -200.0f;
    static constexpr float BACK_BUTTON_Y = -360.0f;

    XTitleOverlay(JSceneManager* sceneManager, SLIDE slide, int fadeOutState = 3);
    ~XTitleOverlay() override;

    void Create() override;
    void Destroy() override;
    // State time and state update, then (unless hidden) the listed parts, the screen's own
    // per-frame work and the layout.
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;
    // Opens the screen from its edge (the right one; the bottom for a vertical slide).
    void Start();

    void StateEnter() override;
    void StateExit() override {}
    void StateUpdate(float deltaTime) override;

    int FadeOutState() const { return m_fadeOutState; }
    bool IsHidden() const { return m_state == HIDDEN; }
    const JSprite* Band() const { return m_spriteFade.get(); }
    XRoundButton* ButtonBack() const { return m_buttonBack.get(); }

protected:
    virtual void CreateParts() = 0;
    // Before the listed parts are destroyed.
    virtual void DestroyParts() {}
    // Refreshes what the screen shows from the game-wide state before it slides in.
    virtual void PrepareStart() {}
    // After the listed parts are updated.
    virtual void UpdateParts(float /*deltaTime*/) {}
    virtual void TransformParts() = 0;
    // After the listed parts are shown or hidden.
    virtual void ShowParts(bool /*bShow*/) {}
    // In INPUT, after the back button and the back key: the result of the first of the screen's
    // buttons clicked, in its priority order; RESULT_NONE while none is.
    virtual int ReadButtons() = 0;
    virtual void StateEnter_FadeOut() {}

    // A band centred at centre and stretched to scaleY of the screen's height.
    void AddBand(Vector2 centre, float scaleY);
    void AddBackButton(const std::string& layer, int drawLayer);
    bool BackKeyDown() const;
    void SetResult(int result) { m_result = result; }
    int ResultValue() const { return m_result; }

    std::unique_ptr<JSprite> m_spriteFade;
    std::unique_ptr<XRoundButton> m_buttonBack;
    JPartList m_parts;

private:
    void StateUpdate_FadeIn();
    void StateUpdate_Input();
    void StateUpdate_FadeOut();

    SLIDE m_slide;
    int m_fadeOutState;
    int m_result = RESULT_NONE;
};
