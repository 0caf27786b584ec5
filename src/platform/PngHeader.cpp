/*
 * Reads a picture's size from the first 24 bytes of a PNG, without decoding it. ReadSize compares
 * the fixed start and then takes the two sides; Check adds a limit on them and returns the reason
 * for a refusal, or an empty string. The caller's width and height are written only on success.
 */
#include "platform/PngHeader.h"

#include <cstdint>

#include "platform/HostFile.h"

namespace {
// The signature, then the IHDR chunk: its length (13), its type, width and height.
constexpr size_t kHeaderBytes = 24;
constexpr unsigned char kStart[16] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    // The cast stops a signed char from spreading its sign bit over the higher bytes. Bytes 0, 0,
    // 2, 0x80 give 640.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}
}  // namespace

bool PngHeader::ReadSize(const std::string& file, int& width, int& height, std::string& error) {
    const HostFile::Result r = HostFile::ReadStart(file, kHeaderBytes, kMaxFileBytes);
    if (!r.ok()) {
        error = r.error;
        return false;
    }
    // Any other byte count fails here, which keeps the fixed offsets below within the string.
    bool png = r.bytes.size() == kHeaderBytes;
    for (size_t i = 0; png && i < sizeof kStart; ++i) png = static_cast<unsigned char>(r.bytes[i]) == kStart[i];
    if (!png) {
        error = "is not a PNG file";
        return false;
    }
    // The sides follow the 16 compared bytes, four bytes each.
    const uint32_t w = BigEndian32(r.bytes, 16);
    const uint32_t h = BigEndian32(r.bytes, 20);
    // The format allows sides up to 2^31 - 1; anything past int is no picture either.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        error = "declares a size of " + std::to_string(w) + " x " + std::to_string(h);
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::string PngHeader::Check(const std::string& file, int maxSide, int* width, int* height) {
    int w = 0, h = 0;
    std::string error;
    if (!ReadSize(file, w, h, error)) return error;
    if (w > maxSide || h > maxSide)
        return "declares " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than the " +
               std::to_string(maxSide) + " a side can have here";
    // Either pointer may be null when the caller wants only the verdict.
    if (width) *width = w;
    if (height) *height = h;
    return {};
}
