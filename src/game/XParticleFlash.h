#pragma once
#include "game/XParticle.h"
#include "platform/Color.h"

// A flash that grows and fades over its duration: the rang, rang-hit, critical, gun-shot and
// experience flashes, each one row of values.
class XParticleFlash : public XParticle {
public:
    enum class CURVE { NONE, LINEAR, SIN, SIN_INV, POWER_INV2 };

    struct Kind {
        const char* className;
        const AtlasRegion& region;
        float size;
        float duration;
        bool bRandomRotation;
        // Scale forced to 1 at the start (the rang flashes); the others keep their caller's.
        bool bScaleOne;
        // Scale offset from scaleStart to 1 along the curve (NONE: left alone).
        CURVE scaleCurve;
        float scaleStart;
        // Alpha from 1 to 0 along the curve.
        CURVE alphaCurve;
        Color tint;
    };

    XParticleFlash(JSceneManager* sceneManager, const Kind& kind);

    void Create() override;
    void Start() override;
    void Update(float deltaTime) override;
    const char* ClassName() const override { return m_kind.className; }

    static float Curve(CURVE curve, float source, float target, float ratio);

private:
    const Kind& m_kind;
};
