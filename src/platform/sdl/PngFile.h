#pragma once
#include <cstdint>
#include <string>

#include "platform/HostTexture.h"

// PNG files decoded and written through the PNG library directly, with handlers of the game's
// own: the library's complaints come back as text, one message each, instead of going to
// stderr from whichever thread decodes, and every failure of a write is known.
class PngFile {
public:
    PngFile() = delete;

    // At most this many of the library's warnings are kept for a file; a damaged file can make
    // one for every chunk.
    static constexpr size_t kMaxWarnings = 8;

    // The rows of a PNG whose sides are at most maxSide pixels, as RGB8 (no alpha in the file) or
    // RGBA8, top row first: palettes, grey and 16 bits a channel become that too. Runs on any
    // thread; the library's warnings are in the image's warnings, failed or not.
    static HostImage Decode(const std::string& filePath, int maxSide);

    // RGBA8 rows, top row first, as a PNG file. False with the reason in error; a file that
    // was begun is removed then, unless it is no regular file (a device).
    static bool Write(const std::string& filePath, const uint8_t* rgba, int width, int height, std::string& error);
};
