/*
 * Records log texts by installing itself as the JTools log observer, and puts the earlier observer
 * back when destroyed, so nested captures must end in reverse order.
 */
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/JTools.h"

// Collects every text handed to JTools::Log while it lives.
class LogCapture {
public:
    LogCapture() {
        // The observer keeps this object's address, so the object must not be copied.
        m_previous = JTools::SetLogObserver([this](std::string_view text) { m_lines.emplace_back(text); });
    }
    ~LogCapture() { JTools::SetLogObserver(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    int CountErrors() const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [](const std::string& line) {
            return line.starts_with("[ERROR]");
        }));
    }

private:
    std::vector<std::string> m_lines;
    JTools::LogObserver m_previous;
};
