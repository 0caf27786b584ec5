#pragma once
#include <array>
#include <memory>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "global/XGlobal.h"

class JSprite;
class XBubbleSprite;
class XPictureFrame;
class XRoundButton;

// The box of the weapon upgrade: a row per boomerang status with its label, five stars (level L
// lights L + 1) and a button that is enabled only while the box is and the status is below 4.
class XWeaponUpgradeBox : public JComposite<JScreenObj> {
public:
    static constexpr float BACKFADE_ALPHA = 0.65f;
    static constexpr int NUM_STATUS = XGlobal::NUM_RANGSTATUS;
    static constexpr int NUM_STARS = XGlobal::NUM_RANGSTATUSLEVEL;
    static constexpr int MAX_STATUS_LEVEL = NUM_STARS - 1;

    explicit XWeaponUpgradeBox(JSceneManager* sceneManager);
    ~XWeaponUpgradeBox() override;

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;

    void RefreshStars();
    void SetEnable(bool bEnabled) { m_bEnabled = bEnabled; }
    void SetDrawLayer(int drawLayer);
    bool CanClickSomething() const;
    // The first status (in row order) whose button was clicked this frame, -1 for none.
    int GetClickedStatus();
    Vector2 GetStartPosition(int statusIndex, int levelIndex) const;

    bool Enabled() const { return m_bEnabled; }
    XRoundButton* Button(int status) const { return m_buttonStatus[static_cast<size_t>(status)].get(); }
    const JSprite* Star(int status, int level) const;

    // Row i's offset from the box.
    static float RowY(int status) { return 64.0f - 85.0f * static_cast<float>(status); }

private:
    std::unique_ptr<XPictureFrame> m_pictureFrame;
    std::unique_ptr<XBubbleSprite> m_spriteTitle;
    std::unique_ptr<JSprite> m_spriteSubTitle;
    std::array<std::unique_ptr<JSprite>, NUM_STATUS> m_spriteStatusLabel;
    std::array<std::unique_ptr<XRoundButton>, NUM_STATUS> m_buttonStatus;
    std::array<std::array<std::unique_ptr<JSprite>, NUM_STARS>, NUM_STATUS> m_spriteStar;
    bool m_bEnabled = true;
};
