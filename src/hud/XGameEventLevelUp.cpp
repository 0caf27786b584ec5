/*
 * Plays a short show that runs by the clock from start to end. Start puts the pieces off screen or
 * makes them transparent and enters FADE_IN; StateEnter notes where the hero and the caption stand
 * and where they must go, and StateUpdate moves them there by the share of the state's time that
 * has passed. Update steps the pieces in a fixed order and scrolls the light layers. Transform
 * then hangs the tail, boomerangs, coronas, flashes and beams on the hero's final position, so
 * moving the body moves them all. Create must have run before any of this.
 */
#include "hud/XGameEventLevelUp.h"

#include "AtlasLayout.h"
#include "bosses/XEffectLaserFlash.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JSprite.h"
#include "framework/JTools.h"
#include "game/XBulletLightning.h"
#include "global/XSpriteLayerNames.h"
#include "hud/XHeroTailSwing.h"
#include "widgets/WidgetParts.h"
#include "widgets/XBubbleSprite.h"

namespace {
using L = XSpriteLayerNames;
namespace A = Atlas::HUDGame;
namespace P = Atlas::HUDParticle;
// Two columns of 320 make 640 and three rows of 378.67 make 1136. Halves of the same measures, 320
// and 568, serve as the screen edges in Start and StateEnter.
constexpr float kTileW = 320.0f;
constexpr float kTileH = 378.66666f;
constexpr Color kBandColor{0.3f, 0.6f, 1.0f, 1.0f};
// One colour for each back layer, indexed by layer in Create; a layer added without an entry here
// would get a default colour.
constexpr Color kLayerColor[XGameEventLevelUp::NUM_BACKLAYERS] = {
    {1.0f, 1.0f, 0.5f, 1.0f}, {0.95f, 0.8f, 0.4f, 1.0f}, {0.9f, 0.6f, 0.3f, 1.0f}};
// Each angle is used for a boomerang and again for its corona, which keeps the two aligned.
constexpr float kRangRotL = 40.25f;
constexpr float kRangRotR = -41.0f;
// Offsets from the hero's final position, left and right. The beam points lie further out and up
// than the boomerangs: on the left by 53 and 43, on the right by 52 and 41.
constexpr Vector2 kRangL{-143.0f, 56.0f};
constexpr Vector2 kRangR{145.0f, 106.0f};
constexpr Vector2 kBeamL{-196.0f, 99.0f};
constexpr Vector2 kBeamR{197.0f, 147.0f};

std::unique_ptr<JSprite> Make(JSceneManager* sm, const char* layer, float w, float h, const AtlasRegion& region,
                              int drawLayer) {
    std::unique_ptr<JSprite> sprite = WidgetParts::MakeSprite(sm, layer, w, h, region);
    // A negative number means that no draw layer is set and the sprite keeps the one it was made
    // with.
    if (drawLayer >= 0) sprite->SetDrawLayer(drawLayer);
    return sprite;
}

std::unique_ptr<XEffectLaserFlash> MakeFlash(JSceneManager* sm) {
    auto flash = std::make_unique<XEffectLaserFlash>(sm);
    flash->Create(L::HUDPARTICLEBACK);
    flash->SetScale(4.0f);
    return flash;
}

std::unique_ptr<XBulletLightning> MakeBeam(JSceneManager* sm, float rotation) {
    auto beam = std::make_unique<XBulletLightning>(sm);
    beam->Create(L::HUDPARTICLEBACK, 2);
    beam->SetScale(1.4f);
    beam->SetRotation(rotation);
    beam->SetEffectSpeed(-800.0f);
    // The beam is a bullet class used here as a mere picture, so it must not take part in
    // collisions.
    beam->SetEnableCollision(false);
    return beam;
}

// The caption's own width: its wobble swells it a little, and must not move its way in or out.
float WidthOf(const JSprite& sprite) { return sprite.GetSize().x * sprite.Scale().x; }

// The anchor must be a final position that is already up to date. The piece is transformed at
// once, so its own final position can anchor the next piece, as the boomerangs do for the coronas.
void PlaceAt(JScreenObj* piece, Vector2 anchor, Vector2 offset) {
    piece->SetPos(anchor.x + offset.x, anchor.y + offset.y);
    piece->Transform();
}
}  // namespace

