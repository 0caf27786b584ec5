/*
 * Builds and runs a panel with one row per weapon status: a label, a line of stars and a button.
 * The constructor registers the pieces and Create makes them, so Create has to come before layout,
 * layering, clicks or Update. The levels live in XGlobal::m_statusRang, which this code only
 * reads: Update derives the button states from it on each call, while the stars change only when
 * RefreshStars is called. Transform places the pieces relative to the box.
 */
#include "hud/XWeaponUpgradeBox.h"

#include "AtlasLayout.h"
#include "framework/JSprite.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XPictureFrame.h"
#include "widgets/XRoundButton.h"

namespace {
using L = XSpriteLayerNames;
namespace A = Atlas::HUDGame;
// Subtracted once per language value from FrameY(3): value 2 gives FrameY(3) - 80.
constexpr int kSubTitleStep = 40;
// Equals the label's width of 144, so language value 2 reads the picture starting 288 to the right
// of the region's x.
constexpr int kLabelStep = 144;

// One picture per status, its language versions side by side.
constexpr const AtlasRegion* kLabels[XWeaponUpgradeBox::NUM_STATUS] = {&A::StatusLabelSize, &A::StatusLabelSpeed,
                                                                      &A::StatusLabelPower, &A::StatusLabelDistance};

// The enum's number is used directly as a multiplier, so the enum order must match the order of
// the copies in the atlas.
int Language() { return static_cast<int>(XGlobal::m_language); }
}  // namespace

// The pointers are still empty at this point; Create fills them later.
XWeaponUpgradeBox::XWeaponUpgradeBox(JSceneManager* sceneManager) : JComposite(sceneManager) {
    // Row by row, as the box has always been released; Transform lays the rows out itself.
    m_parts.Add(m_pictureFrame);
    m_parts.Add(m_spriteTitle);
    m_parts.Add(m_spriteSubTitle);
    for (int i = 0; i < NUM_STATUS; ++i) {
        m_parts.Add(m_spriteStatusLabel[static_cast<size_t>(i)]);
        m_parts.Add(m_buttonStatus[static_cast<size_t>(i)]);
        m_parts.Add(m_spriteStar[static_cast<size_t>(i)]);
    }
}

// Defined here because the unique_ptr members need the complete widget types, which the header
// only forward-declares.
XWeaponUpgradeBox::~XWeaponUpgradeBox() = default;

// The language is read only here, so a later change of language leaves the subtitle and label
// pictures as they are.
void XWeaponUpgradeBox::Create() {
    JScreenObj::Create();
    m_pictureFrame = std::make_unique<XPictureFrame>(m_sceneManagerRef);
    m_pictureFrame->CreatePictureFrame(L::HUDGAME, JIntVector2(10, 9), true);
    m_pictureFrame->SetBackColor(0.3f, 0.1f, 0.1f);
    m_pictureFrame->SetBackAlpha(BACKFADE_ALPHA);
    m_spriteTitle = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteTitle, L::HUDGAME, 432.0f, 64.0f, A::UpgradeTitle);
    m_spriteSubTitle = WidgetParts::MakeSprite(m_sceneManagerRef, L::HUDGAME, 432.0f, 40.0f, A::UpgradeSubTitle);
    // English is the top copy; each next language lies one line lower.
    m_spriteSubTitle->SetUVPos(A::UpgradeSubTitle.x, A::UpgradeSubTitle.FrameY(3) - kSubTitleStep * Language());
    for (int i = 0; i < NUM_STATUS; ++i) {
        const AtlasRegion& look = *kLabels[i];
        auto label = WidgetParts::MakeSprite(m_sceneManagerRef, L::HUDGAME, 144.0f, 48.0f, look);
        label->SetUVPos(look.x + kLabelStep * Language(), look.y);
        label->SetColor(XGlobal::COLOR_POPUP);
        m_spriteStatusLabel[static_cast<size_t>(i)] = std::move(label);

        auto button = std::make_unique<XRoundButton>(m_sceneManagerRef, XRoundButton::TYPE::SMALL);
        button->Create(L::HUDGAME);
        const AtlasRegion& face = A::ButtonSmall;
        for (int f = 0; f < face.frames; ++f) button->SetUVFrame(f, face.FrameX(f), face.FrameY(f));
        button->SetUVSize(face.width, face.height);
        button->SetupFrameIndex(0, 1, 2);
        button->SetUVFrameIndex(0, true);
        m_buttonStatus[static_cast<size_t>(i)] = std::move(button);

        for (int j = 0; j < NUM_STARS; ++j) {
            m_spriteStar[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                WidgetParts::MakeSprite(m_sceneManagerRef, L::HUDGAME, 64.0f, 64.0f, A::StatusStar);
        }
    }
    RefreshStars();
    // Replaces the initial true: the buttons stay off until SetEnable(true) is followed by an
    // Update.
    m_bEnabled = false;
}

