#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The game's command line. Every option may also be written as --name=value.
class CommandLine {
public:
    struct Options {
        bool headless = false;
        // Frames to run before stopping; none = until the game quits (a headless run without it
        // stops after kDefaultHeadlessFrames).
        std::optional<uint64_t> frames;
        std::string screenshot;
        std::string inputFile;
        // Screen size in pixels; 0 x 0 = fit the desktop.
        int width = 0;
        int height = 0;
        std::optional<uint64_t> seed;
        std::string dataDir;
        std::string assetsDir;
        // A state trace for the replay tests (StateTrace), one sample every tracePeriod frames.
        std::string traceFile;
        std::optional<uint64_t> tracePeriod;
        bool help = false;
        bool version = false;
    };

    struct Result {
        Options options;
        // Empty when the command line was good.
        std::string error;
        bool ok() const { return error.empty(); }
    };

    static constexpr uint64_t kDefaultHeadlessFrames = 180;
    static constexpr int kMaxScreenSide = 16384;
    static constexpr int kBadUsageExitCode = 2;

    CommandLine() = delete;

    // The arguments after the program name.
    static Result Parse(std::span<const std::string_view> args);
    static Result Parse(int argc, const char* const* argv);
    static std::string HelpText(std::string_view program);
};
