#pragma once
#include "framework/JBox2.h"
#include "framework/JCollideObj.h"

// An oriented box: its own rotation about its centre plus the owner's transform.
class JCollideBox : public JCollideObj {
public:
    JCollideBox(JSceneManager* sceneManager, Vector2 pos, Vector2 size, float rot);

    bool CheckCollisionObj(const JCollideObj& checkObj) const override;
    bool CheckCollisionPos(Vector2 checkPos) const override;
    void ApplyTransform(Vector2 pos, Vector3 transScale, Vector3 transAngles) override;
    const JCollideBox* AsBox() const override { return this; }

    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size);
    Vector2 SizeFinal() const { return m_sizeFinal; }
    void SetSizeFinal(Vector2 sizeFinal);
    float Diagonal() const { return m_diagonal; }
    float DiagonalFinal() const { return m_diagonalFinal; }
    float Rot() const { return m_rot; }
    float RotFinal() const { return m_rotFinal; }
    void SetRotFinal(float rotFinal);
    const JBox2& VertexFinal() const { return m_vertexFinal; }

private:
    Vector2 m_size;
    Vector2 m_sizeFinal;
    float m_diagonal = 0.0f;
    float m_diagonalFinal = 0.0f;
    float m_rot;
    float m_rotFinal = 0.0f;
    JBox2 m_vertexFinal;
    // The box's own rotation, fixed at construction, so corners cost no trigonometry per frame.
    float m_cosRot = 1.0f;
    float m_sinRot = 0.0f;
};
