#pragma once
#include <memory>

#include "hud/XGameEventOverlay.h"

class XWeaponUpgradeBox;

// The weapon upgrade after every level-up: each unspent point buys one level of one boomerang
// status; a star flies into its slot and the boomerangs take the new status at once. It stays
// until no point is left or nothing can be raised, and has no back key. The new levels are
// written to the game's state as each upgrade begins, and stored with the scene's next save.
class XGameEventWeaponUpgrade : public XGameEventOverlay {
public:
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, INPUT = 2, UPGRADE = 3, WAIT = 4, FADE_OUT = 5 };

    static constexpr float RINGEFFECT_DURATION = 0.4f;
    static constexpr float UPGRADE_DURATION = 1.0f;
    static constexpr float WAIT_DURATION = 1.0f;
    static constexpr const char* AUDIO_WEAPONUPGRADE = "Sound/WeaponUpgrade";

    explicit XGameEventWeaponUpgrade(JSceneManager* sceneManager);
    ~XGameEventWeaponUpgrade() override;

    void Create() override;
    void StateUpdate(float deltaTime) override;
    void Start();

    XWeaponUpgradeBox* UpgradeBox() const { return m_upgradeBox.get(); }
    const JSprite* FlyingStar() const { return m_spriteStar.get(); }
    const JSprite* RingEffect() const { return m_ringEffect.get(); }
    int SelectedStatus() const { return m_selectedStatus; }
    float RingEffectTimer() const { return m_ringEffectTimer; }

protected:
    void UpdatePieces(float deltaTime) override;
    void TransformPieces() override;
    void OnStateEnter() override;
    void StateExit() override;

private:
    void UpdateRingEffect(float deltaTime);
    void FinishUpgrade();

    std::unique_ptr<XWeaponUpgradeBox> m_upgradeBox;
    std::unique_ptr<JSprite> m_spriteStar;
    std::unique_ptr<JSprite> m_spriteStarFlash;
    std::unique_ptr<JSprite> m_ringEffect;
    int m_selectedStatus = -1;
    float m_ringEffectTimer = 0.0f;
};
