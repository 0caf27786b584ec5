#pragma once
#include <array>

#include "enemies/XEnemyBase.h"
#include "enemies/XEnemyStepDown.h"
#include "game/XRangCapturer.h"

// The jellyfish and the king jellyfish (bKing): they come down in steps, drifting toward the
// hero's side between them, and catch a boomerang that flies into them on its way out, holding
// it for a time that depends on the boomerang's size. The king has two capture spots.
class XEnemyJellyfish : public XEnemyBase, public XRangCapturer {
public:
    enum ATTACKSTATE : int { NONE = -1, MOVEDOWN = 0, MOVESIDEWAY = 1 };

    // Seconds a boomerang of size level 0..4 is held; the largest is never caught.
    static constexpr std::array<float, 5> CAPTURE_DURATION{12.0f, 9.0f, 6.0f, 3.0f, 0.0f};
    static constexpr float ANIM_DURATION = 0.45f;
    static constexpr float MOVEDOWN_DURATION = 0.9f;
    static constexpr float MOVESIDE_DIST_LONG = 210.0f;
    static constexpr float MOVESIDE_DIST_SHORT = 70.0f;
    static constexpr float MOVESIDE_SPEED = 100.0f;
    static constexpr float MOVESIDE_UPDOWN_DURATION = 0.9f;
    static constexpr float MOVESIDE_UPDOWN_OFFSET = 16.0f;
    // Below this height plus the hero-touch height the drift is the short one.
    static constexpr float MOVESIDE_SHORT_MARGIN = 21.0f;

    XEnemyJellyfish(JSceneManager* sceneManager, bool bKing);

    // Lets go of every boomerang first, so none is left holding on to a destroyed enemy.
    void Destroy() override;
    void Update(float deltaTime) override;
    bool ProcessHit(XBoomerang& boomerang) override;

    // The first free spot that exists, or -1.
    int GetAvailableCaptureSpot() const;
    bool IsCapturingRang(int index) const override;
    Vector2 GetCapturedPos(int index) const override;
    float GetCapturerRotFinal() const override { return RotFinal(); }
    void SetCapturingRang(int index, bool bCapturing) override;

    bool IsKing() const { return m_bKing; }
    float CapturingTimer(int index) const;
    float MoveSideSpeed() const { return m_moveSideSpeed; }
    float MoveSideDuration() const { return m_moveSideDuration; }

protected:
    // The capture spots: one, the king's two.
    void CreateExtras() override;
    void AttackBegin() override;
    void DoAttackStateEnter(int attackState) override;
    void DoAttackStateExit(int attackState) override;
    void DoAttackStateUpdate(int attackState, float deltaTime) override;

private:
    static bool ValidSpot(int index) { return index >= 0 && index < MAX_CAPTURE_SPOTS; }

    XEnemyStepDown m_stepDown;
    float m_moveSideSpeed = 0.0f;
    float m_moveSideDuration = 0.0f;
    float m_moveSidePosY = 0.0f;
    bool m_bFirstMoveDown = false;
    bool m_bKing;
    std::array<bool, MAX_CAPTURE_SPOTS> m_bCapturingRang{};
    std::array<float, MAX_CAPTURE_SPOTS> m_capturingTimer{};
    std::array<int, MAX_CAPTURE_SPOTS> m_refPointCapture{-1, -1};
};
