#pragma once
#include <array>
#include <memory>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"

// The boss's life in twentieths under the HUD line: a caption and 20 units that slide in from the
// left on a boss stage and out again after it. The object's x is the whole bar's offset from its
// resting place: 0 when shown, one screen width to the left when out of sight.
class XGameHUDBossLife : public JComposite<JScreenObj> {
public:
    enum STATE : int { HIDDEN = 0, FADE_IN_START = 1, FADE_IN = 2, SHOWN = 3, FADE_OUT = 4 };

    static constexpr int MAX_LIFEBAR = 20;
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float LABEL_SIZE_X = 65.0f;
    static constexpr float LABEL_SIZE_Y = 32.0f;
    static constexpr float UNIT_SIZE_X = 16.0f;
    static constexpr float UNIT_SIZE_Y = 32.0f;
    static constexpr int DRAW_LAYER = 510;
    static constexpr float HIDE_POS_X = -640.0f;

    explicit XGameHUDBossLife(JSceneManager* sceneManager);

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void StateEnter() override;
    void StateExit() override;
    void StateUpdate(float deltaTime) override;

    // Full units: none below life 1, all at the maximum, else life / max x 20 rounded up.
    void SetLife(int bossLife, int bossMaxLife);
    // The units that life shows, as SetLife counts them.
    static int UnitsForLife(int bossLife, int bossMaxLife);
    bool IsShown() const { return m_state == FADE_IN_START || m_state == FADE_IN || m_state == SHOWN; }
    void StartShow() { SetState(FADE_IN_START, true); }
    void StartHide() { SetState(FADE_OUT, true); }

    int UnitLife() const { return m_unitLife; }
    const JSprite* LabelSprite() const { return m_spriteLabel.get(); }
    JSprite* Unit(int index) const;

private:
    bool Built() const { return m_spriteLabel != nullptr; }
    float ViewportWidth() const;

    std::unique_ptr<JSprite> m_spriteLabel;
    std::array<std::unique_ptr<JSprite>, MAX_LIFEBAR> m_spriteLifeBars;
    float m_startPosX = 0.0f;
    int m_unitLife = -1;
};
