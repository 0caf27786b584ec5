/*
 * Turns a time in seconds into clock text and hands it to the base text display, which lays out
 * the glyphs. SetMode and SetTime only store values and raise the layout mark; Transform does the
 * formatting when that mark is set. Choose the mode before the time, since under NONE the time is
 * clamped to 0 and a change of mode clears it.
 */
#include "framework/JTimeDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/JTools.h"

namespace {
// Whole milliseconds, a tie going to the even one, without depending on the rounding mode in force.
int64_t RoundToMilliseconds(double seconds) {
    const double ms = seconds * 1000.0;
    const double lower = std::floor(ms);
    const double fraction = ms - lower;
    int64_t t = static_cast<int64_t>(lower);
    // 12.5 ms stays 12, which is even, while 13.5 ms becomes 14.
    if (fraction > 0.5 || (fraction == 0.5 && (t % 2) != 0)) ++t;
    return t;
}
}  // namespace

std::string_view JTimeDisplay::FormatTime(double time, MODE mode, TimeText& buffer) {
    const double maxTime = GetMaxTime(mode);
    if (maxTime <= 0.0) return {};
    // NaN counts as 0 so that the conversion to milliseconds stays defined.
    const double t = time > 0.0 ? (time < maxTime ? time : maxTime) : 0.0;
    // Rounding comes before the tenths are cut off, so a value stored a hair below a tenth still
    // shows that tenth. For example, 3725.48 s is 3725480 ms and reads 01:02:05.4, 1:02:05.4 or
    // 62:05.4, depending on the mode.
    const long long ms = RoundToMilliseconds(t);
    const long long totalHours = ms / 3600000;
    const long long hours = totalHours % 24;
    const long long totalMinutes = ms / 60000;
    const long long minutes = totalMinutes % 60;
    const long long seconds = (ms / 1000) % 60;
    const long long tenths = (ms % 1000) / 100;
    int length = 0;
    switch (mode) {
        case MODE::HH_MM_SS_S:
            length = std::snprintf(buffer.data(), buffer.size(), "%02lld:%02lld:%02lld.%lld", totalHours, minutes,
                                   seconds, tenths);
            break;
        case MODE::H_MM_SS_S:
            length = std::snprintf(buffer.data(), buffer.size(), "%lld:%02lld:%02lld.%lld", hours, minutes, seconds,
                                   tenths);
            break;
        case MODE::MM_SS_S:
            length = std::snprintf(buffer.data(), buffer.size(), "%02lld:%02lld.%lld", totalMinutes, seconds, tenths);
            break;
        default:
            return {};
    }
    if (length < 0) return {};
    // snprintf returns the length it wanted, so the view is capped at what the buffer can hold
    // before the terminator. The view points into the caller's buffer and is valid only as long as
    // that is.
    return std::string_view(buffer.data(), std::min(static_cast<size_t>(length), buffer.size() - 1));
}

JTimeDisplay::JTimeDisplay(JSceneManager* sceneManager) : JTextDisplay(sceneManager) {}

void JTimeDisplay::Update(float deltaTime) { JTextDisplay::Update(deltaTime); }

void JTimeDisplay::Create(const std::string& spriteManagerName, std::u16string_view characterMap, JIntVector2 uvPos,
                          JIntVector2 uvSize, JIntVector2 charGridSize) {
    JTextDisplay::Create(spriteManagerName, characterMap, uvPos, uvSize, charGridSize);
}

void JTimeDisplay::SetDrawLayerOffset(int drawLayerOffset) {
    JTextDisplay::SetDrawLayerOffset(drawLayerOffset);
    // The rebuild empties the slots, so the time text returns only with the next Transform that
    // finds a layout pending.
    SetMaxTextLength(MAX_TIMETEXTLENGTH);
}

void JTimeDisplay::SetMode(MODE mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    // The old time may lie beyond the new format's range.
    m_time = 0.0;
    m_bTransformNeeded = true;
}

void JTimeDisplay::SetTime(double time) {
    if (time == m_time) return;
    if (std::isnan(time)) {
        Report("[ERROR] JTimeDisplay.SetTime: the time is not a number, 0 is used");
        time = 0.0;
        // NaN equals nothing and so gets past the first test; the comparison is repeated for the 0
        // that replaces it.
        if (m_time == 0.0) return;
    }
    m_time = JTools::ClampD(time, 0.0, GetMaxTime(m_mode));
    m_bTransformNeeded = true;
}

void JTimeDisplay::Transform() {
    if (!m_bTransformNeeded) return;
    // NONE, and any value that is no format, leave the buffer as it is.
    if (GetMaxTime(m_mode) > 0.0) {
        TimeText buffer;
        // The text must be in the slots before the base class lays them out below.
        SetText(FormatTime(m_time, m_mode, buffer));
    }
    JTextDisplay::Transform();
}
