/*
 * Turns the polled state of a finger or mouse button into per-frame events, taps and a short
 * position history. Each update saves the previous state, reads the device, derives start, end and
 * taps from the difference between the two, and then records a history sample. The queries only
 * read what the last update stored, so it has to run once per frame before them.
 */
#include "framework/JInput.h"

#include "framework/JTools.h"
#include "platform/Host.h"
#include "platform/HostCamera.h"
#include "platform/HostInput.h"

JInput::JInput(Vector2 screenSize) : m_screenSize(screenSize) {
    m_bEnabled = true;
    m_bMobileDevice = Host::Current().IsMobile();
    ResetTouch();
}

// The flag is shared by all instances, so just the first bad index is logged.
bool JInput::ValidIndex(int touchIndex) {
    if (touchIndex >= 0 && touchIndex < NUM_TOUCH) return true;
    static bool reported = false;
    if (!reported) {
        reported = true;
        JTools::Log("[ERROR] JInput: touch index " + std::to_string(touchIndex) + " does not exist");
    }
    return false;
}

// A finger held down across a reset counts as a new touch at the next update, because the previous
// state is cleared too.
void JInput::ResetTouch() {
    m_localTime = 0.0f;
    for (int i = 0; i < NUM_TOUCH; ++i) {
        m_bTouch[i] = m_bTouchPrev[i] = m_bTouchStarted[i] = m_bTouchEnded[i] = false;
        m_bTapDetected[i] = m_bDoubleTapDetected[i] = false;
        m_touchElapsedTime[i] = m_touchStartTime[i] = m_touchEndTime[i] = m_lastTapTime[i] = 0.0f;
        m_touchPos[i] = m_touchPosPrev[i] = m_touchStartPos[i] = m_touchEndPos[i] = m_lastTapPos[i] = Vector2::zero();
        m_bLastTapValid[i] = false;
        m_touchHistoryIndex[i] = 0;
        for (JInputTouchInfo& sample : m_touchHistory[i]) sample.Reset();
    }
    // The tap distance is a fraction of the screen width, kept squared so that checks need no
    // square root: width 640 gives 64, stored as 4096.
    const float d = TAP_DETECT_DISTANCE * m_screenSize.x;
    m_tapDetectDistanceSq = d * d;
}

// One finger id at or above the touch count rejects the whole reading. A single remaining finger
// with id 1 is such a case: the count is 1, so no touch is reported.
bool JInput::InputDevice_TouchInfoValid() const {
    const HostInput& in = Host::Current().input();
    const int count = in.touchCount();
    for (int i = 0; i < count; ++i)
        if (in.GetTouch(i).fingerId >= count) return false;
    return true;
}

bool JInput::InputDevice_Touched(int touchIndex, Vector2& touchPos) const {
    touchPos = Vector2::zero();
    const HostInput& in = Host::Current().input();
    if (m_bMobileDevice) {
        if (!InputDevice_TouchInfoValid()) return false;
        for (int i = 0; i < in.touchCount(); ++i) {
            const HostInput::Touch& t = in.GetTouch(i);
            if (t.fingerId != touchIndex) continue;
            // A finger can still be listed in the frame it lifts, so these phases count as not
            // touched.
            if (t.phase == HostInput::TouchPhase::Ended || t.phase == HostInput::TouchPhase::Canceled) continue;
            touchPos = t.position;
            return true;
        }
        return false;
    }
    if (touchIndex != 0 || !in.mouseButtonDown()) return false;
    touchPos = in.mousePosition();
    return true;
}

