#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/CommandLine.h"

class SceneTable;

// The game's main program: reads the command line, opens the window (or, headless, an offscreen
// surface), runs the scene table's first scene and writes the last frame when asked.
//
// Where no display can be opened the game says so in one line and runs headless instead until
// the title's main menu is up, whose last frame it writes to a PNG in the data folder and prints
// the path of.
class App {
public:
    static constexpr const char* PROGRAM = "vorlu";
    static constexpr const char* FALLBACK_SCREENSHOT = "last-frame.png";
    // The fallback's picture shows the title's main menu, which is up after about 320 frames (the
    // maker's logo and the fades); the rest is margin.
    static constexpr uint64_t FALLBACK_FRAMES = 480;

    enum ExitCode { OK = 0, FAILED = 1, BAD_USAGE = CommandLine::kBadUsageExitCode };

    App() = delete;

    static int Main(int argc, const char* const* argv, const SceneTable& scenes, std::ostream& out,
                    std::ostream& err);
    static int Run(const CommandLine::Options& options, const SceneTable& scenes, std::ostream& out,
                   std::ostream& err);

    // The per-user data folder, or "." (logged) when the system has none. An empty HOME or
    // XDG_DATA_HOME counts as unset (and is unset).
    static std::string DefaultDataDir();
    // "assets" next to the program when that folder exists, else "assets" in the current folder.
    static std::string DefaultAssetsDir();
};
