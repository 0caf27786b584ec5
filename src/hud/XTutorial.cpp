/*
 * Steps through a fixed set of pages on one panel, each with a pop-in, a wait for the button and a
 * pop-out. Create builds the text and picture of every page at once, and SetAlpha makes only those
 * of m_currentPage visible. Start begins at page 0, StateUpdate drives scale and alpha from the
 * state time, and Transform passes position and scale on to all parts.
 */
#include "hud/XTutorial.h"

#include "AtlasLayout.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JSprite.h"
#include "framework/JSpriteButton.h"
#include "framework/JTools.h"
#include "global/XGlobal.h"
#include "widgets/WidgetParts.h"

namespace {
namespace T = Atlas::Tutorial;
// Texel steps between text lines in the atlas; the text sprites are built at the same 420 by 72
// size.
constexpr int kTextW = 420;
constexpr int kTextH = 72;
constexpr int kLanguageBlockH = 360;
// One picture for each page, in page order.
constexpr const AtlasRegion* kIcons[XTutorial::NUM_PAGES] = {&T::Icon0, &T::Icon1, &T::Icon2, &T::Icon3, &T::Icon4};
}  // namespace

XTutorial::XTutorial(JSceneManager* sceneManager) : JComposite(sceneManager) {
    // SetAlpha gives the frame, the button and the pages their own alphas.
    const unsigned walks = JPartList::SHOW | JPartList::TRANSFORM | JPartList::UPDATE;
    m_parts.Add(m_spriteFrame, walks);
    m_parts.Add(m_buttonNext, walks);
    m_parts.Add(m_spriteText, walks);
    m_parts.Add(m_spriteIcon, walks);
}

// Defined here because the header only declares the sprite classes, and the unique_ptr members
// need the full types to delete them.
XTutorial::~XTutorial() = default;

void XTutorial::Create() {
    JScreenObj::Create();
    m_spriteFrame = WidgetParts::MakeSprite(m_sceneManagerRef, SPRITE_MANAGER, 480.0f, 288.0f, T::Panel);
    // The draw layers stack the panel: frame 100, text 110, picture 115, button 120.
    m_spriteFrame->SetDrawLayer(100);

    m_buttonNext = std::make_unique<JSpriteButton>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_buttonNext, SPRITE_MANAGER, 96.0f, 48.0f, T::ButtonNext);
    m_buttonNext->SetDrawLayer(120);
    m_buttonNext->SetPosOffset(0.0f, -105.0f);
    // White when disabled, so the button is not tinted while a page pops in or out.
    m_buttonNext->SetDisabledColor(1.0f, 1.0f, 1.0f);
    m_buttonNext->SetAudioDown(AUDIO_BUTTON_DOWN);
    m_buttonNext->AddCollideCircle(Vector2(), 50.0f);

    // The line of page i in language L lies 420 texels right per odd language, and 72 texels
    // lower per page and 360 lower per language pair, from the first English line.
    const int language = static_cast<int>(XGlobal::m_language);
    for (int i = 0; i < NUM_PAGES; ++i) {
        auto text = WidgetParts::MakeSprite(m_sceneManagerRef, SPRITE_MANAGER, 420.0f, 72.0f, T::TextEN0);
        // For language 3 and page 2 this goes 420 to the right and 72 * 2 + 360 = 504 down; down
        // is a smaller y.
        text->SetUVPos(T::TextEN0.x + kTextW * (language % 2),
                       T::TextEN0.y - (kTextH * i + kLanguageBlockH * (language / 2)));
        text->SetDrawLayer(110);
        text->SetPosOffset(0.0f, -30.0f);
        m_spriteText[static_cast<size_t>(i)] = std::move(text);

        auto icon = WidgetParts::MakeSprite(m_sceneManagerRef, SPRITE_MANAGER, 180.0f, 120.0f, *kIcons[i]);
        icon->SetDrawLayer(115);
        icon->SetPosOffset(0.0f, 70.0f);
        m_spriteIcon[static_cast<size_t>(i)] = std::move(icon);
    }
    SetPos(POS_X, POS_Y);
    SetState(HIDDEN, true);
}

void XTutorial::Start() {
    // Must precede SetAlpha, which uses the page number to choose what is visible.
    m_currentPage = 0;
    SetAlpha(0.0f, 0.0f);
    Show(true);
    Transform();
    SetState(START, true);
}

void XTutorial::SetAlpha(float frameAlpha, float contentsAlpha) {
    if (m_spriteFrame) m_spriteFrame->SetAlpha(frameAlpha);
    if (m_buttonNext) m_buttonNext->SetAlpha(contentsAlpha);
    for (int i = 0; i < NUM_PAGES; ++i) {
        // The other pages are set to 0 each time, which also clears the page shown before. With no
        // current page (-1, or 5 after the last one) all texts and pictures get 0.
        const float alpha = i == m_currentPage ? contentsAlpha : 0.0f;
        if (m_spriteText[static_cast<size_t>(i)]) m_spriteText[static_cast<size_t>(i)]->SetAlpha(alpha);
        if (m_spriteIcon[static_cast<size_t>(i)]) m_spriteIcon[static_cast<size_t>(i)]->SetAlpha(alpha);
    }
}