void JInput::UdpateTouch(float deltaTime) {
    constexpr int i = 0;
    m_localTime += deltaTime;
    // These flags last for one update, so a caller that skips a frame misses the event.
    m_bTouchStarted[i] = m_bTouchEnded[i] = m_bTapDetected[i] = m_bDoubleTapDetected[i] = false;
    m_bTouchPrev[i] = m_bTouch[i];
    m_touchPosPrev[i] = m_touchPos[i];

    Vector2 screenPos;
    // Disabling input during a touch reads as a release, so the touch still gets its end event.
    m_bTouch[i] = m_bEnabled && InputDevice_Touched(i, screenPos);

    if (m_bTouch[i]) {
        const HostCamera* camera = Host::Current().scene().MainCamera();
        m_touchPos[i] = camera ? camera->ScreenToWorldPoint(Vector3(screenPos)).xy() : screenPos;
        if (m_bTouchPrev[i]) {
            m_touchElapsedTime[i] += deltaTime;
        } else {
            m_bTouchStarted[i] = true;
            m_touchStartPos[i] = m_touchPos[i];
            m_touchStartTime[i] = m_localTime;
        }
    } else if (m_bTouchPrev[i]) {
        m_bTouchEnded[i] = true;
        m_touchEndPos[i] = m_touchPos[i];
        m_touchEndTime[i] = m_localTime;
        // A tap is both short and nearly still. The release frame has no position of its own, so
        // the last touched one stands in for it.
        if (m_touchEndTime[i] - m_touchStartTime[i] < TAP_DETECT_TOUCH_DURATION &&
            (m_touchEndPos[i] - m_touchStartPos[i]).SqrMagnitude() < m_tapDetectDistanceSq) {
            // The gap runs from the previous release to this touch's start: released at 1.0 and
            // pressed at 1.3 gives 0.3, which is below 0.35. A double tap also becomes the last
            // tap, so a quick third tap counts as double again.
            if (m_bLastTapValid[i] && m_touchStartTime[i] - m_lastTapTime[i] < DOUBLETAP_DETECT_GAP_DURATION &&
                (m_touchEndPos[i] - m_lastTapPos[i]).SqrMagnitude() < m_tapDetectDistanceSq)
                m_bDoubleTapDetected[i] = true;
            m_bTapDetected[i] = true;
            m_lastTapPos[i] = m_touchEndPos[i];
            m_lastTapTime[i] = m_localTime;
            m_bLastTapValid[i] = true;
        }
        m_touchElapsedTime[i] = 0.0f;
        // Cleared only after the end position has been taken from it.
        m_touchPos[i] = Vector2::zero();
    }
    UpdateTouchHistory(i);
}

void JInput::UpdateTouchHistory(int touchIndex) {
    if (!ValidIndex(touchIndex)) return;
    int& n = m_touchHistoryIndex[touchIndex];
    // The index names the newest sample, so it moves before the write and wraps from 49 to 0.
    n = (n + 1) % TOUCHPOS_HISTORY_COUNT;
    m_touchHistory[touchIndex][n] = {m_localTime, m_bTouch[touchIndex], m_touchPos[touchIndex]};
}

// Returns the movement of the latest unbroken touch within the last timeDuration. Untouched
// samples at the new end are skipped, so a swipe can still be read just after release. With
// samples at 1.0, 1.1 and 1.2, a time of 1.2 and a duration of 0.15, the walk stops at 1.0 and the
// result is the move from 1.1 to 1.2.
Vector2 JInput::RetrieveTouchMove(int touchIndex, float timeDuration) const {
    if (!ValidIndex(touchIndex)) return Vector2::zero();
    const auto& h = m_touchHistory[touchIndex];
    const int n = m_touchHistoryIndex[touchIndex];
    // The oldest slot ends both walks and is never used itself, which keeps them from circling the
    // ring forever.
    const int s = (n + 1) % TOUCHPOS_HISTORY_COUNT;
    auto back = [](int slot) { return slot == 0 ? TOUCHPOS_HISTORY_COUNT - 1 : slot - 1; };

    int newest = n;
    while (newest != s && !h[newest].bTouched) newest = back(newest);
    if (newest == s) return Vector2::zero();

    int o = newest;
    for (int k = back(newest); k != s; k = back(k)) {
        if (!h[k].bTouched || h[k].time < m_localTime - timeDuration) break;
        o = k;
    }
    return h[newest].touchPos - h[o].touchPos;
}

// Each query checks the index first and returns a neutral value for a bad one.
#define JINPUT_QUERY(Type, Name, Field, Fallback) \
    Type JInput::Name(int touchIndex) const { return ValidIndex(touchIndex) ? Field[touchIndex] : Fallback; }
JINPUT_QUERY(bool, Touched, m_bTouch, false)
JINPUT_QUERY(bool, TouchStarted, m_bTouchStarted, false)
JINPUT_QUERY(bool, TouchEnded, m_bTouchEnded, false)
JINPUT_QUERY(Vector2, TouchPos, m_touchPos, Vector2::zero())
JINPUT_QUERY(Vector2, TouchPosPrev, m_touchPosPrev, Vector2::zero())
JINPUT_QUERY(Vector2, TouchStartPos, m_touchStartPos, Vector2::zero())
JINPUT_QUERY(Vector2, TouchEndPos, m_touchEndPos, Vector2::zero())
JINPUT_QUERY(float, TouchElapsedTime, m_touchElapsedTime, 0.0f)
JINPUT_QUERY(bool, TapDetected, m_bTapDetected, false)
JINPUT_QUERY(bool, DoubleTapDetected, m_bDoubleTapDetected, false)
JINPUT_QUERY(Vector2, LastTapPos, m_lastTapPos, Vector2::zero())
#undef JINPUT_QUERY
