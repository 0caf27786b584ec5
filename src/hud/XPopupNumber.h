#pragma once
#include "framework/JNumberDisplay.h"
#include "platform/Vector2.h"

// One floating "+n" of the pop-up column: it glides from where it starts to its line, stays
// 1.7 s, fades out over 0.3 s while drifting up, and hides itself at 2 s. A bonus starts large
// and shrinks to normal size on the way in. Its age is its state time.
class XPopupNumber : public JNumberDisplay {
public:
    static constexpr float BONUS_SCALE = 3.6f;
    static constexpr float DISPLAY_DURATION = 1.7f;
    static constexpr float FADEOUT_DURATION = 0.3f;
    static constexpr float TOTAL_DURATION = 2.0f;
    static constexpr float FADEOUT_LIFT = 18.0f;
    static constexpr float MOVE_SPEED = 8.0f;
    static constexpr float SCALE_SPEED = 14.0f;
    static constexpr float MIN_DELTA = 0.01f;

    explicit XPopupNumber(JSceneManager* sceneManager);

    void Update(float deltaTime) override;

    void Start(bool bShowBonus);
    void SetTargetPosX(float x) { m_targetPos.x = x; }
    void SetTargetPosY(float y) { m_targetPos.y = y; }
    Vector2 TargetPos() const { return m_targetPos; }
    float Alpha() const { return m_color.a; }

private:
    Vector2 m_targetPos;
};
