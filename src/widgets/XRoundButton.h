#pragma once
#include <memory>
#include <string>

#include "framework/JComposite.h"
#include "framework/JSpriteButton.h"

// The push button of the menus and overlays: one of five shapes, swelling to 1.2 times its size
// while held, with the button-down sound, a short ring thrown out at each press, and optionally a
// caption under it (label), a caption on it (cap label) and a medal. The owner sets the button's
// own picture (SetUVPos), places, updates, lays out and shows it every frame and reads its click.
class XRoundButton : public JComposite<JSpriteButton> {
public:
    enum class TYPE { ROUND = 0, SMALL = 1, OVAL = 2, SQUARE = 3, WIDE = 4 };

    static constexpr float ROUNDBUTTONTEXT_OFFSET = 84.0f;
    static constexpr float RINGEFFECT_DURATION = 0.25f;
    static constexpr float LABEL_SIZE_X = 160.0f;
    static constexpr float LABEL_SIZE_Y = 40.0f;
    static constexpr float CAPLABEL_SIZE_X = 236.0f;
    static constexpr float CAPLABEL_SIZE_Y = 48.0f;
    static constexpr float MEDAL_SIZE_X = 64.0f;
    static constexpr float MEDAL_SIZE_Y = 96.0f;
    static constexpr float SCALE_OFFSET_DOWN = 1.2f;
    static constexpr const char* AUDIO_BUTTON_DOWN = "Sound/ButtonDown";

    // Size of the button and its ring by type.
    static Vector2 ButtonSize(TYPE type);
    static float RingSize(TYPE type);

    XRoundButton(JSceneManager* sceneManager, TYPE type);

    using JSprite::Create;
    using JSprite::SetColor;

    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Create(const std::string& spriteManagerName) override;
    // The button, label, cap label and medal; the ring keeps its own.
    void SetAlpha(float alpha) override;
    // The button, cap label and medal; the label and the ring keep their colours.
    void SetColor(float R, float G, float B) override;
    // The button only: captions and medal keep the layers they were given when added.
    void SetDrawLayer(int drawLayer) override;

    // The four language versions of a label lie side by side, 160 texels apart.
    void AddLabel(int uvPosX, int uvPosY);
    // The four language versions of a cap label lie one under another, 48 texels apart.
    void AddCapLabel(int uvPosX, int uvPosY);
    // The medal stands at a point of the button, so that it follows the button's turn and scale.
    void AddMedal(float medalPosX, float medalPosY, float rotation, int frameIndex);
    void ShowMedal(bool bShowMedal) { m_bShowMedal = bShowMedal; }
    bool IsMedalShown() const { return m_bShowMedal; }
    bool IsRingEffectFinished() const { return m_ringEffectTimer <= 0.0f; }

    TYPE Type() const { return m_type; }
    float RingEffectTimer() const { return m_ringEffectTimer; }
    // Null until made (the ring by Create, the others by their Add).
    const JSprite* RingEffect() const { return m_ringEffect.get(); }
    const JSprite* Label() const { return m_spriteLabel.get(); }
    const JSprite* CapLabel() const { return m_spriteCapLabel.get(); }
    const JSprite* Medal() const { return m_spriteMedal.get(); }

protected:
    // Puts an overlay part (padlock, stop sign) over the button at its final position, with its
    // scale and scale offset, and lays it out.
    void PlaceOverButton(JSprite& part, float alpha) const;
    // A part of the button in its own layer at drawLayer, shown as the button is.
    std::unique_ptr<JSprite> MakeCaption(float sizeX, float sizeY, int drawLayer) const;

    TYPE m_type;
    std::unique_ptr<JSprite> m_ringEffect;
    std::unique_ptr<JSprite> m_spriteLabel;
    std::unique_ptr<JSprite> m_spriteCapLabel;
    std::unique_ptr<JSprite> m_spriteMedal;
    float m_ringEffectTimer = 0.0f;
    int m_refPointMedal = -1;
    bool m_bShowMedal = false;
};
