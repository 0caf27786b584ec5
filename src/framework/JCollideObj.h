#pragma once
#include <memory>

#include "framework/JBox2.h"
#include "framework/JSegment2.h"
#include "platform/Color.h"
#include "platform/HostTransform.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

class JCollideBox;
class JCollideCircle;
class JSceneManager;
class JSprite;

// A collision shape at a local position of its owning screen object. Its final values are those
// of the owner's last transform step and go stale until the next one. Every test is strict, so
// shapes that only touch do not collide.
class JCollideObj {
public:
    JCollideObj(JSceneManager* sceneManager, Vector2 pos);
    virtual ~JCollideObj();
    JCollideObj(const JCollideObj&) = delete;
    JCollideObj& operator=(const JCollideObj&) = delete;

    virtual bool CheckCollisionObj(const JCollideObj& checkObj) const;
    virtual bool CheckCollisionPos(Vector2 checkPos) const;
    // pos: the owner's final position; transScale: its total scale (z 1); transAngles: (0, 0, its
    // final rotation in degrees).
    virtual void ApplyTransform(Vector2 pos, Vector3 transScale, Vector3 transAngles);

    // The kind of shape, for the pairwise dispatch; other kinds collide with nothing.
    virtual const JCollideCircle* AsCircle() const { return nullptr; }
    virtual const JCollideBox* AsBox() const { return nullptr; }

    Vector2 Pos() const { return m_pos; }
    void SetPos(Vector2 pos) { m_pos = pos; }
    Vector2 PosFinal() const { return m_posFinal; }
    void SetPosFinal(Vector2 posFinal);
    bool Enabled() const { return m_bEnabled; }
    void SetEnabled(bool bEnabled);

    void Destroy();
    void SetAlpha(float alpha);
    void SetColor(Color color) { SetColor(color.r, color.g, color.b); }
    void SetColor(float R, float G, float B);
    void Show(bool bShow);

    // The shape's drawing while the collision display is on; null otherwise.
    JSprite* DebugSprite() const { return m_spriteDebug.get(); }
    // Gives the shape a debug sprite in the named layer, placed at (0, 0) with size 0 and coloured
    // and faded as set so far. The constructors of the shapes call it while the collision display
    // switch is on; nothing happens when the layer object does not exist.
    void AttachDebugSprite(const char* layerName);

    // The pairwise tests, on final values.
    static bool CheckCollision(const JCollideCircle& circle, Vector2 pos);
    static bool CheckCollision(const JCollideCircle& circle0, const JCollideCircle& circle1);
    static bool CheckCollision(const JCollideCircle& circle, const JCollideBox& box);
    static bool CheckCollision(const JBox2& box, Vector2 pos);
    static bool CheckCollision(const JSegment2& seg0, const JSegment2& seg1);
    static bool CheckCollision(const JBox2& box, const JSegment2& seg, bool bBorderOnly);
    static bool CheckCollision(const JBox2& box0, const JBox2& box1);

protected:
    // Sets the shared scratch transform to the owner's transform and returns it. Anything that
    // transforms a screen object (a debug sprite included) resets it, so it is set right before use.
    static const HostTransform& PrepareTransform(Vector2 pos, Vector3 transScale, Vector3 transAngles);
    void TransformDebugSprite();

    JSceneManager* m_sceneManagerRef;
    Vector2 m_pos;
    Vector2 m_posFinal;
    bool m_bEnabled = true;
    float m_alpha = 1.0f;
    // Kept so that a debug sprite attached later shows the colour set before.
    Color m_color = Color::white();
    std::unique_ptr<JSprite> m_spriteDebug;
};
