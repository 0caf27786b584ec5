/*
 * Builds and lays out one episode card. The constructor only registers the part pointers;
 * CreateEpisodeBox then makes the parts, and from there Transform, Update and Destroy can run. The
 * card's own final position drives everything: Transform computes it first and places each part at
 * a fixed offset from it, so moving the card moves its contents.
 */
#include "title/XEpisodeSelectBox.h"

#include "AtlasLayout.h"
#include "global/XSpriteLayerNames.h"
#include "title/TitleParts.h"
#include "widgets/WidgetParts.h"

namespace {
constexpr Vector2 kCaptionPos{0.0f, 290.0f};
// Caption and number share one anchor, kCaptionPos; these two offsets spread them to the left and
// right of it.
constexpr float kCaptionOffsetX = -26.0f;
constexpr float kNumberOffsetX = 144.0f;
constexpr Vector2 kImagePos{0.0f, 20.0f};
constexpr Vector2 kPlayPos{0.0f, -270.0f};
constexpr int kNumEpisodes = 5;

// The pictures lie in a two-column grid of 324 x 384 cells, each 2 texels inside its cell.
constexpr int kCellX = 324;
constexpr int kCellY = 384;
constexpr int kInset = 2;
constexpr AtlasRegion kPictures[kNumEpisodes] = {
    Atlas::HUDTitle::EpisodePicture1, Atlas::HUDTitle::EpisodePicture2, Atlas::HUDTitle::EpisodePicture3,
    Atlas::HUDTitle::EpisodePicture4, Atlas::HUDTitle::EpisodePicture5,
};
// Checks at compile time that each picture sits where its index puts it, counted from the first
// picture's cell. Episode index 3 must lie one column right and one row down: x0 + 324 + 2, y0 +
// 384 + 2.
constexpr bool InGrid() {
    const int x0 = kPictures[0].x - kInset;
    const int y0 = kPictures[0].y - kInset;
    for (int e = 0; e < kNumEpisodes; ++e)
        if (kPictures[e].x != x0 + (e % 2) * kCellX + kInset || kPictures[e].y != y0 + (e / 2) * kCellY + kInset)
            return false;
    return true;
}
static_assert(InGrid(), "the episode pictures must stay in their two-column grid");

// Transforming at once brings the part's final position up to date in the same pass as the card's.
void Place(JScreenObj& part, Vector2 pos) {
    part.SetPos(pos);
    part.Transform();
}
}  // namespace

// The pointers are still empty here and are filled by CreateEpisodeBox.
XEpisodeSelectBox::XEpisodeSelectBox(JSceneManager* sceneManager) : JComposite(sceneManager) {
    // In the order made, the reverse of the destroy order.
    m_parts.Add(m_pictureFrame);
    m_parts.Add(m_spriteEpisode);
    m_parts.Add(m_numDispEpisode);
    m_parts.Add(m_spriteImage);
    m_parts.Add(m_buttonPlay);
}
XEpisodeSelectBox::~XEpisodeSelectBox() = default;

void XEpisodeSelectBox::CreateEpisodeBox(int episodeIndex) {
    JScreenObj::Create();
    // An index outside the campaign shows the nearest episode's picture rather than reading past
    // the grid.
    const int e = episodeIndex < 0 ? 0 : (episodeIndex >= kNumEpisodes ? kNumEpisodes - 1 : episodeIndex);

    m_pictureFrame = std::make_unique<XPictureFrame>(m_sceneManagerRef);
    m_pictureFrame->CreatePictureFrame(XSpriteLayerNames::HUDGAME, JIntVector2(TILES_X, TILES_Y), true);
    // Draw layers within the card rise from the frame at 100 through picture 104, caption 105 and
    // number 106 to the button at 107; keep that order when adding a part.
    m_pictureFrame->SetDrawLayer(100);
    m_pictureFrame->SetBackColor(0.3f, 0.1f, 0.1f);
    m_pictureFrame->SetBackAlpha(BACKFADE_ALPHA);

    m_spriteEpisode = std::make_unique<XBubbleSprite>(m_sceneManagerRef);
    WidgetParts::SetUpSprite(*m_spriteEpisode, XSpriteLayerNames::HUDTITLE, 276, 80, Atlas::HUDTitle::EpisodeCaption);
    m_spriteEpisode->SetDrawLayer(105);
    m_spriteEpisode->SetPosOffset(kCaptionOffsetX, 0.0f);

    m_numDispEpisode = std::make_unique<XBubbleNumber>(m_sceneManagerRef);
    TitleParts::SetUpDigits(*m_numDispEpisode, XSpriteLayerNames::HUDGAME, Atlas::HUDGame::FontNumberBig, 2, 48.0f,
                            -12.0f);
    m_numDispEpisode->SetDrawLayerOffset(106);
    m_numDispEpisode->SetPosOffset(kNumberOffsetX, 0.0f);
    // Episodes count from 0 in code and from 1 on screen.
    m_numDispEpisode->SetNumber(episodeIndex + 1);

    m_spriteImage = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDTITLE, 320, 380, kPictures[e]);
    m_spriteImage->SetDrawLayer(104);

    m_buttonPlay = std::make_unique<XLockButton>(m_sceneManagerRef, XRoundButton::TYPE::OVAL);
    TitleParts::SetUpButton(*m_buttonPlay, XSpriteLayerNames::HUDTITLE, 107);

    // The reported size is the frame's less 32 on each axis, and is only known once the frame is
    // built.
    m_size = m_pictureFrame->FrameSize() - Vector2(FRAME_MARGIN, FRAME_MARGIN);
}

// Dereferences every part, so CreateEpisodeBox must have run.
void XEpisodeSelectBox::Transform() {
    JScreenObj::Transform();
    const Vector2 pos = PosFinal();
    Place(*m_pictureFrame, pos);
    Place(*m_spriteEpisode, pos + kCaptionPos);
    Place(*m_numDispEpisode, pos + kCaptionPos);
    Place(*m_spriteImage, pos + kImagePos);
    Place(*m_buttonPlay, pos + kPlayPos);
}

void XEpisodeSelectBox::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    m_parts.Update(deltaTime);
}

void XEpisodeSelectBox::Destroy() {
    // The parts go before the base object that carries them.
    m_parts.DestroyBackward();
    JScreenObj::Destroy();
}
