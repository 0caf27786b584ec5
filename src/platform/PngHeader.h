#pragma once
#include <cstddef>
#include <string>

// What a PNG file says about itself before any of it is decoded: a picture of a few megabytes
// can declare a size that takes gigabytes once decoded, so the size is checked first.
class PngHeader {
public:
    PngHeader() = delete;

    // Larger picture files are not atlases of this game.
    static constexpr size_t kMaxFileBytes = 256u << 20;

    // The width and height of the header; false with the reason in error.
    static bool ReadSize(const std::string& file, int& width, int& height, std::string& error);
    // Empty when the file is a PNG whose sides are 1 to maxSide pixels, else the reason. The
    // size goes to width and height when they are given and the file is such a PNG.
    static std::string Check(const std::string& file, int maxSide, int* width = nullptr, int* height = nullptr);
};
