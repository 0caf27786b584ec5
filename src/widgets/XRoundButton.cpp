/*
 * Makes a push button whose size and hit shapes come from a table by type, and hangs a press ring,
 * two captions and a medal on it. Create sets up the button and the ring; the Add methods come
 * after it, as they use the button's sprite manager name and current draw layer. Update runs the
 * ring from m_ringEffectTimer, which a press sets and which then counts down. Transform lays out
 * the button first and then places each part that exists.
 */
#include "widgets/XRoundButton.h"

#include <cstdint>

#include "framework/JTools.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"

namespace {
// The hit shapes of one type: up to two circles and a box.
struct HitShapes {
    Vector2 size;
    float ringSize;
    // The first numCircles entries of circlePos count; the others are filler.
    int numCircles;
    Vector2 circlePos[2];
    float circleRadius;
    bool bBox;
    Vector2 boxSize;
};

const HitShapes& ShapesOf(XRoundButton::TYPE type) {
    // The rows stand in the order of TYPE, whose value is the index. In the last row the box spans
    // the 190 between the circle centres and its height of 108 is twice the radius, so the three
    // shapes join into one capsule 298 wide.
    static const HitShapes kShapes[] = {
        {{128, 128}, 128.0f, 1, {{0, 0}, {0, 0}}, 64.0f, false, {}},
        {{80, 80}, 80.0f, 1, {{0, 0}, {0, 0}}, 40.0f, false, {}},
        {{192, 128}, 144.0f, 2, {{32, 0}, {-32, 0}}, 64.0f, false, {}},
        {{144, 144}, 144.0f, 1, {{0, 0}, {0, 0}}, 74.0f, false, {}},
        {{300, 112}, 144.0f, 2, {{95, 0}, {-95, 0}}, 54.0f, true, {190, 108}},
    };
    const int i = static_cast<int>(type);
    // An unknown type falls back to the round shape, which also covers the static ButtonSize and
    // RingSize, where no constructor has checked the value.
    return kShapes[(i >= 0 && i < 5) ? i : 0];
}

// Scales of the ring sprite over one press: a ring of size 128 grows from about 141 to 230.
constexpr float RING_SCALE_START = 1.1f;
constexpr float RING_SCALE_END = 1.8f;
const Color RING_COLOR{0.8f, 0.6f, 0.4f, 1.0f};

int LanguageIndex() { return static_cast<int>(XGlobal::m_language); }
}  // namespace

Vector2 XRoundButton::ButtonSize(TYPE type) { return ShapesOf(type).size; }
float XRoundButton::RingSize(TYPE type) { return ShapesOf(type).ringSize; }

XRoundButton::XRoundButton(JSceneManager* sceneManager, TYPE type) : JComposite(sceneManager), m_type(type) {
    // Each part is placed on the button by its own rule in Transform.
    m_parts.Add(m_ringEffect, JPartList::SHOW);
    // The flags decide which calls on the whole list reach a part. Without COLOR, the label keeps
    // its own colour when the button is tinted.
    m_parts.Add(m_spriteLabel, JPartList::SHOW | JPartList::ALPHA);
    m_parts.Add(m_spriteCapLabel, JPartList::SHOW | JPartList::ALPHA | JPartList::COLOR);
    m_parts.Add(m_spriteMedal, JPartList::SHOW | JPartList::ALPHA | JPartList::COLOR);
    const int i = static_cast<int>(type);
    if (i < 0 || i > 4) {
        // The type is replaced as well as reported, so that Type() agrees with the shapes in use.
        Report("[ERROR] XRoundButton: no button type " + std::to_string(i) + ", a round one is made");
        m_type = TYPE::ROUND;
    }
}

