#pragma once
#include <functional>
#include <string>
#include <string_view>

// The host log. Lines go to stderr unless a sink is installed (tests capture lines this way).
class HostLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Write(std::string_view line);
    // Installs a sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
};
