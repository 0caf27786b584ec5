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
}

void HostInput::SetMouse(Vector2 position, bool buttonDown) {
    m_mousePosition = position;
    m_mouseDown = buttonDown;
}

HostInput::Touch* HostInput::FindByDevice(int64_t deviceId) {
    for (size_t i = 0; i < m_touches.size(); ++i) {
        const TouchPhase p = m_touches[i].phase;
        if (m_deviceIds[i] == deviceId && p != TouchPhase::Ended && p != TouchPhase::Canceled) return &m_touches[i];
    }
    return nullptr;
}

void HostInput::TouchDown(int64_t deviceId, Vector2 position) {
    if (Touch* t = FindByDevice(deviceId)) {
        t->position = position;
        return;
    }
    if (m_touches.size() >= kMaxTouches) return;
    int finger = 0;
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
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
}

void HostInput::TouchUp(int64_t deviceId, Vector2 position, bool canceled) {
    if (Touch* t = FindByDevice(deviceId)) {
        t->position = position;
        t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
}

void HostInput::ReleaseAll() {
    for (Touch& t : m_touches)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    m_mouseDown = false;
}
