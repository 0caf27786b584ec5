#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/JTools.h"
#include "platform/HostLog.h"

// Collects every line of one log while it lives, then puts the previous observer back, so
// captures nest and a test never leaves its observer behind. One body for both logs; the log is
// a policy with the observer type and its setter.
template <class Log>
class BasicLogCapture {
public:
    BasicLogCapture() : m_previous(Log::Set([this](std::string_view text) { m_lines.emplace_back(text); })) {}
    ~BasicLogCapture() { Log::Set(std::move(m_previous)); }
    BasicLogCapture(const BasicLogCapture&) = delete;
    BasicLogCapture& operator=(const BasicLogCapture&) = delete;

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
    typename Log::Observer m_previous;
};

// Every text handed to JTools::Log, whether or not the log switch lets it through to the host.
struct GameLog {
    using Observer = JTools::LogObserver;
    static Observer Set(Observer observer) { return JTools::SetLogObserver(std::move(observer)); }
};

// Every line the host log writes: the host's and the backend's own, and the game's let through.
struct HostLogLines {
    using Observer = HostLog::Sink;
    static Observer Set(Observer sink) { return HostLog::SetSink(std::move(sink)); }
};

using LogCapture = BasicLogCapture<GameLog>;
using HostLogCapture = BasicLogCapture<HostLogLines>;
