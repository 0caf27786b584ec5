#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "AtlasPainter.h"
#include "LayoutTable.h"

// Fontconfig keeps its configuration until the process ends; in sanitized builds that is not a
// leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {
// A decoded atlas picture with rows counted from the bottom, as atlas coordinates are.
class Picture {
public:
    explicit Picture(const std::string& png) {
        struct Reader {
            const std::string* bytes;
            size_t at;
        } reader{&png, 0};
        auto read = [](void* closure, unsigned char* data, unsigned int length) -> cairo_status_t {
            auto* r = static_cast<Reader*>(closure);
            if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
            std::copy_n(r->bytes->data() + r->at, length, data);
            r->at += length;
            return CAIRO_STATUS_SUCCESS;
        };
        m_surface = cairo_image_surface_create_from_png_stream(read, &reader);
    }
    ~Picture() { cairo_surface_destroy(m_surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(m_surface); }
    int height() const { return cairo_image_surface_get_height(m_surface); }
    uint8_t Alpha(int x, int atlasY) const {
        const int row = height() - 1 - atlasY;
        const auto* data = cairo_image_surface_get_data(m_surface);
        uint32_t pixel;
        std::memcpy(&pixel, data + row * cairo_image_surface_get_stride(m_surface) + x * 4, 4);
        return static_cast<uint8_t>(pixel >> 24);
    }
    bool AnyDrawn(int x, int y, int w, int h) const {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (Alpha(i, j) > 0) return true;
        return false;
    }

private:
    cairo_surface_t* m_surface;
};

LayoutTable GameTables() {
    LayoutTable table;
    std::string error;
    EXPECT_TRUE(table.LoadAtlasList(std::string(VORLU_SOURCE_DIR) + "/assets/atlases.txt", error)) << error;
    EXPECT_TRUE(table.LoadLayout(std::string(VORLU_SOURCE_DIR) + "/assets/atlas_layout.txt", error)) << error;
    return table;
}

// The point of the layout: every frame the code's coordinates name holds a picture, and nothing
// is drawn where no region lies.
TEST(AtlasPainter, PicturesLieExactlyInTheirRegions) {
    const LayoutTable table = GameTables();
    for (const LayoutAtlas& atlas : table.atlases()) {
        SCOPED_TRACE(atlas.name);
        std::string error;
        const std::string png = AtlasPainter::Paint(atlas, error);
        ASSERT_FALSE(png.empty()) << error;
        Picture picture(png);
        ASSERT_TRUE(picture.ok());
        ASSERT_EQ(picture.width(), atlas.width);
        ASSERT_EQ(picture.height(), atlas.height);
        if (atlas.regions.empty()) {
            EXPECT_TRUE(picture.AnyDrawn(0, 0, atlas.width, atlas.height)) << "an empty atlas shows its name";
            continue;
        }
        std::vector<bool> covered(static_cast<size_t>(atlas.width) * atlas.height, false);
        for (const LayoutRegion& r : atlas.regions) {
            SCOPED_TRACE(r.name);
            for (long long j = r.y; j < r.y + r.extentHeight(); ++j)
                for (long long i = r.x; i < r.x + r.extentWidth(); ++i) covered[j * atlas.width + i] = true;
            if (r.isGlyphs()) {
                const int cw = r.width / r.gridX, ch = r.height / r.gridY;
                for (size_t k = 0; k < r.characterMap.size(); ++k) {
                    const int index = static_cast<int>(k);
                    const int col = r.gridX < r.gridY ? index / r.gridY : index % r.gridX;
                    const int row = r.gridX < r.gridY ? index % r.gridY : index / r.gridX;
                    EXPECT_TRUE(picture.AnyDrawn(r.x + col * cw, r.y + row * ch, cw, ch))
                        << "glyph '" << r.characterMap[k] << "'";
                }
            } else {
                for (int f = 0; f < r.frames; ++f)
                    EXPECT_TRUE(picture.AnyDrawn(r.FrameX(f), r.FrameY(f), r.width, r.height)) << "frame " << f;
            }
        }
        int stray = 0;
        for (int j = 0; j < atlas.height; ++j)
            for (int i = 0; i < atlas.width; ++i)
                if (!covered[static_cast<size_t>(j) * atlas.width + i] && picture.Alpha(i, j) > 0) ++stray;
        EXPECT_EQ(stray, 0) << "pixels drawn outside every region";
    }
}

// The glyph cells follow the text display's order: up the columns of a tall grid, along the rows
// of a wide one. A one-cell-per-character check of the drawn ink tells them apart.
TEST(AtlasPainter, GlyphCellOrderOfTallAndWideGrids) {
    LayoutTable table;
    std::string error;
    ASSERT_TRUE(table.ParseLayout("atlas T 96 64\n"
                                  "glyphs Tall 0 0 32 64 2 4 \"tall\" map=\"0123.\"\n"
                                  "glyphs Wide 32 0 64 32 4 2 \"wide\" map=\"01234\"\n",
                                  "layout", error))
        << error;
    const std::string png = AtlasPainter::Paint(table.atlases()[0], error);
    Picture picture(png);
    ASSERT_TRUE(picture.ok());
    // Tall: 5 characters fill column 0 (4 cells) and the lowest cell of column 1.
    EXPECT_TRUE(picture.AnyDrawn(16, 0, 16, 16));
    EXPECT_FALSE(picture.AnyDrawn(16, 16, 16, 48));
    // Wide: 5 characters fill the lowest row (4 cells) and the first cell of the row above.
    EXPECT_TRUE(picture.AnyDrawn(32, 16, 16, 16));
    EXPECT_FALSE(picture.AnyDrawn(48, 16, 48, 16));
}
// A picture frame repeats the edge and centre pieces along its sides, so they must join their own
// copies without a seam, and the interior background must be whole.
TEST(AtlasPainter, NineSlicePiecesRepeatWithoutSeams) {
    LayoutTable table;
    std::string error;
    ASSERT_TRUE(table.ParseLayout("atlas T 384 192\n"
                                  "region Back 0 0 64 64 9 3 tiles \"back\" part=back\n"
                                  "region Border 192 0 64 64 9 3 tiles \"border\" part=border\n",
                                  "layout", error))
        << error;
    const std::string png = AtlasPainter::Paint(table.atlases()[0], error);
    Picture picture(png);
    ASSERT_TRUE(picture.ok());
    // Piece k lies at column k mod 3, row k div 3 from the bottom.
    auto at = [&](int blockX, int piece, int x, int y) {
        return picture.Alpha(blockX + (piece % 3) * 64 + x, (piece / 3) * 64 + y);
    };
    for (int blockX : {0, 192}) {
        SCOPED_TRACE(blockX);
        for (int i = 0; i < 64; ++i) {
            // Bottom and top middle pieces: the left column continues the right one.
            EXPECT_EQ(at(blockX, 1, 0, i), at(blockX, 1, 63, i)) << i;
            EXPECT_EQ(at(blockX, 7, 0, i), at(blockX, 7, 63, i)) << i;
            // Left and right middle pieces: the bottom row continues the top one.
            EXPECT_EQ(at(blockX, 3, i, 0), at(blockX, 3, i, 63)) << i;
            EXPECT_EQ(at(blockX, 5, i, 0), at(blockX, 5, i, 63)) << i;
        }
    }
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_GT(at(0, 4, x, y), 0) << x << ", " << y;
    // The border lets the background show inside it.
    EXPECT_EQ(at(192, 1, 32, 40), 0);
}
}  // namespace
