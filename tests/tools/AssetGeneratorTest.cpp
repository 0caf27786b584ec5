/*
 * Runs the asset generator as a shell command and checks three things: two runs give identical
 * bytes, a second run into the same place leaves its files untouched, and a bad table fails with
 * its file and line. The fixture hands each test an empty scratch path, which `Generate` fills and
 * `ReadAll` turns into a map for comparing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
const std::string kSource = VORLU_SOURCE_DIR;

// An unset PATH reads as an empty string, so the loop ends at once and the answer is false.
bool OnPath(const char* program) {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    std::string dir;
    while (std::getline(path, dir, ':'))
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// Runs the generator as the build does, writing everything into `out`.
void Generate(const fs::path& out) {
    const std::string gen = std::string("'") + VORLU_ASSETGEN + "'";
    const std::string tables = " --atlases '" + kSource + "/assets/atlases.txt' --layout '" + kSource +
                               "/assets/atlas_layout.txt'";
    // Speech is optional, so the tests also run on a machine without the synthesizer.
    const std::string speech = OnPath("espeak-ng") ? " --espeak espeak-ng" : "";
    // Nothing here creates `out`, so the generator has to. A failed ASSERT leaves only this
    // function; the calling test goes on.
    ASSERT_EQ(std::system((gen + " header" + tables + " --out '" + (out / "AtlasLayout.h").string() + "'").c_str()), 0);
    ASSERT_EQ(std::system((gen + " atlases" + tables + " --out '" + out.string() + "'").c_str()), 0);
    ASSERT_EQ(std::system((gen + " sounds --sounds '" + kSource + "/assets/sounds.txt' --out '" + out.string() + "'" +
                           speech)
                              .c_str()),
              0);
}

// Keys are paths relative to `root`, so trees under different directories can be matched by name.
std::map<std::string, std::string> ReadAll(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), root).string()] = bytes.str();
    }
    return files;
}

class AssetGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running in parallel out of each other's directory.
        root = fs::temp_directory_path() / ("vorlu-assetgen-" + std::to_string(getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(AssetGeneratorTest, TwoRunsGiveTheSameBytes) {
    Generate(root / "a");
    Generate(root / "b");
    const auto a = ReadAll(root / "a");
    const auto b = ReadAll(root / "b");
    // Without a lower bound, two empty trees would pass as equal.
    ASSERT_GT(a.size(), 60u);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between two runs";
    }
    EXPECT_FALSE(a.count(".speech.wav")) << "the speech scratch file is left behind";
}

// A run over unchanged tables rewrites nothing, so nothing that depends on the files is rebuilt.
TEST_F(AssetGeneratorTest, UnchangedOutputsKeepTheirTimeStamps) {
    Generate(root);
    std::map<std::string, fs::file_time_type> before;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) before[entry.path().string()] = entry.last_write_time();
    Generate(root);
    // A file that vanished in the second run makes `last_write_time` throw, which also fails the
    // test.
    for (const auto& [file, time] : before) EXPECT_EQ(fs::last_write_time(file), time) << file;
}

TEST_F(AssetGeneratorTest, ABrokenTableFailsTheRunWithItsLine) {
    // The shell redirects stderr into this directory, so it must exist before the command runs.
    fs::create_directories(root);
    {
        std::ofstream bad(root / "layout.txt");
        bad << "atlas Solo 16 16\nregion A 0 0 32 32 1 1 fill \"too big\"\n";
    }
    const std::string command = std::string("'") + VORLU_ASSETGEN + "' atlases --layout '" +
                                (root / "layout.txt").string() + "' --out '" + (root / "out").string() + "' 2> '" +
                                (root / "err.txt").string() + "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream err(root / "err.txt");
    std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("layout.txt:2: Solo.A: reaches beyond"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(root / "out" / "Atlas" / "Solo.png"));
}
}  // namespace
