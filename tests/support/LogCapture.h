#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/JTools.h"

// Collects every text handed to JTools::Log while it lives, then puts the previous observer back,
// so captures nest and a test never leaves its observer behind.
class LogCapture {
public:
    LogCapture()
        : m_previous(JTools::SetLogObserver([this](std::string_view text) { m_lines.emplace_back(text); })) {}
    ~LogCapture() { JTools::SetLogObserver(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    int Count(std::string_view text) const {
        return static_cast<int>(std::count(m_lines.begin(), m_lines.end(), text));
    }
    int CountContaining(std::string_view part) const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [part](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    // The game's own error reports, which all start with this tag.
    int CountErrors() const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [](const std::string& line) {
            return line.starts_with("[ERROR]");
        }));
    }
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    JTools::LogObserver m_previous;
};
