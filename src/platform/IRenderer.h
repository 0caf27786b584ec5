#pragma once
#include <string>

#include "platform/HostTexture.h"

class HostScene;
struct HostScreen;

// Draws a frame of the scene's cameras and sprite layers.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    // How to decode an image file into pixels this renderer uploads as they are. The decode
    // touches no GPU state and owns what it needs, so it may run on any thread at any time; an
    // empty one where the renderer draws no pictures.
    virtual HostTexture::Decode ImageDecoder(const std::string& filePath) const = 0;
    virtual void DrawFrame(const HostScene& scene, const HostScreen& screen) = 0;
    // Writes the last drawn frame as PNG.
    virtual bool SaveScreenshot(const std::string& filePath) = 0;
};