XGameEventLevelUp::XGameEventLevelUp(JSceneManager* sceneManager) : JComposite(sceneManager) {
    // Update runs by hand; the rangs, coronas, beams and flashes are placed on the hero after the
    // rest is laid out; the alpha walk is the effects' own.
    using P = JPartList;
    // Inside this constructor P is the part list and hides the file's namespace alias P for the
    // particle atlas.
    m_parts.Add(m_spriteHeroBody, P::SHOW | P::TRANSFORM);
    m_parts.Add(m_spriteHeroTail, P::SHOW);
    m_parts.Add(m_spriteLevelUp, P::SHOW | P::TRANSFORM);
    m_parts.Add(m_spriteLine, P::SHOW | P::TRANSFORM);
    m_parts.Add(m_spriteFade, P::SHOW | P::TRANSFORM);
    m_parts.Add(m_spriteRangL, P::SHOW);
    m_parts.Add(m_spriteRangR, P::SHOW);
    m_parts.Add(m_spriteCoronaL, P::SHOW | P::ALPHA);
    m_parts.Add(m_spriteCoronaR, P::SHOW | P::ALPHA);
    m_parts.Add(m_spriteFlashL, P::SHOW | P::ALPHA);
    m_parts.Add(m_spriteFlashR, P::SHOW | P::ALPHA);
    m_parts.Add(m_spriteLightningL, P::SHOW | P::ALPHA);
    m_parts.Add(m_spriteLightningR, P::SHOW | P::ALPHA);
    // Whole vectors are registered, still empty at this point. They carry no ALPHA flag, because
    // SetBackAlpha gives each layer its own strength and SetEffectAlpha must not overwrite it.
    for (auto& layer : m_spriteBackEffects) m_parts.Add(layer, P::SHOW | P::TRANSFORM);
}

// Defined here, where the flash and lightning types are complete, as the header only declares
// them.
XGameEventLevelUp::~XGameEventLevelUp() = default;

