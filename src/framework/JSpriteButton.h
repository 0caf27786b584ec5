#pragma once
#include <string>

#include "framework/JSprite.h"
#include "platform/Color.h"

// A sprite that works as a touch button. Once per frame its Update reads the scene's single touch
// and decides whether the button is held; the owner then asks for the edges of that frame. The hit
// test is the button's collision shapes, so a button needs at least one shape to be pressable.
//
// Down is entered only by a touch that started on the button and stays on it. After each click
// input is ignored for a while (the lockout starts in the click's frame and counts down from the
// next one).
class JSpriteButton : public JSprite {
public:
    explicit JSpriteButton(JSceneManager* sceneManager);

    // Must run once per frame, before the owner asks for the edges.
    void Update(float deltaTime) override;

    bool IsButtonDown() const { return m_bButtonDown; }
    bool IsPressed() const;
    // Also true when the button came up because it was disabled, switched off or locked out.
    bool IsReleased() const;
    // The frame a touch that held the button ended on it.
    bool IsClicked();
    float GetButtonDownDuration() const { return m_buttonDownDuration; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsInputEnabled() const { return m_bInputEnabled; }
    float GetInputDisableTimer() const { return m_inputDisableTimer; }

    void SetEnable(bool bEnabled);
    void SetInputEnabled(bool bInputEnabled) { m_bInputEnabled = bInputEnabled; }
    // For show, until the next Update decides from the touch again; no sound.
    void SetButtonDown(bool bButtonDown);
    // -1 leaves the sprite's frame alone in that state.
    void SetupFrameIndex(int frameIndexUp, int frameIndexDown, int frameIndexDisabled);
    void SetupScaleOffset(float scaleOffsetUp, float scaleOffsetDown, float scaleOffsetDisabled);
    // The tint is applied by the next SetEnable(false).
    void SetDisabledColor(Color color) { m_disabledColor = color; }
    void SetDisabledColor(float R, float G, float B) { m_disabledColor = Color(R, G, B, 1.0f); }
    // Paths of registered sounds; an unknown path plays nothing.
    void SetAudioUp(const std::string& audioFile);
    void SetAudioDown(const std::string& audioFile);
    void SetInputDisableDurationAfterClick(float duration) { m_inputDisableDurationAfterClick = duration; }

protected:
    void ProcessInput(float deltaTime);
    void UpdateFrameIndex();
    bool HitsShapes(Vector2 pos);

    bool m_bEnabled = true;
    bool m_bInputEnabled = true;
    bool m_bButtonDown = false;
    bool m_bButtonDownPrev = false;
    float m_buttonDownDuration = 0.0f;
    bool m_bButtonInitialPush = false;
    float m_inputDisableTimer = 0.0f;
    int m_frameIndexUp = -1;
    int m_frameIndexDown = -1;
    int m_frameIndexDisabled = -1;
    float m_scaleOffsetUp = 1.0f;
    float m_scaleOffsetDown = 1.0f;
    float m_scaleOffsetDisabled = 1.0f;
    Color m_disabledColor = Color(0.4f, 0.4f, 0.4f, 1.0f);
    int m_audioIndexUp = -1;
    int m_audioIndexDown = -1;
    float m_inputDisableDurationAfterClick = 0.5f;
};
