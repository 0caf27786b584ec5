#pragma once
#include "widgets/XPopInSprite.h"

// The record trophy: pops in, and rocks from side to side while shown.
class XPopInTrophy : public XPopInSprite {
public:
    static constexpr float WOBBLE_DURATION = 1.5f;
    static constexpr float WOBBLE_ANGLE = 8.0f;
    static constexpr float SIZE_X = 144.0f;
    static constexpr float SIZE_Y = 112.0f;

    explicit XPopInTrophy(JSceneManager* sceneManager);

    using XPopInSprite::Create;

    void Create() override;
    void Update(float deltaTime) override;

    float LocalTime() const { return m_localTime; }

protected:
    float m_localTime = 0.0f;
};
