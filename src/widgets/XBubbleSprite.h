#pragma once
#include "framework/JSprite.h"

// A sprite that wobbles gently while shown, as if breathing. The wobble follows the scene's clock,
// so every bubble of a scene wobbles in step; the owner's scale is untouched.
class XBubbleSprite : public JSprite {
public:
    static constexpr float WOBBLE_PERIOD = 0.75f;
    static constexpr float WOBBLE_X = 0.03f;
    static constexpr float WOBBLE_Y = 0.06f;

    explicit XBubbleSprite(JSceneManager* sceneManager);

    // The scale offset of the wobble at that scene time: widening while it flattens.
    static Vector2 WobbleScaleOffset(float sceneTime);

    void Update(float deltaTime) override;
};
