/*
 * Lays out a row of bar segments inside a three-part frame near the bottom of the viewport, then
 * in each Update turns the state of touch 0 into a drag distance and a tap flag for others to
 * read. Create must run first, since it makes the segments and places them. IsTouched decides both
 * the tint and the drag, and the drag feeds the texture offset that scrolls the segments. Drag and
 * tap are worked out afresh in each Update, so they hold for one frame only.
 */
#include "game/XControlBar.h"

#include <cmath>

#include "AtlasLayout.h"
#include "framework/JInput.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "game/XRangManager.h"

namespace {
void CreateFrameSprite(JSprite& sprite, const AtlasRegion& region, float width, float height) {
    sprite.Create(XGameLayers::HUDGAME);
    sprite.SetUVPos(region.x, region.y);
    sprite.SetUVSize(region.width, region.height);
    sprite.SetSize(width, height);
    sprite.SetUVFrameIndex(0, true);
    sprite.SetDrawLayer(XGameLayers::HUD_CONTROLBAR);
}
}  // namespace

XControlBar::XControlBar(JSceneManager* sceneManager)
    : JScreenObj(sceneManager),
      m_spriteFrameC(sceneManager),
      m_spriteFrameL(sceneManager),
      m_spriteFrameR(sceneManager) {}

XControlBar::~XControlBar() = default;

// A viewport 960 high with its bottom at -480 gives 0 + (-448) = -448; at 1136 and -568 the extra
// 176 adds 20, giving 20 + (-536) = -516.
float XControlBar::BarPosYFor(float viewportHeight, float viewportBottom) {
    // The int part is truncated toward zero before the bottom edge is added.
    return static_cast<float>(static_cast<int>((viewportHeight - 960.0f) / 176.0f * 20.0f)) + (viewportBottom + 32.0f);
}

Color XControlBar::TintFor(bool bTouched, bool bArmed) {
    if (bTouched) return bArmed ? TINT_TOUCHED_ARMED : TINT_TOUCHED_EMPTY;
    return bArmed ? TINT_IDLE_ARMED : TINT_IDLE_EMPTY;
}

template <class F>
void XControlBar::ForEachSprite(F&& f) {
    for (auto& bar : m_spriteBars) f(*bar);
    f(m_spriteFrameC);
    f(m_spriteFrameL);
    f(m_spriteFrameR);
}

void XControlBar::Create() {
    JScreenObj::Create();
    const float y = BarPosYFor(m_sceneManagerRef->ViewportSize().y, m_sceneManagerRef->ViewportMinPos().y);
    m_barPosY = y;
    SetPos(0.0f, y);

    const AtlasRegion& bar = Atlas::HUDGame::TouchStripBar;
    for (int k = 0; k < NUM_BARSEGMENTS; ++k) {
        auto segment = std::make_unique<JSprite>(m_sceneManagerRef);
        segment->Create(XGameLayers::HUDGAME);
        segment->SetUVPos(bar.x, bar.y);
        segment->SetUVSize(bar.width, bar.height);
        segment->SetSize(BAR_SEGMENT_WIDTH, BAR_SEGMENT_HEIGHT);
        segment->SetUVFrameIndex(0, true);
        segment->SetDrawLayer(XGameLayers::HUD_CONTROLBAR_FRONT);
        const float half = BAR_SEGMENT_WIDTH * NUM_BARSEGMENTS / 2.0f;
        // The row is centred on x = 0: 8 segments of 72.125 make 577, so half is 288.5 and segment
        // 0 has its centre at -288.5 + 36.0625 = -252.4375.
        segment->SetPos(-half + BAR_SEGMENT_WIDTH * (static_cast<float>(k) + 0.5f), y);
        m_spriteBars.push_back(std::move(segment));
    }

    CreateFrameSprite(m_spriteFrameC, Atlas::HUDGame::TouchStripFrameC, FRAME_C_WIDTH, FRAME_SIZE);
    m_spriteFrameC.SetPos(0.0f, y);
    const float halfFrame = m_spriteFrameC.GetScaledSizeX() / 2.0f;
    CreateFrameSprite(m_spriteFrameL, Atlas::HUDGame::TouchStripCapL, FRAME_SIZE, FRAME_SIZE);
    // Aligned by its inner edge, the cap meets the end of the centre frame whatever its own width
    // is.
    m_spriteFrameL.SetAlignH(HALIGN::RIGHT);
    m_spriteFrameL.SetPos(-halfFrame, y);
    CreateFrameSprite(m_spriteFrameR, Atlas::HUDGame::TouchStripCapR, FRAME_SIZE, FRAME_SIZE);
    m_spriteFrameR.SetAlignH(HALIGN::LEFT);
    m_spriteFrameR.SetPos(halfFrame, y);

    // A drag of one segment width, 72.125, times this factor is 64 texels, one full pattern
    // period, so the pattern keeps pace with the finger.
    m_barPosScaling = BAR_POS_SCALING;
    SetAlpha(CONTROLBAR_ALPHA);
    ForEachSprite([](JSprite& s) { s.Transform(); });
}

