#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

// Pixels as a decoder left them, in the decoder's own memory (which `owner` keeps): rows of RGBA8
// or RGB8, the top row first as image files store them, `pitch` bytes apart. No rows, and the
// reason in `error`, when the file could not be decoded.
struct HostImage {
    int width = 0;
    int height = 0;
    int channels = 4;
    int pitch = 0;
    const uint8_t* rows = nullptr;
    std::shared_ptr<void> owner;
    std::string error;
    // What the decoder's library warned of, one message each, whether or not it decoded: the
    // decode runs off the drawing thread, so the renderer logs them.
    std::vector<std::string> warnings;

    bool empty() const { return rows == nullptr; }
};

// A texture as the host knows it: its size in texture pixels and, once a renderer has it, the
// renderer's id. Until the renderer uploads it, it holds either pixels made in code (RGBA8, first
// row at the bottom) or the decode of its file, which the renderer starts on a worker thread when
// a frame first draws the texture, all of that frame's at once.
struct HostTexture {
    using Decode = std::function<HostImage()>;

    HostTexture() = default;
    HostTexture(const HostTexture&) = delete;
    HostTexture& operator=(const HostTexture&) = delete;

    std::string path;
    // The asset folder that path is relative to, for messages; empty when path is the file's own.
    std::string folder;
    int width = 1;
    int height = 1;
    bool standIn = false;
    // Known to have no transparent pixel (stand-ins, files without alpha): quads of full alpha
    // are drawn without blending.
    bool opaque = false;
    std::vector<uint8_t> pixels;
    uint32_t rendererId = 0;
    // Set by the renderer: the uploaded rows run from the top, so texture v is turned over.
    bool topRowFirst = false;

    // A decode not started yet.
    Decode decode;

    // Starts the decode on a worker thread; nothing when there is none or it runs already.
    void StartDecoding();
    bool HasDecode() const { return static_cast<bool>(decode) || m_decoding.valid(); }
    // The decoded image, once: waits for a running decode or runs one not started. Empty when
    // there is no decode.
    HostImage TakeImage();

private:
    std::future<HostImage> m_decoding;
};
