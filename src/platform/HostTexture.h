#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A texture as the host knows it: its size in texture pixels and, once a renderer has it, the
// renderer's id. Pixels are kept (RGBA8, first row at the bottom) until the renderer uploads them.
struct HostTexture {
    std::string path;
    int width = 1;
    int height = 1;
    bool standIn = false;
    std::vector<uint8_t> pixels;
    uint32_t rendererId = 0;
};
