#pragma once
#include "game/XParticle.h"

// A gem sparkle: it flies 64 px along its direction while it shrinks and fades. Tinted by the
// caller.
class XParticleGemFlash : public XParticle {
public:
    static constexpr int NUM_GEMFLASH = 20;
    static constexpr float DURATION = 0.45f;
    static constexpr float MOVE_DISTANCE = 64.0f;
    static constexpr float SCALE_START = 1.8f;
    static constexpr float SCALE_END = 0.5f;
    static constexpr float SIZE = 48.0f;

    explicit XParticleGemFlash(JSceneManager* sceneManager) : XParticle(sceneManager, true) {}

    void Create() override;
    using XParticle::Start;
    void Start(Vector2 pos, Vector2 dir) override;
    void Update(float deltaTime) override;
    const char* ClassName() const override { return "XParticleGemFlash"; }

private:
    Vector2 m_startPos;
    Vector2 m_endPos;
};
