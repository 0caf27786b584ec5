#pragma once
#include <functional>
#include <string>
#include <string_view>

// The host log. Lines go to stderr unless a sink is installed (tests capture lines this way).
// The host's own lines read "[host] <part>: <text>", the part being the one that speaks (scene,
// resources, renderer, audio, input, window, prefs, url, ...); the game's lines come through
// JTools::Log as "[VORLU] <text>".
class HostLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Write(std::string_view line);
    // Installs a sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
};
