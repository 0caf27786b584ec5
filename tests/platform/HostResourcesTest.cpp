/*
 * Loads textures and clips from a temporary folder filled with good, missing, oversized and odd
 * files. A texture that cannot be used still yields an object of the requested size, marked
 * standIn, with one log line giving the reason, while a clip without a usable file yields null.
 * The clip decoder is replaced by a lambda that notes the paths it gets, so the test can tell
 * which files were let through.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/HostAudioClip.h"
#include "platform/HostLog.h"
#include "platform/HostResources.h"
#include "platform/HostTexture.h"
#include "support/PngHeaderFile.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {
// An asset folder of hostile and missing files, read without a renderer.
class HostResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder; the
        // removal below clears what an earlier process with the same id may have left.
        m_root = fs::temp_directory_path() / ("vorlu-assets-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Atlas");
        fs::create_directories(m_root / "Sound");
    }
    void TearDown() override {
        fs::remove_all(m_root);
    }
    std::string Path(const std::string& relative) const { return (m_root / relative).string(); }

    fs::path m_root;
    HostLogCapture m_log;
};
}  // namespace

TEST_F(HostResourcesTest, TexturesThatCannotBeUsedAreStandInsWithTheReasonLoggedOnce) {
    WritePngHeaderOnly(Path("Atlas/Good.png"), 64, 32);
    WritePngHeaderOnly(Path("Atlas/Huge.png"), 20000, 20000);
    // A header that would take a gigabyte to decode, and a size the atlas layout would cut wrongly.
    WritePngHeaderOnly(Path("Atlas/Large.png"), 16384, 16384);
    WritePngHeaderOnly(Path("Atlas/Other.png"), 8, 16);
    // A plain open of a FIFO for reading waits until something opens it for writing, and nothing
    // here does. The file's type has to be checked before it is opened, or the test would hang.
    ASSERT_EQ(::mkfifo(Path("Atlas/Fifo.png").c_str(), 0644), 0);
    fs::create_directories(Path("Atlas/Folder.png"));
    HostResources resources(m_root.string());

    const auto good = resources.LoadTexture("Atlas/Good.png", 64, 32);
    EXPECT_FALSE(good->standIn);
    EXPECT_EQ(good->width, 64);
    EXPECT_EQ(good->height, 32);
    EXPECT_TRUE(m_log.Lines().empty());

    struct Case {
        const char* path;
        std::string line;
    };
    // The order matters: the first missing texture's line also names the asset folder, the later
    // one's does not. Large.png sits exactly at the 16384 limit, so what is reported is its
    // mismatch with 16 x 8.
    const Case cases[] = {
        {"Atlas/Missing.png", "[host] resources: missing texture \"Atlas/Missing.png\" in the asset folder \"" +
                                  m_root.string() + "\", using a stand-in"},
        {"Atlas/AlsoMissing.png", "[host] resources: missing texture \"Atlas/AlsoMissing.png\", using a stand-in"},
        {"Atlas/Huge.png",
         "[host] resources: texture \"Atlas/Huge.png\" declares 20000 x 20000 pixels, more than the 16384"},
        {"Atlas/Fifo.png",
         "[host] resources: texture \"Atlas/Fifo.png\" is a FIFO, not a regular file, using a stand-in"},
        {"Atlas/Folder.png", "[host] resources: texture \"Atlas/Folder.png\" is a folder, using a stand-in"},
        {"Atlas/Large.png",
         "[host] resources: texture \"Atlas/Large.png\" is 16384 x 16384 pixels, not the 16 x 8 its "
         "atlas is listed with, using a stand-in"},
        {"Atlas/Other.png",
         "[host] resources: texture \"Atlas/Other.png\" is 8 x 16 pixels, not the 16 x 8 its atlas "
         "is listed with, using a stand-in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        m_log.Clear();
        for (int twice = 0; twice < 2; ++twice) {
            const auto tex = resources.LoadTexture(c.path, 16, 8);
            EXPECT_TRUE(tex->standIn);
            EXPECT_EQ(tex->width, 16);
            EXPECT_EQ(tex->height, 8);
        }
        ASSERT_EQ(m_log.Lines().size(), 1u);
        // Searching backwards from position 0 can only match at the start, so this compares a
        // prefix and leaves the rest of the line open.
        EXPECT_EQ(m_log.Lines()[0].rfind(c.line, 0), 0u) << m_log.Lines()[0];
    }
}

TEST_F(HostResourcesTest, SoundFilesThatAreNoRegularFilesNeverReachTheDecoder) {
    ASSERT_EQ(::mkfifo(Path("Sound/Fifo.ogg").c_str(), 0644), 0);
    fs::create_directories(Path("Sound/Both.ogg"));
    std::ofstream(Path("Sound/Both.wav")) << "decodable";
    HostResources resources(m_root.string());
    std::vector<std::string> decoded;
    resources.SetClipDecoder([&](const std::string& file) {
        decoded.push_back(file);
        return std::make_shared<HostAudioClip>();
    });

    EXPECT_EQ(resources.LoadClip("Sound/Fifo"), nullptr);
    ASSERT_EQ(m_log.Lines().size(), 1u);
    EXPECT_EQ(m_log.Lines()[0],
              "[host] resources: clip \"Sound/Fifo\" (.ogg) is a FIFO, not a regular file, using a stand-in");
    EXPECT_NE(resources.LoadClip("Sound/Both"), nullptr) << "the other file of the clip is used";
    // Both.ogg is a folder and is passed over, so the decoder sees one path, the .wav file.
    EXPECT_EQ(decoded, std::vector<std::string>{Path("Sound/Both.wav")});
}