void XGameEventLevelUp::Create() {
    JScreenObj::Create();
    JSceneManager* sm = m_sceneManagerRef;
    const Vector2 viewport = sm->ViewportSize();
    m_spriteHeroBody = Make(sm, L::HUDGAME, 512.0f, 448.0f, A::HeroCheer, 601);
    m_spriteHeroTail = Make(sm, L::HUDGAME, 112.0f, 192.0f, A::HeroBigTail, 600);
    // The tail picture is turned upside down, so its offset is negative here, where the game-over
    // overlay uses +85 with the unflipped picture.
    m_spriteHeroTail->SetUVFlipV(true);
    m_spriteHeroTail->SetPosOffset(0.0f, -85.0f);
    m_spriteLevelUp = std::make_unique<XBubbleSprite>(sm);
    WidgetParts::SetUpSprite(*m_spriteLevelUp, L::HUDGAME, 323.0f, 80.0f, A::LevelUp);
    m_spriteLevelUp->SetDrawLayer(603);
    // The band takes its width, and the fade below its whole size, from the viewport, so they span
    // the screen whatever its shape.
    m_spriteLine = Make(sm, L::HUDPARTICLEBACK, viewport.x, 80.0f, P::BandFill, -1);
    m_spriteLine->SetColor(kBandColor);
    m_spriteFade = Make(sm, L::HUDFADE, viewport.x, viewport.y, Atlas::HUDFade::Fill, -1);
    m_spriteFade->SetUVSize(16, 16);
    m_spriteFade->SetColor(0.0f, 0.0f, 0.0f);
    m_spriteRangL = Make(sm, L::HUDGAME, 128.0f, 240.0f, A::RangRaised, 602);
    m_spriteRangL->SetRotation(kRangRotL);
    m_spriteRangR = Make(sm, L::HUDGAME, 128.0f, 240.0f, A::RangRaised, 602);
    m_spriteRangR->SetUVFlipH(true);
    m_spriteRangR->SetRotation(kRangRotR);
    m_spriteCoronaL = Make(sm, L::HUDPARTICLEFRONT, 128.0f, 240.0f, P::OverlayCorona, -1);
    m_spriteCoronaL->SetColor(kBandColor);
    m_spriteCoronaL->SetRotation(kRangRotL);
    m_spriteCoronaR = Make(sm, L::HUDPARTICLEFRONT, 128.0f, 240.0f, P::OverlayCorona, -1);
    m_spriteCoronaR->SetUVFlipH(true);
    m_spriteCoronaR->SetColor(kBandColor);
    m_spriteCoronaR->SetRotation(kRangRotR);
    m_spriteFlashL = MakeFlash(sm);
    m_spriteFlashR = MakeFlash(sm);
    m_spriteLightningL = MakeBeam(sm, 25.0f);
    m_spriteLightningR = MakeBeam(sm, -25.0f);
    // Create appends tiles, so a second call without this would double each layer.
    for (auto& layer : m_spriteBackEffects) layer.clear();
    for (int i = 0; i < NUM_BACKLAYERS; ++i) {
        auto& layer = m_spriteBackEffects[static_cast<size_t>(i)];
        for (int j = 0; j < NUM_BACKTILES; ++j) {
            auto tile = Make(sm, L::HUDPARTICLEBACK, kTileW, kTileH, P::LevelUpStreaks, -1);
            // The height of 128 must equal BACKTILE_WRAP, so that a scroll that wraps lands on the
            // same picture and shows no jump.
            tile->SetUVSize(128, 128);
            // Shifts the picture by 0, 106.56 and 213.12 for the three layers, so that their
            // streaks do not lie on top of each other.
            tile->SetUVOffsetX(static_cast<float>(i) * kTileW * 0.333f);
            tile->SetColor(kLayerColor[i]);
            // The remainder gives the column and the quotient the row, and the result is the
            // tile's centre. Tile 0 lies at (-160, -378.67); tile 5, in column 1 and row 2, lies
            // at (160, 378.67).
            tile->SetPos(static_cast<float>(j % BACKTILE_COUNT_X) * kTileW - kTileW * 0.5f,
                         static_cast<float>(j / BACKTILE_COUNT_X) * kTileH - kTileH);
            layer.push_back(std::move(tile));
        }
    }
    // Must come last: entering HIDDEN calls Transform, which goes through all the pieces without
    // testing for null.
    SetState(HIDDEN, true);
}

// Valid only after Create, with layer in 0..2 and tile in 0..5; neither index is checked.
const JSprite* XGameEventLevelUp::Tile(int layer, int tile) const {
    return m_spriteBackEffects[static_cast<size_t>(layer)][static_cast<size_t>(tile)].get();
}

// Side 0 is the left one, and any other value gives the right one. Lightning follows the same
// rule.
const XEffectLaserFlash* XGameEventLevelUp::Flash(int side) const {
    return side == 0 ? m_spriteFlashL.get() : m_spriteFlashR.get();
}

const XBulletLightning* XGameEventLevelUp::Lightning(int side) const {
    return side == 0 ? m_spriteLightningL.get() : m_spriteLightningR.get();
}

// Reaches just the parts registered with the ALPHA flag: coronas, flashes and beams. The hero, the
// caption and the boomerangs stay opaque throughout.
void XGameEventLevelUp::SetEffectAlpha(float alpha) {
    m_parts.SetAlpha(alpha);
}

void XGameEventLevelUp::SetBackAlpha(float ratio, bool bFadeIn) {
    for (int i = 0; i < NUM_BACKLAYERS; ++i) {
        // The full strengths are 0.9, 0.7 and 0.5 from the first layer to the last. Halfway
        // through a fade in either direction they stand at 0.45, 0.35 and 0.25.
        const float full = 0.9f - 0.2f * static_cast<float>(i);
        const float alpha =
            bFadeIn ? JTools::InterpolateLinear(0.0f, full, ratio) : JTools::InterpolateLinear(full, 0.0f, ratio);
        for (auto& tile : m_spriteBackEffects[static_cast<size_t>(i)]) tile->SetAlpha(alpha);
    }
}

