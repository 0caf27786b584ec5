#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AtlasLayout.h"
#include "platform_sdl/PngTestFiles.h"
#include "support/PngHeaderFile.h"

namespace fs = std::filesystem;

namespace {
// Runs of the game binary itself, over the built asset folder with one picture replaced and
// around its screenshot. In the sanitizer build the leak checker runs at the game's exit as it
// does for the tests, so a run that leaks fails there.
class GameBinaryPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("vorlu-pictures-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        if (m_mounted) ::umount2(Path("small").c_str(), MNT_DETACH);
        fs::remove_all(m_dir);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    struct Process {
        int exitCode = -1;
        std::string out;
        std::string err;
    };
    Process Run(const std::string& args) const {
        const std::string cmd = "env SDL_VIDEODRIVER=offscreen '" VORLU_BINARY_DIR "/vorlu' --headless --data-dir '" +
                                Path("data") + "' " + args + " >'" + Path("stdout.txt") + "' 2>'" +
                                Path("stderr.txt") + "'";
        const int status = std::system(cmd.c_str());
        Process p;
        p.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        p.out = ReadBytes(Path("stdout.txt"));
        p.err = ReadBytes(Path("stderr.txt"));
        return p;
    }

    fs::path m_dir;
    bool m_mounted = false;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

// The logo shows by the sixtieth frame, so its picture is decoded if it is going to be.
TEST_F(GameBinaryPicturesTest, EachBrokenPictureIsOneLineAboutItsStandInAndTheRunEndsCleanly) {
    const std::string assets = Path("assets");
    fs::copy(VORLU_BINARY_DIR "/assets", assets, fs::copy_options::recursive);
    const std::string logo = assets + "/" + Atlas::Logo::PATH;
    const std::string bytes = ReadBytes(logo);
    ASSERT_FALSE(bytes.empty()) << "the built asset folder has no " << Atlas::Logo::PATH;
    WritePngHeaderOnly(Path("large.png"), 16384, 16384);

    const std::string decoding = "[host] renderer: texture \"Atlas/Logo.png\" in the asset folder \"" + assets +
                                 "\" cannot be decoded: ";
    const std::string stand = "; a plain white stand-in is drawn instead";
    struct Case {
        const char* name;
        std::string bytes;
        std::string line;
    };
    const Case cases[] = {
        {"truncated", Damaged(bytes, Damage::Truncated), decoding + "the file ends early" + stand},
        {"flipped bits", Damaged(bytes, Damage::FlippedBits), decoding + "IDAT: CRC error" + stand},
        {"wrong size", ReadBytes(Path("large.png")),
         "[host] resources: texture \"Atlas/Logo.png\" is 16384 x 16384 pixels, not the " +
             std::to_string(Atlas::Logo::WIDTH) + " x " + std::to_string(Atlas::Logo::HEIGHT) +
             " its atlas is listed with, using a stand-in"},
        {"zero bytes", "", "[host] resources: texture \"Atlas/Logo.png\" is not a PNG file, using a stand-in"},
        {"not a PNG", "GIF89a, or so it says",
         "[host] resources: texture \"Atlas/Logo.png\" is not a PNG file, using a stand-in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(logo, c.bytes);
        const Process p = Run("--frames 60 --screenshot '" + Path("shot.png") + "' --assets '" + assets + "'");
        EXPECT_EQ(p.exitCode, 0) << p.err;
        EXPECT_NE(p.out.find("last frame written to"), std::string::npos) << p.out;
        // The game's lines only, each whole: nothing of a library's own, nothing glued together.
        EXPECT_EQ(Lines(p.err), std::vector<std::string>{c.line});
    }
}

// The README promises exit code 1 and the reason where the last frame cannot be written; a full
// disk shows itself only while writing, part of the file being written by then.
TEST_F(GameBinaryPicturesTest, AScreenshotOnAFullDiskIsAFailureWithTheReasonAndLeavesNoFile) {
    const std::string small = Path("small");
    fs::create_directories(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small filesystem can be mounted here (" << std::strerror(errno)
                     << "); PngFile's test writes to /dev/full instead";
    m_mounted = true;
    // Filled up, then a page let go, so that the screenshot's first bytes still fit.
    {
        std::ofstream filler(small + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && filler.write(block.data(), block.size()) && filler.flush(); ++i) {
        }
    }
    fs::resize_file(small + "/filler", fs::file_size(small + "/filler") - 4096);

    const std::string shot = small + "/shot.png";
    // The logo's frame, a picture of some 29 kB.
    const Process p = Run("--frames 60 --screenshot '" + shot + "'");
    EXPECT_EQ(p.exitCode, 1) << p.err;
    EXPECT_EQ(p.out.find("last frame written"), std::string::npos) << p.out;
    EXPECT_EQ(Lines(p.err), std::vector<std::string>{"vorlu: could not write the last frame to " + shot +
                                                     ": No space left on device"});
    EXPECT_FALSE(fs::exists(shot)) << "the part that was written is removed";
}
