#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Vector2.h"

// The input state of one frame as the host reports it. Positions are in screen pixels of the
// drawable, origin at the lower-left corner, y up.
class HostInput {
public:
    enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
    enum class Key { P, UpArrow, Escape, Count };

    struct Touch {
        int fingerId = 0;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position;
    };

    static constexpr int kMaxTouches = 10;

    int touchCount() const { return static_cast<int>(m_touches.size()); }
    // An index outside 0 .. touchCount() - 1 gives a cancelled touch of finger -1 (logged).
    const Touch& GetTouch(int index) const;

    Vector2 mousePosition() const { return m_mousePosition; }
    bool mouseButtonDown() const { return m_mouseDown; }

    // True in the frame in which the key went down (no key repeats).
    bool GetKeyDown(Key key) const { return m_keyDown[static_cast<size_t>(key)]; }

    // --- Backend side ---
    // Starts a new frame: clears key edges, drops ended touches and turns the phases of the others
    // to stationary.
    void BeginFrame();
    void PressKey(Key key) { m_keyDown[static_cast<size_t>(key)] = true; }
    void SetMouse(Vector2 position, bool buttonDown);
    // Touches by the device's own ids; each gets the lowest free finger id when it goes down.
    void TouchDown(int64_t deviceId, Vector2 position);
    void TouchMove(int64_t deviceId, Vector2 position);
    void TouchUp(int64_t deviceId, Vector2 position, bool canceled = false);
    // A lift as a device reports it: a touch that began in this same frame stays Began and ends
    // (here) at the next BeginFrame, so a tap shorter than a frame is still seen. A new TouchDown
    // of the same device before then keeps the touch down.
    void TouchLift(int64_t deviceId, Vector2 position);
    void ReleaseAll();

private:
    struct PendingLift {
        int64_t deviceId = 0;
        Vector2 position;
    };

    Touch* FindByDevice(int64_t deviceId);
    void DropPendingLift(int64_t deviceId);

    std::vector<Touch> m_touches;
    std::vector<int64_t> m_deviceIds;  // parallel to m_touches
    Vector2 m_mousePosition;
    bool m_mouseDown = false;
    std::array<bool, static_cast<size_t>(Key::Count)> m_keyDown{};
    // Only touches that began in the current frame wait here, so there are never more than fit.
    std::array<PendingLift, kMaxTouches> m_pendingLifts{};
    int m_pendingLiftCount = 0;
};