void XGameEventLevelUp::Start() {
    m_spriteFade->SetAlpha(0.0f);
    SetEffectAlpha(0.0f);
    for (auto& layer : m_spriteBackEffects) {
        for (auto& tile : layer) {
            tile->SetAlpha(0.0f);
            tile->SetUVOffsetY(0.0f);
        }
    }
    m_spriteLine->SetScaleY(0.0f);
    m_spriteLine->SetPos(0.0f, BAND_Y);
    // Just below the lower edge: at scale 1 the body is 448 high, so its centre goes to -224 - 568
    // = -792.
    m_spriteHeroBody->SetPos(0.0f, -m_spriteHeroBody->GetScaledSizeY() * 0.5f - 568.0f);
    // Just past the right edge: at scale 1 the width of 323 gives 161.5 + 320 = 481.5.
    m_spriteLevelUp->SetPos(WidthOf(*m_spriteLevelUp) * 0.5f + 320.0f, BAND_Y);
    // Shown only once everything is posed, then laid out at once so that no piece appears where
    // the last show left it. FADE_IN must come after the poses, since StateEnter reads them as its
    // starting points.
    Show(true);
    Transform();
    SetState(FADE_IN, true);
}

void XGameEventLevelUp::StateEnter() {
    JAudioManager* audio = m_sceneManagerRef->AudioManager();
    switch (m_state) {
        case HIDDEN:
            Show(false);
            Transform();
            break;
        case FADE_IN:
            if (audio) audio->PlaySound(AUDIO_LEVELUP_BACK, true, 0.0f);
            // The starting points are read from the pieces and not from constants, so each state
            // carries on from where the one before stopped.
            m_startPosY = m_spriteHeroBody->Pos().y;
            m_targetPosY = HERO_STAND_Y;
            m_startPosX = m_spriteLevelUp->Pos().x;
            m_targetPosX = CAPTION_STAND_X;
            break;
        case WAIT:
            if (audio) {
                audio->PlaySound(AUDIO_LEVELUP, true, AUDIO_LEVELUP_DELAY);
                audio->PlaySound(AUDIO_VOICE_LEVELUP, true, AUDIO_VOICE_DELAY);
            }
            // Only the caption gets a new path here, from about 30 to -30. The hero drifts by
            // speed during WAIT, so the Y pair is left alone.
            m_startPosX = m_spriteLevelUp->Pos().x;
            m_targetPosX = -CAPTION_STAND_X;
            break;
        case FADE_OUT:
            m_startPosY = m_spriteHeroBody->Pos().y;
            // Past the upper edge, with half the tail's height added because the tail hangs below
            // the body. At scale 1 this is 224 + 568 + 96 = 888.
            m_targetPosY =
                m_spriteHeroBody->GetScaledSizeY() * 0.5f + 568.0f + m_spriteHeroTail->GetScaledSizeY() * 0.5f;
            m_startPosX = m_spriteLevelUp->Pos().x;
            m_targetPosX = -WidthOf(*m_spriteLevelUp) * 0.5f - 320.0f;
            break;
        default:
            break;
    }
}

