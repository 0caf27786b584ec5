/*
 * Runs the pause screen from Start to a choice that the caller reads with Result. StateUpdate
 * drives the slide and the buttons, while UpdatePieces animates the letters in every state but
 * HIDDEN. The letters depend on scene time alone, so their cycle neither restarts with the overlay
 * nor waits for its states.
 */
#include "hud/XGameEventPaused.h"

#include <cmath>
#include <numbers>

#include "AtlasLayout.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XRoundButton.h"

namespace {
using L = XSpriteLayerNames;
namespace A = Atlas::HUDGame;
}  // namespace

XGameEventPaused::XGameEventPaused(JSceneManager* sceneManager) : XGameEventOverlay(sceneManager, FADE_OUT) {
    m_parts.Add(m_spriteHeroBody);
    m_parts.Add(m_spriteBackground, JPartList::NONE);
    m_parts.Add(m_spritePaused);
    m_parts.Add(m_buttonResume);
    m_parts.Add(m_buttonExit);
    // The letters rise and rock by their own rules in the update.
    m_parts.Add(m_spriteZZZ, JPartList::SHOW);
}

// Defined here, where XBubbleSprite and XRoundButton are complete types, as their unique_ptr
// members need for deletion.
XGameEventPaused::~XGameEventPaused() = default;

void XGameEventPaused::Create() {
    XGameEventOverlay::Create();
    m_spriteHeroBody = MakeSprite(L::HUDGAME, 544.0f, 352.0f, A::HeroSleep, 600);
    CreateBackdrop();
    m_spritePaused = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spritePaused, L::HUDGAME, 256.0f, 80.0f, A::PauseCaption);
    m_spritePaused->SetDrawLayer(601);
    m_buttonResume = MakeButton(static_cast<int>(XRoundButton::TYPE::ROUND), 602, &A::LabelResume);
    m_buttonExit = MakeButton(static_cast<int>(XRoundButton::TYPE::ROUND), 603, &A::LabelExit);
    // Emptied first so that a second Create does not append four more letters behind the old ones.
    m_spriteZZZ.clear();
    for (int i = 0; i < NUM_ZZZ; ++i) m_spriteZZZ.push_back(MakeSprite(L::HUDGAME, 48.0f, 48.0f, A::ZLetter, 604 + i));
    // Comes last, since entering HIDDEN hides and lays out the pieces made above.
    ChangeState(HIDDEN);
}

void XGameEventPaused::Start() {
    // StartSlide does not move the letters, which still stand where the last pause left them. They
    // stay clear until UpdateLetters gives them a new place and alpha.
    for (auto& letter : m_spriteZZZ) letter->SetAlpha(0.0f);
    StartSlide(true);
}

void XGameEventPaused::OnStateEnter() {
    // Reset only on entering INPUT, so the choice can still be read during FADE_OUT and after the
    // overlay has hidden.
    if (m_state == INPUT) m_result = RESULT::NONE;
}

void XGameEventPaused::StateUpdate(float /*deltaTime*/) {
    switch (m_state) {
        case FADE_IN:
            if (SlideIn()) ChangeState(INPUT);
            break;
        case INPUT: {
            RESULT result = RESULT::NONE;
            // Both buttons are asked every frame, so that a click is not left over for later.
            const bool bResume = m_buttonResume->IsClicked();
            const bool bExit = m_buttonExit->IsClicked();
            // Resume wins when both buttons report a click in the same frame.
            if (bResume) {
                result = RESULT::RESUME;
            } else if (bExit || BackKeyDown()) {
                result = RESULT::EXIT;
            }
            if (result != RESULT::NONE) {
                m_result = result;
                ChangeState(FADE_OUT);
            }
            break;
        }
        case FADE_OUT:
            if (SlideOut()) ChangeState(HIDDEN);
            break;
        default:
            break;
    }
}

float XGameEventPaused::LetterAlpha(float cycle) {
    // The letter fades in over the first 1.2 s, stays opaque until 3.6 s and fades out by 4.8 s.
    // Cycle 0.6 gives 0.5, and so does 4.2.
    if (cycle < ZZZ_PHASE) return JTools::InterpolateLinear(0.0f, 1.0f, cycle / ZZZ_PHASE);
    if (cycle > ZZZ_CYCLE - ZZZ_PHASE)
        return JTools::InterpolateLinear(1.0f, 0.0f, (cycle - (ZZZ_CYCLE - ZZZ_PHASE)) / ZZZ_PHASE);
    return 1.0f;
}

void XGameEventPaused::UpdatePieces(float deltaTime) {
    m_parts.Update(deltaTime);
    UpdateLetters(deltaTime);
}

void XGameEventPaused::UpdateLetters(float deltaTime) {
    const float t = m_sceneManagerRef->SceneTime();
    for (int i = 0; i < NUM_ZZZ; ++i) {
        JSprite& letter = *m_spriteZZZ[static_cast<size_t>(i)];
        // Four letters 1.2 s apart fill the 4.8 s cycle evenly. At scene time 5.0 letter 2 has 2.4
        // + 5.0 = 7.4, which wraps to 2.6: r is about 0.54 and the alpha 1.
        const float p = static_cast<float>(i) * ZZZ_PHASE;
        const float c = JTools::NormalizeF(p + t, 0.0f, ZZZ_CYCLE);
        const float r = c / ZZZ_CYCLE;
        letter.SetScale(JTools::InterpolateLinear(0.6f, 1.0f, r));
        letter.SetAlpha(LetterAlpha(c));
        // The rocking period fits three times into the cycle, so the angle does not jump when the
        // cycle wraps.
        const float rock = JTools::NormalizeF((p + t) / ZZZ_ROCK_PERIOD, 0.0f, 1.0f);
        letter.SetRotation(-ZZZ_ROCK_ANGLE * std::sin(2.0f * std::numbers::pi_v<float> * rock));
        // The letter drifts from (140, 20) to (200, 220) relative to the overlay. The jump back to
        // the start goes unseen because the alpha is 0 at both ends of the cycle.
        letter.SetPos(m_posFinal.x + 140.0f + JTools::InterpolatePowerInv(0.0f, 60.0f, 3, r),
                      m_posFinal.y + 20.0f + JTools::InterpolateLinear(0.0f, 200.0f, r));
        letter.Update(deltaTime);
    }
}

void XGameEventPaused::TransformPieces() {
    Place(m_spriteHeroBody.get(), 0.0f, HERO_OFFSET_Y);
    Place(m_spritePaused.get(), 0.0f, CAPTION_OFFSET_Y);
    Place(m_buttonResume.get(), BUTTON_OFFSET_X, BUTTON_OFFSET_Y);
    Place(m_buttonExit.get(), -BUTTON_OFFSET_X, BUTTON_OFFSET_Y);
    // The letters were placed by the update; they follow the slide from there.
    for (auto& letter : m_spriteZZZ) letter->Transform();
}
