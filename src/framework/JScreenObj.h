#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/JCollideCircle.h"
#include "framework/JCollideObj.h"
#include "platform/Vector2.h"

class JSceneManager;

// Base of everything a scene shows or moves: position, rotation and scale with offsets and the
// final values of the last transform step, an int state machine, alignment, a shown flag,
// reference points and collision shapes. Screen objects form no hierarchy.
//
// Setters only store; the owner calls Transform once the frame's changes are made, so final
// values (PosFinal, RotFinal, reference points, shapes) stay stale until then.
//
// Derived classes that override one overload of an overloaded name (SetPos, SetScale, Create,
// CheckCollision, MoveWithCollisionCheck, ...) bring the others back with a using-declaration.
class JScreenObj {
public:
    enum class HALIGN { LEFT = 0, CENTER = 1, RIGHT = 2 };
    enum class VALIGN { BOTTOM = 0, CENTER = 1, TOP = 2 };

    // Opacities of the debug drawing of shapes, bounding circle and reference points.
    static constexpr float COLLISION_ALPHA = 0.5f;
    static constexpr float BOUNDING_ALPHA = 0.1f;
    static constexpr float REFPOINT_ALPHA = 0.3f;

    explicit JScreenObj(JSceneManager* sceneManager);
    virtual ~JScreenObj();
    JScreenObj(const JScreenObj&) = delete;
    JScreenObj& operator=(const JScreenObj&) = delete;

    // --- Life cycle ---
    virtual void Create() {}
    virtual void Destroy();
    // Advances the state time (in every state, -1 included) and runs StateUpdate; no transform.
    virtual void Update(float deltaTime) {
        m_stateTime += deltaTime;
        StateUpdate(deltaTime);
    }
    virtual void Transform();

    // --- Reference points and collision shapes ---
    // Each returns the index of the new element in its list.
    virtual int AddRefPoint(Vector2 pos);
    virtual int AddCollideCircle(Vector2 pos, float radius);
    virtual int AddCollideBox(Vector2 pos, Vector2 size, float rot);

    // Swept move against a list: every listed object that reports a hit (its own CheckCollision
    // with this object as the argument), each once, in the order of the step of its first hit and
    // then of the list. Writes into result (cleared first): sweeps run every frame, and a list the
    // caller keeps reaches its size once instead of being allocated per call. Null entries are
    // skipped.
    template <std::derived_from<JScreenObj> T>
    void MoveWithCollisionCheck(Vector2 moveTargetPos, const std::vector<T*>& checkObjList, bool bForceMove,
                                std::vector<T*>& result);
    // Swept move against one object, tested with this object's CheckCollision.
    virtual bool MoveWithCollisionCheck(Vector2 moveTargetPos, JScreenObj* screenObj, bool bForceMove);

    virtual bool CheckCollision(JScreenObj* screenObj);
    virtual bool CheckCollision(Vector2 checkPos);
    // The bounding circle and every shape; reference points are not touched.
    virtual void SetEnableCollision(bool bEnable);

    // --- The six primitive setters; every convenience setter ends in one of them ---
    virtual void SetPos(float posX, float posY) { m_pos = Vector2(posX, posY); }
    virtual void SetPosOffset(float posOffsetX, float posOffsetY);
    virtual void SetScale(float scaleX, float scaleY);
    virtual void SetScaleOffset(float scaleOffsetX, float scaleOffsetY);
    // Both rotations are kept in [0, 360).
    virtual void SetRotation(float rot) { m_rot = Wrap360(rot); }
    virtual void SetRotationOffset(float rotOffset);

    virtual void Show(bool bShow);
    virtual void SetAlignH(HALIGN alignH) { m_alignH = alignH; }
    virtual void SetAlignV(VALIGN alignV) { m_alignV = alignV; }

    virtual void StateEnter() {}
    virtual void StateExit() {}
    virtual void StateUpdate(float /*deltaTime*/) {}

    // Unlike the scene manager's, a change to the current state is ignored unless forced.
    void SetState(int newState, bool bForceRestart);
    // Runs for every moving object every frame. Most carry neither shapes nor an offset: the turned
    // zero offset is exactly m_pos then, and nothing else needs the scale or the angle.
    void TransformCollideObj() {
        m_rotFinal = Wrap360(m_rot + m_rotOffset);
        if (m_bPlain) {
            m_posFinal = m_pos;
            return;
        }
        TransformShapes();
    }
    // The final position of a reference point as of the last transform.
    Vector2 GetRefPoint(int index) const;
    void ResetRefPointList();
    void ResetCollideObjList();

