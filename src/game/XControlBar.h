#pragma once
#include <memory>
#include <vector>

#include "framework/JScreenObj.h"
#include "framework/JSprite.h"
#include "platform/Color.h"

// The touch strip along the bottom of the Game scene: its touch area is the whole width below
// y = TOUCH_LIMIT_Y. Each frame it turns touch 0 into the hero's sideways drag and its taps, scrolls
// its bar pattern with the finger and tints itself by touch and by whether a boomerang is in hand.
class XControlBar : public JScreenObj {
public:
    static constexpr float CONTROLBAR_ALPHA = 0.55f;
    static constexpr int NUM_BARSEGMENTS = 8;
    // Touches and taps count only strictly below this height.
    static constexpr float TOUCH_LIMIT_Y = 40.0f;
    // One bar segment: 72.125 design pixels showing the 64-texel period of the pattern.
    static constexpr float BAR_SEGMENT_WIDTH = 72.125f;
    static constexpr float BAR_SEGMENT_HEIGHT = 21.0f;
    static constexpr float BAR_UV_PERIOD = 64.0f;
    static constexpr float BAR_POS_SCALING = 0.88734835f;  // 64 / 72.125
    static constexpr float FRAME_C_WIDTH = 512.0f;
    static constexpr float FRAME_SIZE = 64.0f;

    static constexpr Color TINT_DISABLED{0.4f, 0.4f, 0.4f, 1.0f};
    static constexpr Color TINT_TOUCHED_ARMED{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color TINT_TOUCHED_EMPTY{1.0f, 0.45f, 0.45f, 1.0f};
    static constexpr Color TINT_IDLE_ARMED{0.65f, 0.65f, 0.65f, 1.0f};
    static constexpr Color TINT_IDLE_EMPTY{0.65f, 0.3f, 0.3f, 1.0f};

    explicit XControlBar(JSceneManager* sceneManager);
    ~XControlBar() override;

    using JScreenObj::Create;
    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Show(bool bShow) override;

    void SetAlpha(float alpha);
    void SetColor(float R, float G, float B);
    void SetColor(Color color) { SetColor(color.r, color.g, color.b); }
    void SetEnable(bool bEnable) { m_bEnabled = bEnable; }

    bool IsEnabled() const { return m_bEnabled; }
    float DragDistance() const { return m_dragDistance; }
    bool TapDetected() const { return m_bTapDetected; }
    float BarUVOffset() const { return m_barUVOffset; }
    float BarPosScaling() const { return m_barPosScaling; }
    // The height the strip was laid out at by Create.
    float BarPosY() const { return m_barPosY; }

    // For tests and tools: the 8 segments, then the centre frame and the two caps.
    const std::vector<std::unique_ptr<JSprite>>& SpriteBars() const { return m_spriteBars; }
    const JSprite& SpriteFrameC() const { return m_spriteFrameC; }
    const JSprite& SpriteFrameL() const { return m_spriteFrameL; }
    const JSprite& SpriteFrameR() const { return m_spriteFrameR; }

    // The strip's height on a viewport of that height and bottom edge.
    static float BarPosYFor(float viewportHeight, float viewportBottom);
    // The tint of an enabled strip.
    static Color TintFor(bool bTouched, bool bArmed);

private:
    bool IsTouched() const;
    template <class F>
    void ForEachSprite(F&& f);

    std::vector<std::unique_ptr<JSprite>> m_spriteBars;
    JSprite m_spriteFrameC;
    JSprite m_spriteFrameL;
    JSprite m_spriteFrameR;
    float m_barUVOffset = 0.0f;
    float m_barPosScaling = 1.0f;
    float m_dragDistance = 0.0f;
    bool m_bTapDetected = false;
    bool m_bEnabled = true;
    float m_barPosY = 0.0f;
};