// The indices are not checked, and the result is null before Create. The box keeps ownership of
// the sprite.
const JSprite* XWeaponUpgradeBox::Star(int status, int level) const {
    return m_spriteStar[static_cast<size_t>(status)][static_cast<size_t>(level)].get();
}

// Has to be called again after a level changes. Level 2 gives stars 0, 1 and 2 frame 1, and stars
// 3 and 4 frame 0.
void XWeaponUpgradeBox::RefreshStars() {
    for (int i = 0; i < NUM_STATUS; ++i) {
        for (int j = 0; j < NUM_STARS; ++j) {
            JSprite* star = m_spriteStar[static_cast<size_t>(i)][static_cast<size_t>(j)].get();
            if (star) star->SetUVFrameIndex(XGlobal::m_statusRang[static_cast<size_t>(i)] >= j ? 1 : 0, false);
        }
    }
}

void XWeaponUpgradeBox::SetDrawLayer(int drawLayer) {
    m_pictureFrame->SetDrawLayer(drawLayer);
    const int front = drawLayer + 5;
    m_spriteTitle->SetDrawLayer(front);
    m_spriteSubTitle->SetDrawLayer(front);
    for (int i = 0; i < NUM_STATUS; ++i) {
        m_spriteStatusLabel[static_cast<size_t>(i)]->SetDrawLayer(front);
        m_buttonStatus[static_cast<size_t>(i)]->SetDrawLayer(front);
        for (auto& star : m_spriteStar[static_cast<size_t>(i)]) star->SetDrawLayer(front);
    }
}

// Ignores whether the box is enabled; it tells only if some status still has a level to gain.
bool XWeaponUpgradeBox::CanClickSomething() const {
    for (int level : XGlobal::m_statusRang) {
        if (level < MAX_STATUS_LEVEL) return true;
    }
    return false;
}

int XWeaponUpgradeBox::GetClickedStatus() {
    int clicked = -1;
    // Every button is asked, so that no click is left over for a later frame.
    for (int i = 0; i < NUM_STATUS; ++i) {
        // IsClicked must stay the left operand, or && would skip it after the first hit. With
        // buttons 1 and 2 both clicked, the result is 1 and the other click is dropped.
        if (m_buttonStatus[static_cast<size_t>(i)]->IsClicked() && clicked < 0) clicked = i;
    }
    return clicked;
}

// Indices out of range fall back to the box's own position; otherwise the star's position is as
// current as the last Transform.
Vector2 XWeaponUpgradeBox::GetStartPosition(int statusIndex, int levelIndex) const {
    if (statusIndex < 0 || statusIndex >= NUM_STATUS || levelIndex < 0 || levelIndex >= NUM_STARS) return m_posFinal;
    return Star(statusIndex, levelIndex)->PosFinal();
}

void XWeaponUpgradeBox::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    for (int i = 0; i < NUM_STATUS; ++i)
        m_buttonStatus[static_cast<size_t>(i)]->SetEnable(m_bEnabled && XGlobal::m_statusRang[static_cast<size_t>(i)] <
                                                                            MAX_STATUS_LEVEL);
    // Runs after the loop, so that the buttons update with this frame's enable state.
    m_parts.Update(deltaTime);
}

void XWeaponUpgradeBox::Transform() {
    // Comes first because m_posFinal is read right after it as the origin of the pieces.
    JScreenObj::Transform();
    const Vector2 p = m_posFinal;
    auto place = [&](JScreenObj& piece, float x, float y) {
        piece.SetPos(p.x + x, p.y + y);
        piece.Transform();
    };
    place(*m_pictureFrame, 0.0f, 0.0f);
    place(*m_spriteTitle, 0.0f, 204.0f);
    place(*m_spriteSubTitle, 0.0f, 142.0f);
    for (int i = 0; i < NUM_STATUS; ++i) {
        const float y = RowY(i);
        place(*m_spriteStatusLabel[static_cast<size_t>(i)], -198.0f, y);
        // Star x runs from -84 for j = 0 to 140 for j = 4; at 56 apart, the 64 wide sprites
        // overlap by 8. Row 1 lies at y = 64 - 85 = -21.
        for (int j = 0; j < NUM_STARS; ++j) {
            place(*m_spriteStar[static_cast<size_t>(i)][static_cast<size_t>(j)], 56.0f * static_cast<float>(j) - 84.0f,
                  y);
        }
        place(*m_buttonStatus[static_cast<size_t>(i)], 228.0f, y);
    }
}