void XRoundButton::Create(const std::string& spriteManagerName) {
    JSpriteButton::Create(spriteManagerName);
    const HitShapes& shapes = ShapesOf(m_type);

    m_ringEffect = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDPARTICLEFRONT, shapes.ringSize,
                                           shapes.ringSize, Atlas::HUDParticle::PressRing);
    m_ringEffect->SetColor(RING_COLOR);
    // The ring exists from here on but stays invisible until Update plays it after a press.
    m_ringEffect->SetAlpha(0.0f);
    m_ringEffectTimer = 0.0f;

    SetSize(shapes.size);
    // A second Create must not stack a second set of shapes on the first.
    ResetCollideObjList();
    SetUVSize(static_cast<int>(shapes.size.x), static_cast<int>(shapes.size.y));
    for (int c = 0; c < shapes.numCircles; ++c) AddCollideCircle(shapes.circlePos[c], shapes.circleRadius);
    if (shapes.bBox) AddCollideBox(Vector2(), shapes.boxSize, 0.0f);

    SetupScaleOffset(1.0f, SCALE_OFFSET_DOWN, 1.0f);
    SetAudioDown(AUDIO_BUTTON_DOWN);
}

// The texture area has the same measures as the sprite, so a caption is drawn one texel to the
// unit at scale 1. The shown state is copied here because an earlier Show could not reach a part
// not yet made.
std::unique_ptr<JSprite> XRoundButton::MakeCaption(float sizeX, float sizeY, int drawLayer) const {
    auto sprite = std::make_unique<JSprite>(m_sceneManagerRef);
    sprite->Create(m_spriteManagerName);
    sprite->SetSize(sizeX, sizeY);
    sprite->SetUVSize(static_cast<int>(sizeX), static_cast<int>(sizeY));
    sprite->SetDrawLayer(drawLayer);
    sprite->Show(m_bShown);
    return sprite;
}

void XRoundButton::AddLabel(int uvPosX, int uvPosY) {
    // A label added again replaces the first.
    if (m_spriteLabel) m_spriteLabel->Destroy();
    m_spriteLabel = MakeCaption(LABEL_SIZE_X, LABEL_SIZE_Y, WidgetParts::DrawLayerAt(GetDrawLayer(), -1));
    // Language index 2 with uvPosX 100 reads from 100 + 2 * 160 = 420. The sum is taken in 64 bits
    // so that it cannot overflow. The language is read once, so a change of language needs the
    // label added again.
    const int64_t x = static_cast<int64_t>(uvPosX) + static_cast<int64_t>(LABEL_SIZE_X) * LanguageIndex();
    m_spriteLabel->SetUVPos(static_cast<int>(x), uvPosY);
}

void XRoundButton::AddCapLabel(int uvPosX, int uvPosY) {
    if (m_spriteCapLabel) m_spriteCapLabel->Destroy();
    m_spriteCapLabel = MakeCaption(CAPLABEL_SIZE_X, CAPLABEL_SIZE_Y, WidgetParts::DrawLayerAt(GetDrawLayer(), 1));
    // Here the languages run towards smaller y: index 2 with uvPosY 200 reads from 200 - 2 * 48 =
    // 104.
    const int64_t y = static_cast<int64_t>(uvPosY) - static_cast<int64_t>(CAPLABEL_SIZE_Y) * LanguageIndex();
    m_spriteCapLabel->SetUVPos(uvPosX, static_cast<int>(y));
}

void XRoundButton::AddMedal(float medalPosX, float medalPosY, float rotation, int frameIndex) {
    if (m_spriteMedal) m_spriteMedal->Destroy();
    // Two above the button clears the cap label at one above and stays under the padlock of
    // XLockButton at three above.
    m_spriteMedal = MakeCaption(MEDAL_SIZE_X, MEDAL_SIZE_Y, WidgetParts::DrawLayerAt(GetDrawLayer(), 2));
    WidgetParts::SetLook(*m_spriteMedal, MEDAL_SIZE_X, MEDAL_SIZE_Y, WidgetParts::MEDAL);
    m_spriteMedal->SetUVFrameIndex(frameIndex, false);
    m_spriteMedal->SetRotation(rotation);
    m_refPointMedal = AddRefPoint(Vector2(medalPosX, medalPosY));
}

