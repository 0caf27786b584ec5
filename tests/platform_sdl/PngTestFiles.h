#pragma once
#include <png.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// PNG files of any layout the format has (bit depth, colour type, palette, transparency,
// interlace), written with the PNG library's full interface, for the decoder to be held to them.
struct PngLayout {
    int width = 2;
    int height = 2;
    int colorType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    bool interlaced = false;
    // Each row as the file stores it (packed bits, 16-bit values high byte first).
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_color> palette;
    // Palette files: the alpha of the first entries. Grey or RGB files: the one colour that is
    // transparent, in trnsColor.
    std::vector<uint8_t> trnsAlpha;
    bool hasTrnsColor = false;
    png_color_16 trnsColor{};
};

inline bool WritePngLayout(const std::string& path, const PngLayout& layout) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::vector<png_bytep> rows;
    for (const auto& row : layout.rows) rows.push_back(const_cast<png_bytep>(row.data()));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(layout.width), static_cast<png_uint_32>(layout.height),
                 layout.bitDepth, layout.colorType, layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!layout.palette.empty())
        png_set_PLTE(png, info, layout.palette.data(), static_cast<int>(layout.palette.size()));
    if (!layout.trnsAlpha.empty() || layout.hasTrnsColor)
        png_set_tRNS(png, info, layout.trnsAlpha.empty() ? nullptr : layout.trnsAlpha.data(),
                     static_cast<int>(layout.trnsAlpha.size()), layout.hasTrnsColor ? &layout.trnsColor : nullptr);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The ways a good PNG file goes bad on a disk or in a download.
enum class Damage { Truncated, FlippedBits };
inline std::string Damaged(std::string bytes, Damage damage) {
    if (damage == Damage::Truncated) return bytes.substr(0, bytes.size() / 2);
    // A bit of the pixel chunk's CRC, which then no longer matches its data.
    const size_t idat = bytes.find("IDAT");
    if (idat == std::string::npos || idat < 4) return bytes;
    size_t length = 0;
    for (size_t i = idat - 4; i < idat; ++i) length = (length << 8) | static_cast<uint8_t>(bytes[i]);
    const size_t crc = idat + 4 + length;
    if (crc < bytes.size()) bytes[crc] = static_cast<char>(bytes[crc] ^ 0x10);
    return bytes;
}

// A text chunk whose CRC is wrong, right after the header: damage to a chunk the picture can do
// without, which the library warns of and decodes past.
inline std::string WithDamagedTextChunk(const std::string& bytes) {
    constexpr size_t kAfterHeader = 33;
    return bytes.substr(0, kAfterHeader) + std::string("\0\0\0\x04tEXtab\0c\0\0\0\0", 16) + bytes.substr(kAfterHeader);
}

// What this process writes to stderr while it lives (libraries that print there directly).
class StderrCapture {
public:
    StderrCapture() : m_path(std::string(VORLU_BINARY_DIR) + "/stderr-" + std::to_string(::getpid()) + ".txt") {
        std::fflush(stderr);
        m_saved = ::dup(2);
        if (FILE* f = std::fopen(m_path.c_str(), "w")) {
            ::dup2(::fileno(f), 2);
            std::fclose(f);
        }
    }
    ~StderrCapture() { Stop(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written so far; stderr is the terminal's again from here on.
    std::string Stop() {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, 2);
            ::close(m_saved);
            m_saved = -1;
            m_text = ReadBytes(m_path);
            std::remove(m_path.c_str());
        }
        return m_text;
    }

private:
    std::string m_path;
    std::string m_text;
    int m_saved = -1;
};
