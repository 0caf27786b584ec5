#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/JComposite.h"
#include "framework/JAnimSprite.h"
#include "framework/JSprite.h"
#include "platform/Color.h"

// The swirling glow that gathers at a muzzle while a beam charges: a sprite of size 0 carrying
// three tinted 80 x 80 children that loop their 16 frames at different speeds and turn a third of
// a circle apart. Not pooled: each user owns its own, places and scales it every frame (only the
// x scale counts, on both axes of the children) and destroys it with itself.
class XEffectLaserCharge : public JComposite<JSprite> {
public:
    static constexpr float DURATION = 0.5f;
    static constexpr int NUM_CHILDREN = 3;
    static constexpr float CHILD_SIZE = 80.0f;
    // Each child loops this much faster than the one before it.
    static constexpr float CHILD_DURATION_RATIO = 0.8f;
    static constexpr float CHILD_ROT_STEP = 120.0f;
    static constexpr std::array<Color, NUM_CHILDREN> CHILD_COLOR{
        Color{0.3f, 0.6f, 1.0f, 1.0f}, Color{0.4f, 0.55f, 1.0f, 1.0f}, Color{0.5f, 0.5f, 1.0f, 1.0f}};

    explicit XEffectLaserCharge(JSceneManager* sceneManager);

    using JSprite::Create;
    // Effect and children in that layer, hidden.
    void Create(const std::string& spriteManagerName) override;
    // The loops advance only while the effect is shown.
    void Update(float deltaTime) override;
    void Transform() override;
    void SetAlpha(float alpha) override;

    const std::vector<std::unique_ptr<JAnimSprite>>& Children() const { return m_spriteCharge; }

private:
    std::vector<std::unique_ptr<JAnimSprite>> m_spriteCharge;
};
