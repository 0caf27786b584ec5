/*
 * Declares a celebration that its owner starts once and then only has to update until IsHidden()
 * is true again. The constants fix its timing and its path over the screen, and several of them
 * must agree with each other or with sizes set in Create. One pair of start and target values for
 * each axis is shared by the moving states and refilled as a state is entered.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"

// Known only by name here, so the destructor below must be defined where these types are complete.
class JSprite;
class XBubbleSprite;
class XEffectLaserFlash;
class XBulletLightning;

// The level-up celebration: 3.6 s without input and without a slide. The screen darkens, three
// layers of light stream past, a band crosses the screen with the caption sliding along it, and
// the hero rises through the screen with both boomerangs raised, each with its corona, muzzle
// flash and lightning. It writes nothing of the game's state.
class XGameEventLevelUp : public JComposite<JScreenObj> {
public:
    // Run through in this order and back to HIDDEN, each step taken by time alone: 0.3 + 3.0 + 0.3
    // makes the 3.6 s.
    enum STATE : int { HIDDEN = 0, FADE_IN = 1, WAIT = 2, FADE_OUT = 3 };

    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float WAIT_DURATION = 3.0f;
    static constexpr float BACKFADE_ALPHA = 0.6f;
    static constexpr float MOVE_SPEED_LOW = 15.0f;
    static constexpr int NUM_BACKLAYERS = 3;
    // Must equal the two counts below multiplied, 2 * 3 = 6, for the tiles to fill the grid.
    static constexpr int NUM_BACKTILES = 6;
    static constexpr int BACKTILE_COUNT_X = 2;
    static constexpr int BACKTILE_COUNT_Y = 3;
    static constexpr float BACKLAYER_SPEED = 500.0f;
    static constexpr float BACKLAYER_SPEED_RATIO = 0.4f;
    // The height of picture that one tile shows; Create sets the same 128 as the UV size.
    static constexpr float BACKTILE_WRAP = 128.0f;
    // Shared by the band and the caption, which keeps the text on the band.
    static constexpr float BAND_Y = -300.0f;
    static constexpr float HERO_STAND_Y = 60.0f;
    // Where the caption stands when WAIT begins; it then drifts to the same distance on the other
    // side, -30.
    static constexpr float CAPTION_STAND_X = 30.0f;
    static constexpr const char* AUDIO_LEVELUP_BACK = "Sound/LevelUpBack";
    static constexpr const char* AUDIO_LEVELUP = "Sound/LevelUp";
    static constexpr const char* AUDIO_VOICE_LEVELUP = "Sound/VoiceLevelUp";
    // Both delays count from the start of WAIT, which is 0.3 s into the show, so the sound is due
    // at about 0.6 s and the voice at about 1.6 s.
    static constexpr float AUDIO_LEVELUP_DELAY = 0.3f;
    static constexpr float AUDIO_VOICE_DELAY = 1.3f;

    explicit XGameEventLevelUp(JSceneManager* sceneManager);
    ~XGameEventLevelUp() override;

    void Create() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void StateEnter() override;
    void StateUpdate(float deltaTime) override;
    void Start();

    // True after Create and again once a show has run out, so it also serves as the sign that the
    // show is over.
    bool IsHidden() const { return m_state == HIDDEN; }
    const JSprite* HeroBody() const { return m_spriteHeroBody.get(); }
    const JSprite* HeroTail() const { return m_spriteHeroTail.get(); }
    const XBubbleSprite* Caption() const { return m_spriteLevelUp.get(); }
    const JSprite* Band() const { return m_spriteLine.get(); }
    const JSprite* Fade() const { return m_spriteFade.get(); }
    const JSprite* Tile(int layer, int tile) const;
    const XEffectLaserFlash* Flash(int side) const;
    const XBulletLightning* Lightning(int side) const;

private:
    // Handles the effects on the boomerangs, which share one alpha; the function below handles the
    // back layers, whose full strengths differ.
    void SetEffectAlpha(float alpha);
    void SetBackAlpha(float ratio, bool bFadeIn);

    std::unique_ptr<JSprite> m_spriteHeroBody;
    std::unique_ptr<JSprite> m_spriteHeroTail;
    std::unique_ptr<XBubbleSprite> m_spriteLevelUp;
    std::unique_ptr<JSprite> m_spriteLine;
    std::unique_ptr<JSprite> m_spriteFade;
    std::unique_ptr<JSprite> m_spriteRangL;
    std::unique_ptr<JSprite> m_spriteRangR;
    std::unique_ptr<JSprite> m_spriteCoronaL;
    std::unique_ptr<JSprite> m_spriteCoronaR;
    std::unique_ptr<XEffectLaserFlash> m_spriteFlashL;
    std::unique_ptr<XEffectLaserFlash> m_spriteFlashR;
    std::unique_ptr<XBulletLightning> m_spriteLightningL;
    std::unique_ptr<XBulletLightning> m_spriteLightningR;
    // Empty until Create puts NUM_BACKTILES tiles into each layer.
    std::array<std::vector<std::unique_ptr<JSprite>>, NUM_BACKLAYERS> m_spriteBackEffects;
    // The Y pair belongs to the hero and the X pair to the caption. StateEnter writes them and
    // StateUpdate only reads them.
    float m_startPosY = 0.0f;
    float m_targetPosY = 0.0f;
    float m_startPosX = 0.0f;
    float m_targetPosX = 0.0f;
};
