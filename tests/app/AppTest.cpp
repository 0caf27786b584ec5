/*
 * Tests the game's entry point from two sides. Some tests call App::Main inside the test process
 * with a small scene table; the scene notes what it saw in a record that the test owns, and the
 * exit code, captured streams and written files are checked afterwards. Others start the built
 * binary through the shell and read back its output, which also covers the environment, the
 * display fallback and a second process. Both kinds work in a scratch folder that is made before a
 * test and removed after it. The scene builders hold references to the test's locals, so those
 * must outlive the run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/App.h"
#include "app/SceneTable.h"
#include "app/StateTrace.h"
#include "framework/JTools.h"
#include "platform/FilePrefStore.h"
#include "platform/Host.h"
#include "platform/HostSceneComponent.h"
#include "platform/PrefFolderLock.h"
#include "platform_sdl/ReferencePicture.h"

namespace fs = std::filesystem;

namespace {

// What the test scene saw of the run.
struct Record {
    int starts = 0;
    // Doubles as the zero-based index of the running frame, because OnFrame raises it last.
    int frames = 0;
    int ends = 0;
    // Frame indices at which P went down, so {2} means the third OnFrame call.
    std::vector<int> pFrames;
    std::vector<int> touchFrames;
    Vector2 firstTouch;
    int screenWidth = 0;
    int screenHeight = 0;
    float deltaTime = 0.0f;
    // Stays at -1 when the scene is not started.
    float firstRandom = -1.0f;
};

// The host gets this scene through a unique_ptr, so the results go into a Record outside it that
// the test can still read once App::Main has returned.
class RecordingScene : public HostSceneComponent {
public:
    explicit RecordingScene(Record& r) : m_r(r) {}
    void OnSceneStart() override {
        ++m_r.starts;
        // One draw before this scene's first frame is enough to compare seeds: it takes the
        // generator's next value at a fixed point of the run.
        m_r.firstRandom = JTools::UnitRand();
    }
    void OnFrame(const HostFrame&) override {
        Host& host = Host::Current();
        const HostInput& in = host.input();
        if (in.GetKeyDown(HostInput::Key::P)) m_r.pFrames.push_back(m_r.frames);
        if (in.touchCount() > 0 && in.GetTouch(0).phase == HostInput::TouchPhase::Began) {
            // Has to come before the push_back below: an empty touchFrames is what marks the first
            // touch.
            if (m_r.touchFrames.empty()) m_r.firstTouch = in.GetTouch(0).position;
            m_r.touchFrames.push_back(m_r.frames);
        }
        m_r.screenWidth = host.screen().width;
        m_r.screenHeight = host.screen().height;
        m_r.deltaTime = host.time().deltaTime();
        // Raised after the checks above, so an event in the first frame is noted as 0. After six
        // frames the count is 6, while the last index noted could be 5.
        ++m_r.frames;
    }
    void OnSceneEnd() override {
        ++m_r.ends;
        // Written at the last callback the scene gets, so the value reaches the disk only if
        // preferences are committed after the scene has ended.
        Host::Current().Prefs().SetInt("Test_Frames", m_r.frames);
    }

private:
    // Not owned: the record must live longer than the scene.
    Record& m_r;
};

// The builder captures r by reference, so r must outlive the table and the runs made with it. A
// scene built later writes into the same record, so the counts of several runs with one record add
// up.
SceneTable TableFor(Record& r) {
    SceneTable table;
    table.Add("Recording", [&r](Host& host) {
        host.CreateMainCamera();
        return std::make_unique<RecordingScene>(r);
    });
    return table;
}

// The scratch folder's name holds the test's name and the process id, so tests running at the same
// time in different processes do not share files.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("vorlu-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()));
        // A run that was killed skips TearDown, and its process id can come round again; what it
        // left must not be taken for this test's output.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream out(m_dir / name, std::ios::binary);
        out << text;
    }
    // A file that cannot be opened gives an empty string, so a missing output shows up as a failed
    // comparison in the caller.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // rfind with position 0 tests the start of the text only. The eight bytes of the PNG signature
    // are compared; the picture itself is not decoded.
    static bool IsPng(const std::string& path) { return ReadFile(path).rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

    // Calls the entry point as a shell would, with the program name in front. Both streams are
    // emptied first, so after the call they hold the text of this run alone, also when a test
    // calls Main in a loop.
    int Main(std::vector<std::string> args, const SceneTable& scenes) {
        args.insert(args.begin(), "vorlu");
        std::vector<const char*> argv;
        // The pointers lead into the strings of args, so they are taken after the insert, which
        // moves those strings. args lives until the call returns.
        for (const std::string& a : args) argv.push_back(a.c_str());
        out.str({});
        err.str({});
        return App::Main(static_cast<int>(argv.size()), argv.data(), scenes, out, err);
    }

    // Runs the game binary; its output goes to files.
    struct Process {
        // -1 matches none of the exit codes the tests expect, so a process that did not end
        // normally cannot pass.
        int exitCode = -1;
        std::string out;
        std::string err;
    };
    // env is handed to the env command, so it can hold options such as -u DISPLAY as well as
    // assignments; an empty one leaves the environment as it is. Both parameters are read by the
    // shell, so callers put paths in single quotes. The call waits for the game to end, and a
    // later call overwrites the output files of an earlier one.
    Process RunBinary(const std::string& env, const std::string& args) const {
        const std::string outFile = Path("stdout.txt"), errFile = Path("stderr.txt");
        // In the sanitizer build the leak checker runs at the game's exit as it is set for the
        // tests: a clean run must exit 0 there too.
        const std::string cmd = "env " + env + " '" VORLU_BINARY_DIR "/vorlu' " + args +
                                " >'" + outFile + "' 2>'" + errFile + "'";
        const int status = std::system(cmd.c_str());
        Process p;
        // std::system returns a wait status, not the exit code, which has to be taken out with the
        // macros.
        p.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        p.out = ReadFile(outFile);
        p.err = ReadFile(errFile);
        return p;
    }

    fs::path m_dir;
    // What the latest Main call wrote; RunBinary does not touch these two.
    std::ostringstream out;
    std::ostringstream err;
};

// Counts lines, not occurrences: a line that holds the text twice adds one.
int CountLines(const std::string& text, const std::string& containing) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(containing) != std::string::npos) ++n;
    return n;
}

}  // namespace

// Frame numbers in the input file start at 0, like Record's: "2 key P" is seen in the third
// OnFrame call, while frames is still 2.
TEST_F(AppTest, HeadlessRunPlaysTheFirstSceneForNFramesWithScriptedInput) {
    WriteFile("input.txt", "# press pause, then touch\n2 key P\n4 touch down 3 10 20\n5 touch up 3 10 20\n");
    Record r;
    const int code = Main({"--headless", "--frames", "6", "--size", "320x480", "--data-dir", Path("data"),
                           "--screenshot", Path("shots/last.png"), "--input", Path("input.txt")},
                          TableFor(r));
    ASSERT_EQ(code, App::OK) << err.str();
    EXPECT_EQ(r.starts, 1);
    EXPECT_EQ(r.frames, 6);
    EXPECT_EQ(r.ends, 1);
    // The single entry also shows that the key goes down in one frame and is not reported again in
    // the following ones.
    EXPECT_EQ(r.pFrames, std::vector<int>{2});
    EXPECT_EQ(r.touchFrames, std::vector<int>{4});
    EXPECT_EQ(r.firstTouch, Vector2(10, 20));
    EXPECT_EQ(r.screenWidth, 320);
    EXPECT_EQ(r.screenHeight, 480);
    // Headless time moves by a fixed sixtieth of a second per frame, however long the frame really
    // took.
    EXPECT_FLOAT_EQ(r.deltaTime, 1.0f / 60.0f);

    // The test does not make the shots folder, so the run has to.
    EXPECT_TRUE(IsPng(Path("shots/last.png")));
    EXPECT_NE(out.str().find("last frame written to " + Path("shots/last.png")), std::string::npos) << out.str();
    // The save made in the end step was committed at shutdown.
    EXPECT_EQ(FilePrefStore(Path("data")).GetInt("Test_Frames"), 6);
}

// The runs follow one another in a single process. The second one with seed 42 therefore repeats
// the first draw only if the seed resets the generator that the first run has moved on.
TEST_F(AppTest, SeedMakesRunsRepeatable) {
    float draws[3];
    const char* seeds[] = {"42", "42", "43"};
    for (int i = 0; i < 3; ++i) {
        Record r;
        ASSERT_EQ(Main({"--headless", "--frames", "1", "--seed", seeds[i], "--data-dir", Path("data")}, TableFor(r)),
                  App::OK)
            << err.str();
        draws[i] = r.firstRandom;
    }
    // Compared exactly, without a tolerance: the same seed has to give the same bits.
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_NE(draws[0], draws[2]);
}

// The replay tests' trace: the header, a sample after every Nth frame counted as the input file
// counts them, and the end line; a scene of no game's own has a state of -1 and no game fields.
TEST_F(AppTest, TraceSamplesEveryNthFrameAndEndsWithTheFinalState) {
    // Seven frames have the indices 0 to 6, so a period of 3 samples 0, 3 and 6.
    Record r;
    ASSERT_EQ(Main({"--headless", "--frames", "7", "--seed", "5", "--data-dir", Path("data"), "--trace",
                    Path("out/trace.txt"), "--trace-every", "3"},
                   TableFor(r)),
              App::OK)
        << err.str();
    const std::string trace = ReadFile(Path("out/trace.txt"));
    std::istringstream lines(trace);
    std::vector<std::string> frames;
    std::string line, header, columns, end;
    // The header and the column names are taken off first, so the loop below meets just the
    // samples and the end line.
    std::getline(lines, header);
    std::getline(lines, columns);
    while (std::getline(lines, line)) {
        // The end line is told apart by its first word. Of a sample, the part before the first
        // space is kept, which is its frame number.
        if (line.rfind("end ", 0) == 0) end = line;
        else frames.push_back(line.substr(0, line.find(' ')));
        // Frame 3 stands for the samples: frame number, scene name, then the state.
        if (line.rfind("3 ", 0) == 0) {
            EXPECT_EQ(line.rfind("3 Recording -1 ", 0), 0u) << line;
        }
    }
    EXPECT_EQ(header, std::string(StateTrace::HEADER) + ", every 3 frames");
    EXPECT_EQ(columns, std::string("# ") + StateTrace::COLUMNS);
    EXPECT_EQ(frames, (std::vector<std::string>{"0", "3", "6"}));
    char rng[32];
    // The generator's state survives App::Main, so it can be read here and compared with the one
    // in the end line. That holds as long as nothing draws a random number in between. It is
    // written as 16 hex digits with leading zeros.
    std::snprintf(rng, sizeof rng, "%016llx", static_cast<unsigned long long>(JTools::GetRandomState()));
    // frames=7 is a count, whereas the last sample's 6 is an index.
    EXPECT_EQ(end, std::string("end frames=7 score=- heroX=- heroY=- rng=") + rng);
}

TEST_F(AppTest, UsageProblemsExitWithCodeTwoAndSayWhy) {
    WriteFile("bad.txt", "1 key P\n2 tap 3 4\n");
    // Opening a FIFO for reading waits for a writer, and there is none here: the game must look at
    // the kind of file before it opens it, or this test would hang. /dev/zero below is similar, as
    // reading it does not come to an end.
    ASSERT_EQ(::mkfifo(Path("fifo.txt").c_str(), 0644), 0);
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string expectedErr;
        std::string expectedOut;
    };
    const Case cases[] = {
        {{"--frames", "x"}, 2, "vorlu: --frames needs a whole number", ""},
        {{"--nope"}, 2, "Try 'vorlu --help'", ""},
        {{"--input", Path("missing.txt")}, 2, "the input file \"" + Path("missing.txt") + "\" does not exist", ""},
        {{"--input", Path("bad.txt")}, 2, Path("bad.txt") + ":2: unknown event \"tap\"", ""},
        {{"--input", m_dir.string()}, 2, "the input file \"" + m_dir.string() + "\" is a folder", ""},
        {{"--input", Path("fifo.txt")}, 2, "the input file \"" + Path("fifo.txt") + "\" is a FIFO", ""},
        {{"--input", "/dev/zero"}, 2, "the input file \"/dev/zero\" is a device", ""},
        {{"--assets", Path("no-such-folder")}, 2, "is not a folder", ""},
        {{"--help"}, 0, "", "--data-dir DIR"},
        {{"--version"}, 0, "", "vorlu " VORLU_VERSION},
    };
    // Shared by the cases on purpose: starts must still be 0 after the last of them.
    Record r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(Main(c.args, TableFor(r)), c.code);
        // An empty expected text is found in any string, so this check and the next say nothing
        // for a case that leaves the field empty.
        EXPECT_NE(err.str().find(c.expectedErr), std::string::npos) << err.str();
        EXPECT_NE(out.str().find(c.expectedOut), std::string::npos) << out.str();
        // Makes up for that on the error side: where no message is expected, the stream must be
        // empty.
        if (c.expectedErr.empty()) {
            EXPECT_TRUE(err.str().empty()) << err.str();
        }
    }
    EXPECT_EQ(r.starts, 0) << "nothing starts after a usage problem";
    // The arguments are fine here but the table has no scene, which is a failure of the run and
    // not a usage problem.
    EXPECT_EQ(Main({"--headless"}, SceneTable()), App::FAILED);
}

TEST_F(AppTest, SceneTableKeepsOrderAndRefusesDuplicates) {
    Record r;
    SceneTable table = TableFor(r);
    // Copied out of a temporary table that is gone after this statement; the record its lambda
    // refers to lives until the test ends.
    const Host::SceneBuilder builder = TableFor(r).entries().front().builder;
    EXPECT_FALSE(table.Add("Recording", builder));
    EXPECT_FALSE(table.Add("", builder));
    EXPECT_FALSE(table.Add("Empty", nullptr));
    EXPECT_TRUE(table.Add("Second", builder));
    EXPECT_EQ(table.first(), "Recording");
    // A refused Add leaves the table as it was: of the five attempts, the ones for "Recording" and
    // "Second" count.
    ASSERT_EQ(table.entries().size(), 2u);
    EXPECT_EQ(SceneTable::Game().first(), "Logo") << "the run starts with the logo";
}

TEST_F(AppTest, GameBinaryRunsHeadlessAndListsItsOptions) {
    const Process help = RunBinary("", "--help");
    EXPECT_EQ(help.exitCode, 0);
    // Written by hand, so a new option is checked here once it is added to the list.
    for (const char* option : {"--headless", "--frames", "--screenshot", "--input", "--size", "--seed", "--data-dir",
                               "--assets", "--trace", "--trace-every", "--help", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    const Process run = RunBinary("SDL_VIDEODRIVER=offscreen", "--headless --frames 5 --data-dir '" + Path("data") +
                                                                   "' --screenshot '" + Path("run.png") + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(IsPng(Path("run.png")));

    const Process bad = RunBinary("", "--frames 0");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--frames needs a whole number of at least 1"), std::string::npos) << bad.err;
}

// Started without --headless and without --frames, so the game has to notice the lack of a display
// and also has to end by itself.
TEST_F(AppTest, WithoutADisplayTheGameSaysSoOnceAndWritesItsLastFrame) {
    const Process p = RunBinary("SDL_VIDEODRIVER=offscreen", "--data-dir '" + Path("data") + "'");
    EXPECT_EQ(p.exitCode, 0) << p.err;
    // The game's own messages start with "vorlu:", so other lines on the error stream do not
    // disturb the count.
    EXPECT_EQ(CountLines(p.err, "vorlu:"), 1) << p.err;
    // The offscreen driver is no display: the environment asked for it, not the game.
    EXPECT_NE(p.err.find("no display could be opened (SDL_VIDEODRIVER=\"offscreen\" shows no window)"),
              std::string::npos)
        << p.err;
    const std::string png = (fs::path(Path("data")) / App::FALLBACK_SCREENSHOT).string();
    EXPECT_NE(p.out.find(png), std::string::npos) << p.out;
    EXPECT_TRUE(IsPng(png));
}

// Someone trying the game where there is no display should see the game, not only the logo.
TEST_F(AppTest, TheNoDisplayFallbackRunsUntilTheTitlesMainMenuIsUp) {
    // The x11 driver without DISPLAY has nothing to connect to, so this reaches the fallback
    // through a driver that fails, unlike the offscreen one in the test above.
    const Process p = RunBinary("-u DISPLAY SDL_VIDEODRIVER=x11", "--data-dir '" + Path("data") + "'");
    EXPECT_EQ(p.exitCode, 0) << p.err;
    Frame shot, menu;
    ASSERT_TRUE(LoadPng((fs::path(Path("data")) / App::FALLBACK_SCREENSHOT).string(), shot)) << p.out << p.err;
    ASSERT_TRUE(LoadPng(VORLU_SOURCE_DIR "/tests/platform_sdl/reference/title_main_menu.png", menu));
    // The loops below index both pictures with shot's size, so unequal sizes must stop the test
    // here.
    ASSERT_EQ(shot.width, menu.width);
    ASSERT_EQ(shot.height, menu.height);
    // Below the title and its lights, which sway, the main menu stands still: the face and the
    // Settings, Play and Info buttons.
    int bad = 0;
    // The rows above 400 are left out because the moving parts are there. Differing pixels are
    // counted, so a mismatch gives one message and not thousands.
    for (int y = 400; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (!Near(shot.At(x, y), menu.At(x, y), 8)) ++bad;
    EXPECT_EQ(bad, 0) << "the last frame is not the main menu: " << p.err;
}

// Many CI machines set SDL_VIDEODRIVER, and a desktop driver without its display fails; the
// game's own offscreen drawing must work whatever it says.
TEST_F(AppTest, HeadlessAndTheNoDisplayFallbackWorkWhateverTheEnvironmentAsksFor) {
    struct Case {
        const char* env;
        bool headless;
    };
    const Case cases[] = {
        {"SDL_VIDEODRIVER=dummy", true},
        {"SDL_VIDEODRIVER=dummy", false},
        {"-u DISPLAY SDL_VIDEODRIVER=x11", true},
        {"-u DISPLAY SDL_VIDEODRIVER=x11", false},
        {"-u WAYLAND_DISPLAY SDL_VIDEODRIVER=wayland", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.env) + (c.headless ? " --headless" : ""));
        // Several cases write the same file names. Without this, a picture left by an earlier case
        // could pass for this one's.
        fs::remove_all(Path("data"));
        const std::string png =
            c.headless ? Path("run.png") : (fs::path(Path("data")) / App::FALLBACK_SCREENSHOT).string();
        // run.png lies outside the data folder and needs its own removal. The fallback's picture
        // went with the folder, and removing a missing file is no error.
        fs::remove(png);
        const Process p = RunBinary(c.env, std::string(c.headless ? "--headless --screenshot '" + png + "' " : "") +
                                               "--frames 3 --data-dir '" + Path("data") + "'");
        EXPECT_EQ(p.exitCode, 0) << p.err;
        EXPECT_TRUE(IsPng(png));
        EXPECT_NE(p.out.find("last frame written to " + png), std::string::npos) << p.out;
        // With --headless no display was asked for, so its absence is not worth a message; without
        // it the game says so once.
        EXPECT_EQ(CountLines(p.err, "vorlu:"), c.headless ? 0 : 1) << p.err;
        if (!c.headless) {
            EXPECT_NE(p.err.find("no display could be opened"), std::string::npos) << p.err;
        }
    }
}

namespace {
// A folder nothing can be made in, whoever runs the test (root writes past permission bits).
std::string FolderNothingCanBeMadeIn(const fs::path& scratch) {
    // sysfs takes no new files even from root. The cases below expect "Permission denied" from
    // either folder.
    if (::geteuid() == 0) return "/sys";
    const fs::path p = scratch / "read-only";
    fs::create_directories(p);
    // The folder stays empty, so TearDown can still remove it: that takes write permission on its
    // parent, not on the folder itself.
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_exec);
    return p.string();
}
}  // namespace

TEST_F(AppTest, UnwritableOutputPathsStopTheGameBeforeAnyFrameWithTheReason) {
    // A file where a folder is needed, and below it a folder where a file is needed.
    WriteFile("file.txt", "a file");
    fs::create_directories(Path("shots"));
    const std::string readOnly = FolderNothingCanBeMadeIn(m_dir);
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    const Case cases[] = {
        {{"--data-dir", Path("file.txt")}, "--data-dir: \"" + Path("file.txt") + "\" is not a folder"},
        {{"--data-dir", Path("file.txt/save")},
         "--data-dir: \"" + Path("file.txt/save") + "\" cannot be made: Not a directory"},
        {{"--data-dir", readOnly}, "--data-dir: \"" + readOnly + "\" cannot be written: Permission denied"},
        {{"--screenshot", Path("shots")}, "--screenshot: \"" + Path("shots") + "\" is a folder"},
        {{"--screenshot", Path("file.txt/last.png")},
         "--screenshot: \"" + Path("file.txt/last.png") + "\" has a file, not a folder, in its path"},
        {{"--screenshot", readOnly + "/last.png"},
         "--screenshot: \"" + readOnly + "/last.png\" is in the folder \"" + readOnly +
             "\", which cannot be written: Permission denied"},
        {{"--trace", Path("shots")}, "--trace: \"" + Path("shots") + "\" is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Record r;
        std::vector<std::string> args = {"--headless", "--frames", "2", "--data-dir", Path("data")};
        // Index 3 is the default --data-dir, after --headless, --frames and 2. It is cut off
        // together with its value, since an option given twice is refused with another message
        // than the one under test.
        if (c.args[0] == "--data-dir") args.erase(args.begin() + 3, args.end());
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Main(args, TableFor(r)), App::BAD_USAGE);
        // Compared whole: the reason is the one line printed.
        EXPECT_EQ(err.str(), "vorlu: " + c.expected + "\n");
        EXPECT_EQ(r.starts, 0) << "no frame runs";
    }

    // The fallback's picture goes into the data folder, where something else is in the way.
    fs::create_directories(fs::path(Path("data")) / App::FALLBACK_SCREENSHOT);
    Record r;
    // With neither --headless nor --screenshot the picture in question is the fallback's own. The
    // folder just made at its path has to be noticed before the scene starts, not when the picture
    // is due.
    EXPECT_EQ(Main({"--data-dir", Path("data")}, TableFor(r)), App::BAD_USAGE);
    const std::string png = (fs::path(Path("data")) / App::FALLBACK_SCREENSHOT).string();
    EXPECT_NE(err.str().find("vorlu: cannot write the last frame to \"" + png + "\": it is a folder\n"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(r.starts, 0);
}

namespace {
// Asks at every frame and at the end whether a second game could lock the data folder.
class LockProbeScene : public HostSceneComponent {
public:
    LockProbeScene(std::string folder, std::vector<bool>& inUse) : m_folder(std::move(folder)), m_inUse(inUse) {}
    void OnSceneStart() override {}
    // The result is a temporary, so a lock the probe did get would be given back at the end of the
    // statement. The probe runs in the game's own process, so the lock has to count as taken there
    // as well.
    void OnFrame(const HostFrame&) override { m_inUse.push_back(PrefFolderLock::Acquire(m_folder).inUse); }
    void OnSceneEnd() override { m_inUse.push_back(PrefFolderLock::Acquire(m_folder).inUse); }

private:
    std::string m_folder;
    // The test's vector, which outlives the scene.
    std::vector<bool>& m_inUse;
};
}  // namespace

TEST_F(AppTest, DataFolderIsLockedForTheWholeRun) {
    std::vector<bool> inUse;
    SceneTable table;
    table.Add("Probe", [&](Host& host) {
        host.CreateMainCamera();
        return std::make_unique<LockProbeScene>(Path("data"), inUse);
    });
    ASSERT_EQ(Main({"--headless", "--frames", "3", "--data-dir", Path("data")}, table), App::OK) << err.str();
    // Three frames and the end step make four answers.
    EXPECT_EQ(inUse, (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(PrefFolderLock::Acquire(Path("data")).lock) << "the lock ends with the run";
}

TEST_F(AppTest, SecondGameOnADataFolderSaysWhoHoldsItAndExitsBeforeItsFirstFrame) {
    const std::string data = Path("data");
    fs::create_directories(data);
    {
        // The test itself plays the first game. The lock lasts as long as held does, so the inner
        // block ends it before the last run below.
        const PrefFolderLock::Result held = PrefFolderLock::Acquire(data);
        ASSERT_TRUE(held.lock);
        const Process p = RunBinary("SDL_VIDEODRIVER=offscreen", "--headless --frames 5 --data-dir '" + data +
                                                                     "' --screenshot '" + Path("run.png") + "'");
        EXPECT_EQ(p.exitCode, 2);
        // The process named is this test's, as the holder of the lock.
        EXPECT_EQ(p.err, "vorlu: --data-dir: \"" + data + "\" is in use by another vorlu (process " +
                             std::to_string(::getpid()) + ")\n");
        EXPECT_EQ(p.out, "");
        EXPECT_FALSE(fs::exists(Path("run.png"))) << "no frame was played";
        // The refused game must not have put its own process id into the holder's file.
        EXPECT_EQ(ReadFile((fs::path(data) / PrefFolderLock::kFileName).string()), std::to_string(::getpid()) + "\n");
    }
    // The lock file of a game that is gone blocks nobody.
    const Process p = RunBinary("SDL_VIDEODRIVER=offscreen", "--headless --frames 5 --data-dir '" + data + "'");
    EXPECT_EQ(p.exitCode, 0) << p.err;
}
