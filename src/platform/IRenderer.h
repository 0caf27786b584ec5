#pragma once
#include <memory>
#include <string>

class HostScene;
struct HostScreen;
struct HostTexture;

// Draws a frame of the scene's cameras and sprite layers.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    // A texture of an image file's size whose pixels are decoded once a frame draws it (off the
    // drawing thread); null when the file already shows that it cannot be drawn.
    virtual std::shared_ptr<HostTexture> LoadTexture(const std::string& filePath) = 0;
    virtual void DrawFrame(const HostScene& scene, const HostScreen& screen) = 0;
    // Writes the last drawn frame as PNG. On failure the reason goes to why, or to the log when
    // no why is given; nothing of a file that could not be written in full is left behind.
    virtual bool SaveScreenshot(const std::string& filePath, std::string* why = nullptr) = 0;
};
