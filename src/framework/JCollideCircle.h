/*
 * A circle collider with a local radius and a final one, which ApplyTransform derives from it.
 */
#pragma once
#include "framework/JCollideObj.h"

class JCollideCircle : public JCollideObj {
public:
    JCollideCircle(JSceneManager* sceneManager, Vector2 pos, float radius);

    bool CheckCollisionObj(const JCollideObj& checkObj) const override;
    bool CheckCollisionPos(Vector2 checkPos) const override;
    void ApplyTransform(Vector2 pos, Vector3 transScale, Vector3 transAngles) override;
    const JCollideCircle* AsCircle() const override { return this; }

    float Radius() const { return m_radius; }
    /* Reaches the tests at the next ApplyTransform, which works out m_radiusFinal again. */
    void SetRadius(float radius) { m_radius = radius; }
    float RadiusFinal() const { return m_radiusFinal; }
    void SetRadiusFinal(float radiusFinal);

private:
    float m_radius;
    float m_radiusFinal = 0.0f;
};
