#pragma once
#include <memory>
#include <string>

#include "platform/HostTexture.h"

// A material: a main texture ("_MainTex") and how its quads are blended and shaded.
struct HostMaterial {
    enum class Blend { Alpha, Additive };
    // Silhouette draws RGB 1 with alpha = texture alpha x vertex alpha (the hit flash).
    enum class Shader { Sprite, Silhouette };

    std::string name;
    std::shared_ptr<HostTexture> mainTex;
    Blend blend = Blend::Alpha;
    Shader shader = Shader::Sprite;

    int textureWidth() const { return mainTex ? mainTex->width : 0; }
    int textureHeight() const { return mainTex ? mainTex->height : 0; }
};
