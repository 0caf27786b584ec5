#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/JTools.h"

// Collects every text handed to JTools::Log while it lives, then puts the previous observer back.
class JToolsLogCapture {
public:
    JToolsLogCapture() {
        m_previous = JTools::SetLogObserver([this](std::string_view text) { m_lines.emplace_back(text); });
    }
    ~JToolsLogCapture() { JTools::SetLogObserver(std::move(m_previous)); }
    JToolsLogCapture(const JToolsLogCapture&) = delete;
    JToolsLogCapture& operator=(const JToolsLogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    JTools::LogObserver m_previous;
};
