/*
 * Keeps the touches, key presses and mouse state of one frame. Device events change entries in
 * m_touches, and the same index finds the device id in m_deviceIds, so both vectors must grow and
 * shrink together. BeginFrame must run before a frame's events: it drops the touches that have
 * ended and makes the rest stationary. An ended touch therefore stays listed until the next
 * BeginFrame.
 */
#include "platform/HostInput.h"

#include <algorithm>
#include <string>

#include "platform/HostLog.h"

const HostInput::Touch& HostInput::GetTouch(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < m_touches.size()) return m_touches[static_cast<size_t>(index)];
    static const Touch kNoTouch{-1, TouchPhase::Canceled, Vector2()};
    HostLog::Write("[host] input: no touch " + std::to_string(index) + " among " + std::to_string(m_touches.size()));
    return kNoTouch;
}

void HostInput::BeginFrame() {
    m_keyDown.fill(false);
    for (size_t i = 0; i < m_touches.size();) {
        const TouchPhase p = m_touches[i].phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
            m_touches.erase(m_touches.begin() + static_cast<long>(i));
            m_deviceIds.erase(m_deviceIds.begin() + static_cast<long>(i));
            continue;
        }
        m_touches[i].phase = TouchPhase::Stationary;
        ++i;
    }
    // Comes after the loop, which would otherwise erase these touches before the game saw them
    // end.
    for (int i = 0; i < m_pendingLiftCount; ++i) TouchUp(m_pendingLifts[i].deviceId, m_pendingLifts[i].position);
    m_pendingLiftCount = 0;
}

void HostInput::SetMouse(Vector2 position, bool buttonDown) {
    m_mousePosition = position;
    m_mouseDown = buttonDown;
}

HostInput::Touch* HostInput::FindByDevice(int64_t deviceId) {
    for (size_t i = 0; i < m_touches.size(); ++i) {
        const TouchPhase p = m_touches[i].phase;
        // An ended touch that is still listed is skipped, so the same device id can go down again
        // as a new touch.
        if (m_deviceIds[i] == deviceId && p != TouchPhase::Ended && p != TouchPhase::Canceled) return &m_touches[i];
    }
    return nullptr;
}

void HostInput::DropPendingLift(int64_t deviceId) {
    for (int i = 0; i < m_pendingLiftCount; ++i) {
        if (m_pendingLifts[i].deviceId != deviceId) continue;
        // The last entry fills the gap; the order of waiting lifts does not matter, as a device
        // has at most one.
        m_pendingLifts[i] = m_pendingLifts[--m_pendingLiftCount];
        return;
    }
}

void HostInput::TouchDown(int64_t deviceId, Vector2 position) {
    DropPendingLift(deviceId);
    if (Touch* t = FindByDevice(deviceId)) {
        t->position = position;
        return;
    }
    if (m_touches.size() >= kMaxTouches) return;
    int finger = 0;
    // Ended touches still listed keep their number: if the only touch, finger 0, ended in this
    // frame, a new one gets finger 1.
    while (std::any_of(m_touches.begin(), m_touches.end(), [finger](const Touch& t) {
        return t.fingerId == finger;
    }))
        ++finger;
    m_touches.push_back({finger, TouchPhase::Began, position});
    m_deviceIds.push_back(deviceId);
}

void HostInput::TouchMove(int64_t deviceId, Vector2 position) {
    if (Touch* t = FindByDevice(deviceId)) {
        t->position = position;
        // A move in the first frame updates the position but leaves Began, so the start is not
        // lost.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
}

void HostInput::TouchUp(int64_t deviceId, Vector2 position, bool canceled) {
    if (Touch* t = FindByDevice(deviceId)) {
        t->position = position;
        t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
}

void HostInput::TouchLift(int64_t deviceId, Vector2 position) {
    const Touch* t = FindByDevice(deviceId);
    if (!t) return;
    if (t->phase != TouchPhase::Began) {
        TouchUp(deviceId, position);
        return;
    }
    // For a tap within one frame, Began is seen now and Ended after the next BeginFrame; a
    // repeated lift replaces the waiting one.
    DropPendingLift(deviceId);
    if (m_pendingLiftCount < kMaxTouches) m_pendingLifts[m_pendingLiftCount++] = {deviceId, position};
}

void HostInput::ReleaseAll() {
    m_pendingLiftCount = 0;
    for (Touch& t : m_touches)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    m_mouseDown = false;
}
