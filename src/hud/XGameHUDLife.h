#pragma once
#include <array>
#include <memory>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

// The hearts of the attack modes, read from the left: the caption and three hearts, full or
// empty, pumping in step; a heart that was just refilled gets a widening ring.
class XGameHUDLife : public JComposite<JScreenObj> {
public:
    static constexpr int NUM_HEARTS = 3;
    static constexpr float HEARTPUMP_OFFSETSCALE = 0.07f;
    static constexpr float HEARTPUMP_DURATION = 0.5f;
    static constexpr float RINGEFFECT_DURATION = 0.4f;
    static constexpr float RINGEFFECT_SCALE = 2.6f;
    static constexpr float LABEL_SIZE_X = 52.0f;
    static constexpr float LABEL_SIZE_Y = 32.0f;
    static constexpr float HEART_SIZE = 40.0f;
    static constexpr int DRAW_LAYER = 510;
    // Heart i lies at HEART_DRAW_LAYER - i, so the first heart is on top.
    static constexpr int HEART_DRAW_LAYER = 513;

    explicit XGameHUDLife(JSceneManager* sceneManager);

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;

    // Hearts below life full, the others empty.
    void SetLife(int life);
    // Ignored for an index that is no heart.
    void StartHeartRingEffect(int heartPosIndex);

    int Life() const { return m_life; }
    const JSprite* LabelSprite() const { return m_spriteLabel.get(); }
    const JSprite* Heart(int index) const;
    const JSprite* Ring() const { return m_ringEffect.get(); }
    float RingEffectTimer() const { return m_ringEffectTimer; }
    int RingEffectPos() const { return m_ringEffectPos; }

private:
    bool Built() const { return m_spriteLabel && m_ringEffect; }

    std::unique_ptr<JSprite> m_spriteLabel;
    std::array<std::unique_ptr<JSprite>, NUM_HEARTS> m_spriteHearts;
    int m_life = -1;
    std::unique_ptr<JSprite> m_ringEffect;
    float m_ringEffectTimer = 0.0f;
    int m_ringEffectPos = 0;
};
