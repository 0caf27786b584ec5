#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ReplayCheck.h"

namespace fs = std::filesystem;

// The replay guard: the game binary plays each input file of tests/app/replay headless, and its
// state trace and saved prefs.txt must match the recording beside the input, frame by frame.
namespace {

constexpr ReplayCheck::Replay kReplays[] = {
    // A fresh slot from the logo through the main menu, the carousel and the stage select into
    // stage 1-1: the tutorial's five pages, then drags along the strip and throws at the first
    // waves.
    {"logo-to-stage-1-1", 7, 1560, false},
    // Stage 1-12 from a save that has it unlocked: the moth's entry, dashes and shots while the
    // hero moves and throws, then the hero's fall and the stage-failed overlay.
    {"boss-1-12", 11, 1700, true},
    // The settings (both switches off, the status, another slot, sound on again), back to the
    // main menu, the information screen and back.
    {"title-side-screens", 3, 1000, false},
};

const ReplayCheck::Replay& Named(std::string_view name) {
    for (const ReplayCheck::Replay& r : kReplays)
        if (name == r.name) return r;
    throw std::invalid_argument("no replay " + std::string(name));
}

class WorkFolder {
public:
    explicit WorkFolder(const std::string& name)
        : m_dir(fs::temp_directory_path() / ("vorlu-replay-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    ~WorkFolder() { fs::remove_all(m_dir); }
    const fs::path& path() const { return m_dir; }

private:
    fs::path m_dir;
};

class Replays : public ::testing::TestWithParam<ReplayCheck::Replay> {};

}  // namespace

TEST_P(Replays, PlaysAsRecorded) {
    const ReplayCheck::Replay& replay = GetParam();
    WorkFolder work(replay.name);
    const ReplayCheck::Run run = ReplayCheck::Play(replay, ReplayCheck::File(replay, ".input.txt"), work.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_FALSE(run.trace.empty()) << run.output;
    if (ReplayCheck::Updating()) {
        ASSERT_TRUE(ReplayCheck::Save(replay, run)) << "cannot write the recording in " << ReplayCheck::Folder();
        std::cout << "replay " << replay.name << ": recorded in " << ReplayCheck::Folder() << "\n";
        return;
    }
    const std::string difference = ReplayCheck::Compare(replay.name, ReplayCheck::Load(replay), run);
    if (!difference.empty()) FAIL() << difference;
}

INSTANTIATE_TEST_SUITE_P(Replay, Replays, ::testing::ValuesIn(kReplays),
                         [](const ::testing::TestParamInfo<ReplayCheck::Replay>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// A planted one-frame change: the side-screen replay with its sound-switch press one frame late.
// The guard must fail, at the frame of the press, naming a field and the re-record command.
TEST(ReplayGuard, AnInputEventOneFrameLateFailsAtItsFrame) {
    if (ReplayCheck::Updating()) GTEST_SKIP() << "the recordings are being written";
    const ReplayCheck::Replay& replay = Named("title-side-screens");
    WorkFolder work("moved-event");
    std::string input = ReplayCheck::ReadFile(ReplayCheck::File(replay, ".input.txt"));
    const std::string press = "\n390 mouse 220 616 down\n";
    const size_t at = input.find(press);
    ASSERT_NE(at, std::string::npos) << "the input file no longer presses the sound switch at frame 390";
    input.replace(at, press.size(), "\n391 mouse 220 616 down\n");
    const fs::path moved = work.path() / "moved.input.txt";
    std::ofstream(moved) << input;

    const ReplayCheck::Run run = ReplayCheck::Play(replay, moved, work.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string difference = ReplayCheck::Compare(replay.name, ReplayCheck::Load(replay), run);
    EXPECT_NE(difference.find("replay title-side-screens: frame 390: field quads differs (recorded "),
              std::string::npos)
        << difference;
    EXPECT_NE(difference.find("; if this change is intended, re-record with: " + ReplayCheck::RerecordCommand()),
              std::string::npos)
        << difference;
}

// The comparison on a small recording: each change is named at its first difference, in the
// order samples, end line, prefs.txt.
TEST(ReplayCheckTest, NamesTheFirstDifference) {
    const std::string header = "# vorlu state trace 1, every 1 frames\n# frame scene rng score\n";
    const std::string samples = "0 Logo 07 -\n1 Logo 07 -\n2 Game 2a 0\n";
    const std::string end = "end frames=3 score=0 rng=2a\n";
    const std::string prefs = "8d8136e1 vorlu-prefs 1\n471bb535 i _bSoundOn 1\n2983a958 end 1\n";
    const ReplayCheck::Recording recorded{header + samples + end, prefs};

    struct Case {
        const char* what;
        std::string trace;
        std::string prefs;
        std::string expected;  // empty: no difference
    };
    const Case cases[] = {
        {"the same run", recorded.trace, prefs, ""},
        {"one value", header + "0 Logo 07 -\n1 Logo 08 -\n2 Game 2a 0\n" + end, prefs,
         "frame 1: field rng differs (recorded 07, now 08);"},
        {"two fields of one frame and a later one", header + "0 Logo 07 -\n1 Game 08 -\n2 Game 2b 0\n" + end, prefs,
         "frame 1: field scene differs (recorded Logo, now Game); also differ: rng;"},
        {"a sample missing", header + "0 Logo 07 -\n1 Logo 07 -\n" + end, prefs,
         "frame 2: field frame differs (recorded 2, now none: the run ended before it);"},
        {"a sample more", header + samples + "3 Game 2a 0\n" + end, prefs,
         "frame 3: field frame differs (recorded none: the recording ends before it, now 3);"},
        {"the period", "# vorlu state trace 1, every 2 frames\n# frame scene rng score\n0 Logo 07 -\n" + end, prefs,
         "the trace header: field header differs (recorded `# vorlu state trace 1, every 1 frames`, now `# vorlu "
         "state trace 1, every 2 frames`);"},
        {"the end", header + samples + "end frames=3 score=10 rng=2a\n", prefs,
         "end: field score differs (recorded 0, now 10);"},
        {"no end line", header + samples, prefs, "end: field frames differs (recorded 3, now none);"},
        {"a stored value", recorded.trace, "8d8136e1 vorlu-prefs 1\n1a2b3c4d i _bSoundOn 0\n2983a958 end 1\n",
         "prefs.txt: field _bSoundOn differs (recorded `i _bSoundOn 1`, now `i _bSoundOn 0`);"},
        {"no prefs.txt", recorded.trace, "",
         "prefs.txt: field vorlu-prefs differs (recorded `vorlu-prefs 1`, now none);"},
    };
    for (const Case& c : cases) {
        ReplayCheck::Run now;
        now.exitCode = 0;
        now.trace = c.trace;
        now.prefs = c.prefs;
        const std::string message = ReplayCheck::Compare("fixture", recorded, now);
        if (c.expected.empty()) {
            EXPECT_EQ(message, "") << c.what;
            continue;
        }
        EXPECT_EQ(message, "replay fixture: " + c.expected + " if this change is intended, re-record with: " +
                               ReplayCheck::RerecordCommand())
            << c.what;
    }
}