void XTutorial::StateEnter() {
    switch (m_state) {
        case HIDDEN:
            Show(false);
            Transform();
            break;
        case FADE_IN:
            if (JAudioManager* audio = m_sceneManagerRef->AudioManager()) audio->PlaySound(AUDIO_BUBBLE, true, 0.0f);
            m_buttonNext->SetUVFrameIndex(0, true);
            // Disabled from here until INPUT, so a press during the pop-in cannot skip the page.
            m_buttonNext->SetEnable(false);
            break;
        case INPUT:
            m_buttonNext->SetEnable(true);
            break;
        case FADE_OUT:
            m_buttonNext->SetEnable(false);
            m_buttonNext->SetUVFrameIndex(0, true);
            break;
        default:
            break;
    }
}

void XTutorial::StateExit() {}

void XTutorial::StateUpdate(float /*deltaTime*/) {
    switch (m_state) {
        case START:
            // This delay comes only once, before the first page; later pages go straight to
            // FADE_IN.
            if (m_stateTime >= START_DURATION) SetState(FADE_IN, true);
            break;
        case FADE_IN: {
            const float a = m_stateTime / FADEIN_DURATION;
            // Overshoots and settles: the scale rises from 0 to 1.3 in the first 0.28 s of the 0.4
            // s, then falls back to 1.
            const float scale =
                a < POP_MID_POINT
                    ? JTools::InterpolatePowerInv(0.0f, POP_MAX_SCALE, 2, a / POP_MID_POINT)
                    : JTools::InterpolatePower(POP_MAX_SCALE, 1.0f, 2, (a - POP_MID_POINT) / (1.0f - POP_MID_POINT));
            SetScale(scale);
            // The frame fades in first, over 0.08 s, and the button, text and picture follow in
            // the remaining 0.32 s.
            if (a < FADEIN_MID_POINT) {
                SetAlpha(JTools::InterpolateLinear(0.0f, 1.0f, a / FADEIN_MID_POINT), 0.0f);
            } else {
                SetAlpha(1.0f,
                         JTools::InterpolateLinear(0.0f, 1.0f, (a - FADEIN_MID_POINT) / (1.0f - FADEIN_MID_POINT)));
            }
            if (a >= 1.0f) SetState(INPUT, true);
            break;
        }
        case INPUT: {
            const float p = JTools::NormalizeF(m_stateTime / BUTTON_FLASHDURATION, 0.0f, 1.0f);
            // Blinks with a period of 0.6 s: frame 1 for the first 0.3 s, frame 0 for the rest.
            m_buttonNext->SetUVFrameIndex(p < 0.5f ? 1 : 0, false);
            if (m_buttonNext->IsClicked()) SetState(FADE_OUT, true);
            break;
        }
        case FADE_OUT: {
            const float ratio = m_stateTime / FADEOUT_DURATION;
            SetScale(JTools::InterpolateSin(1.0f, 0.0f, ratio));
            // The reverse order of the pop-in: the contents are gone after 0.18 s of the 0.3 s,
            // and only then does the frame fade.
            if (ratio < FADEOUT_MID_POINT) {
                SetAlpha(1.0f, JTools::InterpolateLinear(1.0f, 0.0f, ratio / FADEOUT_MID_POINT));
            } else {
                SetAlpha(
                    JTools::InterpolateLinear(1.0f, 0.0f, (ratio - FADEOUT_MID_POINT) / (1.0f - FADEOUT_MID_POINT)),
                    0.0f);
            }
            if (ratio >= 1.0f) {
                // The page changes only when the contents are already at alpha 0, so the next one
                // cannot flash up before its own pop-in.
                ++m_currentPage;
                if (m_currentPage >= NUM_PAGES) {
                    SetState(HIDDEN, true);
                } else {
                    SetState(FADE_IN, true);
                }
            }
            break;
        }
        default:
            break;
    }
}

void XTutorial::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    // Checked after the base update, which may have just finished the last page; the panel is then
    // already hidden.
    if (m_state == HIDDEN) return;
    m_parts.Update(deltaTime);
    Transform();
}

void XTutorial::Transform() {
    JScreenObj::Transform();
    m_parts.ForEach(JPartList::TRANSFORM, [this](JScreenObj& piece) {
        // Every part gets the panel's own position and scale; the offsets given in Create keep the
        // parts in their places on it.
        piece.SetPos(m_posFinal);
        piece.SetScale(m_scale);
        piece.Transform();
    });
}
