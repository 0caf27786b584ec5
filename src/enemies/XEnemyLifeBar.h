#pragma once
#include <memory>

#include "framework/JScreenObj.h"
#include "framework/JSprite.h"
#include "platform/Color.h"

// The small bar above an enemy that shows, for a few seconds after each hit, the part of its life
// that remains. Not drawn itself: a frame and a left-aligned filling that shrinks toward its left
// end. The enemy updates, places, shows and destroys it with itself.
class XEnemyLifeBar : public JScreenObj {
public:
    static constexpr float SHOW_DURATION = 3.5f;
    static constexpr float SHOW_FADEDURATION = 0.5f;
    static constexpr float SHOW_ALPHA = 0.85f;
    static constexpr float FRAME_WIDTH = 64.0f;
    static constexpr float BAR_WIDTH = 42.0f;
    static constexpr float HEIGHT = 16.0f;
    static constexpr float BAR_SPEED = 8.0f;
    static constexpr float BAR_MIN_SPEED = 0.5f;
    static constexpr Color COLOR_FRAME{0.1f, 0.7f, 0.1f, 1.0f};
    static constexpr Color COLOR_BAR{0.1f, 0.9f, 0.1f, 1.0f};

    explicit XEnemyLifeBar(JSceneManager* sceneManager);
    ~XEnemyLifeBar() override;

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Show(bool bShow) override;

    // Clamped to [0, 1].
    void SetTargetLife(float targetLife);
    float TargetLife() const { return m_targetLife; }
    // Seconds the bar stays visible; the hit handler restarts it with SHOW_DURATION.
    float m_showTimer = 0.0f;

    // Null before Create and after Destroy.
    JSprite* SpriteFrame() const { return m_spriteFrame.get(); }
    JSprite* SpriteBar() const { return m_spriteBar.get(); }

private:
    std::unique_ptr<JSprite> m_spriteFrame;
    std::unique_ptr<JSprite> m_spriteBar;
    float m_targetLife = 1.0f;
};
