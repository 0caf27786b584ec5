/*
 * Turns the scene's touch 0 into held, pressed, released and clicked states and shows them by
 * frame, scale and sound. Update eases the scale towards the target of the last known state, then
 * ProcessInput copies the current down flag into the previous one and decides the new value.
 * IsPressed and IsReleased compare those two flags, so their answer stands until the flags next
 * move. SetButtonDown moves the same pair from outside.
 */
#include "framework/JSpriteButton.h"

#include "framework/JAudioManager.h"
#include "framework/JInput.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"

namespace {
constexpr float SCALE_OFFSET_SPEED = 26.0f;
constexpr float SCALE_OFFSET_MIN_DELTA = 0.01f;
}  // namespace

JSpriteButton::JSpriteButton(JSceneManager* sceneManager) : JSprite(sceneManager) {}

bool JSpriteButton::HitsShapes(Vector2 pos) { return CheckCollision(pos); }

bool JSpriteButton::IsPressed() const { return m_bEnabled && m_bButtonDown && !m_bButtonDownPrev; }

bool JSpriteButton::IsReleased() const { return m_bEnabled && !m_bButtonDown && m_bButtonDownPrev; }

bool JSpriteButton::IsClicked() {
    if (!IsReleased()) return false;
    const JInput* input = m_sceneManagerRef ? m_sceneManagerRef->Input() : nullptr;
    // A button that came up while the finger is still down, for example because input was switched
    // off, was not clicked.
    if (!input || input->Touched(0)) return false;
    return HitsShapes(input->TouchEndPos(0));
}

void JSpriteButton::Update(float deltaTime) {
    JSprite::Update(deltaTime);
    // A hidden button keeps the flags of its last evaluation and reads no input.
    if (!m_bShown) return;

    // Reads the flag before ProcessInput changes it, so a touch gives 0 in the frame of the press,
    // and the full time can still be read in the frame of the release.
    m_buttonDownDuration = m_bButtonDown ? m_buttonDownDuration + deltaTime : 0.0f;

    const float target = !m_bEnabled ? m_scaleOffsetDisabled : (m_bButtonDown ? m_scaleOffsetDown : m_scaleOffsetUp);
    const float offset =
        JTools::TranslateSmooth(m_scaleOffset.x, target, SCALE_OFFSET_SPEED, SCALE_OFFSET_MIN_DELTA, deltaTime);
    SetScaleOffset(offset, offset);

    ProcessInput(deltaTime);

    if (IsClicked()) m_inputDisableTimer = m_inputDisableDurationAfterClick;
}

void JSpriteButton::ProcessInput(float deltaTime) {
    // Clamped at 0 so that the exact comparison below works. With a lockout of 0.5 and frames of
    // 0.25, the first frame after the click is still locked and the second reads input.
    const float timer = m_inputDisableTimer - deltaTime;
    m_inputDisableTimer = timer > 0.0f ? timer : 0.0f;

    const JInput* input = m_sceneManagerRef ? m_sceneManagerRef->Input() : nullptr;
    if (input && m_bEnabled && m_bInputEnabled && m_inputDisableTimer == 0.0f) {
        // Decided only when a touch starts: a finger that lands elsewhere and slides onto the
        // button does not press it.
        if (input->TouchStarted(0)) m_bButtonInitialPush = HitsShapes(input->TouchStartPos(0));
        const bool bDown = m_bButtonInitialPush && input->Touched(0) && HitsShapes(input->TouchPos(0));
        // A touch that left the button cannot take it down again.
        if (!bDown) m_bButtonInitialPush = false;

        m_bButtonDownPrev = m_bButtonDown;
        m_bButtonDown = bDown;
        UpdateFrameIndex();

        JAudioManager* audio = m_sceneManagerRef->AudioManager();
        if (audio) {
            if (m_bButtonDown && !m_bButtonDownPrev)
                audio->PlaySound(m_audioIndexDown, true, 0.0f);
            else if (!m_bButtonDown && m_bButtonDownPrev)
                audio->PlaySound(m_audioIndexUp, true, 0.0f);
        }
        return;
    }
    // Without usable input a held button comes up silently. The old flag moves to the previous
    // one, so the release edge lasts one frame.
    m_bButtonDownPrev = m_bButtonDown;
    m_bButtonDown = false;
    m_bButtonInitialPush = false;
    UpdateFrameIndex();
}

void JSpriteButton::UpdateFrameIndex() {
    const int frame = !m_bEnabled ? m_frameIndexDisabled : (m_bButtonDown ? m_frameIndexDown : m_frameIndexUp);
    if (frame >= 0) SetUVFrameIndex(frame, false);
}

void JSpriteButton::SetEnable(bool bEnabled) {
    m_bEnabled = bEnabled;
    // Enabling resets the tint to white, replacing any colour the owner had set.
    if (bEnabled)
        SetColor(1.0f, 1.0f, 1.0f);
    else
        SetColor(m_disabledColor.r, m_disabledColor.g, m_disabledColor.b);
    UpdateFrameIndex();
}

void JSpriteButton::SetButtonDown(bool bButtonDown) {
    // Shifting the pair here makes the edge visible at once; a second call with the same value
    // removes it.
    m_bButtonDownPrev = m_bButtonDown;
    m_bButtonDown = bButtonDown;
    UpdateFrameIndex();
}

void JSpriteButton::SetupFrameIndex(int frameIndexUp, int frameIndexDown, int frameIndexDisabled) {
    m_frameIndexUp = frameIndexUp;
    m_frameIndexDown = frameIndexDown;
    m_frameIndexDisabled = frameIndexDisabled;
}

void JSpriteButton::SetupScaleOffset(float scaleOffsetUp, float scaleOffsetDown, float scaleOffsetDisabled) {
    m_scaleOffsetUp = scaleOffsetUp;
    m_scaleOffsetDown = scaleOffsetDown;
    m_scaleOffsetDisabled = scaleOffsetDisabled;
}

void JSpriteButton::SetAudioUp(const std::string& audioFile) {
    const JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr;
    m_audioIndexUp = audio ? audio->FindSoundIndex(audioFile) : -1;
}

void JSpriteButton::SetAudioDown(const std::string& audioFile) {
    const JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr;
    m_audioIndexDown = audio ? audio->FindSoundIndex(audioFile) : -1;
}
