#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/JComposite.h"
#include "framework/JSprite.h"
#include "platform/Color.h"

// The flickering blaze at a muzzle while a beam fires: a sprite of size 0 carrying three tinted
// 80 x 80 children that each show a random frame at a random angle every frame. Owned, placed and
// scaled by its user like the charge (only the x scale counts).
class XEffectLaserFlash : public JComposite<JSprite> {
public:
    static constexpr int NUM_CHILDREN = 3;
    static constexpr int NUM_FRAMES = 16;
    static constexpr float CHILD_SIZE = 80.0f;
    static constexpr std::array<Color, NUM_CHILDREN> CHILD_COLOR{
        Color{0.3f, 0.6f, 1.0f, 1.0f}, Color{0.4f, 0.55f, 1.0f, 1.0f}, Color{0.5f, 0.5f, 1.0f, 1.0f}};

    explicit XEffectLaserFlash(JSceneManager* sceneManager);

    using JSprite::Create;
    // Effect and children in that layer, hidden.
    void Create(const std::string& spriteManagerName) override;
    // While shown, each child draws its frame and angle anew from the shared random source.
    void Update(float deltaTime) override;
    void Transform() override;
    void SetAlpha(float alpha) override;

    const std::vector<std::unique_ptr<JSprite>>& Children() const { return m_spriteFlash; }

private:
    std::vector<std::unique_ptr<JSprite>> m_spriteFlash;
};