void XControlBar::Destroy() {
    for (auto& bar : m_spriteBars) bar->Destroy();
    m_spriteBars.clear();
    m_spriteFrameC.Destroy();
    m_spriteFrameL.Destroy();
    m_spriteFrameR.Destroy();
    JScreenObj::Destroy();
}

bool XControlBar::IsTouched() const {
    const JInput* input = m_sceneManagerRef->Input();
    return input && input->Touched(0) && input->TouchPos(0).y < TOUCH_LIMIT_Y;
}

void XControlBar::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    ForEachSprite([deltaTime](JSprite& s) { s.Update(deltaTime); });

    const JInput* input = m_sceneManagerRef->Input();
    const bool bTouched = IsTouched();
    if (m_bEnabled) {
        const XGameContext* game = XGameContext::Of(m_sceneManagerRef);
        const bool bArmed = game && game->RangManager() && game->RangManager()->IsBoomerangAvailable();
        // Passes on only red, green and blue, so the alpha set in Create stays.
        SetColor(TintFor(bTouched, bArmed));
    } else {
        SetColor(TINT_DISABLED);
    }

    m_dragDistance = 0.0f;
    // bTouched already implies a non-null input. The frame in which a touch starts gives no drag,
    // so putting the finger down in a new place does not count as movement.
    if (m_bEnabled && bTouched && !input->TouchStarted(0))
        m_dragDistance = input->TouchPos(0).x - input->TouchPosPrev(0).x;
    // Placed by the tap's own position rather than by bTouched, so it does not depend on a finger
    // still being down.
    m_bTapDetected = m_bEnabled && input && input->TapDetected(0) && input->LastTapPos(0).y < TOUCH_LIMIT_Y;

    // Wrapped to one pattern period, so the offset stays small however far the finger travels.
    m_barUVOffset = JTools::NormalizeF(m_barUVOffset - m_dragDistance * m_barPosScaling, 0.0f, BAR_UV_PERIOD);
    for (auto& bar : m_spriteBars) {
        bar->SetUVOffset(m_barUVOffset, 0.0f);
        bar->Transform();
    }
    m_spriteFrameC.Transform();
    m_spriteFrameL.Transform();
    m_spriteFrameR.Transform();
}

void XControlBar::Show(bool bShow) {
    JScreenObj::Show(bShow);
    ForEachSprite([bShow](JSprite& s) { s.Show(bShow); });
}

void XControlBar::SetAlpha(float alpha) {
    ForEachSprite([alpha](JSprite& s) { s.SetAlpha(alpha); });
}

void XControlBar::SetColor(float R, float G, float B) {
    ForEachSprite([R, G, B](JSprite& s) { s.SetColor(R, G, B); });
}
