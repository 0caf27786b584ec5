/*
 * Draws a caption and a row of hearts from the left, with one ring that can widen over a single
 * heart. SetLife picks the full or empty frame of each heart, while Update drives the shared
 * pumping from the scene time and the ring from its own countdown. Transform then walks the row
 * from left to right and puts the ring on the chosen heart. Until Create has run, Update and
 * Transform do no more than the base class's work.
 */
#include "hud/XGameHUDLife.h"

#include <cmath>
#include <numbers>

#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameLayers.h"
#include "global/XGlobal.h"
#include "widgets/WidgetParts.h"

namespace {
constexpr float LABEL_OFFSET_Y = -3.0f;
constexpr float LABEL_GAP = 1.0f;
constexpr float HEART_OFFSET_Y = -1.0f;
constexpr float HEART_OVERLAP = 4.0f;
constexpr int FRAME_FULL = 0;
constexpr int FRAME_EMPTY = 1;
const Color RING_COLOR{1.0f, 0.9f, 0.6f, 1.0f};
}  // namespace

XGameHUDLife::XGameHUDLife(JSceneManager* sceneManager) : JComposite(sceneManager) {
    m_parts.Add(m_spriteLabel);
    // Update pumps the hearts and runs the ring itself.
    m_parts.Add(m_spriteHearts, JPartList::SHOW | JPartList::TRANSFORM);
    m_parts.Add(m_ringEffect, JPartList::SHOW | JPartList::TRANSFORM);
}

void XGameHUDLife::Create() {
    JScreenObj::Create();
    m_spriteLabel = WidgetParts::MakeSprite(m_sceneManagerRef, XGameLayers::HUDGAME, LABEL_SIZE_X, LABEL_SIZE_Y,
                                            Atlas::HUDGame::HUDLifeLabel);
    m_spriteLabel->SetDrawLayer(DRAW_LAYER);
    m_spriteLabel->SetAlignH(HALIGN::LEFT);
    m_spriteLabel->SetColor(XGlobal::COLOR_HUD);
    for (int i = 0; i < NUM_HEARTS; ++i) {
        auto& heart = m_spriteHearts[static_cast<size_t>(i)];
        heart = WidgetParts::MakeSprite(m_sceneManagerRef, XGameLayers::HUDGAME, HEART_SIZE, HEART_SIZE,
                                        Atlas::HUDGame::HUDHeart);
        // The hearts take layers 513, 512 and 511, all above the caption's 510; a fourth heart
        // would share the caption's layer.
        heart->SetDrawLayer(HEART_DRAW_LAYER - i);
    }
    m_ringEffect = WidgetParts::MakeSprite(m_sceneManagerRef, XGameLayers::HUDPARTICLE_FRONT, HEART_SIZE, HEART_SIZE,
                                           Atlas::HUDParticle::PressRing);
    m_ringEffect->SetColor(RING_COLOR);
    // The ring is shown along with the other parts, so zero alpha is what keeps it out of sight
    // until an effect runs.
    m_ringEffect->SetAlpha(0.0f);
}

const JSprite* XGameHUDLife::Heart(int index) const {
    return index >= 0 && index < NUM_HEARTS ? m_spriteHearts[static_cast<size_t>(index)].get() : nullptr;
}

void XGameHUDLife::SetLife(int life) {
    // The manager calls this every frame in the attack modes, so an unchanged life ends here. The
    // initial -1 lets a first life of 0 through.
    if (life == m_life) return;
    m_life = life;
    // A life of 2 gives hearts 0 and 1 the full frame and heart 2 the empty one; a life above 3
    // simply fills them all.
    for (int i = 0; i < NUM_HEARTS; ++i)
        if (auto& heart = m_spriteHearts[static_cast<size_t>(i)])
            heart->SetUVFrameIndex(i >= life ? FRAME_EMPTY : FRAME_FULL, false);
}

void XGameHUDLife::StartHeartRingEffect(int heartPosIndex) {
    if (heartPosIndex < 0 || heartPosIndex >= NUM_HEARTS) return;
    // There is one ring, so a call during a running effect restarts the countdown and moves the
    // ring to the new heart.
    m_ringEffectTimer = RINGEFFECT_DURATION;
    m_ringEffectPos = heartPosIndex;
}

void XGameHUDLife::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    // While the readout is hidden the ring's countdown stands still and resumes when it is shown
    // again.
    if (!m_bShown || !Built()) return;
    m_parts.Update(deltaTime);
    // In double: the scene time grows without bound, and only the phase within a beat counts.
    const double phase = std::fmod(static_cast<double>(m_sceneManagerRef->SceneTime()), HEARTPUMP_DURATION);
    // One sine wave per beat: 0.125 s into the 0.5 s beat the scale is 1.07, at 0.375 s it is
    // 0.93.
    const float pump = 1.0f + HEARTPUMP_OFFSETSCALE *
                                  static_cast<float>(std::sin(2.0 * std::numbers::pi * phase / HEARTPUMP_DURATION));
    for (auto& heart : m_spriteHearts) {
        heart->SetScale(pump);
        heart->Update(deltaTime);
    }
    if (m_ringEffectTimer > 0.0f) {
        m_ringEffectTimer -= deltaTime;
        if (m_ringEffectTimer <= 0.0f) {
            // The final step has to clear the alpha, since the branch is not entered again once
            // the timer has run out.
            m_ringEffect->SetAlpha(0.0f);
        } else {
            // The timer counts down, so the ratio runs up: with 0.3 s of 0.4 s left it is 0.25.
            const float ratio = (RINGEFFECT_DURATION - m_ringEffectTimer) / RINGEFFECT_DURATION;
            m_ringEffect->SetScale(JTools::InterpolatePowerInv(1.0f, RINGEFFECT_SCALE, 2, ratio));
            m_ringEffect->SetAlpha(JTools::InterpolateLinear(1.0f, 0.0f, ratio));
        }
        m_ringEffect->Update(deltaTime);
    }
}

void XGameHUDLife::Transform() {
    JScreenObj::Transform();
    if (!Built()) return;
    if (m_bShown) {
        const float x = m_posFinal.x, y = m_posFinal.y;
        m_spriteLabel->SetPos(x, y + LABEL_OFFSET_Y);
        float runX = x + m_spriteLabel->GetScaledSizeX() + LABEL_GAP;
        for (auto& heart : m_spriteHearts) {
            // The unscaled size is used, unlike for the caption, so the pumping does not shift the
            // row.
            const float halfWidth = heart->GetSize().x * 0.5f;
            // With x at 0 and the caption at scale 1, the run starts at 53 and the heart centres
            // fall at 73, 109 and 145.
            runX += halfWidth;
            heart->SetPos(runX, y + HEART_OFFSET_Y);
            heart->Transform();
            runX += halfWidth - HEART_OVERLAP;
        }
        // Must follow the loop, which has just placed the heart; the ring's own transform comes
        // from the list below.
        m_ringEffect->SetPos(m_spriteHearts[static_cast<size_t>(m_ringEffectPos)]->Pos());
    }
    m_parts.Transform();
}