    // --- Convenience setters ---
    void SetPos(Vector2 pos) { SetPos(pos.x, pos.y); }
    void SetPosX(float posX) { SetPos(posX, m_pos.y); }
    void SetPosY(float posY) { SetPos(m_pos.x, posY); }
    void ShiftPos(float deltaPosX, float deltaPosY) { SetPos(m_pos.x + deltaPosX, m_pos.y + deltaPosY); }
    void ShiftPos(Vector2 deltaPos) { ShiftPos(deltaPos.x, deltaPos.y); }
    void ShiftPosX(float deltaPosX) { SetPos(m_pos.x + deltaPosX, m_pos.y); }
    void ShiftPosY(float deltaPosY) { SetPos(m_pos.x, m_pos.y + deltaPosY); }
    void SetPosOffset(Vector2 posOffset) { SetPosOffset(posOffset.x, posOffset.y); }
    void SetPosOffsetX(float posOffsetX) { SetPosOffset(posOffsetX, m_posOffset.y); }
    void SetPosOffsetY(float posOffsetY) { SetPosOffset(m_posOffset.x, posOffsetY); }
    void SetScale(float scaleBoth) { SetScale(scaleBoth, scaleBoth); }
    void SetScale(Vector2 scale) { SetScale(scale.x, scale.y); }
    void SetScaleX(float scaleX) { SetScale(scaleX, m_scale.y); }
    void SetScaleY(float scaleY) { SetScale(m_scale.x, scaleY); }
    void SetScaleOffset(float scaleOffsetBoth) { SetScaleOffset(scaleOffsetBoth, scaleOffsetBoth); }
    void SetScaleOffset(Vector2 scaleOffset) { SetScaleOffset(scaleOffset.x, scaleOffset.y); }
    void SetScaleOffsetX(float scaleOffsetX) { SetScaleOffset(scaleOffsetX, m_scaleOffset.y); }
    void SetScaleOffsetY(float scaleOffsetY) { SetScaleOffset(m_scaleOffset.x, scaleOffsetY); }
    void ShiftRotation(float deltaAngle) { SetRotation(m_rot + deltaAngle); }
    void ShiftRotationOffset(float deltaRotOffset) { SetRotationOffset(m_rotOffset + deltaRotOffset); }

    // --- Read-only properties ---
    int State() const { return m_state; }
    int StatePrev() const { return m_statePrev; }
    float StateTime() const { return m_stateTime; }
    Vector2 Pos() const { return m_pos; }
    Vector2 PosFinal() const { return m_posFinal; }
    Vector2 PosOffset() const { return m_posOffset; }
    Vector2 Scale() const { return m_scale; }
    Vector2 ScaleOffset() const { return m_scaleOffset; }
    float Rot() const { return m_rot; }
    float RotFinal() const { return m_rotFinal; }
    float RotOffset() const { return m_rotOffset; }
    HALIGN AlignH() const { return m_alignH; }
    VALIGN AlignV() const { return m_alignV; }
    bool Shown() const { return m_bShown; }
    // Null until the first shape is added.
    JCollideCircle* BoundingCircle() const { return m_boundingCircle.get(); }
    const std::vector<std::unique_ptr<JCollideObj>>& CollideObjList() const { return m_collideObjList; }
    const std::vector<std::unique_ptr<JCollideObj>>& RefPointList() const { return m_refPointList; }
    JSceneManager* SceneManager() const { return m_sceneManagerRef; }

protected:
    // A report line through the scene manager (or the log when there is none).
    void Report(std::string_view text) const;
    // JTools::NormalizeF(angle, 0, 360), without the call for an angle already in range.
    static float Wrap360(float angle) { return angle >= 0.0f && angle < 360.0f ? angle : WrapOutOfRange360(angle); }
    static float WrapOutOfRange360(float angle);

    JSceneManager* m_sceneManagerRef;
    int m_state = -1;
    int m_statePrev = -1;
    float m_stateTime = 0.0f;
    Vector2 m_pos;
    Vector2 m_posOffset;
    Vector2 m_posFinal;
    Vector2 m_scale = Vector2::one();
    Vector2 m_scaleOffset = Vector2::one();
    float m_rot = 0.0f;
    float m_rotOffset = 0.0f;
    float m_rotFinal = 0.0f;
    HALIGN m_alignH = HALIGN::CENTER;
    VALIGN m_alignV = VALIGN::CENTER;
    bool m_bShown = true;
    std::unique_ptr<JCollideCircle> m_boundingCircle;
    std::vector<std::unique_ptr<JCollideObj>> m_refPointList;
    std::vector<std::unique_ptr<JCollideObj>> m_collideObjList;

private:
    // The steps of a swept move: start and delta, and the step count n (tests at 0..n).
    struct Sweep {
        Vector2 start;
        Vector2 delta;
        int64_t n = 0;
        float step = 0.0f;
    };
    enum class SweepKind { MovedDirectly, Refused, Stepped };
    SweepKind BeginSweep(Vector2 moveTargetPos, Sweep& sweep);
    // Puts the object at step i > 0 and transforms its shapes.
    void SweepTo(const Sweep& sweep, int64_t i);

    void AddToBoundingCircle(float reach);
    // The rest of the transform step, for objects with shapes, reference points or an offset.
    void TransformShapes();
    // After anything the plain flag depends on changed.
    void UpdatePlain() {
        m_bPlain = m_collideObjList.empty() && m_refPointList.empty() && !m_boundingCircle &&
                   m_posOffset == Vector2() && std::isfinite(m_scale.x * m_scaleOffset.x) &&
                   std::isfinite(m_scale.y * m_scaleOffset.y);
    }
    // No shapes, no reference points, no offset and a finite scale: the final position is m_pos.
    bool m_bPlain = true;
};

template <std::derived_from<JScreenObj> T>
void JScreenObj::MoveWithCollisionCheck(Vector2 moveTargetPos, const std::vector<T*>& checkObjList, bool bForceMove,
                                        std::vector<T*>& result) {
    result.clear();
    Sweep sweep;
    if (BeginSweep(moveTargetPos, sweep) != SweepKind::Stepped) return;
    for (int64_t i = 0; i <= sweep.n; ++i) {
        if (i > 0) SweepTo(sweep, i);
        bool bAdded = false;
        for (T* obj : checkObjList) {
            if (!obj) continue;
            bool bAlreadyHit = false;
            for (T* hit : result) {
                if (hit == obj) {
                    bAlreadyHit = true;
                    break;
                }
            }
            if (bAlreadyHit) continue;
            if (obj->CheckCollision(static_cast<JScreenObj*>(this))) {
                result.push_back(obj);
                bAdded = true;
            }
        }
        if (bAdded && !bForceMove) return;
    }
}
