/*
 * Feeds script text to InputScript and checks what comes out on two paths: the events that Apply
 * puts into a HostInput frame by frame, and the errors that Parse and Load give for bad text and
 * unreadable files. Playback follows the order of a running game, BeginFrame first and then Apply
 * with the frame number, because the expected key and touch phases depend on it. The playing test
 * and the loading test share one sample script, so a line added to it changes the event count in
 * both. The file tests work in a scratch folder that is made and removed around each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/InputScript.h"

namespace fs = std::filesystem;

namespace {

// The UTF-8 byte-order mark.
const std::string kBom = "\xef\xbb\xbf";

// Ten touches down in frame 1, as many as the host holds.
std::string TenFingersDown() {
    std::string text;
    for (int id = 0; id < HostInput::kMaxTouches; ++id) text += "1 touch down " + std::to_string(id) + " 5 5\n";
    return text;
}

// Ten events. The frames left out (1, 4, 7, 9 and 11) let the test look at what lasts, and what
// ends, when a frame has no event of its own.
const char* kScript = R"(# a tap, a drag and the pause keys
0 key P
0 key Up      # two keys in one frame
2 touch down 7 100 200
3 touch move 7 110.5 190
5 touch up 7 110.5 190
5 touch down 8 1 2
6 touch cancel 8 1 2
8 mouse 320 400 down
10 mouse 330 410 up
12 key Escape
)";

}  // namespace

TEST(InputScript, PlaysEventsInTheirFrames) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse(kScript, "test.txt", script, error)) << error;
    EXPECT_EQ(script.events().size(), 10u);

    HostInput input;
    // BeginFrame has to come first: it closes the previous frame, which is why P is no longer
    // "down" in frame 1 and the finger of frame 3 is Stationary in frame 4.
    const auto frame = [&](uint64_t n) {
        input.BeginFrame();
        script.Apply(n, input);
    };
    frame(0);
    EXPECT_TRUE(input.GetKeyDown(HostInput::Key::P));
    EXPECT_TRUE(input.GetKeyDown(HostInput::Key::UpArrow));
    frame(1);
    EXPECT_FALSE(input.GetKeyDown(HostInput::Key::P)) << "a key goes down once";
    EXPECT_EQ(input.touchCount(), 0);
    frame(2);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0) << "script ids are remapped like device ids";
    EXPECT_EQ(input.GetTouch(0).phase, HostInput::TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 200));
    frame(3);
    EXPECT_EQ(input.GetTouch(0).phase, HostInput::TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(110.5f, 190));
    frame(4);
    EXPECT_EQ(input.GetTouch(0).phase, HostInput::TouchPhase::Stationary);
    frame(5);
    // The lifted finger stays in the list for the frame it ends in, so it and the new one make
    // two. It still holds id 0, and script id 8 therefore becomes 1.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, HostInput::TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    frame(6);
    // The ended finger is gone now, and the cancelled one has moved up to index 0.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, HostInput::TouchPhase::Canceled);

    frame(7);
    EXPECT_FALSE(input.mouseButtonDown());
    frame(8);
    EXPECT_TRUE(input.mouseButtonDown());
    // The backend sets the real mouse first each frame; the script's mouse wins once it has one.
    input.BeginFrame();
    input.SetMouse(Vector2(0, 0), false);
    // Frame 9 has no mouse line, so Apply has to set the state of frame 8 again over the values
    // just written.
    script.Apply(9, input);
    EXPECT_TRUE(input.mouseButtonDown());
    EXPECT_EQ(input.mousePosition(), Vector2(320, 400));
    frame(10);
    EXPECT_FALSE(input.mouseButtonDown());
    EXPECT_EQ(input.mousePosition(), Vector2(330, 410));
    EXPECT_FALSE(script.finished());
    // A skipped frame does not lose its events.
    frame(20);
    // The Escape line belongs to frame 12, and frames 11 to 19 were not applied. Apply must
    // therefore play what is due up to its frame, not only what matches it exactly.
    EXPECT_TRUE(input.GetKeyDown(HostInput::Key::Escape));
    EXPECT_TRUE(script.finished());
}

TEST(InputScript, BadLinesAreReportedWithTheirLineNumber) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"key P", "s.txt:1: frame number expected, not \"key\""},
        {"\n\n-1 key P", "s.txt:3: frame number expected, not \"-1\""},
        {"+1 key P", "frame number expected"},
        {"99999999999999999999 key P", "frame number expected"},
        {"4", "s.txt:1: an event is missing"},
        {"4 key", "key needs one key name"},
        {"4 key Space", "unknown key \"Space\""},
        {"4 key p", "unknown key \"p\""},
        {"4 key P Up", "key needs one key name"},
        {"4 tap 1 2", "unknown event \"tap\""},
        {"4 touch down 1 2", "touch needs"},
        {"4 touch press 1 2 3", "unknown touch phase \"press\""},
        {"4 touch down one 2 3", "touch id must be a whole number"},
        {"4 touch down 1 2 nan", "touch position must be two numbers"},
        {"4 touch down 1 inf 3", "touch position"},
        {"4 touch down 1 1e99 3", "touch position"},
        {"4 touch move 1 2 3", "s.txt:1: touch 1 is not down"},
        {"1 touch down 1 2 3\n2 touch up 1 2 3\n3 touch up 1 2 3", "s.txt:3: touch 1 is not down"},
        {"1 touch down 1 2 3\n2 touch down 1 2 3", "s.txt:2: touch 1 is already down"},
        {"4 mouse 1 2", "mouse needs"},
        {"4 mouse 1 2 left", "mouse button must be down or up"},
        {"4 mouse x 2 down", "mouse position"},
        {"5 key P\n4 key P", "s.txt:2: frame 4 comes after frame 5"},
        {TenFingersDown() + "2 touch down 10 5 5", "s.txt:11: touch 10 would be the 11th finger in frame 2"},
        {TenFingersDown() + "2 touch up 3 5 5\n2 touch down 10 5 5", "s.txt:12: touch 10 would be the 11th"},
        // Bad input is quoted short, and nothing in it reaches a terminal as a control sequence.
        {"4 key \x1b[2J\x9b", "unknown key \"\\x1b[2J\\x9b\""},
        // Characters nobody sees are shown, and a byte-order mark is one only at the very start.
        {"4 key \xe2\x80\x8bP", "unknown key \"\\xe2\\x80\\x8bP\""},
        {"4 key P\xe2\x80\xae", "unknown key \"P\\xe2\\x80\\xae\""},
        {"1 key P\n" + kBom + "2 key P", "s.txt:2: frame number expected, not \"\\xef\\xbb\\xbf2\""},
        {kBom + kBom + "2 key P", "s.txt:1: frame number expected, not \"\\xef\\xbb\\xbf2\""},
        {"4 key " + std::string(5000000, 'A'), "unknown key \"" + std::string(40, 'A') + "\"... (5000000 bytes)"},
    };
    for (const Case& c : cases) {
        // Cut short because the last case is five million bytes long.
        SCOPED_TRACE(c.text.substr(0, 80));
        InputScript script;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "s.txt", script, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // The limit holds for the huge key name too, since only its first 40 characters and its
        // length are quoted.
        EXPECT_LT(error.size(), 160u);
        // Good lines before the bad one must not be kept either, as in "5 key P" followed by frame
        // 4.
        EXPECT_TRUE(script.events().empty());
    }
}

TEST(InputScript, CommentsBlankLinesAndWindowsLineEndsAreFine) {
    InputScript script;
    std::string error;
    // Tabs and repeated spaces separate fields like a single space, and the "\r" before a line end
    // is not part of the last field.
    ASSERT_TRUE(InputScript::Parse("# only a comment\r\n\r\n\t3\tkey  Up \r\n   # indented\n", "s", script, error))
        << error;
    ASSERT_EQ(script.events().size(), 1u);
    EXPECT_EQ(script.events()[0].frame, 3u);
    EXPECT_EQ(script.events()[0].key, HostInput::Key::UpArrow);
    // The script still holds the event from above, so this also shows that a successful Parse
    // replaces the old events.
    EXPECT_TRUE(InputScript::Parse("", "s", script, error));
    EXPECT_TRUE(script.events().empty());
}

// Editors on some systems start a UTF-8 file with a byte-order mark.
TEST(InputScript, AByteOrderMarkAtTheStartIsSkipped) {
    // The second text also ends without a newline, and its last line must still count.
    for (const std::string& text : {kBom + "10 key P\n", kBom + "# a comment\n10 key P"}) {
        SCOPED_TRACE(text);
        InputScript script;
        std::string error;
        ASSERT_TRUE(InputScript::Parse(text, "s", script, error)) << error;
        ASSERT_EQ(script.events().size(), 1u);
        EXPECT_EQ(script.events()[0].frame, 10u);
    }
    InputScript script;
    std::string error;
    // The mark adds no line: the bad text is the third line with or without it.
    EXPECT_FALSE(InputScript::Parse(kBom + "\n\nkey P", "s", script, error));
    EXPECT_NE(error.find("s:3: frame number expected"), std::string::npos) << "lines count as before: " << error;
}

TEST(InputScript, TenFingersMayBeDownAtOnceAndLiftedOnesMakeRoom) {
    InputScript script;
    std::string error;
    // Finger 3 lifts in frame 2 and finger 10 comes in frame 3. One frame later is enough, while
    // the same two events within frame 2 are refused above.
    EXPECT_TRUE(InputScript::Parse(TenFingersDown() + "2 touch up 3 5 5\n3 touch down 10 5 5\n", "s", script, error))
        << error;
    HostInput input;
    for (uint64_t frame = 0; frame < 4; ++frame) {
        input.BeginFrame();
        script.Apply(frame, input);
    }
    EXPECT_EQ(input.touchCount(), HostInput::kMaxTouches) << "the tenth finger down is not dropped";
}

namespace {
// What can stand at the path instead of a readable script; Make sets each one up, and Load must
// refuse it with its own reason.
enum class Hostile { Missing, Folder, Fifo, EndlessDevice, TooLarge, Unreadable };

// A scratch folder with one input file (or something else) in it.
class InputFileTest : public ::testing::Test {
protected:
    // The pid keeps test processes running at the same time apart. Removing the folder first
    // clears what a killed run with the same pid may have left.
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("vorlu-input-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Clears the path before building, so the kinds can follow one another in any order; for
    // Missing that is all there is to do. A link is removed itself, not the file it points to.
    std::string Make(Hostile kind) const {
        const fs::path p = m_dir / "input.txt";
        fs::remove_all(p);
        switch (kind) {
            case Hostile::Missing:
                break;
            case Hostile::Folder:
                fs::create_directories(p);
                break;
            case Hostile::Fifo:
                // Nobody opens the other end, so an ordinary blocking open for reading would hang
                // the test here.
                EXPECT_EQ(::mkfifo(p.c_str(), 0644), 0);
                break;
            case Hostile::EndlessDevice:
                // Reading this device never reaches an end, so Load has to refuse it by its type.
                return "/dev/zero";
            case Hostile::TooLarge:
                // One byte over the limit, and nothing but blank lines, which would parse: only
                // the size can be the reason for the refusal.
                std::ofstream(p, std::ios::binary) << std::string(InputScript::kMaxFileBytes + 1, '\n');
                break;
            case Hostile::Unreadable:
                // Root reads past any permission; this file fails to read for everyone.
                if (::geteuid() == 0) {
                    // Opening this one works, but reading from its start, where no memory is
                    // mapped, gives an input/output error. The expected message therefore depends
                    // on the user running the test.
                    fs::create_symlink("/proc/self/mem", p);
                } else {
                    std::ofstream(p) << "1 key P\n";
                    fs::permissions(p, fs::perms::none);
                }
                break;
        }
        return p.string();
    }

    fs::path m_dir;
};
}  // namespace

TEST_F(InputFileTest, LoadReadsAFileAndSaysWhyAnotherCannotBeRead) {
    {
        // The block closes the stream, so the text is written out before Load reads it.
        std::ofstream out(m_dir / "good.txt");
        out << kScript;
    }
    InputScript script;
    std::string error;
    EXPECT_TRUE(InputScript::Load((m_dir / "good.txt").string(), script, error)) << error;
    EXPECT_EQ(script.events().size(), 10u);

    struct Case {
        Hostile kind;
        const char* why;
    };
    const Case cases[] = {
        {Hostile::Missing, "does not exist"},
        {Hostile::Folder, "is a folder"},
        {Hostile::Fifo, "is a FIFO"},
        {Hostile::EndlessDevice, "is a device"},
        {Hostile::TooLarge, "more than the 16777216 allowed"},
        {Hostile::Unreadable,
         ::geteuid() == 0 ? "cannot be read: Input/output error" : "cannot be opened: Permission denied"},
    };
    // The script loaded above goes through all the cases, so a failed Load that cleared or changed
    // it would show in the event count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string path = Make(c.kind);
        EXPECT_FALSE(InputScript::Load(path, script, error));
        // A search from position 0 that must find the text at 0: the message has to begin with the
        // quoted path.
        EXPECT_EQ(error.rfind("the input file \"" + path + "\" ", 0), 0u) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_EQ(script.events().size(), 10u) << "the script is left as it was";
    }
}