void XRoundButton::Update(float deltaTime) {
    JSpriteButton::Update(deltaTime);
    if (m_ringEffectTimer > 0.0f) {
        m_ringEffectTimer -= deltaTime;
        if (m_ringEffect) {
            // The last step must hide the ring, since this block is not entered again once the
            // timer has run out and the ring would stay at its last faint alpha.
            if (m_ringEffectTimer <= 0.0f) {
                m_ringEffect->SetAlpha(0.0f);
            } else {
                // The factor 4 is 1 / RINGEFFECT_DURATION, so the two must change together. With
                // 0.15 s left, 0.1 s has passed, the ratio is 0.4 and the alpha 0.6.
                const float ratio = (RINGEFFECT_DURATION - m_ringEffectTimer) * 4.0f;
                m_ringEffect->SetScale(JTools::InterpolatePowerInv(RING_SCALE_START, RING_SCALE_END, 2, ratio));
                m_ringEffect->SetAlpha(JTools::InterpolateLinear(1.0f, 0.0f, ratio));
            }
        }
    }
    // Set after the step above, so the ring starts with the frame after the press.
    if (IsPressed()) m_ringEffectTimer = RINGEFFECT_DURATION;
}

void XRoundButton::Transform() {
    JSpriteButton::Transform();
    // Read after the base Transform, so that the parts follow this layout's position and not the
    // previous one.
    const Vector2 pos = PosFinal();
    if (m_ringEffect) {
        m_ringEffect->SetPos(pos);
        m_ringEffect->Transform();
    }
    if (m_spriteLabel) {
        // The label does not swell with a press.
        m_spriteLabel->SetPos(pos.x, pos.y - ROUNDBUTTONTEXT_OFFSET);
        m_spriteLabel->Transform();
    }
    if (m_spriteCapLabel) {
        m_spriteCapLabel->SetPos(pos);
        m_spriteCapLabel->SetScale(m_scale);
        m_spriteCapLabel->SetScaleOffset(m_scaleOffset);
        m_spriteCapLabel->Transform();
    }
    if (m_spriteMedal) {
        m_spriteMedal->SetPos(GetRefPoint(m_refPointMedal));
        m_spriteMedal->SetScale(m_scale);
        m_spriteMedal->SetScaleOffset(m_scaleOffset);
        // ShowMedal only sets the flag; the medal appears or vanishes here, at the next layout.
        m_spriteMedal->SetAlpha(m_bShowMedal ? 1.0f : 0.0f);
        m_spriteMedal->Transform();
    }
}

// Call it after the base Transform, as XLockButton and XToggleButton do, so that the final
// position is up to date. It lays the part out itself, so the caller must not leave that to a list
// as well.
void XRoundButton::PlaceOverButton(JSprite& part, float alpha) const {
    part.SetPos(PosFinal());
    part.SetScale(m_scale);
    part.SetScaleOffset(m_scaleOffset);
    part.SetAlpha(alpha);
    part.Transform();
}

void XRoundButton::SetAlpha(float alpha) {
    JSpriteButton::SetAlpha(alpha);
    m_parts.SetAlpha(alpha);
}

void XRoundButton::SetColor(float R, float G, float B) {
    JSpriteButton::SetColor(R, G, B);
    m_parts.SetColor(R, G, B);
}

void XRoundButton::SetDrawLayer(int drawLayer) { JSpriteButton::SetDrawLayer(drawLayer); }

void XRoundButton::Destroy() {
    m_parts.Destroy();
    // No reference point. Transform reads the index only when there is a medal, and AddMedal sets
    // it anew.
    m_refPointMedal = -1;
    // Ends a ring cut short, so that IsRingEffectFinished is true at once and a later Create
    // starts clean.
    m_ringEffectTimer = 0.0f;
    JSpriteButton::Destroy();
}
