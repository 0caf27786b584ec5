#pragma once
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

// The replay guard: the game binary plays an input file headless with a state trace
// (--trace), and the trace and the prefs.txt the run saved are compared with the recording
// committed next to the input file, tests/app/replay/<name>.*:
//
//   <name>.input.txt        the input file
//   <name>.start-prefs.txt  optional: copied into the fresh data folder before the run
//   <name>.trace.txt        the recorded trace
//   <name>.prefs.txt        the recorded prefs.txt at the end of the run
//
// With VORLU_UPDATE_REPLAY=1 in the environment the run is recorded instead of compared.
class ReplayCheck {
public:
    struct Replay {
        const char* name;
        uint64_t seed;
        uint64_t frames;
        bool startPrefs;
        // The test's parameter as gtest prints it.
        friend void PrintTo(const Replay& replay, std::ostream* out) { *out << replay.name; }
    };

    struct Run {
        int exitCode = -1;
        std::string trace;
        // Empty when the run saved none.
        std::string prefs;
        std::string output;
    };

    struct Recording {
        std::string trace;
        std::string prefs;
    };

    ReplayCheck() = delete;

    static std::filesystem::path Folder();
    static std::filesystem::path File(const Replay& replay, std::string_view suffix);
    // The one command that records every replay again.
    static std::string RerecordCommand();
    static bool Updating();

    // Plays `inputFile` in a fresh data folder under `workDir` as the replay says.
    static Run Play(const Replay& replay, const std::filesystem::path& inputFile, const std::filesystem::path& workDir);
    static Recording Load(const Replay& replay);
    static bool Save(const Replay& replay, const Run& run);

    // Empty when the run matches the recording; else one message that names the first frame and
    // field that differ (then the end line, then prefs.txt) and how to re-record.
    static std::string Compare(std::string_view name, const Recording& recorded, const Run& now);

    static std::string ReadFile(const std::filesystem::path& path);
};
