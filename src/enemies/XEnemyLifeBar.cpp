/*
 * Shows an enemy's remaining life with two sprites driven by two values set from outside, the
 * target life and the show timer. Update eases the filling's horizontal scale toward the target
 * and turns the timer into an alpha; Transform then places both sprites from the bar's own final
 * position. The sprites exist only between Create and Destroy, and outside that span the other
 * methods leave them out.
 */
#include "enemies/XEnemyLifeBar.h"

#include "AtlasLayout.h"
#include "framework/JTools.h"
#include "game/XGameLayers.h"

namespace {
std::unique_ptr<JSprite> MakeSprite(JSceneManager* sceneManager, const AtlasRegion& region, float width, int drawLayer,
                                    Color color, JScreenObj::HALIGN align) {
    auto s = std::make_unique<JSprite>(sceneManager);
    s->Create(XGameLayers::GAMECHARA);
    s->SetUVSize(region.width, region.height);
    s->SetUVFrame(0, region.x, region.y);
    s->SetUVFrameIndex(0, true);
    s->SetSize(width, XEnemyLifeBar::HEIGHT);
    s->SetAlignH(align);
    s->SetColor(color.r, color.g, color.b);
    s->SetDrawLayer(drawLayer);
    s->SetPixelPerfect(true);
    // Starts invisible; Update raises the alpha once the show timer is running.
    s->SetAlpha(0.0f);
    return s;
}
}  // namespace

XEnemyLifeBar::XEnemyLifeBar(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

XEnemyLifeBar::~XEnemyLifeBar() = default;

void XEnemyLifeBar::Create() {
    m_spriteFrame = MakeSprite(m_sceneManagerRef, Atlas::GameChara::EnemyLifeFrame, FRAME_WIDTH,
                               XGameLayers::LIFEBAR_BACK, COLOR_FRAME, HALIGN::CENTER);
    m_spriteBar = MakeSprite(m_sceneManagerRef, Atlas::GameChara::EnemyLifeFill, BAR_WIDTH, XGameLayers::LIFEBAR_FRONT,
                             COLOR_BAR, HALIGN::LEFT);
}

void XEnemyLifeBar::Destroy() {
    if (m_spriteFrame) m_spriteFrame->Destroy();
    if (m_spriteBar) m_spriteBar->Destroy();
    m_spriteFrame.reset();
    m_spriteBar.reset();
    JScreenObj::Destroy();
}

// The value ends up as the filling's horizontal scale: 0.5 leaves 21 of the 42 units of BAR_WIDTH.
void XEnemyLifeBar::SetTargetLife(float targetLife) { m_targetLife = JTools::ClampF(targetLife, 0.0f, 1.0f); }

void XEnemyLifeBar::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    if (!m_spriteFrame || !m_spriteBar) return;
    // Runs whether or not the timer does, so the filling keeps closing in on the target while the
    // bar is invisible.
    m_spriteBar->SetScaleX(
        JTools::TranslateSmooth(m_spriteBar->Scale().x, m_targetLife, BAR_SPEED, BAR_MIN_SPEED, deltaTime));
    float alpha = 0.0f;
    if (m_showTimer > 0.0f) {
        m_showTimer -= deltaTime;
        // Full alpha until the last half second, then a linear fade: with 0.25 seconds left it is
        // 0.85 * 0.5 = 0.425. The factor 2 is 1 / SHOW_FADEDURATION, so the two must change
        // together. The clamp catches a timer that has just dropped below zero.
        alpha = m_showTimer >= SHOW_FADEDURATION ? SHOW_ALPHA
                                                 : SHOW_ALPHA * JTools::ClampF(2.0f * m_showTimer, 0.0f, 1.0f);
    }
    m_spriteFrame->SetAlpha(alpha);
    m_spriteBar->SetAlpha(alpha);
}

void XEnemyLifeBar::Transform() {
    JScreenObj::Transform();
    if (!m_spriteFrame || !m_spriteBar) return;
    m_spriteFrame->SetPos(PosFinal());
    // The filling is placed by its left edge, so half its full width, 21, is taken off to centre
    // the full bar in the frame.
    m_spriteBar->SetPos(PosFinal().x - BAR_WIDTH * 0.5f, PosFinal().y);
    m_spriteFrame->Transform();
    m_spriteBar->Transform();
}

void XEnemyLifeBar::Show(bool bShow) {
    JScreenObj::Show(bShow);
    if (m_spriteFrame) m_spriteFrame->Show(bShow);
    if (m_spriteBar) m_spriteBar->Show(bShow);
}
