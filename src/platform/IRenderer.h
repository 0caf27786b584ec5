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
    // Decodes an image file into a texture; null when it cannot be read.
    virtual std::shared_ptr<HostTexture> LoadTexture(const std::string& filePath) = 0;
    virtual void DrawFrame(const HostScene& scene, const HostScreen& screen) = 0;
    // Writes the last drawn frame as PNG.
    virtual bool SaveScreenshot(const std::string& filePath) = 0;
};
