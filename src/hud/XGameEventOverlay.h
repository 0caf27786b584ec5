#pragma once
#include <memory>
#include <string>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

class XRoundButton;
struct AtlasRegion;

// The shared pattern of the sliding event overlays: Start puts the overlay one screen width to
// the right with its backdrop clear, FADE_IN slides it to the centre while the backdrop darkens,
// INPUT waits for a choice, FADE_OUT slides it off to the left and HIDDEN hides every piece. The
// backdrop stays centred on the screen and only scrolls its texture. Every state change is
// forced, so a Start while showing begins again.
//
// A derived overlay fills the part list in its constructor, in the order its pieces are released.
// The backdrop is listed there too, with no walk of the list (the overlay shows, lays out and
// scrolls it itself), so that Destroy releases it at its place among them.
class XGameEventOverlay : public JComposite<JScreenObj> {
public:
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float BACKFADE_ALPHA = 0.75f;
    static constexpr float SLIDE_DISTANCE = 640.0f;
    static constexpr float BACKDROP_SCROLL_SPEED = 12.0f;
    static constexpr int HIDDEN = 0;
    static constexpr int FADE_IN = 1;
    static constexpr int INPUT = 2;

    // fadeOutState: the overlay's own FADE_OUT value.
    XGameEventOverlay(JSceneManager* sceneManager, int fadeOutState);
    ~XGameEventOverlay() override;

    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;
    void StateEnter() override;

    bool IsHidden() const { return m_state == HIDDEN; }
    const JSprite* Backdrop() const { return m_spriteBackground.get(); }

protected:
    void CreateBackdrop();
    // Backdrop clear, position (640, 0), every piece shown when bShowAll, laid out, FADE_IN.
    void StartSlide(bool bShowAll);
    void ChangeState(int newState) { SetState(newState, true); }
    // One frame of the slide; true once it has landed.
    bool SlideIn();
    bool SlideOut();

    // The overlay's own pieces: the listed ones unless the overlay moves them by its own rules.
    virtual void UpdatePieces(float deltaTime) { m_parts.Update(deltaTime); }
    virtual void TransformPieces() = 0;
    virtual void ShowPieces(bool bShow) { m_parts.Show(bShow); }
    virtual void OnStateEnter() {}

    // A piece at the overlay's final position plus offset, laid out.
    void Place(JScreenObj* piece, float offsetX, float offsetY) const;
    std::unique_ptr<JSprite> MakeSprite(const std::string& layer, float sizeX, float sizeY, const AtlasRegion& region,
                                        int drawLayer) const;
    // A ROUND or SMALL button with its three looks, and when labelRegion is given its label.
    std::unique_ptr<XRoundButton> MakeButton(int type, int drawLayer, const AtlasRegion* labelRegion) const;
    void PlayClip(const char* path) const;
    void FadeOutClip(const char* path, float duration) const;
    bool BackKeyDown() const;

    std::unique_ptr<JSprite> m_spriteBackground;

private:
    int m_fadeOutState;
};
