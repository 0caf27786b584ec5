#pragma once
#include "widgets/XPopInSprite.h"

// The new-record label: pops in, and flashes between two yellows every quarter second while shown.
class XPopInNewRecord : public XPopInSprite {
public:
    static constexpr float FLASH_DURATION = 0.25f;
    static constexpr float SIZE_X = 169.0f;
    static constexpr float SIZE_Y = 32.0f;

    explicit XPopInNewRecord(JSceneManager* sceneManager);

    using XPopInSprite::Create;

    void Create() override;
    void Update(float deltaTime) override;

    float LocalTime() const { return m_localTime; }

protected:
    // Since creation, never reset, so the flashing keeps its beat across pops.
    float m_localTime = 0.0f;
};
