/*
 * Holds the PNG reader and writer to exact bytes. Files are built on disk, either from a described
 * layout or by damaging good bytes, then decoded with a limit of 64 pixels a side and compared
 * with the expected channels, pixels, warnings or error text. The writer is checked by decoding
 * what it wrote and by making it fail in two ways. Test files lie under the build directory with
 * fixed names that the cases of a test reuse one after another.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "PngTestFiles.h"
#include "platform/sdl/PngFile.h"
#include "support/PngHeaderFile.h"

namespace {
std::string TestPath(const std::string& name) { return std::string(VORLU_BINARY_DIR) + "/png-file-" + name; }

// Copies only width times channels bytes of each row and then steps on by pitch, so padding at the
// end of a row never enters a comparison.
std::vector<uint8_t> Pixels(const HostImage& image) {
    std::vector<uint8_t> out;
    for (int y = 0; y < image.height; ++y)
        out.insert(
            out.end(), image.rows + static_cast<size_t>(y) * image.pitch,
            image.rows + static_cast<size_t>(y) * image.pitch + static_cast<size_t>(image.width) * image.channels);
    return out;
}
}  // namespace

// Every colour type and depth the format has comes out as 8-bit RGB, or RGBA where the file has
// any transparency, with the file's values.
TEST(PngFile, EveryPixelLayoutBecomesEightBitRgbOrRgba) {
    using Row = std::vector<uint8_t>;
    struct Case {
        const char* name;
        PngLayout layout;
        int channels;
        std::vector<uint8_t> pixels;
    };
    // Width and height keep the 2 x 2 default of PngLayout, which is why the callers that fill in
    // rows pass two of them.
    auto layout = [](int colorType, int depth, std::vector<Row> rows) {
        PngLayout l;
        l.colorType = colorType;
        l.bitDepth = depth;
        l.rows = std::move(rows);
        return l;
    };
    PngLayout palette = layout(PNG_COLOR_TYPE_PALETTE, 8, {{0, 1}, {1, 0}});
    palette.palette = {{10, 20, 30}, {40, 50, 60}};
    // One alpha for two palette entries: entry 0 gets 128 and entry 1, having none, must come out
    // as 255. That single value also turns the whole picture into RGBA.
    palette.trnsAlpha = {128};
    PngLayout palette2 = layout(PNG_COLOR_TYPE_PALETTE, 2, {{0x40}, {0x10}});  // 2-bit indices 1,0 and 0,1
    palette2.palette = {{1, 2, 3}, {4, 5, 6}};
    PngLayout keyedGrey = layout(PNG_COLOR_TYPE_GRAY, 8, {{7, 9}, {9, 7}});
    keyedGrey.hasTrnsColor = true;
    // Grey 7 becomes fully transparent and 9 stays opaque, while both keep their colour values.
    keyedGrey.trnsColor.gray = 7;
    PngLayout interlaced = layout(PNG_COLOR_TYPE_RGB, 8, {});
    interlaced.width = interlaced.height = 3;
    interlaced.interlaced = true;
    std::vector<uint8_t> ramp;
    // 3 x 3 pixels of 3 bytes give 27 values, the largest 26 * 9 = 234, so none wraps. All differ,
    // so a pixel put in the wrong place by the interlace passes is noticed.
    for (int i = 0; i < 27; ++i) ramp.push_back(static_cast<uint8_t>(i * 9));
    for (int y = 0; y < 3; ++y) interlaced.rows.emplace_back(ramp.begin() + y * 9, ramp.begin() + y * 9 + 9);

    // Packed bits are read from the high end: 0x80 at 1 bit is a white pixel, then a black one.
    // 16-bit values keep their high byte and are not rounded: 0x00ff becomes 0, where scaling to
    // the nearest would give 1.
    const Case cases[] = {
        {"rgb8", layout(PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}), 3,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"rgba8", layout(PNG_COLOR_TYPE_RGBA, 8, {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}}), 4,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"palette with alpha", palette, 4, {10, 20, 30, 128, 40, 50, 60, 255, 40, 50, 60, 255, 10, 20, 30, 128}},
        {"2-bit palette", palette2, 3, {4, 5, 6, 1, 2, 3, 1, 2, 3, 4, 5, 6}},
        {"1-bit grey", layout(PNG_COLOR_TYPE_GRAY, 1, {{0x80}, {0x40}}), 3,
         {255, 255, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255}},
        {"grey and alpha", layout(PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{100, 50, 200, 255}, {0, 0, 1, 2}}), 4,
         {100, 100, 100, 50, 200, 200, 200, 255, 0, 0, 0, 0, 1, 1, 1, 2}},
        {"grey with a transparent value", keyedGrey, 4, {7, 7, 7, 0, 9, 9, 9, 255, 9, 9, 9, 255, 7, 7, 7, 0}},
        {"16-bit rgb", layout(PNG_COLOR_TYPE_RGB, 16, {{0xab, 0x12, 0, 0xff, 0xff, 0, 1, 2, 3, 4, 5, 6},
                                                       {0, 0, 0, 0, 0, 0, 0x80, 0x80, 0x7f, 0xff, 0x01, 0x01}}),
         3, {0xab, 0, 0xff, 1, 3, 5, 0, 0, 0, 0x80, 0x7f, 0x01}},
        {"interlaced", interlaced, 3, ramp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = TestPath("layout.png");
        ASSERT_TRUE(WritePngLayout(path, c.layout));
        const HostImage image = PngFile::Decode(path, 64);
        ASSERT_FALSE(image.empty()) << image.error;
        EXPECT_EQ(image.width, c.layout.width);
        EXPECT_EQ(image.height, c.layout.height);
        EXPECT_EQ(image.channels, c.channels);
        EXPECT_EQ(Pixels(image), c.pixels);
        EXPECT_TRUE(image.warnings.empty());
        std::remove(path.c_str());
    }
}

// The library's complaints come back as the reason, or as warnings beside a picture that still
// decodes; none of them reaches stderr, from whatever thread decodes.
TEST(PngFile, DamagedFilesFailWithTheLibrarysReasonAndNothingOnStderr) {
    PngLayout good;
    good.width = good.height = 16;
    // Each row is one flat grey, from 0 up to 240, in 48 bytes for 16 RGB pixels.
    for (int y = 0; y < 16; ++y) good.rows.emplace_back(16 * 3, static_cast<uint8_t>(y * 16));
    const std::string path = TestPath("damaged.png");
    ASSERT_TRUE(WritePngLayout(path, good));
    // Read before the same path is overwritten with the oversized file; from here on the cases
    // work on bytes in memory.
    const std::string bytes = ReadBytes(path);
    // 65 is one more than the limit given to Decode, and only the width exceeds it.
    WritePngHeaderOnly(path, 65, 16);
    const std::string tooWide = ReadBytes(path);

    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    };
    // A case with no error text must still decode, with a single warning. The first 33 bytes of a
    // PNG are its signature and header chunk, so the header case stops right before any pixel
    // data.
    const Case cases[] = {
        {"truncated", Damaged(bytes, Damage::Truncated), "the file ends early"},
        {"flipped bits", Damaged(bytes, Damage::FlippedBits), "IDAT: CRC error"},
        {"zero bytes", "", "it is not a PNG file"},
        {"not a PNG", "this is not a picture at all, only words", "it is not a PNG file"},
        {"a header alone", bytes.substr(0, 33), "the file ends early"},
        {"more than the limit", tooWide, "it declares 65 x 16 pixels, more than the 64 a side can have here"},
        {"a damaged text chunk", WithDamagedTextChunk(bytes), ""},
    };
    // Starts after the files are prepared, so only what happens during the decodes is captured.
    StderrCapture stderrText;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        const HostImage image = PngFile::Decode(path, 64);
        if (c.error.empty()) {
            EXPECT_FALSE(image.empty()) << image.error;
            EXPECT_EQ(image.warnings, std::vector<std::string>{"tEXt: CRC error"});
        } else {
            EXPECT_TRUE(image.empty());
            EXPECT_EQ(image.error, c.error);
        }
    }
    // Stop gives stderr back before the comparison, so later output goes to its usual place.
    EXPECT_EQ(stderrText.Stop(), "");
    std::remove(path.c_str());
}

TEST(PngFile, WritesWhatItDecodesAndLeavesNothingOfAFailedWrite) {
    // The alphas cover opaque, partial and zero. The last pixel must come back as 7, 8, 9, 0:
    // colour under zero alpha is neither cleared nor multiplied.
    const uint8_t rgba[3 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                     1, 2, 3, 255, 4, 5, 6, 128, 7, 8, 9, 0};
    const std::string path = TestPath("written.png");
    std::string error;
    ASSERT_TRUE(PngFile::Write(path, rgba, 3, 2, error)) << error;
    const HostImage image = PngFile::Decode(path, 64);
    ASSERT_FALSE(image.empty()) << image.error;
    EXPECT_EQ(image.channels, 4);
    EXPECT_EQ(Pixels(image), std::vector<uint8_t>(std::begin(rgba), std::end(rgba)));
    std::remove(path.c_str());

    struct stat st {};
    // On Linux this device accepts being opened but fails writes for lack of space, which tests a
    // failure after the file is open. Systems without it skip this part.
    if (::stat("/dev/full", &st) == 0) {
        EXPECT_FALSE(PngFile::Write("/dev/full", rgba, 3, 2, error));
        EXPECT_EQ(error, "No space left on device");
        ASSERT_EQ(::stat("/dev/full", &st), 0) << "a device is never removed";
        // Still a character device, so cleaning up after the failure did not put an ordinary file
        // in its place either.
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    // Here opening itself fails, and the new reason must replace the one left in the string by an
    // earlier failure.
    EXPECT_FALSE(PngFile::Write(TestPath("no-such-folder/shot.png"), rgba, 3, 2, error));
    EXPECT_EQ(error, "No such file or directory");
}
