/*
 * Moves a full-screen overlay in and out and supplies the building blocks its derived classes
 * share. StartSlide sets the opening position and enters FADE_IN; the derived state machine then
 * calls SlideIn or SlideOut once a frame until it returns true. Both only set position and
 * backdrop alpha, and the Transform that closes Update carries the new position to the pieces
 * through TransformPieces.
 */
#include "hud/XGameEventOverlay.h"

#include "AtlasLayout.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"
#include "widgets/XRoundButton.h"

XGameEventOverlay::XGameEventOverlay(JSceneManager* sceneManager, int fadeOutState)
    : JComposite(sceneManager), m_fadeOutState(fadeOutState) {}

XGameEventOverlay::~XGameEventOverlay() = default;

void XGameEventOverlay::CreateBackdrop() {
    const Vector2 viewport = m_sceneManagerRef->ViewportSize();
    m_spriteBackground = std::make_unique<JSprite>(m_sceneManagerRef);
    m_spriteBackground->Create(XSpriteLayerNames::HUDFADE);
    m_spriteBackground->SetSize(viewport);
    m_spriteBackground->SetUVPos(Atlas::HUDFade::Fill.x, Atlas::HUDFade::Fill.y);
    // Half the viewport in texture pixels, so the pattern is drawn at double size: a width of 640
    // takes 320 pixels.
    m_spriteBackground->SetUVSize(static_cast<int>(viewport.x * 0.5f), static_cast<int>(viewport.y * 0.5f));
    m_spriteBackground->SetColor(0.0f, 0.0f, 0.0f);
    m_spriteBackground->SetAlpha(0.0f);
}

void XGameEventOverlay::StartSlide(bool bShowAll) {
    if (m_spriteBackground) m_spriteBackground->SetAlpha(0.0f);
    SetPos(SLIDE_DISTANCE, 0.0f);
    if (bShowAll) Show(true);
    // Laid out at the starting position before the state changes, so the pieces do not appear
    // where the last slide left them.
    Transform();
    ChangeState(FADE_IN);
}

bool XGameEventOverlay::SlideIn() {
    // The ratio can pass 1 on the last frame, hence the >= test below. Halfway, at 0.125 s of 0.25
    // s, the backdrop's alpha is 0.375.
    const float ratio = m_stateTime / FADE_DURATION;
    if (m_spriteBackground) m_spriteBackground->SetAlpha(JTools::InterpolateLinear(0.0f, BACKFADE_ALPHA, ratio));
    SetPos(JTools::InterpolatePowerInv(SLIDE_DISTANCE, 0.0f, 2, ratio), 0.0f);
    return ratio >= 1.0f;
}

bool XGameEventOverlay::SlideOut() {
    const float ratio = m_stateTime / FADE_DURATION;
    if (m_spriteBackground) m_spriteBackground->SetAlpha(JTools::InterpolateLinear(BACKFADE_ALPHA, 0.0f, ratio));
    SetPos(JTools::InterpolatePower(0.0f, -SLIDE_DISTANCE, 2, ratio), 0.0f);
    return ratio >= 1.0f;
}

void XGameEventOverlay::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    // Tested after the base update, so that a change to HIDDEN made there already skips the pieces
    // in this frame.
    if (m_state == HIDDEN) return;
    UpdatePieces(deltaTime);
    if (m_spriteBackground) {
        m_spriteBackground->ShiftUVOffset(BACKDROP_SCROLL_SPEED * deltaTime, -BACKDROP_SCROLL_SPEED * deltaTime);
        m_spriteBackground->Update(deltaTime);
    }
    Transform();
}

void XGameEventOverlay::Transform() {
    JScreenObj::Transform();
    if (m_spriteBackground) m_spriteBackground->Transform();
    TransformPieces();
}

void XGameEventOverlay::Show(bool bShow) {
    JScreenObj::Show(bShow);
    if (m_spriteBackground) m_spriteBackground->Show(bShow);
    ShowPieces(bShow);
}

void XGameEventOverlay::StateEnter() {
    // Entering HIDDEN reaches the derived ShowPieces and TransformPieces, so a derived Create
    // makes its pieces before it changes to this state.
    if (m_state == HIDDEN) {
        Show(false);
        Transform();
    }
    OnStateEnter();
}

void XGameEventOverlay::Place(JScreenObj* piece, float offsetX, float offsetY) const {
    if (!piece) return;
    piece->SetPos(m_posFinal.x + offsetX, m_posFinal.y + offsetY);
    piece->Transform();
}

std::unique_ptr<JSprite> XGameEventOverlay::MakeSprite(const std::string& layer, float sizeX, float sizeY,
                                                       const AtlasRegion& region, int drawLayer) const {
    std::unique_ptr<JSprite> sprite = WidgetParts::MakeSprite(m_sceneManagerRef, layer, sizeX, sizeY, region);
    // A negative drawLayer leaves the sprite on the draw layer it was made with.
    if (drawLayer >= 0) sprite->SetDrawLayer(drawLayer);
    return sprite;
}

std::unique_ptr<XRoundButton> XGameEventOverlay::MakeButton(int type, int drawLayer,
                                                            const AtlasRegion* labelRegion) const {
    // The type arrives as an int because the header only forward-declares XRoundButton, and a
    // nested enum of an incomplete class cannot be named there.
    const auto buttonType = static_cast<XRoundButton::TYPE>(type);
    const AtlasRegion& look =
        buttonType == XRoundButton::TYPE::SMALL ? Atlas::HUDGame::ButtonSmall : Atlas::HUDGame::ButtonRound;
    auto button = std::make_unique<XRoundButton>(m_sceneManagerRef, buttonType);
    button->Create(XSpriteLayerNames::HUDGAME);
    for (int f = 0; f < look.frames; ++f) button->SetUVFrame(f, look.FrameX(f), look.FrameY(f));
    button->SetUVSize(look.width, look.height);
    // Refers to the frames filled by the loop above, so the atlas region needs at least three.
    button->SetupFrameIndex(0, 1, 2);
    button->SetUVFrameIndex(0, true);
    button->SetDrawLayer(drawLayer);
    if (labelRegion) button->AddLabel(labelRegion->x, labelRegion->y);
    return button;
}

void XGameEventOverlay::PlayClip(const char* path) const {
    // Without an audio manager the clip is skipped silently.
    if (JAudioManager* audio = m_sceneManagerRef->AudioManager()) audio->PlaySound(path, true, 0.0f);
}

void XGameEventOverlay::FadeOutClip(const char* path, float duration) const {
    if (JAudioManager* audio = m_sceneManagerRef->AudioManager()) audio->FadeOutSound(path, duration);
}

bool XGameEventOverlay::BackKeyDown() const { return m_sceneManagerRef->GetKeyDown(HostInput::Key::Escape); }
