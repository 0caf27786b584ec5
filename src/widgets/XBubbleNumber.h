#pragma once
#include "framework/JNumberDisplay.h"

// A number display that wobbles in step with the scene's bubble sprites while shown.
class XBubbleNumber : public JNumberDisplay {
public:
    explicit XBubbleNumber(JSceneManager* sceneManager);

    void Update(float deltaTime) override;
};
