#pragma once
#include <array>

#include "framework/JInputTouchInfo.h"
#include "platform/Vector2.h"

// The scene's single-touch reader: touch down, start, end, positions in design pixels, taps,
// double taps and the movement over a short recent time. On phones it reads the touch screen,
// elsewhere the mouse with its left button standing for a finger.
class JInput {
public:
    static constexpr int NUM_TOUCH = 1;
    static constexpr int TOUCHPOS_HISTORY_COUNT = 50;
    static constexpr float TAP_DETECT_TOUCH_DURATION = 0.25f;
    static constexpr float DOUBLETAP_DETECT_GAP_DURATION = 0.35f;
    static constexpr float TAP_DETECT_DISTANCE = 0.1f;

    explicit JInput(Vector2 screenSize);

    void Reset() { ResetTouch(); }
    void ResetTouch();
    void Update(float deltaTime) { UdpateTouch(deltaTime); }
    void UdpateTouch(float deltaTime);
    void SetEnable(bool bEnabled) { m_bEnabled = bEnabled; }

    bool Touched(int touchIndex) const;
    bool TouchStarted(int touchIndex) const;
    bool TouchEnded(int touchIndex) const;
    Vector2 TouchPos(int touchIndex) const;
    Vector2 TouchPosPrev(int touchIndex) const;
    Vector2 TouchStartPos(int touchIndex) const;
    Vector2 TouchEndPos(int touchIndex) const;
    float TouchElapsedTime(int touchIndex) const;
    bool TapDetected(int touchIndex) const;
    bool DoubleTapDetected(int touchIndex) const;
    Vector2 LastTapPos(int touchIndex) const;

    Vector2 RetrieveTouchMove(int touchIndex, float timeDuration) const;

    bool InputDevice_Touched(int touchIndex, Vector2& touchPos) const;
    bool InputDevice_TouchInfoValid() const;
    void UpdateTouchHistory(int touchIndex);

private:
    template <class T>
    using PerTouch = std::array<T, NUM_TOUCH>;

    static bool ValidIndex(int touchIndex);

    float m_localTime = 0.0f;
    Vector2 m_screenSize;
    bool m_bEnabled = true;
    bool m_bMobileDevice = false;
    PerTouch<bool> m_bTouch{};
    PerTouch<bool> m_bTouchPrev{};
    PerTouch<bool> m_bTouchStarted{};
    PerTouch<bool> m_bTouchEnded{};
    PerTouch<float> m_touchElapsedTime{};
    PerTouch<Vector2> m_touchPos{};
    PerTouch<Vector2> m_touchPosPrev{};
    PerTouch<Vector2> m_touchStartPos{};
    PerTouch<Vector2> m_touchEndPos{};
    PerTouch<float> m_touchStartTime{};
    PerTouch<float> m_touchEndTime{};
    PerTouch<bool> m_bTapDetected{};
    PerTouch<bool> m_bDoubleTapDetected{};
    PerTouch<float> m_lastTapTime{};
    PerTouch<Vector2> m_lastTapPos{};
    // Until the first tap there is no last tap to pair a double tap with.
    PerTouch<bool> m_bLastTapValid{};
    float m_tapDetectDistanceSq = 0.0f;
    PerTouch<int> m_touchHistoryIndex{};
    std::array<std::array<JInputTouchInfo, TOUCHPOS_HISTORY_COUNT>, NUM_TOUCH> m_touchHistory{};
};
