#pragma once
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/PrefFileFormat.h"

// A PNG file that is its header alone (signature and IHDR chunk, no pixels): enough to declare
// any size, as a hostile file would, in 33 bytes.
inline void WritePngHeaderOnly(const std::string& path, uint32_t width, uint32_t height) {
    std::string chunk = "IHDR";
    for (const uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(static_cast<char>((v >> shift) & 0xffu));
    chunk += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
    // PNG chunks carry the same CRC-32 as the save file's lines.
    const uint32_t crc = PrefFileFormat::Crc32(chunk);
    std::string bytes = "\x89PNG\r\n\x1a\n" + std::string("\x00\x00\x00\x0d", 4) + chunk;
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((crc >> shift) & 0xffu));
    std::ofstream(path, std::ios::binary) << bytes;
}