void XGameEventLevelUp::StateUpdate(float deltaTime) {
    switch (m_state) {
        case FADE_IN: {
            // At 0.15 of the 0.3 the ratio is 0.5: the screen is darkened to 0.3, the band has
            // half its height and the effects half their alpha.
            const float ratio = m_stateTime / FADE_DURATION;
            m_spriteFade->SetAlpha(JTools::InterpolateLinear(0.0f, BACKFADE_ALPHA, ratio));
            const float v = JTools::InterpolateLinear(0.0f, 1.0f, ratio);
            m_spriteLine->SetScaleY(v);
            SetEffectAlpha(v);
            SetBackAlpha(ratio, true);
            m_spriteHeroBody->SetPosY(JTools::InterpolateSin(m_startPosY, m_targetPosY, ratio));
            m_spriteLevelUp->SetPosX(JTools::InterpolateSin(m_startPosX, m_targetPosX, ratio));
            // The change comes after the moves, because entering WAIT takes its start from the
            // caption's position as just set.
            if (ratio >= 1.0f) SetState(WAIT, true);
            break;
        }
        case WAIT: {
            // Adds up to about 45 over the 3 s of WAIT, so the hero goes from 60 to about 105. The
            // exact end depends on the frame steps, which is why FADE_OUT reads the position anew.
            m_spriteHeroBody->ShiftPosY(MOVE_SPEED_LOW * deltaTime);
            const float ratio = m_stateTime / WAIT_DURATION;
            m_spriteLevelUp->SetPosX(JTools::InterpolateLinear(m_startPosX, m_targetPosX, ratio));
            if (ratio >= 1.0f) SetState(FADE_OUT, true);
            break;
        }
        case FADE_OUT: {
            const float ratio = m_stateTime / FADE_DURATION;
            m_spriteFade->SetAlpha(JTools::InterpolateLinear(BACKFADE_ALPHA, 0.0f, ratio));
            const float v = JTools::InterpolateLinear(1.0f, 0.0f, ratio);
            m_spriteLine->SetScaleY(v);
            SetEffectAlpha(v);
            SetBackAlpha(ratio, false);
            m_spriteHeroBody->SetPosY(JTools::InterpolateSinInv(m_startPosY, m_targetPosY, ratio));
            m_spriteLevelUp->SetPosX(JTools::InterpolateSinInv(m_startPosX, m_targetPosX, ratio));
            if (ratio >= 1.0f) SetState(HIDDEN, true);
            break;
        }
        default:
            break;
    }
}

void XGameEventLevelUp::Update(float deltaTime) {
    // Calls JScreenObj's Update directly and not JComposite's, because the pieces are stepped one
    // by one below.
    JScreenObj::Update(deltaTime);
    if (m_state == HIDDEN) return;
    // By hand: the tail swings between the caption's step and the beams', an order the list (the
    // order of release) cannot give.
    m_spriteHeroBody->Update(deltaTime);
    m_spriteLevelUp->Update(deltaTime);
    XHeroTailSwing::Apply(*m_spriteHeroTail, m_sceneManagerRef->SceneTime(), true, deltaTime);
    m_spriteFlashL->Update(deltaTime);
    m_spriteFlashR->Update(deltaTime);
    m_spriteLightningL->Update(deltaTime);
    m_spriteLightningR->Update(deltaTime);
    float speed = BACKLAYER_SPEED;
    for (auto& layer : m_spriteBackEffects) {
        // The tiles of a layer share one offset, so the first tile speaks for all and the layer
        // must not be empty. In the first layer, an offset of 125 and a step of 1/60 s give
        // 133.33, which wraps to 5.33.
        const float offsetY = JTools::NormalizeF(speed * deltaTime + layer[0]->UVOffset().y, 0.0f, BACKTILE_WRAP);
        for (auto& tile : layer) {
            tile->SetUVOffsetY(offsetY);
            tile->Update(deltaTime);
        }
        // Each layer moves at 0.4 of the speed of the one before: 500, 200, then 80.
        speed *= BACKLAYER_SPEED_RATIO;
    }
    // Last, so that the pieces hung on the hero follow the position it has in this frame.
    Transform();
}

void XGameEventLevelUp::Transform() {
    JScreenObj::Transform();
    // Lays out the parts flagged TRANSFORM, the body among them. It must run before the hero's
    // final position is read, or the attached pieces would trail behind the body.
    m_parts.Transform();
    const Vector2 hero = m_spriteHeroBody->PosFinal();
    PlaceAt(m_spriteHeroTail.get(), hero, {5.0f, -140.0f});
    PlaceAt(m_spriteRangL.get(), hero, kRangL);
    PlaceAt(m_spriteRangR.get(), hero, kRangR);
    // The coronas take the boomerangs' final positions, so they have to follow the two placements
    // above.
    PlaceAt(m_spriteCoronaL.get(), m_spriteRangL->PosFinal(), {});
    PlaceAt(m_spriteCoronaR.get(), m_spriteRangR->PosFinal(), {});
    PlaceAt(m_spriteFlashL.get(), hero, kBeamL);
    PlaceAt(m_spriteFlashR.get(), hero, kBeamR);
    PlaceAt(m_spriteLightningL.get(), hero, kBeamL);
    PlaceAt(m_spriteLightningR.get(), hero, kBeamR);
}
