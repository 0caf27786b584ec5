/*
 * Plays a timed logo animation on a sprite that runs on two clocks. The state time restarts with
 * each state and drives the fades, the stretch and the step to the next row of the table. The
 * local time runs on across the states and drives the slow zoom and tilt. Create has to run first,
 * because it resets the local time and enters the first state.
 */
#include "title/XSpriteLogo.h"

#include "AtlasLayout.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "global/XSpriteLayerNames.h"

namespace {
// Rows are found by position, so a state added to the enum needs its row at the same place.
struct StateRow {
    float duration;
    XSpriteLogo::STATE next;
};
// Indexed by STATE; FINISHED stays.
constexpr StateRow kStates[] = {
    {XSpriteLogo::WAIT0_DURATION, XSpriteLogo::FADEIN},   {XSpriteLogo::FADEIN_DURATION, XSpriteLogo::WAIT_1},
    {XSpriteLogo::WAIT1_DURATION, XSpriteLogo::FADEOUT},  {XSpriteLogo::FADEOUT_DURATION, XSpriteLogo::WAIT_2},
    {XSpriteLogo::WAIT2_DURATION, XSpriteLogo::FINISHED},
};
}  // namespace

XSpriteLogo::XSpriteLogo(JSceneManager* sceneManager) : JSprite(sceneManager) {}

void XSpriteLogo::Create() {
    // JSprite::Create(name) would call this override again; the layer is named here instead.
    m_spriteManagerName = XSpriteLayerNames::LOGO;
    m_spriteManagerHitName.clear();
    JSprite::Create();
    // Scaled and turned smoothly, so never snapped to the pixel grid.
    SetPixelPerfect(false);
    const AtlasRegion& art = Atlas::Logo::Logo;
    SetUVSize(art.width, art.height);
    SetUVPos(art.x, art.y);
    SetSize(SIZE_X, SIZE_Y);
    SetPos(0.0f, 0.0f);
    SetAlpha(0.0f);
    Transform();
    m_localTime = 0.0f;
    SetState(WAIT_0, true);
}

void XSpriteLogo::Update(float deltaTime) {
    JSprite::Update(deltaTime);
    m_localTime += deltaTime;
    // Halfway, at 1.9 s, the ratio is 0.5, which gives a scale of 0.95 and a rotation of 0.
    const float ratio = m_localTime / TOTAL_DURATION;
    SetScaleOffset(JTools::InterpolateLinear(0.9f, 1.0f, ratio));
    SetRotation(JTools::InterpolateLinear(-3.0f, 3.0f, ratio));
    Transform();
}

void XSpriteLogo::StateEnter() {
    // Without a scene manager or an audio manager the show runs on in silence.
    JAudioManager* audio = m_sceneManagerRef ? m_sceneManagerRef->AudioManager() : nullptr;
    switch (m_state) {
        case WAIT_0: SetAlpha(0.0f); break;
        case FADEIN:
            if (audio) audio->PlaySound(AUDIO_BASE, true, 0.0f);
            break;
        case WAIT_1:
            if (audio) audio->PlaySound(AUDIO_VOICE, true, 0.0f);
            break;
        default: break;
    }
}

void XSpriteLogo::StateUpdate(float /*deltaTime*/) {
    // The table has five rows, for states 0 to 4. FINISHED is 5 and would read past its end.
    if (m_state < WAIT_0 || m_state >= FINISHED) return;
    const StateRow& row = kStates[m_state];
    const float ratio = m_stateTime / row.duration;
    if (m_state == FADEIN) {
        SetAlpha(JTools::InterpolatePowerInv(0.0f, 1.0f, 2, ratio));
        // At ratio 0 the logo has 20 times its width and 0.05 of its height, 10240 by 12.8, and
        // both axes end at 1.
        SetScale(JTools::InterpolatePower(20.0f, 1.0f, 2, ratio), JTools::InterpolatePower(0.05f, 1.0f, 3, ratio));
    } else if (m_state == FADEOUT) {
        SetAlpha(JTools::InterpolatePower(1.0f, 0.0f, 2, ratio));
    }
    // A state's leftover time is dropped: the next one starts at 0.
    if (ratio >= 1.0f) SetState(row.next, true);
}
