#include "framework/JTools.h"

#include <string>
#include <utility>

#include "framework/JGlobal.h"
#include "platform/HostLog.h"

namespace {
JTools::LogObserver& Observer() {
    static JTools::LogObserver observer;
    return observer;
}
}  // namespace

void JTools::Log(std::string_view text) {
    if (const LogObserver& observer = Observer()) observer(text);
    if constexpr (JGlobal::ENABLE_LOG) {
        std::string line = "[VORLU] ";
        line += text;
        HostLog::Write(line);
    }
}

JTools::LogObserver JTools::SetLogObserver(LogObserver observer) {
    return std::exchange(Observer(), std::move(observer));
}
