#pragma once
#include <functional>
#include <string_view>

// The framework's static toolbox. (Only the log for now; the rest is being filled in.)
class JTools {
public:
    JTools() = delete;

    // Writes "[VORLU] " + text to the host log while JGlobal::ENABLE_LOG is on.
    static void Log(std::string_view text);

    // Test seam: sees every text handed to Log, whatever the log switch says. Returns the
    // previous observer; an empty one removes it.
    using LogObserver = std::function<void(std::string_view text)>;
    static LogObserver SetLogObserver(LogObserver observer);
};
