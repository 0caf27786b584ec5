/*
 * Carries one run of the game from the command line to an exit code. Main parses the arguments and
 * turns exceptions from Run into a message; Run first refuses bad options and unusable paths, then
 * opens a window or falls back to an offscreen one, builds the backend and the host around it, and
 * loops over frames. The local headless, frames and screenshot start as the user's options and may
 * be rewritten by the fallback, so later steps read those and not the options. The trace and the
 * last frame are written while the host is still up, and Shutdown comes last.
 */
#include "app/App.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <ostream>

#include "app/InputScript.h"
#include "app/OutputPath.h"
#include "app/SceneTable.h"
#include "app/StateTrace.h"
#include "framework/JGlobal.h"
#include "framework/JTools.h"
#include "platform/FilePrefStore.h"
#include "platform/Host.h"
#include "platform/HostLog.h"
#include "platform/IRenderer.h"
#include "platform/NullAudioDevice.h"
#include "platform/PrefFolderLock.h"
#include "platform/SafeText.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/OpenAlAudioDevice.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SndfileDecoder.h"

#ifndef VORLU_VERSION
#define VORLU_VERSION "0"
#endif

namespace fs = std::filesystem;

namespace {

// A window on SDL's offscreen or dummy driver is no display anyone can see.
bool VisibleDisplay() {
    // SDL names a driver only while its video part is running, so this is asked after a window was
    // created; no name counts as no display.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// Without a Wayland session SDL's Wayland probe fails anyway, but prints a complaint of its own
// first; the game's one line about the missing display should be the only one. (The offscreen
// driver is not on the list: a window on it is no display, and the game falls back to it
// itself.)
void SkipHopelessWayland() {
    if (std::strcmp(SDL_GetPlatform(), "Linux") != 0) return;
    // A driver chosen by the user, or any sign of a Wayland session, leaves the choice to SDL.
    if (std::getenv("SDL_VIDEODRIVER") || std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR")) return;
    // SDL reads this hint when its video part starts, so it has to be set before the first window.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

// Why a window that opened is no display anyone can see.
std::string InvisibleDriverText() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked ? "SDL_VIDEODRIVER=" + SafeText::Quote(asked) + " shows no window"
                 : std::string("the video driver \"") + (driver ? driver : "?") + "\" shows no window";
}

}  // namespace

// Also changes the process's environment: an empty variable is removed for the rest of the run,
// not just for this call.
std::string App::DefaultDataDir() {
    // SDL would take an empty one for a folder and save under the root (/.local/share/...).
    for (const char* name : {"XDG_DATA_HOME", "HOME"})
        if (const char* value = std::getenv(name); value && !*value) ::unsetenv(name);
    // SDL creates the folder if needed and hands over the string, which is copied before SDL_free.
    if (char* path = SDL_GetPrefPath("", PROGRAM)) {
        std::string dir = path;
        SDL_free(path);
        return dir;
    }
    HostLog::Write(std::string("[host] app: no per-user data folder (") + SDL_GetError() +
                   "); saving in the current folder");
    return ".";
}

// Tries the places in order and returns the first that is a folder. The last answer, relative to
// the current folder, is returned without a look at whether it exists.
std::string App::DefaultAssetsDir() {
    if (char* base = SDL_GetBasePath()) {
        const fs::path candidate = fs::path(base) / "assets";
        SDL_free(base);
        // With an error code, a path that cannot be examined counts as no folder instead of
        // throwing.
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate.string();
    }
#ifdef VORLU_INSTALLED_ASSETS_DIR
    // An installed game keeps its assets in the data folder of its prefix.
    std::error_code ec;
    if (fs::is_directory(VORLU_INSTALLED_ASSETS_DIR, ec)) return VORLU_INSTALLED_ASSETS_DIR;
#endif
    return "assets";
}

int App::Main(int argc, const char* const* argv, const SceneTable& scenes, std::ostream& out, std::ostream& err) {
    const CommandLine::Result parsed = CommandLine::Parse(argc, argv);
    if (!parsed.ok()) {
        err << PROGRAM << ": " << parsed.error << "\nTry '" << PROGRAM << " --help' for the options.\n";
        return BAD_USAGE;
    }
    // Only exceptions derived from std::exception become a message and FAILED here.
    try {
        return Run(parsed.options, scenes, out, err);
    } catch (const std::exception& e) {
        err << PROGRAM << ": stopped: " << e.what() << "\n";
        return FAILED;
    }
}

int App::Run(const CommandLine::Options& options, const SceneTable& scenes, std::ostream& out, std::ostream& err) {
    // Answered before any file, folder or display is touched; with both given, help wins over the
    // version.
    if (options.help) {
        out << CommandLine::HelpText(PROGRAM);
        return OK;
    }
    if (options.version) {
        out << PROGRAM << " " << VORLU_VERSION << "\n";
        return OK;
    }

    // Declared before the host because the backend's input callback keeps a reference to it; it
    // must outlive every frame.
    InputScript script;
    if (!options.inputFile.empty()) {
        std::string error;
        if (!InputScript::Load(options.inputFile, script, error)) {
            err << PROGRAM << ": " << error << "\n";
            return BAD_USAGE;
        }
    }
    std::error_code ec;
    // Only a folder the user named is checked; a missing default one does not stop the game.
    if (!options.assetsDir.empty() && !fs::is_directory(options.assetsDir, ec)) {
        err << PROGRAM << ": --assets: " << SafeText::QuotePath(options.assetsDir) << " is not a folder\n";
        return BAD_USAGE;
    }
    if (scenes.empty()) {
        err << PROGRAM << ": there is no scene to start\n";
        return FAILED;
    }

    // Where the game will write is checked before the first frame, not found out after the run.
    const std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    // CheckFolder answers with the reason a folder cannot be used, so an empty text means it can.
    if (const std::string why = OutputPath::CheckFolder(dataDir); !why.empty()) {
        err << PROGRAM << ": " << (options.dataDir.empty() ? "the data folder " : "--data-dir: ")
            << SafeText::QuotePath(dataDir) << " " << why << "\n";
        return BAD_USAGE;
    }
    // Held to the end of the run: two games on one folder would save over each other's changes.
    const PrefFolderLock::Result folderLock = PrefFolderLock::Acquire(dataDir);
    // Only a folder already in use ends the run; the process number is added when the lock knows
    // it.
    if (folderLock.inUse) {
        err << PROGRAM << ": " << (options.dataDir.empty() ? "the data folder " : "--data-dir: ")
            << SafeText::QuotePath(dataDir) << " is in use by another " << PROGRAM
            << (folderLock.holder > 0 ? " (process " + std::to_string(folderLock.holder) + ")" : "") << "\n";
        return BAD_USAGE;
    }
    // Without the option the text is empty, which skips the check; --trace below works the same
    // way.
    if (const std::string why = options.screenshot.empty() ? "" : OutputPath::CheckFile(options.screenshot);
        !why.empty()) {
        err << PROGRAM << ": --screenshot: " << SafeText::QuotePath(options.screenshot) << " " << why << "\n";
        return BAD_USAGE;
    }
    if (const std::string why = options.traceFile.empty() ? "" : OutputPath::CheckFile(options.traceFile);
        !why.empty()) {
        err << PROGRAM << ": --trace: " << SafeText::QuotePath(options.traceFile) << " " << why << "\n";
        return BAD_USAGE;
    }
    const std::string assetsDir = options.assetsDir.empty() ? DefaultAssetsDir() : options.assetsDir;
    bool headless = options.headless;
    std::optional<uint64_t> frames = options.frames;
    std::string screenshot = options.screenshot;

    SdlBackend::SetHints();
    SkipHopelessWayland();
    SdlWindow::Options windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.offscreen = headless;
    windowOptions.vsync = !headless;
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Create(windowOptions, error);
    // A window nobody can see is dropped and handled like one that failed to open, so both reach
    // the fallback below. The text is made first, while the driver can still be asked for its
    // name.
    if (window && !headless && !VisibleDisplay()) {
        error = InvisibleDriverText();
        window.reset();
    }
    // The user's own choices survive the fallback: with --frames 60 and no --screenshot it runs 60
    // frames, not 480, and writes last-frame.png in the data folder.
    if (!window && !headless) {
        headless = true;
        if (!frames) frames = FALLBACK_FRAMES;
        if (screenshot.empty()) screenshot = (fs::path(dataDir) / FALLBACK_SCREENSHOT).string();
        err << PROGRAM << ": no display could be opened (" << error << "); running " << *frames
            << " frames headless instead\n";
        // The fallback's own path has not been through the check above, so it is tested before any
        // frame runs.
        if (const std::string why = OutputPath::CheckFile(screenshot); !why.empty()) {
            err << PROGRAM << ": cannot write the last frame to " << SafeText::QuotePath(screenshot) << ": it " << why
                << "\n";
            return BAD_USAGE;
        }
        windowOptions.offscreen = true;
        windowOptions.vsync = false;
        window = SdlWindow::Create(windowOptions, error);
    }
    // Reached by a failed --headless start as well as by a failed fallback; the error is from the
    // latest attempt.
    if (!window) {
        err << PROGRAM << ": cannot draw, not even offscreen: " << error << "\n";
        return FAILED;
    }
    // The fallback has already set its count, so this applies to a run started with --headless.
    if (headless && !frames) frames = CommandLine::kDefaultHeadlessFrames;

    // A headless run is faster than real time, so it gets the silent device that follows the
    // frame clock instead of a sound card.
    std::unique_ptr<IAudioDevice> audio =
        headless ? std::make_unique<NullAudioDevice>() : OpenAlAudioDevice::CreateOrNull();
    // Null when a sound card, or no device at all, is in use. The device itself passes to the
    // backend, which the host owns, so the pointer is good as long as the host is.
    const auto* silentAudio = dynamic_cast<const NullAudioDevice*>(audio.get());
    auto backendOwner = std::make_unique<SdlBackend>(std::move(window), std::move(audio));
    // Taken before the owner is moved into the host: the move hands over the pointer, while the
    // object stays where it is.
    SdlBackend& backend = *backendOwner;
    backend.renderer().SetStatsOverlay(JGlobal::DISPLAY_FPS);
    Host host(std::move(backendOwner), std::make_unique<FilePrefStore>(dataDir));
    // The scene belongs to the host, which needs the backend first, so the backend learns of the
    // scene only now.
    backend.SetScene(&host.scene());
    if (!script.events().empty())
        backend.SetInputScript([&script](uint64_t frame, HostInput& input) { script.Apply(frame, input); });
    host.resources().SetAssetRoot(assetsDir);
    host.resources().SetClipDecoder(SndfileDecoder::AsClipDecoder());
    // Each frame counts as 1/60 s however long it took, so 180 frames are 3 s of game time on any
    // machine.
    if (headless) {
        host.SetFixedFrameTime(1.0f / 60.0f);
        host.SetPacing(false);
        // Nobody watches a headless run: only the frame the screenshot reads is drawn.
        host.SetDrawEveryFrame(false);
    }
    // Set before the scene starts, so that its first random numbers already follow the seed. Zero
    // is a seed like any other, since the test is for presence.
    if (options.seed) JTools::SetSeed(*options.seed);

    scenes.RegisterAll(host);
    if (!host.Start(scenes.first())) {
        err << PROGRAM << ": the scene \"" << scenes.first() << "\" cannot start\n";
        return FAILED;
    }
    std::unique_ptr<StateTrace> trace;
    if (!options.traceFile.empty()) {
        trace = StateTrace::Open(options.traceFile, options.tracePeriod.value_or(StateTrace::kDefaultPeriod),
                                 silentAudio, error);
        if (!trace) {
            err << PROGRAM << ": --trace: cannot write " << SafeText::QuotePath(options.traceFile) << ": " << error
                << "\n";
            // The scene is already running here, so the host is shut down before leaving.
            host.Shutdown();
            return FAILED;
        }
    }
    // Counts finished frames that were not suspended, and doubles as the zero-based frame number
    // given to the trace.
    uint64_t ran = 0;
    while (!frames || ran < *frames) {
        // With 180 frames this asks for drawing when ran is 179. If that frame turns out
        // suspended, ran stays and the next turn asks again.
        if (frames && ran + 1 == *frames && !screenshot.empty()) host.DrawNextFrame();
        // A false return ends the run, and that frame is neither traced nor counted.
        if (!host.RunFrame()) break;
        // A minimised window's frames do not count: nothing moved in them.
        if (host.suspended()) continue;
        if (trace) trace->AfterFrame(host, ran);
        ++ran;
    }

    int result = OK;
    // A failed trace sets the exit code but does not keep the screenshot from being written.
    if (trace && !trace->Finish(host, ran)) {
        err << PROGRAM << ": could not write the trace to " << SafeText::QuotePath(options.traceFile) << "\n";
        result = FAILED;
    }
    if (!screenshot.empty()) {
        // A run without a frame count, or one that quit early, never reached the DrawNextFrame
        // call in the loop.
        host.DrawLastFrame();
        std::string why = "nothing draws";
        // The preset reason is what gets printed when the backend has no renderer to ask.
        if (IRenderer* renderer = host.backend().Renderer(); renderer && renderer->SaveScreenshot(screenshot, &why)) {
            out << PROGRAM << ": last frame written to " << screenshot << "\n";
        } else {
            err << PROGRAM << ": could not write the last frame to " << screenshot << ": " << why << "\n";
            result = FAILED;
        }
    }
    host.Shutdown();
    return result;
}
